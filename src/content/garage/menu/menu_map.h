#pragma once

#include <string>
#include <vector>

#include "content/garage/menu/tuning_places.h"
#include "content/kit/screen/late_picture.h"
#include "content/kit/screen/screen.h"
#include "game/tuning/menu_states.h"

namespace content {

/// One entry of the customise menu, and what its panel holds.
struct TuningPanel {
  std::string name;  ///< for scripts
  std::string label;
  std::string icon;
  TuningCategory category;
  CarView view = CarView::kWhole;
  /// What goes under the panel's header. It scrolls if it is too long, unless its height is `kFill`.
  std::function<screen::Node(Object& car)> build;
  /// What its tile shows in place of the icon, if anything.
  std::function<screen::Node()> picture;
  /// The pictures that it shows first when what goes under its header is that high (units), if it has any: its
  /// category's page makes those of its first such entry while it waits for a tap.
  std::function<std::vector<screen::PictureOrder>(Object& car, double height)> first_pictures;
  bool build_at_once = false;             ///< instead of when it is first shown
  std::vector<std::string> other_labels;  ///< by which the search finds it too
  std::vector<std::string> other_names;
  MenuState state{};  ///< given by the map
};

/// A group of entries, with a page of its own.
struct MenuCategory {
  TuningCategory id;
  const char* label;
  const char* icon;
  CarView view;
  MenuState page;
  std::vector<int> lists;  ///< the companion panels, by number, whose states its entries take
};

/// The page of all categories, with the search.
inline constexpr MenuState kCustomisePage = MenuState::Over;
/// The choice of backdrop and weather.
inline constexpr MenuState kRoomPage = state_S(12);

/// Gives a panel a state of the hub and its buttons. One of the same name is replaced.
void add_tuning_panel(TuningPanel panel);

const std::vector<TuningPanel>& tuning_panels();
const std::vector<MenuCategory>& menu_categories();
const MenuCategory& category_of(TuningCategory id);
std::vector<const TuningPanel*> panels_in(TuningCategory id);
/// Whether that panel of the hub holds a list to choose from, and so cannot hold an entry.
bool is_list_panel(PanelIndex panel);
/// These give null if there is none.
const TuningPanel* find_tuning_panel(std::string_view name);
const TuningPanel* tuning_panel_of(MenuState state);
const MenuCategory* category_of_page(MenuState state);

}  // namespace content
