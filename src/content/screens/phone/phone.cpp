/*
 * Puts the phone together: a case with a status row and a column of pages, of which the home
 * screen is the one not hidden at first. `Phone` makes the fixed pages in its constructor, and the
 * installers then add icons and further pages through its methods. What lasts is in the scene,
 * above all the `Mobile_Maniger` that switches pages. `Phone` itself just holds references to it
 * and to the places where icons and pages go.
 */
#include "content/screens/phone/phone.h"

#include "content/kit/screen/choices.h"
#include "content/kit/synth.h"
#include "content/screens/driving/pedals.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

using namespace screen;

constexpr double kBezel = 12;

/// On foot it hangs under its own button. In any vehicle the right edge holds the way out, the options and the gear
/// lever down to the pedals, so it stands beside them, as the driving screen's side boxes do.
Node placed(const Node& phone) {
  ui::Element& place = phone.at(kTopRight, {16, 104}).element();
  return kept_up(phone, [&place] {
    // With no mode controller in the scene, the phone is placed as on foot.
    const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
    const bool on_foot = !modes || modes->_PlayerTypeSelected == PlayerTypeSelected::human;
    place.offset.x = on_foot ? -16 : -(kPedalColumn + theme::kGap);
  });
}

AudioClipPtr typing_sound() {
  return synth::clip("typing", [] {
    return synth::noise(0.17).band_pass(1300, 3).decay(0.012).mix(synth::thump(260, 0.05), 0.4).repeated(4);
  });
}

Node case_of(const Nodes& children) {
  const Node body =
      panel(children).named("Phone case").color(rgb(0x16233f)).radius(34).padding(kBezel + 6, kBezel).gap(6);
  auto& glass = body.get<ui::Image>();
  glass.bottom_color = rgb(0x120f22);
  glass.border = 6;
  glass.border_color = rgb(0x05060a);
  // The side padding is kBezel + 6 = 18, so the case is 352 + 2 × 18 = 388 wide and a page keeps
  // its full 352.
  return body.width(Phone::kPageWidth + 2 * (kBezel + 6));
}

Node mission_page(Mobile_Maniger& rules) {
  constexpr int kLines = 5;
  const Node text = paragraph("").font_size(21).ref(rules._Text_Levely);
  auto& typing = text.object().add<AudioSource>(typing_sound());
  typing.loop = typing.play_on_enable = true;
  // Starts disabled, with `loop` and `play_on_enable` set, so the typing sound runs from the
  // moment the source is enabled until it is disabled again.
  typing.set_enabled(false);
  // Whole lines tall, so that scrolled to its end no line is cut at either edge.
  const ui::TextStyle& style = text.get<ui::Text>().style;
  const double height = kLines * style.size * style.line_height;
  return column({card({scroll(height, {text}).height(height)}).grow(),
                 row({screen::button("check", "باشه", calls(rules, &Mobile_Maniger::Close_Mobile_ClickUi))
                          .primary()
                          .grow()
                          .height(48),
                      screen::button("apps", "", calls(rules, &Mobile_Maniger::show_page, rules.Pnl_Main_op))
                          .named("PhoneApps")
                          .height(48)})})
      .height(Phone::kPageHeight)
      .hidden();
}

Node route_page(Mobile_Maniger& rules) {
  return column({paragraph("").text_align(ui::TextAlign::kCenter).bold(),
                 row({screen::button("close", "لغو مسیر", calls(rules, &Mobile_Maniger::Cancel_Run_Locate_Uiclick))
                          .danger()
                          .named("CancelRoute")
                          .grow()
                          .height(48),
                      screen::button("apps", "", calls(rules, &Mobile_Maniger::show_page, rules.Pnl_Main_op))
                          .named("PhoneApps")
                          .height(48)})})
      .hidden();
}

}  // namespace

Phone::Phone(Object& root) {
  Node(root).with<ui::Element>().object().add<ui::Canvas>(theme::kMenuOrder);
  const Node inside = layer("Mobile").into(root);
  rules_ = inside.object().add<Mobile_Maniger>();

  const Node status = row({round_button("close", "", calls(*rules_, &Mobile_Maniger::Close_Mobile_ClickUi), 44)
                               .named("ClosePhone")
                               .key("Escape"),
                           label("").bold().grow().ref(rules_->Clock_Txt), icon("signal", 20), icon("battery-80", 20)})
                          .gap(4);
  // Has to come before the other pages: as they are built, they copy `Pnl_Main_op` into the
  // buttons that lead home, and this `ref` is what fills it.
  const Node home =
      scroll(kPageHeight, {grid(4).gap(kIconGap).ref(icons_)}).height(kPageHeight).ref(rules_->Pnl_Main_op);
  const Node pages =
      column({home, mission_page(*rules_).ref(rules_->Pnl_Levely), route_page(*rules_).ref(rules_->Pnl_Run_Locate)});
  inside.add({placed(case_of({status, pages.ref(pages_), stack({swatch(theme::kMutedText, 110, 5)}).height(8)}))});
}

void Phone::button(const AppIcon& app, Action action) {
  // The label gets what the face and the gap leave of a row: 66 - 46 - 2 = 18. Four such rows and
  // three gaps give the page height, 4 × 66 + 3 × 2 = 270.
  constexpr double kFace = 46, kLabel = kIconRow - kFace - 2;
  const Node face = swatch(rgb(app.color), kFace, kFace).radius(14).add({icon(app.icon, 26)});
  face.get<ui::Image>().bottom_color = rgb(app.color).shaded(0.7);
  column({stack({face}), label(app.label).font_size(15).height(kLabel)})
      .gap(2)
      .named(app.name)
      .on_click(std::move(action))
      .into(*icons_);
}

Object& Phone::inner_page(std::string_view title, Page content) {
  const Node page = column().named("Page").height(kPageHeight).gap(6).hidden().into(*pages_);
  const Action back = calls(*rules_, &Mobile_Maniger::show_page, rules_->Pnl_Main_op);
  // The title is copied into a string, because the builder runs later, when the text behind the
  // `string_view` may be gone.
  page.object().add<BuildWhenShown>([title = std::string(title), back, content](Object& shown) {
    Node(shown).add({row({round_button("arrow-right", "", back, 44).named("PhoneBack"),
                          label(title).bold().text_align(ui::TextAlign::kRight).grow()}),
                     content()});
  });
  rules_->pages.emplace_back(page.object());
  return page.object();
}

Object& Phone::page(const AppIcon& app, Page content) {
  Object& made = inner_page(app.label, std::move(content));
  button(app, calls(*rules_, &Mobile_Maniger::show_page, Ref(made)));
  return made;
}

void Phone::full_screen(const AppIcon& app, Page content) {
  // The parent is the layer around the phone and not the column of pages, so the content is not
  // bound by the case.
  const Ref<Object> shown = when_shown("Full screen", std::move(content)).into(rules_->object()).object();
  button(app, [shown] { shown->set_active(true); });
}

void Phone::game(const AppIcon& app, PhoneGame which, Page content) {
  when_shown("Game", std::move(content)).into(rules_->object()).ref(rules_->games[which]);
  // The icon does not show the game but asks first. The object waits in `games` under `which`, so
  // both lines must use the same value.
  button(app, calls(*rules_, &Mobile_Maniger::offer_game, which));
}

void register_phone() {
  register_template(Show_Mobile_Btn::kTemplate, [](Object& root) {
    // This `Phone` is gone when the builder returns. Actions and pages may keep `rules()`, which
    // lives on in the scene, but must not keep the `Phone`.
    Phone phone(root);
    install_apps(phone);
  });
}

}  // namespace content
