/*
 * Runs three smaller menus on the hub's state enum. Sa and Sa9 list their objects and a row for
 * each state, and show_row turns each listed object on or off to match. Sa2 instead works out one
 * panel index and shows that panel alone. Each button stores the new state before it refreshes,
 * since the refresh reads only the stored state.
 */
#include "game/tuning/older_menus.h"

#include <algorithm>
#include <map>

#include "engine/render/material.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

using enum MenuState;
using Objects = std::vector<Ref<Object>>;

/// A state without a row changes nothing.
void show_row(const Objects& all, const std::map<MenuState, Objects>& rows, MenuState state) {
  const auto row = rows.find(state);
  if (row == rows.end()) return;
  // Every object in the list is set, so a row names only what is on; an object missing from the
  // list is never touched.
  for (const Ref<Object>& each : all) each->set_active(std::ranges::count(row->second, each) > 0);
}

}  // namespace

void Sa::on_start() {
  if (Car) Car->color = Mavik_TypedPrefs::GetColor("colorecars", {0, 0, 1});
  RefreshState();
}

void Sa::RefreshState() {
  show_row({Gm_SoootMo, Gm_Panel, Swa, Osf, Da, Gta, Eas, W1, W2},
           {{SoootMo, {Gm_SoootMo}},
            {Panel, {Gm_Panel}},
            {Slop, {Swa}},
            {Over, {Osf}},
            {Colar, {Da}},
            {Wheel, {Gta}},
            {Bargasb, {Eas}},
            {E1, {W1, W2}},
            {E2, {Eas}}},
           CurrentMenuState);
}

void Sa::Bth_Panel() {
  // Cleared before the base method switches the state; the other shared buttons leave this flag
  // alone.
  SaveRuntTime::Is_Level_Run = false;
  SmallMenu::Bth_Panel();
}

void Sa::Day() { leave_for(kCityScene); }
void Sa::Nigt() { leave_for(kPhotoScene); }

void Sa::leave_for(int scene) {
  Pnl_Loading->set_active(true);
  // The player is switched off before the background load is asked for.
  set_active(find_tagged(kPlayerTag), false);
  load_scene_in_background(scene);
}

void Sa9::RefreshState() {
  // Colar has an empty row, so it hides all ten objects, whereas a state without a row, such as
  // E1, changes none. Ohewheel is in no row and so goes off with every state listed.
  show_row({Gm_SoootMo, Gm_Panel, Slood, Poin, Oecaler, Ohewheel, Rpt, RimCamea, Spoiler, SpoilerCamera},
           {{SoootMo, {Gm_SoootMo}},
            {Panel, {Gm_Panel}},
            {Slop, {Gm_Panel, Oecaler, Rpt, RimCamea}},
            {Over, {Gm_Panel, Oecaler, Spoiler, SpoilerCamera}},
            {Colar, {}},
            {Wheel, {Gm_Panel, Slood, Poin, Oecaler}},
            {Bargasb, {Slood}}},
           CurrentMenuState);
}

void Sa2::CallRefrehState(Menfgate state) {
  CuenuState = state;
  ReshState();
}

void Sa2::N(int button) {
  // Buttons 4, 5 and 6 are out of enum order, giving values 4, 5 and 3. The rest give one less
  // than their number, so N7 gives 6 and N19 gives 18.
  CallRefrehState(button == 4 ? Colar : button == 5 ? Wheel : button == 6 ? Over : static_cast<Menfgate>(button - 1));
}

void Sa2::ReshState() {
  // Other states leave the panels as they are, which also keeps the index below within the array.
  if (CuenuState < SoootMo || CuenuState > state_S(19)) return;
  // S18 and S19 both show R13, at index 12, in place of their own panels.
  const PanelIndex shown = CuenuState >= state_S(18) ? panel_R(13) : own_panel(CuenuState);
  for (PanelIndex panel = 0; panel < kStateCount; ++panel) panels[panel]->set_active(panel == shown);
}

}  // namespace game
