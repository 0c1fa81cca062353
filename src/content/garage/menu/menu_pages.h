#pragma once

#include "content/garage/menu/menu_map.h"
#include "game/tuning/tuning_hub.h"

// What the hub's panels hold.
namespace content {

inline constexpr double kSidePanelWidth = 468;
inline constexpr double kDockHeight = 96;

/// A panel down the right of the screen, above the dock unless it is `tall`. Its back button leads to `back`.
screen::Node side_panel(Sa1& hub, std::string_view icon, std::string_view title, MenuState back,
                        const screen::Nodes& content, bool tall = false);

/// Every category, and the search.
screen::Node customise_page(Sa1& hub);
/// Puts a button at the foot of the scene's customise page.
void add_customise_button(screen::Node button);

/// Its first entry's first pictures are made while it is shown.
screen::Node category_page(Sa1& hub, const MenuCategory& category, Object& car);
screen::Node entry_page(Sa1& hub, const TuningPanel& entry, Object& car);

/// The strips along the foot of the screen. Their buttons are named "Dock " and a category's icon or an entry's name.
screen::Node category_strip(Sa1& hub);
screen::Node entry_strip(Sa1& hub, const MenuCategory& category);

/// The names of the buttons that lead to a category's page, and from there to an entry's.
std::string button_of(const MenuCategory& category);
std::string button_of(const TuningPanel& entry);

}  // namespace content
