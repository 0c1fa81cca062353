#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Takes every customisation off the garage's car, after asking.
class ResetAll final : public Component {
 public:
  Ref<Object> car;

  void ask();

 private:
  void on_message(const Message& message) override;
  void Reset_Removeallcustomize();
};

}  // namespace game
