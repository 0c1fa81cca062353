#include "content/garage/panels/selector_panels.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/accessories/accessories.h"
#include "content/garage/menu/menu_map.h"
#include "content/garage/panels/panel_parts.h"
#include "engine/device/preferences.h"
#include "engine/ui/text/unicode.h"
#include "game/accessories/selector.h"

namespace content {
namespace {

using namespace screen;

constexpr int kPictureHeight = 96;         ///< pixels
constexpr double kGap = 10, kTileGap = 8;  ///< units between the parts of a panel, and between its tiles

/// Whether the selector's items sit on the panel of the selector whose key it shares.
bool is_guest(std::string_view selector) {
  const std::string_view partner = partner_of(selector);
  if (partner.empty()) return false;
  const auto& table = selector_table();
  return std::ranges::find(table, partner, &SelectorRow::name) < std::ranges::find(table, selector, &SelectorRow::name);
}

/// A few items get larger buttons, and a guest's few items share one row.
int columns_for(std::string_view selector) {
  const int items = selector_row(selector).items;
  return is_guest(selector) ? items : items <= 6 ? 2 : 3;
}

double tile_height(int columns) { return columns == 2 ? kItemHeight + 18 : kItemHeight; }

/// The items that have buttons, in the order of their tiles: the way back to the plain car comes first.
std::vector<int> listed_items(const SelectorRow& row) {
  std::vector<int> items;
  for (int item = 1; item <= row.items; ++item) {
    if (!row.button_name(item).empty()) items.push_back(item);
  }
  std::ranges::stable_partition(items, [stock = stock_item(row.name)](int item) { return item == stock; });
  return items;
}

/// The row that a list opens at when the item in that place is on the car: the one before its own, which then shows.
int first_row_shown(int place, int columns) { return std::max(place - columns, 0) / columns; }

/// The item's model is made once, for the picture alone.
TexturePtr texture_of(std::string_view selector, int item) {
  return item_picture_texture(selector, item, 432 / columns_for(selector), kPictureHeight);
}

std::string tile_name(std::string_view selector, int item) { return fmt::format("{} {}", selector, item); }

/// The picture of the first item that is not the plain car: that item's tile shows the same when its panel opens.
Node cover_of(const Accessory& offer) {
  return show_late_picture(late_picture(kFill, 78, offer.icon), fmt::format("{} cover", offer.name),
                           [name = offer.name] {
                             for (int item = 1; item <= selector_row(name).items; ++item) {
                               if (item == stock_item(name)) continue;
                               const auto make = [name, item] { return texture_of(name, item); };
                               if (TexturePtr picture = late_picture_named(tile_name(name, item), make)) return picture;
                             }
                             return TexturePtr();
                           });
}

class ItemList;

/// What a panel's save button stores: the choice of the selector picked last, where two share the panel.
class PanelChoice final : public Component {
 public:
  Ref<ItemList> last;

  void Save();
  bool is_saved() const;
};

/// Keeps a list of item buttons true to its selector.
class ItemList final : public Component {
 public:
  ItemList(Selector& selector, PanelChoice& choice)
      : selector_(selector), row_(selector.row), choice_(choice), items_(listed_items(row_)) {}

  Ref<ui::RecyclingList> list;

  int count() const { return std::ssize(items_); }

  void fill(Object& cell, int index) {
    const int item = items_[index];
    const Node tile = Node(cell).named(item_button(row_.name, item));
    const std::string_view name = item_label(row_.name, item);
    // An item that puts nothing on the car says so, rather than pass for the plain one.
    const bool empty = row_.slots > 0 && row_.slots_of(item).empty();
    tile.get<ui::Text>().text = !name.empty()                   ? std::string(name)
                                : item == stock_item(row_.name) ? "ساده"
                                : empty                         ? "خالی " + persian_digits(item)
                                                                : persian_digits(item);
    show_late_picture(tile, tile_name(row_.name, item), [row = row_.name, item] { return texture_of(row, item); });
    tile.get<ui::Button>().clicked.clear();
    tile.on_click(calls(*this, &ItemList::pick, item));
  }

  void Save() { selector_->Save(); }
  bool is_saved() const { return prefs::has(row_.key) && stored() == selector_->item(); }

 private:
  void pick(int item) {
    selector_->pick(item);
    if (choice_) choice_->last = *this;
  }

  void on_enable() override { needs_showing_ = true; }

  void after_frame() override {
    if (std::exchange(needs_showing_, false)) {
      selector_->finish_reading();
      const int place = std::ranges::find(items_, current()) - items_.begin();
      list->scroll_to(place < count() ? first_row_shown(place, list->columns) * list->columns : 0);
    }
    for (int index = 0; index < count(); ++index) {
      Object* cell = list->cell(index);
      if (!cell) continue;
      set_marked(*cell, items_[index] == current());
      cell->descendant("Saved").set_active(items_[index] == stored());
    }
  }

  int current() const { return row_.has_item(selector_->item()) ? selector_->item() : stock_item(row_.name); }
  /// Those that store at once count from 0.
  std::int64_t stored() const { return std::int64_t{prefs::get_int(row_.key, -1)} + selector_->stores_at_once(); }

