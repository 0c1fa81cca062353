/*
 * Builds the sticker panels: a picture of the player's own on the hood, roof or rear window, and
 * words on the rear and front glass. One builder serves the three pictures and takes the place as
 * data; another serves both lines of words and takes the name of the object that holds them. The
 * builders mostly connect widgets to a component, which does the work, and labels or previews that
 * may change by other means are read again through kept_up.
 */
#include <fmt/format.h>

#include "content/garage/menu/menu_map.h"
#include "content/garage/panels/look_panels.h"
#include "content/garage/panels/swatches.h"
#include "engine/ui/text/unicode.h"
#include "game/accessories/accessory_slots.h"
#include "game/vehicle_features/pictures/own_picture.h"
#include "game/vehicle_features/pictures/own_text.h"

namespace content {
namespace {

using namespace screen;

// The item must have a slot on this car whose object holds a SetImgHood, hidden or not, because
// the preview reads its texture through the material found there.
Node picture_panel(Object& car, const PicturePlace& place) {
  AccessorySlots& slots = *Ref(slots_on(car, place.selector));
  const Node page = column().gap(8);
  auto& rules = page.object().add<GetChosePic>(place, car);
  // An item may take several slots. The last surface found supplies the material that the preview
  // and the rules use.
  for (const int slot : slots.row.slots_of(place.item)) {
    if (auto* surface = slots.slot_object(slot)->get_in_children<SetImgHood>(Inactive::kInclude))
      rules._Material = surface->material;
  }
  const Node preview = picture(nullptr, kFill, 110);
  // The preview asks the material for its texture anew each time, so a newly picked picture
  // appears without rebuilding the page. The sliders are told apart only by their place in the
  // array: 0 and 1 move the picture across and down, 2 and 3 repeat it, so these numbers must not
  // be swapped.
  return page.add(
      {kept_up(preview, [preview, &rules] { preview.get<ui::Image>().texture = rules._Material->texture; }),
       button("folder-multiple-image", "انتخاب عکس از گالری", calls(rules, &GetChosePic::PickImage))
           .primary()
           .named("PickImage"),
       sideways(slider("swap-horizontal", "جابجایی افقی", -1, 1, 0).named("Offset x").ref(rules.sliders[0])),
       slider("swap-vertical", "جابجایی عمودی", -1, 1, 0).named("Offset y").ref(rules.sliders[1]),
       slider("arrow-expand", "تکرار افقی", 0.25, 4, 1).named("Scale x").ref(rules.sliders[2]),
       slider("arrow-expand-all", "تکرار عمودی", 0.25, 4, 1).named("Scale y").ref(rules.sliders[3]),
       button("backup-restore", "اندازه و جای اول", calls(rules, &GetChosePic::Reset_value))
           .named("ResetPicture")
           .height(52)});
}

Node words_panel(Object& car, std::string_view key) {
  txt_custom& words = car.descendant(key).require<txt_custom>();
  const Node field =
      text_field("", "", "نوشته خودت…", calls(words, &txt_custom::value_chengecustom_clickui)).named("Words");
  // The component gets hold of the very field shown on this page, which it needs besides the
  // handler that receives the typed text.
  words.setffff(field.get<ui::TextField>());
  const Node position = label("").grow();
  // The total is one less than the array's size, so the counter leaves one entry out: at number 3
  // of an array of 21 it reads 3/20, in Persian digits. The nodes are captured by value and the
  // component by reference, as this runs long after the builder has returned.
  const auto keep_up = [=, &words] {
    position.get<ui::Text>().text =
        persian_digits(fmt::format("{}/{}", words.curent_txt(), words.Txt_Array.size() - 1));
  };
  Nodes chips;
  for (const Color& color : txt_custom::kColors) chips.push_back(color_chip(color));
  return kept_up(
      column(
          {field, note("نوشته های آماده"),
           row({button("chevron-right", "قبلی", calls(words, &txt_custom::pre_Txt_clickui)).named("Previous"), position,
                button("chevron-left", "بعدی", calls(words, &txt_custom::Next_Txt_clickui)).named("Next")}),
           note("رنگ"),
           choices("Ink", 5, chips, calls(words, &txt_custom::Color_Chenge_ClickUi),
                   [&words] { return words.saved().color; }),
           button("power", "خاموش", calls(words, &txt_custom::Off_Txt_clickui)).named("WordsOff")}),
      keep_up);
}

}  // namespace

void register_picture_panels() {
  // Fills in the category that the five panels share.
  const auto add = [](const char* name, const char* text, const char* icon, CarView view,
                      std::function<Node(Object&)> build) {
    add_tuning_panel({name, text, icon, TuningCategory::kStickers, view, std::move(build)});
  };
  add("HoodPicture", "عکس خودت روی کاپوت", "image", CarView::kHood,
      [](Object& car) { return picture_panel(car, kHoodPicture); });
  add("RoofPicture", "عکس خودت روی سقف", "image-area", CarView::kRoof,
      [](Object& car) { return picture_panel(car, kRoofPicture); });
  add("GlassPicture", "عکس خودت روی شیشه عقب", "image-filter-frames", CarView::kRearWindow,
      [](Object& car) { return picture_panel(car, kBackGlassPicture); });
  add("RearWords", "نوشته شیشه عقب", "format-text", CarView::kRearWindow,
      [](Object& car) { return words_panel(car, kRearWordsKey); });
  add("FrontWords", "نوشته شیشه جلو", "format-title", CarView::kWindscreen,
      [](Object& car) { return words_panel(car, kFrontWordsKey); });
}

}  // namespace content
