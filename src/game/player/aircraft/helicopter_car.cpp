/*
 * Switches a car's body between driving and rotor flight, and runs that flight step by step.
 * Enabling stores the driving drag and inertia and puts hovering values in their place; disabling
 * puts the stored ones back. The panel looks up the controlled body every frame and keeps its
 * Helicopter_car, if it has one, which the button handlers then act on.
 */
#include "game/player/aircraft/helicopter_car.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle/dashboard/dashboard.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

void Helicopter_car::on_enable() {
  Rigidbody& body = HelicopterModel();
  // This has to come before steady_for_hovering, which overwrites all three values; on_disable
  // would otherwise give the car back its hovering drag and inertia.
  on_the_road_ = {body.drag(), body.angular_drag(), body.inertia()};
  steady_for_hovering(body);
  enable_rotors(true);
  set_engine_force(EngineForce());
  HelicopterSound->play();
}

void Helicopter_car::on_disable() {
  HelicopterModel().set_drag(on_the_road_.drag).set_angular_drag(on_the_road_.angular_drag);
  HelicopterModel().set_inertia(on_the_road_.inertia).set_freeze(kFreezeNone);
  enable_rotors(false);
  HelicopterSound->stop();
}

void Helicopter_car::on_step() {
  constexpr double kWeakEngine = 20, kPullDown = 7000;  // N
  if (!car->enabled()) return set_enabled(false);

  IsOnGround = std::ranges::any_of(car->allWheelColliders, [](const auto& wheel) { return wheel->grounded(); });
  work_engine(0.36);
  // Lift works even on the ground, but the stick centres while any wheel touches or the engine
  // force is below 5.
  work_stick(accessmove() && !IsOnGround);
  LiftProcess();
  MoveProcess();
  TiltProcess();
  if (EngineForce() <= kWeakEngine) HelicopterModel().add_force(-kUp * kPullDown);
  if (EngineText_needcanovas)
    EngineText_needcanovas->text = fmt::format("قدرت موتور {}", persian_digits(static_cast<int>(EngineForce())));
}

void HelicopterCarPanel::on_frame() {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  const Object* body = modes && !SaveRuntTime::MultiPlayer_Is ? modes->controlled_body() : nullptr;
  driven_ = body ? body->get<Helicopter_car>() : nullptr;
  set_active(switch_button, bool(driven_));

  const bool flying = driven_ && driven_->enabled();
  // The controls' own visibility serves as the last state, so the dashboard changes only when
  // flight begins or ends.
  if (flying == rotor_controls->active_self()) return;
  rotor_controls->set_active(flying);
  object().require<Mavik_UIDashboardDisplay>().displayType = flying ? DisplayType::TopButtonsOnly : DisplayType::Full;
}

void HelicopterCarPanel::switch_rotor() {
  if (!driven_) return;
  driven_->EngineText_needcanovas = engine_text;
  driven_->set_enabled(!driven_->enabled());
}

void HelicopterCarPanel::hold(RotorButton button, bool held) {
  if (driven_) driven_->hold(button, held);
}

}  // namespace game
