/*
 * Builds two confirmation dialogs, one for quitting the game and one for going back to the garage,
 * each on a canvas one step above the ordinary dialogs. The component with the rules sits on the
 * canvas root, outside the hidden dialog, and receives that dialog through `Exit_pnl`. The `stay`
 * action serves both the "continue" button and the dialog's own way of closing.
 */
#include "game/foundation/scenes/exit_panels.h"

#include "content/screens/shell/shell.h"
#include "game/foundation/saved/run_time.h"

namespace content {

using namespace screen;

void add_quit_panel() {
  const Node root = canvas("Quit", theme::kDialogOrder + 1);
  Exit& rules = root.object().add<Exit>();
  const Action stay = calls(rules, &Exit::Hide);
  root.add({dialog("power", "خروج از بازی",
                   {paragraph("می‌خواهید از بازی خارج شوید؟"),
                    row({button("power", "خروج", calls(rules, &Exit::Exit_Game)).danger().grow().named("QuitYes"),
                         button("steering", "ادامه بازی", stay).grow().named("QuitNo")})},
                   stay, 520)
                .hidden()
                .ref(rules.Exit_pnl)});
}

void add_garage_exit_panel() {
  const Node root = canvas("Back to garage", theme::kDialogOrder + 1);
  Exit_Home& rules = root.object().add<Exit_Home>();
  const Action stay = calls(rules, &Exit_Home::Hide);
  const Node yes = button("home", "بله، گاراژ", calls(rules, &Exit_Home::Yes_back_To_Garaje_Clickui));
  // The short cut would leave the other players waiting.
  const Node quick =
      button("flash", "خروج سریع", calls(rules, &Exit_Home::Exit_Game)).hidden(SaveRuntTime::MultiPlayer_Is);
  // The quick button was shown or hidden once, while it was built, so `MultiPlayer_Is` must be
  // settled before this function runs.
  root.add({dialog("home", "بازگشت به گاراژ",
                   {paragraph("می‌خواهید به گاراژ برگردید؟"),
                    row({yes.primary().grow().named("GarageYes"), quick.grow().named("GarageQuick"),
                         button("steering", "ادامه بازی", stay).grow().named("GarageNo")})},
                   stay, 660)
                .hidden()
                .ref(rules.Exit_pnl),
            waiting_panel().ref(rules.pnl_Loading)});
}

}  // namespace content
