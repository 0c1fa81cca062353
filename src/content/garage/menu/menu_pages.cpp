/*
 * Builds what the garage's hub shows for its tuning menu: the customise page with its search, a
 * page for each category and entry, and the strips along the foot. The pages share one frame,
 * `side_panel`, and the strips share `dock`; buttons move between them by asking the hub for
 * another state. Categories and entries come from the menu map at the moment a page is built, so
 * panels must be registered before then. The customise page also leaves a named foot, where other
 * code can add buttons later.
 */
#include "content/garage/menu/menu_pages.h"

#include <fmt/format.h>

#include "content/garage/panels/panel_parts.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/tuning/menu_search.h"

namespace content {
namespace {

using namespace screen;

// The result buttons are made in advance, so this is also the most results that can be shown.
constexpr int kMostResults = 30;
constexpr double kEdge = 12;  ///< between the screen's edge and the panels
// Written by `customise_page` and looked up by `add_customise_button`, which finds the foot by
// this name alone.
constexpr std::string_view kFootName = "Customise foot";

// The state is bound when the button is made, so a panel that is registered anew needs new
// buttons.
Action opens(Sa1& hub, MenuState state) { return calls(hub, &Sa1::CallRefreshState, state); }

/// A line of a list: an icon, then its words.
Node list_button(std::string_view icon_name, std::string_view text, Action on_click) {
  return button("", "", std::move(on_click))
      .padding(14, 4)
      .add({icon(icon_name, 32).color(theme::kAccent),
            label(text).font_size(21).text_align(ui::TextAlign::kRight).grow()});
}

/// Every entry with all its labels, on no screen: what the search looks through.
void fill_search_index(Object& index, Sa1& hub) {
  // Each line holds the icon, the label and then the other labels, and carries the click that
  // opens the entry.
  for (const TuningPanel& entry : tuning_panels()) {
    const Node line = row({icon(entry.icon), label(entry.label)}).on_click(opens(hub, entry.state)).into(index);
    for (const std::string& other : entry.other_labels) line.add({label(other)});
  }
}

// Makes all the result buttons hidden and hands them to the search component. Button `i` passes
// `i` when clicked and sits at place `i` of `Btn_show_Result`, so the two must stay in step.
Node search_results(Search_menu& search) {
  const Node results = scroll(kFill).gap(8).hidden().ref(search.scrollRect);
  for (int i = 0; i < kMostResults; ++i) {
    const Node result = list_button("", "", calls(search, &Search_menu::Btns_result_ClickUi, i));
    search.Btn_show_Result.push_back(
        result.named(fmt::format("Result {}", i)).hidden().into(results.object()).object());
  }
  return results;
}

Node category_grid(Sa1& hub) {
  const Node tiles = grid(2).gap(8);
  for (const MenuCategory& category : menu_categories()) {
    // A category without entries gets no tile, as its page would be empty. `category_strip` leaves
    // it out too.
    if (panels_in(category.id).empty()) continue;
    tiles.add({list_button(category.icon, category.label, opens(hub, category.page)).named(button_of(category))});
  }
  return tiles;
}

Node dock_button(std::string_view name, std::string_view icon_name, std::string_view text, Action on_click) {
  return tile("", "", std::move(on_click))
      .named(fmt::format("Dock {}", name))
      .height(kDockHeight - 12)
      .padding(4, 4)
      .gap(0)
      .color(kWhite.with_alpha(0.04))
      .add({icon(icon_name, 30).color(theme::kAccent),
            paragraph(text)
                .font_size(16)
                .text_align(ui::TextAlign::kCenter)
                .height(44)
                .with<ui::Text>([](ui::Text& words) { words.style.line_height = 1.25; })});
}

// The strip's height is fixed at `kDockHeight`, which is also what `side_panel` leaves free
// beneath a page that is not tall.
Node dock(Node strip) {
  return layer("Strip", {panel({strip.gap(5)}).padding(8, 6).size(kFill, kDockHeight).radius(20).at(kBottom, {})})
      .padding(kEdge, kEdge);
}

}  // namespace

// Built from the icon, as in "Category palette", so no two categories may share an icon.
std::string button_of(const MenuCategory& category) { return fmt::format("Category {}", category.icon); }
std::string button_of(const TuningPanel& entry) { return "Open " + entry.name; }

Node side_panel(Sa1& hub, std::string_view icon_name, std::string_view text, MenuState back, const Nodes& content,
                bool tall) {
  // The same button also answers to the Escape key.
  const Node go_back = round_button("arrow-right", "", opens(hub, back), 52).color(theme::kRaised);
  const Node box = panel({header(icon_name, text).add({go_back.named("Back").key("Escape")})}).add(content);
  const Node side = column({box.height(kFill).padding(16, 14).gap(10)}).size(kSidePanelWidth, kFill);
  // The spacer takes the dock's 96 units and the gap 8 more, so the panel ends 104 units above the
  // foot of the column.
  if (!tall) side.gap(8).add({spacer().height(kDockHeight)});
  return layer("Page", {side.at(kTopRight, {})}).padding(kEdge, kEdge);
}

Node customise_page(Sa1& hub) {
  const Node search_row = row({icon("magnify", 32)}).gap(8);
  Search_menu& search = search_row.object().add<Search_menu>();
  // The index starts inactive and is filled through `BuildWhenShown`; `look_up` is what activates
  // it. Opening the page therefore does not need a line for every entry.
  search.Sari = create_object("Search index").set_active(false);
  search.Sari->add<BuildWhenShown>([&hub](Object& index) { fill_search_index(index, hub); });

  const Node categories = scroll(kFill, {category_grid(hub), column().named(kFootName).gap(8)}).gap(8);
  const Node results = search_results(search);
  const Node nothing = note("چیزی پیدا نشد.").text_align(ui::TextAlign::kCenter).hidden();
  const Node clear = round_button("close", "", calls(search, &Search_menu::Cleare_ClickUi), 52).color(theme::kRaised);
  // Runs with the text of the field. The index has to be active before the search goes through it,
  // and what is shown and hidden below depends on what the search leaves in `Search` and `btns`.
  const auto look_up = [=, &search](const std::string& typed) {
    search.Sari->set_active(true);
    search.Serch_Click_Ui();
    // Taken from the component and not from `typed`: the categories give way to the results only
    // if the search kept some text.
    const bool searching = !search.Search.empty();
    categories.hidden(searching);
    results.hidden(!searching);
    // Blanks find nothing, but they are still in the box to be cleared.
    clear.hidden(typed.empty());
    // The note needs both a search under way and no match, so it does not appear over the
    // categories.
    nothing.hidden(!searching || !search.btns.empty());
  };
  // Made after `look_up`, which it calls, and handed to the component through `ref`.
  const Node field = text_field("", "", "جستجو: باله، چراغ، پرده…", look_up).ref(search._TMP_InputField);
  search_row.add({field.named("Search").grow(), clear.named("ClearSearch").hidden()});
  return side_panel(hub, "wrench", "شخصی‌سازی‌ها", MenuState::SoootMo,
                    {search_row, nothing, categories, results}, true);
}

// Includes inactive objects, so the foot is found while the page is hidden. The page must have
// been built already.
void add_customise_button(Node button) { button.into(*Ref(find_named(kFootName, Inactive::kInclude))); }

Node category_page(Sa1& hub, const MenuCategory& category, Object& car) {
  const Node tiles = grid(3).gap(8);
  const std::vector<const TuningPanel*> entries = panels_in(category.id);
  for (const TuningPanel* entry : entries) {
    const Node sign = entry->picture ? entry->picture() : icon(entry->icon, 50).color(theme::kAccent);
    const Node words = paragraph(entry->label).font_size(17).text_align(ui::TextAlign::kCenter).height(44);
    words.get<ui::Text>().style.line_height = 1.25;
    // The sign's 80 and the words' 44 come to 124, which leaves 12 of the tile's 136 units for
    // padding.
    tiles.add({showcase(tile("", "", opens(hub, entry->state)))
                   .named(button_of(*entry))
                   .height(136)
                   .padding(6, 4)
                   .gap(0)
                   .add({stack({sign}).height(80), words})});
  }
  // An entry's page puts what goes under its header where this page scrolls its tiles. Only the first entry's pictures
  // are made: those of every entry would stay in memory, with what some items' builders keep of their models, for
  // panels that are mostly never opened.
  const Node area = scroll(kFill, {tiles});
  // Entries without such pictures are skipped, so this need not be the first tile.
  const auto first =
      std::ranges::find_if(entries, [](const TuningPanel* entry) { return bool(entry->first_pictures); });
  // The function is copied, so it does not depend on the registry's element staying in place. The
  // car and the area are held by reference and must outlive the work.
  if (first != entries.end())
    make_ahead(area, [pictures = (*first)->first_pictures, &car, &area = area.element()] {
      // The height is read when the pictures are asked for, not here, as the area has no size
      // until it is laid out.
      return pictures(car, area.laid_out_size().y);
    });
  return side_panel(hub, category.icon, category.label, kCustomisePage, {area});
}

Node entry_page(Sa1& hub, const TuningPanel& entry, Object& car) {
  const Node content = entry.build(car);
  // Content that fills the height is used as it is, since it has no height of its own to scroll.
  // Anything else is wrapped in a scroll area.
  return side_panel(hub, entry.icon, entry.label, category_of(entry.category).page,
                    {content.element().size.y == kFill ? content : scroll(kFill, {content})});
}

Node category_strip(Sa1& hub) {
  const Node strip = row();
  for (const MenuCategory& category : menu_categories()) {
    if (panels_in(category.id).empty()) continue;
    strip.add({dock_button(category.icon, category.icon, category.label, opens(hub, category.page)).grow()});
  }
  return dock(strip);
}

Node entry_strip(Sa1& hub, const MenuCategory& category) {
  // The entries scroll at a fixed width of 122 instead of sharing the strip, so a category may
  // have more than fit.
  const Node strip = row().with<ui::ScrollView>().justify(Align::kStart).grow().gap(5);
  for (const TuningPanel* entry : panels_in(category.id))
    strip.add({dock_button(entry->name, entry->icon, entry->label, opens(hub, entry->state)).width(122)});
  const Node all =
      dock_button("all", "apps", "همه دسته‌ها", opens(hub, kCustomisePage)).width(96).color(theme::kRaised);
  // The button to all categories stays outside the scrolling row, so it remains in view.
  return dock(row({all, strip}));
}

}  // namespace content
