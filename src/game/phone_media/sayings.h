#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A board that shows one saying ("good words"), on the `TextMesh` or the screen text beside it. The first twenty that
/// a player ever sees come in order; later ones are picked at random.
class Speak_khobe final : public Component {
 public:
  /// Drops the full stops, and turns markers into lines that say whose words they are.
  static std::string Process_txt(std::string_view saying);

 private:
  void on_start() override;
  void on_visible() override;
  void on_disable() override { cancel_calls(); }
  void Next_Text();

  bool is_load_text = false;
};

}  // namespace game