  Ref<Selector> selector_;
  const SelectorRow& row_;
  Ref<PanelChoice> choice_;
  std::vector<int> items_;
  bool needs_showing_ = false;
};

void PanelChoice::Save() {
  if (last) last->Save();
}

bool PanelChoice::is_saved() const { return last && last->is_saved(); }

Node item_cell() {
  const Node tick = swatch(theme::kGood, 26, 26).radius(ui::kRound).add({icon("check", 20)});
  return item_tile("").add({tick.named("Saved").at(kTopLeft, {2, 3}).hidden()});
}

/// The selector's list of items; it fills the panel's height unless it is a guest's.
Node item_list(Object& car, std::string_view name, PanelChoice& choice) {
  Selector& selector = *Ref(selector_on(car, name));
  const Node list = column().height(is_guest(name) ? kItemHeight : kFill);
  ItemList& items = list.object().add<ItemList>(selector, choice);
  if (!choice.last) choice.last = items;
  const int columns = columns_for(name);
  const auto fill = [&items](Object& cell, int index) { items.fill(cell, index); };
  return list.add(
      {recycling_list(columns, tile_height(columns), item_cell, fill, items.count()).gap(kTileGap).ref(items.list)});
}

/// The pictures of the tiles that the selector's list fills when it opens with that height (units): those at its top,
/// and those around the item on the car, where it is then scrolled to.
std::vector<PictureOrder> first_pictures(Object& car, std::string_view name, double height) {
  const SelectorRow& row = selector_row(name);
  const std::vector<int> items = listed_items(row);
  const int columns = columns_for(name), count = std::ssize(items);
  const double pitch = tile_height(columns) + kTileGap;
  const double last_scroll = std::max((count + columns - 1) / columns * pitch - kTileGap - height, 0.0);
  Selector* selector = selector_on(car, name);
  const int current = selector && row.has_item(selector->item()) ? selector->item() : stock_item(name);
  const int place = std::ranges::find(items, current) - items.begin();
  std::vector<int> shown;
  for (const int top_row : {0, place < count ? first_row_shown(place, columns) : 0}) {
    // As the list fills its cells.
    const double scroll = std::min(top_row * pitch, last_scroll);
    const int first = static_cast<int>(scroll / pitch) * columns;
    const int end = std::min(count, static_cast<int>(std::ceil((scroll + height) / pitch)) * columns);
    for (int index = first; index < end; ++index) {
      if (std::ranges::find(shown, items[index]) == shown.end()) shown.push_back(items[index]);
    }
  }
  std::vector<PictureOrder> orders;
  for (const int item : shown)
    orders.push_back({tile_name(name, item), [name = row.name, item] { return texture_of(name, item); }});
  return orders;
}

}  // namespace

std::string item_button(std::string_view selector, int item) {
  return fmt::format("{} {}", is_guest(selector) ? selector : "Item", item);
}

Node selector_panel(Object& car, std::string_view name) {
  const Node page = column().height(kFill).gap(kGap);
  PanelChoice& choice = page.object().add<PanelChoice>();
  page.add({item_list(car, name, choice)});
  if (const std::string_view partner = partner_of(name); !partner.empty()) {
    page.add({label(accessory(partner).label).bold(), item_list(car, partner, choice),
              note("هر دو یک شماره دارند: ذخیره، آخرین انتخاب را نگه "
                   "می‌دارد.")});
  }
  if (selector_row(name).key.empty())
    return page.add(
        {note("این گزینه فقط در گاراژ دیده می‌شود و ذخیره نمی‌شود.")});
  return page.add({save_button(calls(choice, &PanelChoice::Save), [&choice] { return choice.is_saved(); })});
}

void register_selector_panels() {
  for (const Accessory& offer : accessories()) {
    if (is_guest(offer.name)) continue;
    TuningPanel panel{.name = std::string(offer.name),
                      .label = std::string(offer.label),
                      .icon = std::string(offer.icon),
                      .category = offer.category,
                      .view = offer.view,
                      .build = [&offer](Object& car) { return selector_panel(car, offer.name); },
                      .picture = [&offer] { return cover_of(offer); },
                      .first_pictures =
                          [&offer](Object& car, double room) {
                            // A partner's list, of one row, takes some of the room, and the first list then shows less.
                            std::vector<PictureOrder> orders =
                                first_pictures(car, offer.name, room - kSaveButtonHeight - kGap);
                            if (const std::string_view partner = partner_of(offer.name); !partner.empty())
                              std::ranges::move(first_pictures(car, partner, kItemHeight), std::back_inserter(orders));
                            return orders;
                          }};
    std::vector<const Accessory*> offers{&offer};
    if (const std::string_view partner = partner_of(offer.name); !partner.empty()) {
      offers.push_back(&accessory(partner));
      panel.other_names.emplace_back(partner);
      panel.other_labels.emplace_back(offers.back()->label);
    }
    for (const Accessory* each : offers) {
      for (int item = 1; item <= selector_row(each->name).items; ++item) {
        const std::string_view name = item_label(each->name, item);
        if (!name.empty()) panel.other_labels.push_back(fmt::format("{} ({})", name, each->label));
      }
    }
    add_tuning_panel(std::move(panel));
  }
}

}  // namespace content
