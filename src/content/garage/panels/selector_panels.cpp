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

/// A few items get larger buttons.
int columns_for(std::string_view selector) { return selector_row(selector).items <= 6 ? 2 : 3; }

bool has_model(std::string_view selector, int item) { return item_model(selector, item).triangle_count() > 0; }

TexturePtr texture_of(std::string_view selector, int item) {
  if (!has_model(selector, item)) return nullptr;
  const int width = 432 / columns_for(selector);
  return make_texture([=] { return item_picture(selector, item, width, kPictureHeight); });
}

/// The picture of the first item that is not the plain car.
Node cover_of(const Accessory& offer) {
  return show_late_picture(late_picture(kFill, 78, offer.icon), fmt::format("{} cover", offer.name),
                           [name = offer.name] {
                             for (int item = 1; item <= selector_row(name).items; ++item) {
                               if (item != stock_item(name) && has_model(name, item)) return texture_of(name, item);
                             }
                             return TexturePtr();
                           });
}

/// Keeps a list of item buttons true to its selector.
class ItemList final : public Component {
 public:
  explicit ItemList(Selector& selector) : selector_(selector), row_(selector.row) {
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
    const Node tile = Node(cell).named(fmt::format("Item {}", item));
    const std::string_view name = item_label(row_.name, item);
    tile.get<ui::Text>().text = !name.empty()                   ? std::string(name)
                                : item == stock_item(row_.name) ? "ساده"
                                                                : persian_digits(item);
    show_late_picture(tile, fmt::format("{} {}", row_.name, item),
                      [row = row_.name, item] { return texture_of(row, item); });
    tile.get<ui::Button>().clicked.clear();
    tile.on_click(calls(*selector_, &Selector::pick, item));
  }

  bool is_saved() const { return prefs::has(row_.key) && stored() == selector_->item(); }

 private:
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
  std::vector<int> items_;
  bool needs_showing_ = false;
};

Node item_cell() {
  const Node tick = swatch(theme::kGood, 26, 26).radius(ui::kRound).add({icon("check", 20)});
  return item_tile("").add({tick.named("Saved").at(kTopLeft, {2, 3}).hidden()});
}

}  // namespace

Node selector_panel(Object& car, std::string_view name) {
  Selector& selector = *Ref(selector_on(car, name));
  const Node page = column().height(kFill).gap(10);
  ItemList& items = page.object().add<ItemList>(selector);
  const int columns = columns_for(name);
  const auto fill = [&items](Object& cell, int index) { items.fill(cell, index); };
  page.add({recycling_list(columns, columns == 2 ? kItemHeight + 18 : kItemHeight, item_cell, fill, items.count())
                .gap(8)
                .ref(items.list)});
  if (const std::string_view partner = partner_of(name); !partner.empty())
    page.add({note(fmt::format("با ذخیره، «{}» هم عوض می‌شود.", accessory(partner).label))});
  if (selector.row.key.empty())
    return page.add(
        {note("این گزینه فقط در گاراژ دیده می‌شود و ذخیره نمی‌شود.")});
  return page.add({save_button(calls(selector, &Selector::Save), [&items] { return items.is_saved(); })});
}

void register_selector_panels() {
  for (const Accessory& offer : accessories()) {
    TuningPanel panel{.name = std::string(offer.name),
                      .label = std::string(offer.label),
                      .icon = std::string(offer.icon),
                      .category = offer.category,
                      .view = offer.view,
                      .build = [&offer](Object& car) { return selector_panel(car, offer.name); },
                      .picture = [&offer] { return cover_of(offer); }};
    for (int item = 1; item <= selector_row(offer.name).items; ++item) {
      const std::string_view name = item_label(offer.name, item);
      if (!name.empty()) panel.other_labels.push_back(fmt::format("{} ({})", name, offer.label));
    }
    add_tuning_panel(std::move(panel));
  }
}

}  // namespace content
