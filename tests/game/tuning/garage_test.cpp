/*
 * Drives the garage with a scripted player and checks it from outside, through what the screen
 * shows, what the scene's objects hold and what the preferences keep. Preferences carry state from
 * one visit to the next: a test writes them or makes a choice, then enters the scene again and
 * looks at what was built from them. Objects found before such an entry belong to the earlier
 * scene, so they are looked up anew. Camera checks wait before they read a position, since the
 * view takes time to settle.
 */
#include <fmt/format.h>

#include "content/accessories/accessory_list.h"
#include "content/garage/menu/menu_pages.h"
#include "content/garage/panels/selector_panels.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/inspect.h"
#include "game/accessories/selector.h"
#include "game/foundation/saved/run_time.h"
#include "game/tuning/garage_room.h"
#include "game/tuning/look_around.h"
#include "game/tuning/menu_search.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"
#include "playtest/journeys/fit.h"
#include "support/game_test.h"
#include "support/unheard_controls.h"

namespace {

using namespace game;
using playtest::tuned_car;

class GarageTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // Needs the search field on screen, so the menu must be open at Customise. The last query is
  // cleared first, because one test searches many times. The result is a copy, which a later
  // search does not change.
  std::vector<std::string> search_for(std::string_view query) {
    if (player.reachable("@ClearSearch")) player.tap("@ClearSearch");
    player.tap("@Search");
    player.type(query);
    return find<Search_menu>()->texts;
  }
};

// Two players run one after the other on the same profile folder. The first is closed by its scope
// before the second starts, so the second knows only what was written to the profile.
TEST(Garage, EverySelectorIsReachedShowsItsItemsAndKeepsTheSavedOne) {
  const TemporaryFolder profile;
  std::map<std::string_view, int> saved;  // by key, which two selectors may share
  {
    playtest::Driver player({.profile = profile.path()});
    for (const content::Accessory& offer : content::accessories()) {
      SCOPED_TRACE(offer.name);
      const SelectorRow& row = selector_row(offer.name);
      playtest::open_panel(player, row.name);
      EXPECT_TRUE(player.holds("tidy"));
      for (int item = 1; item <= row.items; ++item) {
        // An item without a button name cannot be tapped and is passed over.
        if (row.button_name(item).empty()) continue;
        player.tap("@" + content::item_button(row.name, item));
        ASSERT_EQ(slots_on(tuned_car(), row.name)->shown(), row.slots_of(item)) << "item " << item;
      }
      if (!row.key.empty()) {
        // An item other than the stock one is saved, 1 where stock is 2 and otherwise 2, so a car
        // that merely fell back to stock would fail the second half. For a shared key the later
        // save replaces the earlier, here as in the profile.
        saved[row.key] = content::stock_item(row.name) == 2 ? 1 : 2;
        player.run(fmt::format("tap \"@{}\"\ntap @Save\nexpect text \"ذخیره شد\"",
                               content::item_button(row.name, saved[row.key])));
      }
      player.tap("@Back");
      EXPECT_FALSE(player.reachable("@Save"));
    }
    player.check_log();
  }
  playtest::Driver player({.profile = profile.path()});
  player.run("garage\nwait 2");
  // The first half walked the accessories and this half walks the table. A row whose key was never
  // saved would make the lookup below throw.
  ASSERT_EQ(content::accessories().size(), selector_table().size());
  for (const SelectorRow& row : selector_table()) {
    if (row.key.empty()) continue;
    EXPECT_EQ(slots_on(tuned_car(), row.name)->shown(), row.slots_of(saved.at(row.key))) << row.name;
    EXPECT_EQ(selector_on(tuned_car(), row.name)->item(), saved.at(row.key)) << row.name;
  }
}

TEST_F(GarageTest, TwoSelectorsThatShareAKeyShareAPanelWhoseSaveTakesThePickedLast) {
  const std::string_view key = selector_row("Spoiler_Car").key;
  // The two saves tap the selectors in opposite order: 5 then 2 stores 2, and 3 then 6 stores 6.
  // The last tap decides, not a fixed selector.
  player.run("panel Music\ntap \"@Item 5\"\ntap \"@Music 2\"\ntap @Save\nexpect text \"ذخیره شد\"");
  EXPECT_EQ(prefs::get_int(key), 2);
  player.run("tap \"@Music 3\"\ntap \"@Item 6\"\nexpect not text \"ذخیره شد\"\ntap @Save");
  EXPECT_EQ(prefs::get_int(key), 6);
  EXPECT_EQ(content::find_tuning_panel("Music"), content::find_tuning_panel("Spoiler_Car"));
  EXPECT_EQ(content::find_tuning_panel("Lip"), content::find_tuning_panel("Doorbarchasbs"));
  player.run("tap @Home\ntap @Customise");
  EXPECT_EQ(search_for("زه برچسب"), std::vector<std::string>{"زه برچسب در"});
  player.tap("@Result 0");
  EXPECT_EQ(find<Sa1>()->CurrentMenuState, content::find_tuning_panel("Lip")->state);
}

