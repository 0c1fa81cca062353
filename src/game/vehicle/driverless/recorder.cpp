/*
 * Samples the player's car on every physics step into `taking_`, or writes a stored drive back
 * into it one moment per step. `Record` and `Play` both go through `make_ready_for`, which first
 * stops whatever runs, so the two modes never overlap. `Stop` is the one place where a finished
 * drive enters `records` and where a replayed car gets its control back.
 */
#include "game/vehicle/driverless/recorder.h"

#include "engine/physics/rigidbody.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

constexpr double kLongestDrive = 600;                      ///< seconds
constexpr double kMostStray = 0.1, kMostStrayAngle = 1.5;  ///< units, degrees

}  // namespace

bool Mavik_Recorder::make_ready_for(RecordMode wanted) {
  // The mode is read before `Stop` resets it, and `car_` is replaced only afterwards, because
  // `Stop` must release the car that was being replayed.
  const bool was_running = mode_ == wanted;
  Stop();
  car_ = Mavik_SceneManager::player_vehicle();
  return !was_running && car_ && car_->running();
}

void Mavik_Recorder::Record() {
  if (make_ready_for(RecordMode::Record)) mode_ = RecordMode::Record;
}

void Mavik_Recorder::Play(std::shared_ptr<const Recorded> recorded) {
  // The list is checked after stopping, so `Play` during a recording replays the drive just made.
  if (!make_ready_for(RecordMode::Play) || (!recorded && records.empty())) return;
  mode_ = RecordMode::Play;
  playing_ = recorded ? std::move(recorded) : records.back();
  next_moment_ = 0;
  car_->externalController = true;
}

void Mavik_Recorder::Stop() {
  if (mode_ == RecordMode::Play && car_) car_->externalController = false;
  // The exchange leaves `taking_` empty, so a drive is stored once however often this is called.
  if (!taking_.moments.empty()) records.push_back(std::make_shared<Recorded>(std::exchange(taking_, {})));
  mode_ = RecordMode::Neutral;
}

void Mavik_Recorder::on_step() {
  if (mode_ == RecordMode::Neutral) return;
  if (!car_ || !car_->running()) return Stop();
  if (mode_ == RecordMode::Play) {
    return next_moment_ < playing_->moments.size() ? replay(playing_->moments[next_moment_++]) : Stop();
  }
  const Car& car = *car_;
  taking_.moments.push_back({car.gasInput, car.brakeInput, car.steerInput, car.handbrakeInput, car.boostInput,
                             car.direction, car.rigid->pose(), car.rigid->velocity(), car.rigid->angular_velocity()});
  if (std::ssize(taking_.moments) * kStepTime >= kLongestDrive) Stop();
}

void Mavik_Recorder::replay(const Recorded::Moment& moment) {
  Car& car = *car_;
  car.gasInput = moment.gas;
  car.brakeInput = moment.brake;
  car.steerInput = moment.steer;
  car.handbrakeInput = moment.handbrake;
  car.boostInput = moment.boost;
  car.direction = moment.direction;
  car.rigid->set_velocity(moment.velocity).set_angular_velocity(moment.angular_velocity);
  // Placing a body breaks its smooth motion between steps, so the velocities carry it for as long as they keep it true.
  const Pose pose = car.rigid->pose();
  // Either limit is enough: 0.12 units off places the car anew, while 0.08 units and 1 degree off
  // leaves it to the velocities.
  if (distance(pose.position, moment.pose.position) > kMostStray ||
      angle_between(pose.rotation, moment.pose.rotation) > kMostStrayAngle) {
    car.object().set_pose(moment.pose);
  }
}

}  // namespace game
