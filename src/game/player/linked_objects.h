#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Other objects are on exactly while this is.
class truefalse_otherobj final : public Component {
 public:
  std::vector<Ref<Object>> OBJECTS;

 private:
  void on_enable() override { show(true); }
  void on_disable() override { show(false); }
  void show(bool shown) const {
    for (const Ref<Object>& each : OBJECTS) set_active(each, shown);
  }
};

/// Hides the boarding buttons with the walking canvas: a walker that is switched off leaves no trigger.
class Off_geton_Btns final : public Component {
 public:
  std::vector<Ref<Object>> Btns_getoff;

 private:
  void on_disable() override {
    for (const Ref<Object>& button : Btns_getoff) set_active(button, false);
  }
};

/// Shows an object when the scene starts.
class btn final : public Component {
 public:
  Ref<Object> btn1;

 private:
  void on_start() override { set_active(btn1, true); }
};

/// Hides an object whenever its own is hidden.
class Full_scrrenad final : public Component {
 public:
  Ref<Object> open_Gift;

 private:
  void on_disable() override { set_active(open_Gift, false); }
};

}  // namespace game
