/*
 * Keeps the registry of tuning panels and the fixed table of categories that the garage's menu is
 * built from. Registering a panel drops an earlier one of the same name, then searches the hub's
 * states for a free one that shows the right pair of panels. The lookups are linear searches that
 * hand out pointers into the registry or the table. Pointers into the registry hold only until the
 * next registration, which may move its elements.
 */
#include "content/garage/menu/menu_map.h"

#include <algorithm>

namespace content {
namespace {

// The list that a category falls back on when its own lists have no free state left.
constexpr int kTopList = 41;

// Built on first use, so registration does not depend on the order in which other static objects
// are set up.
std::vector<TuningPanel>& registered() {
  static std::vector<TuningPanel> panels;
  return panels;
}

// The pointer leads into `rows`, so the caller must pass something that outlives it, not a
// temporary.
template <class Row>
const Row* first_of(const std::vector<Row>& rows, const auto& test) {
  const auto found = std::ranges::find_if(rows, test);
  return found == rows.end() ? nullptr : &*found;
}

// Asks the registry as well as the table, so the answer changes with each panel that is
// registered.
bool is_taken(MenuState state) {
  const bool page = state == MenuState::SoootMo || state == kCustomisePage || category_of_page(state);
  return page || tuning_panel_of(state) || is_list_panel(own_panel(state));
}

/// A state that shows its own panel beside one of the category's lists, or else beside the top one.
MenuState free_state(const MenuCategory& category) {
  std::vector<int> lists = category.lists;
  // Goes on a copy, and last: the category's own lists are tried first. For the wheels the order
  // is 78, 23, 41.
  lists.push_back(kTopList);
  for (const int list : lists) {
    for (int value = 0; value < kMenuStateCount; ++value) {
      const auto state = static_cast<MenuState>(value);
      // The state must show exactly two panels in this order, its own and then the list. One that
      // shows a third is passed over.
      if (panels_of(state) == std::vector{own_panel(state), panel_R(list)} && !is_taken(state)) return state;
    }
  }
  throw std::logic_error("the tuning menu has no state left");
}

}  // namespace

const std::vector<MenuCategory>& menu_categories() {
  using enum TuningCategory;
  // The order of the rows is the order of the tiles and the dock buttons. Within a row, the order
  // of the lists is the order in which they are tried.
  static const std::vector<MenuCategory> table{
      {kPaint, "رنگ و جلا", "palette", CarView::kWhole, state_S(14), {64}},
      {kWheels, "رینگ و لاستیک", "disk", CarView::kWheel, state_S(17), {78, 23}},
      {kFront, "جلوی ماشین", "car", CarView::kFront, state_S(25), {22}},
      {kRear, "عقب ماشین", "truck", CarView::kRear, state_S(27), {21, 19}},
      {kSides, "بدنه و درها", "jeepney", CarView::kSide, state_S(28), {91}},
      {kRoof, "سقف و باربند", "taxi", CarView::kRoof, state_S(29), {37, 20}},
      {kFrontLamps, "چراغ‌های جلو", "spotlight-beam", CarView::kFront, state_S(30), {18}},
      {kOtherLamps, "چراغ عقب و تزئینی", "lightbulb", CarView::kRear, state_S(34), {227}},
      {kWindows, "شیشه و پرده", "blinds", CarView::kWindscreen, state_S(39), {219, 38}},
      {kCabin, "داخل کابین", "steering", CarView::kDashboard, state_S(40), {196}},
      {kStickers, "برچسب و پلاک", "sticker", CarView::kWhole, state_S(45), {190, 24}},
      {kKits, "کیت و تجهیزات", "rocket", CarView::kWide, state_S(48), {93, 211}},
      {kEngine, "موتور و صدا", "engine", CarView::kHood, state_S(69), {241}},
  };
  return table;
}

bool is_list_panel(PanelIndex panel) {
  // `panel_R` turns each list number into a panel index before it is compared.
  return panel == panel_R(kTopList) || first_of(menu_categories(), [&](const MenuCategory& category) {
           return std::ranges::count(category.lists, panel, panel_R) > 0;
         });
}

void add_tuning_panel(TuningPanel panel) {
  // Comes before the search for a state, so that the replaced panel's state is free again. The new
  // panel goes to the end of the order, not to the old one's place.
  std::erase_if(registered(), [&](const TuningPanel& each) { return each.name == panel.name; });
  panel.state = free_state(category_of(panel.category));
  registered().push_back(std::move(panel));
}

const std::vector<TuningPanel>& tuning_panels() { return registered(); }

const MenuCategory& category_of(TuningCategory id) {
  // The result of the search is not checked, so each value of `TuningCategory` needs a row in the
  // table.
  return *std::ranges::find(menu_categories(), id, &MenuCategory::id);
}

std::vector<const TuningPanel*> panels_in(TuningCategory id) {
  std::vector<const TuningPanel*> panels;
  for (const TuningPanel& panel : registered()) {
    if (panel.category == id) panels.push_back(&panel);
  }
  return panels;
}

const TuningPanel* find_tuning_panel(std::string_view name) {
  return first_of(registered(), [&](const TuningPanel& panel) {
    // The first registered panel that matches wins, whether by its own name or by another.
    return panel.name == name || std::ranges::count(panel.other_names, name) > 0;
  });
}

const TuningPanel* tuning_panel_of(MenuState state) {
  return first_of(registered(), [&](const TuningPanel& panel) { return panel.state == state; });
}

const MenuCategory* category_of_page(MenuState state) {
  return first_of(menu_categories(), [&](const MenuCategory& category) { return category.page == state; });
}

}  // namespace content
