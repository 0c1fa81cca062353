#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Rigidbody;
class TextMesh;
}  // namespace engine

// Small components that switch things in the scene.
namespace game {

/// Runs some components only while a vehicle moves.
class Tank_with_Mavik final : public Component {
 public:
  Ref<Rigidbody> _car_rigibody;
  std::vector<Ref<Component>> _work_tank_things;

 private:
  void on_step() override;
  void on_disable() override { run(false); }
  void run(bool Is_run);

  bool was_run = true;
};

/// A trigger that gives a sign one of its texts whenever the walker comes in.
class text_show_rnd_single final : public Component {
 public:
  Ref<TextMesh> sign;
  std::vector<std::string> Text;

 private:
  void on_trigger_enter(Collider& other) override;
};

/// A trigger that shows an object, for good, when the walker comes in.
class Detector_ShowGame final : public Component {
 public:
  Ref<Object> Obj;

 private:
  void on_trigger_enter(Collider& other) override;
};

/// Has some objects on only while no camera sees its own.
class DetectorStateObj final : public Component {
 public:
  std::vector<Ref<Object>> obj;

 private:
  void on_visible() override { stateobj(false); }
  void on_invisible() override { stateobj(true); }
  void stateobj(bool state) const;
};

}  // namespace game
