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

constexpr int kPictureHeight = 96;  ///< pixels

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
  ItemList(Selector& selector, PanelChoice& choice) : selector_(selector), row_(selector.row), choice_(choice) {
    for (int item = 1; item <= row_.items; ++item) {
      if (!row_.button_name(item).empty()) items_.push_back(item);
    }
    // The way back to the plain car comes first.
    std::ranges::stable_partition(items_, [stock = stock_item(row_.name)](int item) { return item == stock; });
  }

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
      list->scroll_to(place < count() ? std::max(place - list->columns, 0) : 0);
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
      {recycling_list(columns, columns == 2 ? kItemHeight + 18 : kItemHeight, item_cell, fill, items.count())
           .gap(8)
           .ref(items.list)});
}

}  // namespace

std::string item_button(std::string_view selector, int item) {
  return fmt::format("{} {}", is_guest(selector) ? selector : "Item", item);
}

Node selector_panel(Object& car, std::string_view name) {
  const Node page = column().height(kFill).gap(10);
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
                      .picture = [&offer] { return cover_of(offer); }};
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
