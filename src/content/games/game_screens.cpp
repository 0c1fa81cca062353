#include "content/games/game_screens.h"

#include "content/sounds/games.h"
#include "engine/audio/audio_source.h"

namespace content {

using namespace screen;

Node result_screen(GameForm& form, Action again) {
  ResultPanel& result = form.result;
  // In a car game the others may still be racing, and this player must be free to drive on: a smaller box keeps clear
  // of the driving controls and of the road ahead, and lets every other touch through.
  const bool beside_driving = !form.covers_city;
  const auto centered = [](Node text) { return text.text_align(ui::TextAlign::kCenter); };
  const Node box =
      panel({title("").font_size(beside_driving ? 52 : 68).ref(result.Txt_Result_Title), divider(),
             centered(paragraph("")).font_size(28).bold().ref(result.Txt_How_Wined_Name),
             centered(paragraph("")).font_size(25).ink(theme::kAccent).ref(result.Text_Result_Gameover),
             centered(paragraph("")).ink(theme::kMutedText).ref(result.Txt_Warning_Regame),
             button("replay", "شروع مجدد", std::move(again)).primary().named("PlayAgain").ref(result.Btn_Yes_Regame)});
  box.color(theme::kPanel.with_alpha(0.97));
  const Node shown = beside_driving ? layer("Result", {box.width(620).padding(26, 16).gap(8).at(kTop, {0, 104})})
                                    : modal(box.width(760).padding(34, 26));
  return shown.named("Result").hidden().ref(result.Pnl_Result_Race);
}

Node close_game_button(Action close) {
  return round_button("close", "خروج", std::move(close)).color(theme::kDanger).named("CloseGame").at(kTopRight);
}

Node backdrop(Color top, Color bottom) {
  const Node back = swatch(top, kFill, kFill).radius(0).named("Backdrop");
  back.get<ui::Image>().bottom_color = bottom;
  return back;
}

void add_music(Round& round, std::string_view game) {
  round.Audio_PlayBack = round.object().add_child("Music").set_active(false);
  auto& music = round.Audio_PlayBack->add<AudioSource>(sounds::game_music(game));
  music.loop = music.play_on_enable = true;
}

}  // namespace content
