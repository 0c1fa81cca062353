#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/phone_media/zones.h"

// The switches that keep the zoo asleep while nobody is near or looking. Each phone's zones know only its own player.
namespace game {

/// A zone that is deaf in its first second, and is awake while the player is inside.
class ZooZone : public PlayerZone {
 protected:
  ZooZone() : PlayerZone(1) {}

 private:
  virtual void statuse(bool awake) = 0;
  void on_create() override { statuse(false); }
  void entered() override { statuse(true); }
  void left() override { statuse(false); }
};

/// Runs one animator.
class op_colider_zoo final : public ZooZone {
 public:
  Ref<Animator> _animator;

 private:
  void statuse(bool awake) override { _animator->set_enabled(awake); }
};

/// While it works, shows an object only as long as its own is seen.
class optimize_zoo_view1 final : public Component {
 public:
  Ref<Object> G1;
  bool IS_WorkScript = false;

 private:
  void on_visible() override { show(true); }
  void on_invisible() override { show(false); }
  void show(bool shown) const {
    if (IS_WorkScript) G1->set_active(shown);
  }
};

/// A fish tank's zone.
class op_zoo_fishe final : public ZooZone {
 public:
  Ref<Object> Fish;
  Ref<optimize_zoo_view1> _optimizeZooView1;

 private:
  void statuse(bool awake) override {
    _optimizeZooView1->IS_WorkScript = awake;
    Fish->set_active(awake);
  }
};

/// A whole enclosure's zone.
class OP_Parent_Zoo final : public ZooZone {
 public:
  Ref<Object> G1;
  Ref<Object> G2_off;  ///< what stays in view

 private:
  void statuse(bool awake) override {
    G1->set_active(awake);
    set_active(G2_off, true);
  }
};

/// Plays its audio source.
class SoundPlayerZoo1 final : public ZooZone {
  void statuse(bool awake) override;
};

/// Runs two animators only while its object is seen.
class optimze_ani_Zoo_Ac final : public Component {
 public:
  Ref<Animator> _animator1, _animator2;

 private:
  void on_visible() override { run(true); }
  void on_invisible() override { run(false); }
  void run(bool running) const;
};

/// An animal that calls when the player comes near, and now and then by itself.
class SZoo_1 final : public PlayerZone {
 public:
  SZoo_1() : PlayerZone(1) {}

  bool Frist_avtion = false;  ///< it calls at once

 private:
  void on_create() override;
  void on_enable() override;
  void on_disable() override { cancel_call("turnon"); }
  void entered() override { turnon(); }
  void left() override {}
  void turnon();
  Routine sing();
};

/// One time in ten, shows its first child for a minute; otherwise it goes unseen.
class Crow_maniger final : public Component {
  void on_start() override { call_after("draw", 8, &Crow_maniger::draw); }
  void draw();
};

/// Shows some of a flock's birds, and at least one.
class Select_Rnd_Crow final : public Component {
  void on_enable() override;
};

}  // namespace game
