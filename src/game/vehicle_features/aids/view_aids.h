#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

// Cameras that draw into a car. Each costs a second view of the world, so it runs only while it is looked at.
namespace game {

/// A side mirror, which works from the driver's seat.
class MirrorAinehBaqal final : public Component {
 public:
  Ref<Object> _Camera;  ///< with its picture
  Ref<MeshRenderer> _meshRenderer;

 private:
  void on_enable() override { call_every("chek_revers", 1, 1, &MirrorAinehBaqal::chek_revers); }
  void on_disable() override { cancel_calls(); }
  void chek_revers();
};

/// A mirror that works whenever it is in view.
class Mirror_work_free final : public Component {
 public:
  Ref<Object> _Camera;
  Ref<MeshRenderer> _meshRenderer;

 private:
  void on_enable() override { call_every("CheckReverse", 0, 2, &Mirror_work_free::CheckReverse); }
  void on_disable() override { cancel_calls(); }
  void CheckReverse();
};

/// On the dashboard's monitor: shows what is behind while the car backs up.
class ReversCamera final : public Component {
 public:
  Ref<Object> _Camera;
  bool Force_Work_Without_RevesrGear = false;

 private:
  void on_enable() override;
  void on_disable() override;
  void chek_revers();
  void Statuse_Camera(bool on);

  MaterialPtr Defult_Texture_monitor;
  bool Dont_Acces = true;  ///< it is not backing up
};

}  // namespace game
