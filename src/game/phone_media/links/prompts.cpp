/*
 * Decides when the rating panel appears and what its two buttons do to later appearances, and
 * fills a second panel with a random choice of other games. The rating's state is kept in
 * preferences rather than in the component.
 */
#include "game/phone_media/links/prompts.h"

#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "game/foundation/saved/day_gates.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"
#include "game/phone_media/links/links.h"

namespace game {
namespace {

constexpr std::string_view kAllowedKey = "Pro_Is_Allow_Show_fdsfsdf", kGate = "_Gold_pnl_dsfre4y";
constexpr int kDaysBetween = 2, kMostPostponements = 2;

bool Pro_Is_Allow_Show() { return Mavik_TypedPrefs::GetBool(kAllowedKey, true); }
void no_acess() { Mavik_TypedPrefs::SetBool(kAllowedKey, false); }

}  // namespace

void Auto_Rate_Script::Show() {
  if (Pro_Is_Allow_Show() && Is_Gold_pnl && Tools_projects::Is_Day_allowd(kGate, kDaysBetween, false))
    Set_Statuse_pnl(true);
}

void Auto_Rate_Script::Badan_Click() {
  // The count must exceed 2, so the third postponement ends the asking for good; the first two go
  // back to the day gate.
  if (Tools_projects::adad_use("tedad_badan_proidea_4thwohg", true) > kMostPostponements) {
    no_acess();
  } else {
    Tools_projects::Is_Day_allowd(kGate, kDaysBetween, true);
  }
  Set_Statuse_pnl(false);
}

void Auto_Rate_Script::Sabte_Nazar_click() {
  Go::Send_rate();
  no_acess();
  Set_Statuse_pnl(false);
}

void Pnl_Other_Game::on_enable() {
  // Drawing from a copy and removing each drawn game keeps one game out of two slots and leaves
  // Items_p whole.
  std::vector<Other_Game> left = Items_p;
  for (Slot& slot : slots) {
    const auto drawn = left.begin() + rng().whole(0, std::ssize(left));
    slot.image->texture = drawn->_Sprite;
    slot.title->text = drawn->title;
    slot.pkg = drawn->PkageName;
    // Must come last, since erasing invalidates `drawn`.
    left.erase(drawn);
  }
}

void Pnl_Other_Game::click(int slot) { Go::sb(slots.at(slot).pkg); }

}  // namespace game
