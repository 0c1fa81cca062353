/*
 * Dials a number on the phone by tapping its keys, and registers the script word dial. The dialer
 * is reached through the phone's home page unless it is already open.
 */
#include "playtest/journeys/dial.h"

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/phone_media/dialer/dialer.h"
#include "playtest/journeys/follow.h"
#include "playtest/vocabulary.h"

namespace playtest {

void dial(Driver& player, std::string_view digits) {
  open_phone(player);
  if (!find<Ra_Maniger>()) {
    for (const char* way_home : {"@PhoneApps", "@PhoneBack"}) {
      if (player.reachable(way_home)) player.tap(way_home);
    }
    player.tap("@Dialer");
    // The help box doesn't have to appear, and it can vanish during the half second, so the
    // reference is tested again before the tap.
    if (const Ref help = MSGBOX_TAZO::Find_MsgBox_WithId(Ra_Maniger::kHelpBox)) {
      player.wait(0.5);
      if (help) player.tap(*help->Btn_1_Msg_1);
    }
  }
  // Clears digits left from an earlier call; "12" then taps key 1, key 2 and call.
  player.tap_when_shown(fmt::format("@Key {}", Ra_Maniger::kClearKey));
  for (const char digit : digits) player.tap(fmt::format("@Key {}", digit));
  player.tap("@Call");
}

void add_dial_journey(Vocabulary& words) {
  words.lines["dial"] = [](Driver& player, Words& line) { dial(player, line.text()); };
}

}  // namespace playtest
