#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"

namespace engine::ui {

/// A text that the player types while the field is selected. Return, Escape or a touch elsewhere ends the editing.
class TextField final : public Control {
 public:
  enum class Accepts { kLine, kLines, kDigits };

  Accepts accepts = Accepts::kLine;
  int limit = 500;  ///< UTF-16 units
  Signal<const std::string&> changed, edit_ended;
  Ref<Text> display;
  Ref<Object> placeholder;  ///< shown while it is empty

  const std::string& text() const { return text_; }
  /// Keeps what the field accepts, and fires `changed` if it is a change.
  void set_text(std::string_view text);
  void set_text_silently(std::string_view text);

 private:
  void on_frame() override;
  void on_disable() override;
  void set_editing(bool editing);

  std::string text_;
  bool editing_ = false;
};

}  // namespace engine::ui
