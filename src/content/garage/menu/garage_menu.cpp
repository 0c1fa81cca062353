/*
 * Builds the garage's tuning hub: a hidden layer for each panel, the pages inside them, and a
 * guide that keeps the view in step. Buttons ask the hub for a state, the hub raises state_shown,
 * and MenuGuide::follow then aims the camera, moves the right dock into the panel and slides the
 * page in. Many pages are only built once their panel is shown, so what they capture must live as
 * long as the menu.
 */
#include "content/garage/menu/garage_menu.h"

#include <fmt/format.h>

#include <map>

#include "content/garage/garage_camera.h"
#include "content/garage/menu/menu_pages.h"
#include "content/garage/menu/start_menu.h"
#include "content/garage/room/room.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/inspect.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/scenes/exit_panels.h"

namespace content {
namespace {

using namespace screen;

constexpr double kStartMenuWidth = 350;
constexpr double kSlideTime = 0.14;  ///< seconds
constexpr double kSlideLength = 26;

/// Follows the hub from state to state with the camera, the dock and the home button.
class MenuGuide final : public Component {
 public:
  Ref<Sa1> hub;
  Ref<GarageCamera> camera;
  Ref<Object> home;
  Ref<Object> category_dock;
  std::map<TuningCategory, Ref<Object>> entry_docks;

  void follow(MenuState state) {
    const TuningPanel* entry = tuning_panel_of(state);
    const MenuCategory* category = category_of_page(state);
    const bool at_start = state == MenuState::SoootMo;
    home->set_active(!at_start);
    // An entry's view wins over its category's, and a state with neither shows the whole car. The
    // room page overrides them all with the wide view.
    const CarView view = entry ? entry->view : category ? category->view : CarView::kWhole;
    camera->show(state == kRoomPage ? CarView::kWide : view, at_start ? kStartMenuWidth : kSidePanelWidth);

    // The first panel slides in and the last one carries the dock. With a single panel they are
    // the same, and the list must not be empty.
    const std::vector<PanelIndex> shown = panels_of(state).value();
    // An entry gets the dock of its own category, a category page or the start gets the dock of
    // categories, and other states have none.
    Object* dock = entry ? entry_docks.at(entry->category).get() : category || at_start ? category_dock.get() : nullptr;
    show_dock(dock, *hub->panels[shown.back()], entry ? entry->name : category ? category->icon : "");
    // A quick change of state would otherwise leave two slides running at once.
    stop_routines();
    start(slide_in(*hub->panels[shown.front()]));
  }

 private:
  /// A category has more entries than states with one list panel, so its dock moves to whichever is shown.
  void show_dock(Object* dock, Object& list_panel, std::string_view current) {
    if (dock_ != dock) set_active(dock_, false);
    // The old mark goes even if the dock stays, since a move between two entries of one category
    // changes only the mark.
    if (marked_) set_marked(*marked_, false);
    dock_ = dock;
    if (!dock) return;
    // Keeping the local pose puts the dock at the same place in whichever panel it joins.
    dock->set_parent(&list_panel, Keep::kLocalPose);
    marked_ = dock->set_active(true).find_descendant(fmt::format("Dock {}", current));
    if (!marked_) return;
    set_marked(*marked_, true);
    ui::scroll_into_view(*marked_);
  }

  static Routine slide_in(Object& page) {
    // The offset shrinks with the square of what is left, so the page slows as it arrives: 26
    // units at the start, 6.5 halfway and 0 at the end.
    co_await over(kSlideTime,
                  [&page](double share) { page.set_local_position({kSlideLength * (1 - share) * (1 - share), 0, 0}); });
  }

  Ref<Object> dock_, marked_;
};

}  // namespace

void add_garage_menu(Object& car) {
  Object& root = canvas("Garage menu", theme::kMenuOrder).object().set_tag(kTuningHubTag);
  Sa1& hub = root.add<Sa1>();
  // All panels come first, because the pages below are placed by index into hub.panels.
  for (PanelIndex panel = 0; panel < kPanelCount; ++panel)
    layer(panel_name(panel)).hidden().into(root).ref(hub.panels[panel]);

  const auto put = [&](MenuState state, Node page) { page.into(*hub.panels[own_panel(state)]); };
  // The builder is copied into the component, so it remains after this function returns.
  const auto put_later = [&](MenuState state, std::function<Node()> page) {
    hub.panels[own_panel(state)]->add<BuildWhenShown>([page](Object& panel) { page().into(panel); });
  };
  MenuGuide& guide = root.add<MenuGuide>();
  put(MenuState::SoootMo, start_menu());
  put(kCustomisePage, customise_page(hub));
  put_later(kRoomPage, [&hub] {
    return side_panel(hub, "image-filter-hdr", "محیط گاراژ", MenuState::SoootMo, {room_choices()}, true);
  });
  for (const MenuCategory& category : menu_categories()) {
    put_later(category.page, [&] { return category_page(hub, category, car); });
    // The docks start out under the root, and show_dock moves them from there into a panel.
    when_shown("Entry dock", [&] { return entry_strip(hub, category); }).into(root).ref(guide.entry_docks[category.id]);
  }
  for (const TuningPanel& entry : tuning_panels()) {
    // The entry is copied, while the category pages above hold theirs by reference and rely on the
    // list from menu_categories() lasting.
    const auto page = [&hub, &car, entry] { return entry_page(hub, entry, car); };
    entry.build_at_once ? put(entry.state, page()) : put_later(entry.state, page);
  }

  guide.hub = hub;
  guide.camera = add_garage_camera(car);
  category_strip(hub).hidden().into(root).ref(guide.category_dock);
  const auto opens = [&](MenuState state) { return calls(hub, &Sa1::CallRefreshState, state); };
  round_button("home", "خانه", opens(MenuState::SoootMo))
      .named("Home")
      .at(kTopLeft)
      .hidden()
      .into(root)
      .ref(guide.home);
  // Connected only now, because follow uses the hub, camera, home button and docks without testing
  // them.
  hub.state_shown.connect(guide, &MenuGuide::follow);

  add_start_button(StartButton::kCustomise).on_click(opens(kCustomisePage));
  add_start_button(StartButton::kBackdrop).on_click(opens(kRoomPage));
  // The exit panel is looked up at the click, so it need not exist while the menu is being built.
  add_start_button(StartButton::kQuit).on_click([] { Ref(find<Exit>())->Show(); });
}

}  // namespace content
