/*
 * Edits a text from keystrokes while the field is the selected object. on_frame compares the
 * selection with the editing state, and set_editing acts on a change between them; typed text goes
 * through set_text, which filters and limits it.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/device/input.h"
#include "engine/ui/text/unicode.h"

namespace engine::ui {

void TextField::set_text(std::string_view text) {
  const std::string before = text_;
  set_text_silently(text);
  // Passes a copy, so a handler that sets the text again doesn't alter its own argument.
  if (text_ != before) changed(std::string(text_));
}

void TextField::set_text_silently(std::string_view text) {
  std::string kept = accepts == Accepts::kDigits ? latin_digits(text) : std::string(text);
  // Tests bytes as unsigned, since the parts of a multi-byte UTF-8 character would be negative as
  // signed chars and be dropped as control characters. The limit is applied afterwards, so dropped
  // bytes don't count towards it.
  std::erase_if(kept, [this](unsigned char c) {
    if (accepts == Accepts::kDigits) return c < '0' || c > '9';
    return c < ' ' && !(c == '\n' && accepts == Accepts::kLines);
  });
  text_ = utf16_prefix(kept, limit);
  if (display) display->text = text_;
  set_active(placeholder, text_.empty() && !editing_);
}

void TextField::on_frame() {
  set_editing(interactable && selected() == &object());
  if (!editing_) return;
  // Each frame, because the field that was edited before may have let go after this one took hold.
  input::set_typing(true);
  for (const auto& [typed, key] : input::keystrokes()) {
    const bool enter = key == "return" || key == "keypad enter";
    if (key == "backspace" && !text_.empty()) {
      set_text(utf16_prefix(text_, utf16_length(text_) - 1));
    } else if (enter && accepts == Accepts::kLines) {
      set_text(text_ + '\n');
    } else if (enter || key == "escape") {
      // Keystrokes left in this frame are dropped.
      return on_disable();
    } else {
      set_text(text_ + typed);
    }
  }
}

void TextField::on_disable() {
  // Deselects first, or the next on_frame would start the editing again.
  if (selected() == &object()) select(nullptr);
  set_editing(false);
}

void TextField::set_editing(bool editing) {
  if (std::exchange(editing_, editing) == editing) return;
  input::set_typing(editing);
  if (display) display->caret = editing;
  set_active(placeholder, text_.empty() && !editing);
  // Comes last, so that handlers find the field already out of editing.
  if (!editing) edit_ended(std::string(text_));
}

}  // namespace engine::ui