TEST_F(GarageTest, EveryPageHasAStateOfItsOwnAndAWayHome) {
  player.run("garage");
  EXPECT_EQ(unheard_controls(), "");
  std::set<MenuState> states;
  for (const content::TuningPanel& entry : content::tuning_panels()) {
    SCOPED_TRACE(entry.name);
    // The insertion fails when an earlier panel already took this state.
    EXPECT_TRUE(states.insert(entry.state).second);
    find<Sa1>()->CallRefreshState(entry.state);
    player.frame();
    EXPECT_TRUE(ui::is_text_visible(entry.label));
    EXPECT_TRUE(player.reachable("@Dock " + entry.name));
    EXPECT_TRUE(player.reachable("@Home"));
    EXPECT_EQ(unheard_controls(), "");
    // Panels with a selector row are excused here, as the test that opens every selector checks
    // their tidiness.
    EXPECT_TRUE(find_selector_row(entry.name) || player.holds("tidy"));
  }
}

TEST_F(GarageTest, SearchIgnoresHowDigitsAndLettersWereTyped) {
  player.run("garage\ntap @Customise");
  EXPECT_FALSE(search_for("کیت پلیس").empty());
  const std::vector<std::string> found = search_for("کیت");
  // This query has the Arabic forms of kaf and yeh, the one before it the Persian forms.
  EXPECT_EQ(search_for("كيت"), found);

  // A row added by hand gives a name with both digits and Latin letters to search for.
  content::screen::row({content::screen::icon("taxi"), content::screen::label("تاکسی ۱۳۳ VIP")})
      .on_click({})
      .into(*find<Search_menu>()->Sari);
  // The same number in Latin, Persian and Arabic digits, then lower case with blanks round it.
  for (const char* query : {"133", "۱۳۳", "١٣٣", " vip "})
    EXPECT_EQ(search_for(query), std::vector<std::string>{"تاکسی ۱۳۳ VIP"}) << query;

  // Missions and hints send the player to these.
  for (const char* quoted : {"باله عقب ماشین", "چراغ پلیسی", "جام لودر", "لیفتراک", "افزایش سرعت", "دوربین دنده عقب",
                             "آینه فابریک ماشین", "آینه هم رنگ بدنه", "آینه قرمز", "تانک شدن سقف ماشین"})
    EXPECT_FALSE(search_for(quoted).empty()) << quoted;

  EXPECT_TRUE(search_for("zzz").empty());
  EXPECT_TRUE(ui::is_text_visible("چیزی پیدا نشد"));
  // Blanks find nothing, and can still be cleared away.
  EXPECT_TRUE(search_for("   ").empty());
  player.tap("@ClearSearch");
  EXPECT_EQ(find<Search_menu>()->_TMP_InputField->text(), "");
  search_for("تانک شدن");
  player.tap("@Result 0");
  EXPECT_EQ(find<Sa1>()->CurrentMenuState, content::find_tuning_panel("Launchtank")->state);
}

TEST_F(GarageTest, BackdropAndWeatherAreKeptAndABadNumberShowsTheFirst) {
  prefs::set_int("Garage_Maniger_TypeSkybox_2135465", 99);
  player.run("garage");
  // Looked up at each use, since entering the scene again replaces the object.
  const auto room = [] { return find<Garage_Maniger>(); };
  EXPECT_TRUE(room()->RooF_Obj->active());
  player.run("tap @Backdrops\ntap \"@Backdrop 2\"\ntap باران");
  // No Save is tapped before this, so the choices must have been kept as they were made.
  player.enter_scene(1);
  EXPECT_FALSE(room()->_Type_OBjGarage_And_Skyboxes[0].Obj_Garage->active());
  EXPECT_TRUE(room()->_Type_OBjGarage_And_Skyboxes[2].Obj_Garage->active());
  EXPECT_EQ(environment().night, 1);
  EXPECT_TRUE(room()->Particle_Rain->active());
  EXPECT_FALSE(room()->Particle_Snow->active() || room()->RooF_Obj1->active());
}

TEST_F(GarageTest, ASavedStanceIsHeldWithinTheSlidersReach) {
  struct Case {
    double saved, height, camber;
  };
  // 1e9 is held to the upper ends, 0.6 and 20, and -1e308, which is beyond a float's range, to the
  // lower ends, 0.02 and 0. 0.3 lies within both ranges and comes back unchanged.
  for (const auto& [saved, height, camber] : {Case{1e9, 0.6, 20}, {-1e308, 0.02, 0}, {0.3, 0.3, 0.3}}) {
    SCOPED_TRACE(saved);
    for (const char* key : {"New_Height_Front", "New_Height_Rear", "New_Camber_Front", "New_Camber_Rear"})
      prefs::set_float(key, saved);
    player.enter_scene(1);
    player.wait(1);
    const Car& car = tuned_car().require<Car>();
    for (const auto& wheel : car.allWheelColliders) {
      EXPECT_DOUBLE_EQ(wheel->wheelCollider->suspension_distance(), height);
      EXPECT_DOUBLE_EQ(wheel->camber, camber);
    }
  }
}

