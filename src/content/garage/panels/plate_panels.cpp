/*
 * Builds three panels for the number plate: a choice of ready styles, an editor for the signs of a
 * custom plate, and the name under it. They differ in when they store: style and name wait for the
 * save button, whereas the editor has none, as each of its changes is kept at once. The style
 * belongs to a component on the car, while the editor and the name use a component added to their
 * own page and ignore the car.
 */
#include <fmt/format.h>

#include "content/garage/menu/menu_map.h"
#include "content/garage/panels/look_panels.h"
#include "content/garage/panels/panel_parts.h"
#include "content/kit/screen/choices.h"
#include "content/vehicles/looks/plate_art.h"
#include "engine/device/preferences.h"
#include "game/vehicle_features/plates/plate_styles.h"

namespace content {
namespace {

using namespace screen;

// Units. The signs are laid out as shares of this size, so they follow when it changes.
constexpr Vec2 kEditorPlate{432, 104};
constexpr double kArrowHeight = 48;

Node style_panel(Object& car) {
  Plakw& styles = part_of<Plakw>(car);
  Nodes tiles;
  // Styles count from 1 and tiles from 0, hence the shifts below: tile 0 picks style 1, and style
  // 3 marks tile 2. A style of 0 or less marks the tile of the custom style.
  for (int style = 1; style <= Plakw::kStyleCount; ++style) {
    tiles.push_back(tile("", "").height(92).padding(8, 6).gap(2).add(
        {picture(plate_face(style), kFill, 50).radius(4), label(plate_label(style)).font_size(17)}));
  }
  const Node list = choices(
      "Style", 2, tiles, [&styles](int tile) { styles.pick(tile + 1); },
      [&styles] { return (styles.SbeAr > 0 ? styles.SbeAr : Plakw::kCustomStyle) - 1; });
  // Compares the number as the component holds it, not the one shifted for the tiles.
  const auto is_saved = [&styles] { return prefs::get_int(Plakw::kKey, -1) == styles.SbeAr; };
  return column({scroll(kFill, {list}), save_button(calls(styles, &Plakw::Save), is_saved)}).height(kFill);
}

/// The plate, with an arrow over and under each of its signs.
Node composer(SelectPlakeCustom& editor) {
  using Editor = SelectPlakeCustom;
  const auto image = [](Vec2 size) {
    const Node node = picture(nullptr, size.x, size.y).radius(0);
    node.get<ui::Image>().fit = ui::Image::Fit::kStretch;
    return node;
  };
  // The height is 104 + 2 * 48 + 12 = 212, which leaves 54 above and below the centred plate: 48
  // for an arrow and a gap of 6.
  const Node board = stack({image(kEditorPlate).radius(8).ref(editor.Plake)})
                         .size(kEditorPlate.x, kEditorPlate.y + 2 * kArrowHeight + 12);
  // The letter's place is the last one; those before it are digits, and index the editor's Number.
  for (int place = 0; place <= kLetterPlace; ++place) {
    const Patch share = place_on_plate(place);
    // Shares run from 0 to 1 across the plate, but positions are measured from its middle. A sign
    // centred at 0.25 of the width thus lies at (0.25 - 0.5) * 432 = -108.
    const Vec2 middle = (share.center() - 0.5) * kEditorPlate, size = Vec2{share.width, share.height} * kEditorPlate;
    const bool letter = place == kLetterPlace;
    // An arrow is 4 units narrower than its sign, which keeps neighbours apart, and takes only the
    // sign's sideways position, so that all arrows stand in one line along the board's edge.
    const auto arrow = [&](const char* way, Vec2 edge, Action step) {
      return button(fmt::format("chevron-{}", way), "", std::move(step))
          .named(letter ? fmt::format("Letter {}", way) : fmt::format("Digit {} {}", place, way))
          .size(size.x - 4, kArrowHeight)
          .padding(0, 0)
          .radius(10)
          .at(edge, {middle.x, 0});
    };
    // The letter's handlers take no place while the digits' do. Naming Action in one branch gives
    // both branches a common type.
    board.add({image(size).at(kCenter, middle).ref(letter ? editor.Word : editor.Number[place]),
               arrow("up", kTop,
                     letter ? Action(calls(editor, &Editor::WordUp_Click))
                            : calls(editor, &Editor::Up_PelakNumber_Click, place)),
               arrow("down", kBottom,
                     letter ? Action(calls(editor, &Editor::WordDown_Click))
                            : calls(editor, &Editor::Down_PelakNumber_Click, place))});
  }
  return board;
}

Node editor_panel(Object&) {
  const Node page = column();
  // Added before the composer runs, which fills this component's references to the plate and its
  // signs.
  auto& editor = page.object().add<SelectPlakeCustom>();
  Nodes bodies;
  for (int body = 0; body < kPlateBodyCount; ++body)
    bodies.push_back(
        button("", "").padding(8, 6).add({picture(GetResourceSprite1("b", body), kFill, kFill).radius(4)}));
  return page.add({composer(editor), note("زمینه پلاک"),
                   choices("Body", 2, bodies, calls(editor, &SelectPlakeCustom::Select_BodyPelake_Click),
                           [] { return PlateNumber::saved().body; }),
                   note("هر تغییر همان لحظه ذخیره می‌شود.")});
}

Node name_panel(Object&) {
  const Node page = column();
  auto& rules = page.object().add<SetUinamepelak>();
  const Node field = text_field("", "", GetSavePelakName::kUsualName).named("PlateName").ref(rules.InputField_plakname);
  // The reference was filled while the field was built, one step earlier. Setting the text
  // silently keeps the opening of the panel from counting as typing.
  rules.InputField_plakname->set_text_silently(prefs::get_string(GetSavePelakName::kKey));
  const auto is_saved = [&rules] {
    // The field starts with whatever the lookup returns, so the texts agree from the outset;
    // without the check for the key, a name that was never stored would show as saved.
    return prefs::has(GetSavePelakName::kKey) &&
           prefs::get_string(GetSavePelakName::kKey) == rules.InputField_plakname->text();
  };
  return page.add({note("این نام زیر پلاک نوشته می‌شود؛ تا ۲۵ حرف."), field,
                   save_button(calls(rules, &SetUinamepelak::SetPelakName_Click), is_saved)});
}

}  // namespace

void register_plate_panels() {
  constexpr auto kPlace = TuningCategory::kStickers;
  add_tuning_panel({"Plakw", "مدل پلاک", "credit-card-multiple", kPlace, CarView::kRear, style_panel});
  add_tuning_panel({"PlateEditor", "پلاک دست ساز", "numeric", kPlace, CarView::kRear, editor_panel});
  add_tuning_panel({"PlateName", "نام زیر پلاک", "rename-box", kPlace, CarView::kRear, name_panel});
}

}  // namespace content
