/*
 * Checks four menu switchers by the panels that stay on after each call. Each test hangs one
 * switcher on a shared root object, fills its references with freshly made child panels, drives it
 * by state or by button method, and compares the names of the active children with an exact
 * string. A panel wrongly left on therefore fails a check just as a missing one does.
 */
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "game/foundation/saved/run_time.h"
#include "game/tuning/older_menus.h"
#include "game/tuning/tuning_hub.h"
#include "support/game_test.h"

namespace {

using namespace game;

class HubTest : public GameTest {
 protected:
  // The order of these calls fixes the order of names in shown().
  Object& panel(std::string_view name) { return root.add_child(name); }

  /// The names of the panels that are on, in the order of their making.
  std::string shown() const {
    std::string names;
    for (const Object* each : root.children()) {
      if (each->active()) names += each->name() + " ";
    }
    // Every name brings a space after it, so the last is cut off; with no panel on, the result is
    // empty.
    return std::string(trimmed(names));
  }

  Object& root = create_object("Menu");
};

TEST_F(HubTest, EachStateShowsItsRowTheIrregularOnesIncluded) {
  Sa1& hub = root.add<Sa1>();
  for (PanelIndex index = 0; index < kPanelCount; ++index) hub.panels[index] = panel(panel_name(index));
  // Set before the first frame and with no refresh called, so the check covers what the hub shows
  // by itself.
  hub.CurrentMenuState = state_S(100);
  player.frame();
  EXPECT_EQ(shown(), "Gm_SoootMo R41");

  // Keep the order: 37 and 38, for which panels_of gives nothing, expect the same panels as the
  // row before them, and so do 256 and -1 after 142.
  const std::pair<int, const char*> rows[] = {
      {1, "Gm_Panel R22"}, {37, "Gm_Panel R22"}, {38, "Gm_Panel R22"}, {10, "R11 R24"},  {11, "R12"},
      {12, "R13 R41"},     {17, "R13"},          {36, "R13"},          {39, "R39 R41"},  {41, ""},
      {63, "R62 R63"},     {64, "R64"},          {77, "R77 R78"},      {78, "R41 R72"},  {92, "R92 R93"},
      {93, "R41 R72"},     {142, "R64 R142"},    {256, "R64 R142"},    {-1, "R64 R142"}, {240, "R240 R241"},
      {255, ""},           {0, "Gm_SoootMo R41"}};
  for (const auto& [state, panels] : rows) {
    hub.CallRefreshState(static_cast<MenuState>(state));
    EXPECT_EQ(shown(), panels) << "state " << state;
  }
  for (int state = 0; state < kMenuStateCount; ++state)
    EXPECT_EQ(panels_of(static_cast<MenuState>(state)).has_value(), state != 37 && state != 38) << state;
}

TEST_F(HubTest, TheOlderMenuPaintsTheCarAndSwitchesItsNinePanels) {
  Sa& menu = root.add<Sa>();
  menu.Car = make_material();
  int number = 0;
  // Panels are named by their place in this list, from 0: "7 8" below means W1 and W2, "6" means
  // Eas.
  for (Ref<Object>* each :
       {&menu.Gm_SoootMo, &menu.Gm_Panel, &menu.Swa, &menu.Osf, &menu.Da, &menu.Gta, &menu.Eas, &menu.W1, &menu.W2})
    *each = panel(std::to_string(number++));
  player.frame();
  EXPECT_EQ(menu.Car->color, (Color{0, 0, 1}));
  menu.P1();
  EXPECT_EQ(shown(), "7 8");
  menu.P2();
  menu.CallRefreshState(MenuState::Soes);
  EXPECT_EQ(shown(), "6");
  // Raised first, so that finding it false afterwards shows that Bth_Panel cleared it.
  SaveRuntTime::Is_Level_Run = true;
  menu.Bth_Panel();
  EXPECT_EQ(shown(), "1");
  EXPECT_FALSE(SaveRuntTime::Is_Level_Run);

  // Made last and switched off, so it can only appear after panel 1, once Nigt turns it on.
  menu.Pnl_Loading = panel("Loading").set_active(false);
  menu.Nigt();
  EXPECT_EQ(shown(), "1 Loading");
  player.wait(1);
  EXPECT_TRUE(player.holds("scene 3"));
}

TEST_F(HubTest, TheSwitcherOfNineteenKeepsItsOddButtons) {
  Sa2& menu = root.add<Sa2>();
  for (PanelIndex index = 0; index < Sa2::kStateCount; ++index) menu.panels[index] = panel(panel_name(index));
  for (const auto& [button, name] : {std::pair{4, "Da"}, {6, "Osf"}, {17, "R17"}, {18, "R13"}, {19, "R13"}}) {
    menu.N(button);
    EXPECT_EQ(shown(), name) << button;
  }
  menu.CallRefrehState(state_S(20));
  EXPECT_EQ(shown(), "R13");
}

TEST_F(HubTest, TheSwitcherOfViewsShowsItsGroups) {
  Sa9& menu = root.add<Sa9>();
  int number = 0;
  // Numbered from 0 again: hj is to show Gm_Panel, Oecaler, Rpt and RimCamea, and the state Soes
  // only Slood.
  for (Ref<Object>* each : {&menu.Gm_SoootMo, &menu.Gm_Panel, &menu.Slood, &menu.Poin, &menu.Oecaler, &menu.Ohewheel,
                            &menu.Rpt, &menu.RimCamea, &menu.Spoiler, &menu.SpoilerCamera})
    *each = panel(std::to_string(number++));
  menu.hj();
  EXPECT_EQ(shown(), "1 4 6 7");
  menu.Bth_Caler();
  EXPECT_EQ(shown(), "");
  menu.Sat();
  menu.CallRefreshState(MenuState::Soes);
  EXPECT_EQ(shown(), "2");
}

}  // namespace
