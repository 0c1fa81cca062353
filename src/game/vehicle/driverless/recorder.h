#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

enum class RecordMode { Neutral, Play, Record };

/// A drive, step by step.
struct Recorded {
  struct Moment {
    double gas, brake, steer, handbrake, boost;
    int direction;
    Pose pose;
    Vec3 velocity, angular_velocity;
  };
  std::vector<Moment> moments;
};

/// The drives that were recorded in this scene, oldest first.
using Mavik_Records = std::vector<std::shared_ptr<const Recorded>>;

/// Records a drive of the player's car, and has the car drive it again by itself. Leaving the car ends either.
class Mavik_Recorder final : public Component {
 public:
  Mavik_Records records;

  RecordMode mode() const { return mode_; }
  /// Each ends its own mode if that is running. `Play` without a drive takes the latest.
  void Record();
  void Play(std::shared_ptr<const Recorded> recorded = nullptr);
  void Stop();

 private:
  void on_step() override;
  /// Before the car, which then acts on the replayed inputs.
  int order() const override { return -1; }
  /// Ends what is running. False if that was `wanted`, or if no car is driven.
  bool make_ready_for(RecordMode wanted);
  void replay(const Recorded::Moment& moment);

  RecordMode mode_ = RecordMode::Neutral;
  Ref<Mavik_CarControllerV3> car_;
  Recorded taking_;
  std::shared_ptr<const Recorded> playing_;
  std::size_t next_moment_ = 0;
};

}  // namespace game
