#include "content/garage/panels/panel_parts.h"

#include "content/kit/screen/choices.h"
#include "engine/device/preferences.h"

namespace content {

using namespace screen;

Node showcase(Node tile) {
  tile.color(rgb(0x66728c)).get<ui::Image>().bottom_color = rgb(0x2c3548);
  return tile;
}

Node item_tile(std::string_view caption, std::string_view fallback_icon) {
  const Node node = showcase(tile("", "")).height(kItemHeight).padding(5, 4).gap(0).align(Align::kCenter);
  return node.add({late_picture(kFill, kFill, fallback_icon), label(caption).font_size(17).size(kFill, 24)});
}

Node save_button(Action save, std::function<bool()> is_saved) {
  const Node node = button("content-save", "ذخیره", std::move(save)).named("Save").height(kSaveButtonHeight);
  return kept_up(node, [node, is_saved] {
    // A choice is called saved once it is on the disk. One that the disk did not take, or that waits for another
    // program to let go of the file, is kept for this run only until it is written, and the player must know it; one
    // that is simply on its way keeps the plain look for the moment that takes.
    const bool chosen = is_saved(), on_disk = chosen && prefs::all_saved();
    const bool held_back = chosen && !on_disk && prefs::trouble() != prefs::Trouble::kNone;
    if (on_disk)
      node.color(theme::kGood).ink(theme::kText).bold();
    else if (held_back)
      node.color(theme::kDanger).ink(theme::kText).bold();
    else
      node.primary();
    node.get<ui::Icon>().set_name(on_disk ? "check-circle" : held_back ? "alert-circle" : "content-save");
    node.get<ui::Text>().text = on_disk ? "ذخیره شد" : held_back ? "ذخیره نشد" : "ذخیره";
  });
}

}  // namespace content
