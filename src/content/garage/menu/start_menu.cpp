/*
 * Lays out the garage's start menu with a place for each button, all of them hidden, and later
 * shows the ones that are asked for. A component on the menu's root keeps a reference to each
 * button, which is how `add_start_button` reaches it from elsewhere in the scene. The menu must
 * therefore be built before any button is added.
 */
#include "content/garage/menu/start_menu.h"

#include <map>

#include "engine/scene/find.h"

namespace content {
namespace {

using namespace screen;

/// Lets the rest of the scene find the buttons.
class StartMenu final : public Component {
 public:
  // Filled by `place`. A map's elements do not move when others are inserted, so a reference to
  // one stays valid while the rest are added.
  std::map<StartButton, Ref<Object>> buttons;
};

Node main_button(std::string_view icon_name, std::string_view text) {
  const Node node = button("", "").height(66).padding(24, 4).gap(16).justify(Align::kStart);
  return node.add({icon(icon_name, 36).color(theme::kAccent),
                   label(text).font_size(26).text_align(ui::TextAlign::kRight).grow(),
                   icon("chevron-left", 28).alpha(0.5)});
}

Node logo() {
  return column({title("ولمورا").font_size(54).height(76),
                 label("بساز، بران، ماجراجویی کن").font_size(19).height(36).color(theme::kAccent)})
      .gap(0);
}

}  // namespace

Node start_menu() {
  const Node root = layer("Start menu");
  StartMenu& menu = root.object().add<StartMenu>();
  // Names the button for lookups, hides it and ties it to its slot in the map, which `[]` creates.
  const auto place = [&](StartButton which, std::string_view name, Node node) {
    return node.named(name).hidden().ref(menu.buttons[which]);
  };
  using enum StartButton;
  // Each value of `StartButton` has to be placed once, here or in the row below, because
  // `add_start_button` relies on finding it.
  return root.add({panel({logo(), place(kPlay, "Play", main_button("play", "شروع بازی").height(80).primary()),
                          place(kMissions, "Missions", main_button("flag-checkered", "مراحل")),
                          place(kCustomise, "Customise", main_button("wrench", "شخصی‌سازی‌ها")),
                          place(kPhoto, "Photo", main_button("camera", "عکاسی با ماشین"))})
                       .width(340)
                       .padding(16, 14)
                       .gap(10)
                       .at(kTopRight, {12, 12}),
                   row({place(kBackdrop, "Backdrops", round_button("image-filter-hdr", "محیط")),
                        place(kHelp, "Help", round_button("help-circle", "راهنما")),
                        place(kShare, "Share", round_button("share-variant", "معرفی")),
                        place(kSettings, "Settings", round_button("settings", "تنظیمات")),
                        place(kQuit, "QuitGame", round_button("power", "خروج"))})
                       .at(kTopLeft)});
}

Node add_start_button(StartButton which) {
  // The menu is found even while it is inactive. `at` throws for a button that was given no place.
  return Node(*Ref(find<StartMenu>(Inactive::kInclude))->buttons.at(which)).hidden(false);
}

}  // namespace content
