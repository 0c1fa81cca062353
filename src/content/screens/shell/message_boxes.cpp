#include "content/kit/screen/choices.h"
#include "content/screens/shell/shell.h"
#include "content/sounds/counters.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/dialogs/notices.h"
#include "game/foundation/widgets/motions.h"
#include "game/multiplayer/said_message.h"

namespace content {
namespace {

using namespace screen;
using Box = Control_canovas_Msgbox;

Node veil(std::string_view name, Action on_tap) {
  return swatch(theme::kVeil, kFill, kFill)
      .radius(0)
      .named(name)
      .on_click(std::move(on_tap))
      .with<ui::Modal>()
      .hidden();
}

Node box_panel(Ref<ui::Text>& heading, Ref<ui::Text>& text, const Nodes& buttons) {
  const Node head = title("").text_align(ui::TextAlign::kCenter).ink(theme::kAccent).ref(heading);
  const Node line = divider();
  // Tall enough for the longest of the game's own notes, the dialer's coordinates, to show whole on the shortest
  // screen; only the rules of a game need to scroll.
  constexpr double kTextHeight = 460;
  const Node box = panel({head, line, scroll(kFit, {paragraph("").ref(text)}).max_height(kTextHeight), row(buttons)})
                       .width(720)
                       .padding(30, 24)
                       .gap(16);
  // Some questions come without a title; a bare rule above them would look like something is missing.
  return kept_up(box,
                 [head, line] {
                   const bool untitled = head.get<ui::Text>().text.empty();
                   head.hidden(untitled);
                   line.hidden(untitled);
                 })
      .hidden();
}

Node big_number(double size) { return label("").font_size(size).bold().shadowed().pass_through(); }

void build_message_box(Object& root) {
  Box& box = root.add<Box>();
  box._AudioSource_ContingNumber = root.add<AudioSource>(sounds::countdown_beep());
  box._AudioSource_Bell = root.add<AudioSource>(sounds::start_bell());
  box._AudioSource_Timer_Level = root.add<AudioSource>(sounds::clock_tick());
  box._AudioSource_Bell_Timer_Level = root.add<AudioSource>(sounds::time_up_bell());

  const Action close = calls(box, &Box::Destroy_Dialogs);
  const Node ok = button("check", "باشه", close).primary().grow().named("BoxOk").key("Return").ref(box.Btn_1_Msg_1);
  const Node yes = button("check", "بله", calls(box, &Box::Btn_Yes_Click)).primary().grow().named("BoxYes");
  const Node no = button("close", "خیر", calls(box, &Box::Btn_No_Click)).grow().named("BoxNo");
  canvas("Box", theme::kLoadingOrder + 1,
         {veil("BoxOutside", close).key("Escape").ref(box.pnlbackground_Msg_1),
          box_panel(box.Title_text_Msg_1, box.Txt_text_Msg_1, {ok}).ref(box.Msg_1),
          veil("BoxCancel", calls(box, &Box::Btn_Cancel_Click)).key("Escape").ref(box.pnlbackground_Msg_2),
          box_panel(box.Title_text_Msg_2, box.Txt_text_Msg_2, {yes.ref(box.Btn_Yes_Msg_2), no.ref(box.Btn_No_Msg_2)})
              .ref(box.Msg_2)})
      .into(root);

  const Node fade = swatch(kBlack, kFill, kFill).radius(0).named("Fade").ref(box.pnl_Fade_Text_Ani);
  fade.add({paragraph("").text_align(ui::TextAlign::kCenter).bold().shadowed().size(1100, 420).ref(box.txt_Fade)});
  canvas("Overlay", theme::kMessageOrder,
         {stack({swatch(theme::kHud, 250, 250).radius(ui::kRound),
                 big_number(170).ink(theme::kAccent).ref(box.Text_ContingNumber)})
              .pass_through()
              .hidden()
              .ref(box.Pnl_ContingNumber),
          big_number(64).at(kTop, {0, 8}).hidden().ref(box.Text_Timer_Level),
          fade.on_click(calls(box, &Box::SendBroadFor_Fade_Ani_Text)).hidden()})
      .into(root);
}

// The others' messages take a block each in the box's list, the sender's name at its head and the text beside it, so
// that the text's lines wrap within their own column; the title names the sender where there is only one.
void build_said_message(Object& root) {
  constexpr double kWidestName = 170;  ///< units; a longer name is drawn smaller
  SaidMessage& said = root.add<SaidMessage>();
  const Node block = Node(root).size(kFill, kFit);
  block.element().layout = ui::Layout::kColumn;
  block.element().align = Align::kStretch;
  const Node name = label("").bold().ink(theme::kAccent).ref(said.name);
  name.element().max_size.x = kWidestName;
  card({row({name, paragraph("").grow().ref(said.text)}).align(Align::kStart).gap(10)}).padding(12, 2).into(root);
}

Node result_panel(std::string_view name, Color color, std::string_view sign, std::string_view words,
                  AudioClipPtr tune) {
  // The words come second and third: a result shown without its words hides just those two, and keeps its badge.
  // The badge stands at the top, so that shown over a game's own result box it leaves that box readable.
  const Node badge =
      stack({swatch(color.with_alpha(0.25), 164, 164).radius(ui::kRound), icon(sign, 110).ink(color)}).named("Badge");
  const Node shown = layer(name, {swatch(theme::kVeil.with_alpha(0.72), kFill, kFill).radius(0).with<ui::Modal>(),
                                  title(words).font_size(72).shadowed().at(kCenter, {0, 0}),
                                  label("برای بستن لمس کنید").at(kCenter, {0, 80}), badge.at(kTop, {0, 6})});
  shown.object().add<AudioSource>(std::move(tune)).play_on_enable = true;
  return shown.hidden();
}

Node confetti() {
  const Node pieces = layer("Confetti").pass_through();
  Random scatter(7);
  for (int i = 0; i < 70; ++i) {
    const Vec2 above_the_screen(scatter.real(-700, 700), scatter.real(-420, -20));
    pieces.add({swatch(kWhite, 18, 11).radius(2).at(kTop, above_the_screen).with<Particleuirotateanddown>()});
  }
  return pieces;
}

void build_result_popup(Object& root) {
  auto& popup = root.add<Canvas_WinAndGameover>();
  const Action close = calls(popup, &Canvas_WinAndGameover::Destroy_This);
  canvas("Result", theme::kMessageOrder,
         {result_panel("Won", theme::kAccent, "trophy", "برنده شدی!", sounds::win_fanfare())
              .add({confetti()})
              .on_click(close)
              .ref(popup.Win_msg),
          result_panel("Lost", theme::kDanger, "emoticon-sad", "باختی!", sounds::loss_tune())
              .on_click(close)
              .ref(popup.Win_Gameover)})
      .into(root);
}

}  // namespace

void register_message_boxes() {
  register_template(MSGBOX_TAZO::kTemplate, build_message_box);
  register_template(Canvas_WinAndGameover::kTemplate, build_result_popup);
  register_template(SaidMessage::kTemplate, build_said_message);
}

}  // namespace content