TEST_F(GarageTest, AfterASharedGameItClearsTheLobbyAndLoadsAgain) {
  player.run("garage");
  const Ref<Object> lobby = create_object("Lobby").set_tag(kLobbyTag);
  // Loading a scene would not remove this object by itself, so the garage has to destroy it.
  lobby->keep_across_scenes();
  SaveRuntTime::MultiPlayer_Is = true;
  player.enter_scene(1);
  const Ref<Sa1> first_hub = find<Sa1>();
  player.wait(1);
  // A reference turns false once its object is gone. The first hub's being gone shows that the
  // scene was loaded a second time.
  EXPECT_FALSE(lobby || first_hub || SaveRuntTime::MultiPlayer_Is);
  player.run("tap @Customise");
}

TEST_F(GarageTest, TheCameraOrbitsZoomsAndTurnsToThePanelsPart) {
  const auto eye = [&] {
    player.wait(2);
    return main_camera()->object().position();
  };
  player.run("garage");
  const Vec3 start = eye();
  player.drag("@Look", {300, 0});
  // Bearings and distances are taken from the world's origin, with the eye's position used as a
  // direction.
  EXPECT_GT(delta_angle(yaw_of(start), yaw_of(eye())), 60);
  const double far = length(eye());
  input::send_pointer_move(input::kMouse, {400, 300});
  input::send_wheel(3);
  EXPECT_LT(length(eye()), far - 2);
  player.drag("@Look", {0, -2000});
  EXPECT_GT(eye().y, 0);

  player.run("panel Exps");
  EXPECT_LT(eye().z, -6);
  player.run("panel Frontsepars");
  EXPECT_GT(eye().z, 6);
  player.run("panel Steeringwheelgame");
  const Vec3 seat = eye(), ahead = main_camera()->object().forward();
  EXPECT_LT(length(flat(seat)), 1.5);
  player.drag("@Look", {200, 0});
  // From the seat a drag turns the view and leaves the eye in place, unlike the orbit outside.
  EXPECT_EQ(eye(), seat);
  EXPECT_GT(angle_between(ahead, main_camera()->object().forward()), 5);
}

TEST_F(GarageTest, ACameraThatStartsLookingUpIsNotFlippedDownWhenTurned) {
  player.run("garage\nwait 2");
  UU& orbit = *find<UU>();
  // The angles are changed while the orbit is off, so that it starts from them when it is enabled
  // again.
  orbit.set_enabled(false);
  orbit.object().set_euler({-12, 30, 0});  // read back as 348 and 30
  orbit.set_enabled(true);
  player.drag("@Look", {100, 0});
  player.wait(2);
  // The drag is level, so only the limits can change the pitch. 348 must count as -12 and rise to
  // the lower limit; taken as 348 it would be held at the upper one.
  EXPECT_NEAR(delta_angle(0, orbit.object().euler().x), orbit.yMinLimit, 1);
}

TEST_F(GarageTest, WithATrailerTheCameraStandsBackToSeeBothFromBehind) {
  const auto from_car = [&] {
    player.wait(3);
    return distance(main_camera()->object().position(), tuned_car().position());
  };
  // Turns the camera in small drags until its level heading is within the bearing of the car's
  // own, which puts it behind the car. It gives up at the 60th turn, and that failure leaves only
  // this lambda.
  const auto look_from = [&](double bearing) {
    for (int turns = 0; angle_between(flat(main_camera()->object().forward()), tuned_car().forward()) > bearing;) {
      ASSERT_LT(++turns, 60);
      player.drag("@Look", {30, 0});
      player.wait(0.5);
    }
  };
  player.run("garage");
  look_from(10);
  const double plain = from_car();

  player.run("fit Tiretrilrme 44");
  // Both distances are measured from behind, so the trailer and not the angle accounts for the
  // difference.
  look_from(10);
  const double behind = from_car();
  EXPECT_GT(behind, plain * 1.5);
  input::send_pointer_move(input::kMouse, {400, 300});
  input::send_wheel(3);
  EXPECT_NEAR(from_car(), behind, 0.5) << "the wheel does not zoom while the trailer shows";
}

TEST(Garage, ItsMenusAreTidyOnEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1600, 720}, {1024, 768}}) {
    playtest::Driver player({.width = width, .height = height});
    player.run("garage\nexpect tidy\ntap @Backdrops\nexpect tidy\ntap @Home\ntap @Customise\nexpect tidy");
    player.run("panel Barhighe\nwait 1\nexpect tidy\ntap @Back\nexpect tidy");
  }
}

}  // namespace
