/*
 * Plays the multiplayer lobby through a scripted player and checks what follows on screen, in
 * stored preferences, in outgoing data and in the ride's world. Scripts hold one command per line,
 * and "until" gives a screen or a speed a bounded time to arrive. Tests on the Lobby fixture share
 * its ready-made player, while the screen-shape test builds a Driver for each size. State outside
 * the player, such as the SaveRuntTime flags and the preferences, is read directly after the step
 * that should have changed it.
 */
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/net/wire.h"
#include "engine/physics/casts.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/multiplayer/lobby/room.h"
#include "game/multiplayer/lobby/room_manager.h"
#include "game/multiplayer/player_record.h"
#include "game/multiplayer/proximity.h"
#include "game/player/walker/walker_control.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/group.h"
#include "support/game_test.h"

using namespace game;

namespace {

using Lobby = GameTest;

TEST_F(Lobby, ANameHasOneToTwentyTwoLetters) {
  player.run(
      "garage\n tap @Play\n tap @MultiPlayer\n until 10 text \"آموزش چند نفره\"\n expect tidy\n tap @TutorialDone");
  player.run("tap @SaveName\n expect text \"نامی وارد نشده\"\n tap @BoxOk\n wait 1\n tap @NameField");
  // One letter over the limit. The refused text stays in the field, so a single Backspace later
  // brings it to exactly 22, the longest accepted name.
  player.type(std::string(23, 'a'));
  player.run("tap @SaveName\n expect text \"نام بیش از حد مجاز\"\n tap @BoxOk\n wait 1");
  // Neither the empty name nor the long one may have been stored.
  EXPECT_FALSE(prefs::has("name_player_me"));
  player.run("tap @NameField\n key Backspace\n tap @SaveName\n expect tidy");
  EXPECT_EQ(prefs::get_string("name_player_me"), std::string(22, 'a'));
  player.run("tap @LobbyToGarage\n until 10 scene 1");
  EXPECT_FALSE(SaveRuntTime::MultiPlayer_Is);
}

TEST_F(Lobby, WithNoNetworkItWarnsAndGoesOn) {
  player.run("lobby");
  desktop::force_offline(true);
  // Each warning must leave the way open: after @BoxYes the search still runs, and after @BoxOk
  // the room still opens with its member count at zero, written with a Persian digit.
  player.run(R"(
    tap @FindGroups
    expect text "وای فای گوشی خاموش است"
    tap @BoxYes
    until 2 text "در حال جستجوی گروه ها"
    tap @Close
    tap @HostGroup
    expect text "هم وایفای خاموش است"
    tap @BoxOk
    until 3 text "تعداد افراد عضو شده ۰"
    expect tidy
    tap @LeaveGroup
    until 3 text "ایجاد گروه")");
}

TEST(LobbyScreens, TheRoomAndTheHostsChoicesFitEveryScreenShape) {
  // The height stays at 720, so only the width differs: about 2.22 to 1, then 1.33 to 1.
  for (const auto& [width, height] : {std::pair{1600, 720}, {960, 720}}) {
    playtest::Driver player({.width = width, .height = height});
    player.run("lobby\n expect tidy\n tap @HostGroup\n until 3 text \"تعداد افراد عضو شده ۰\"\n expect tidy");
    player.run("tap @StartRide\n expect tidy\n tap @ShowNames\n expect tidy");
    EXPECT_FALSE(SaveRuntTime::Is_Show_Nameplayer_Multiplayer);
  }
}

TEST_F(Lobby, TheRecordAndTheWeatherHaveTheirForms) {
  using namespace Mavik_TypedPrefs;
  share_key("a color", GetType::Get_Color_TypedPrefs);
  share_key("a flag", GetType::Get_Boll_TypedPrefs);
  share_key("a place", GetType::Get_Vector3_TypedPrefs);
  share_key("a share", GetType::Get_Float);
  // Registered without a type and never set, so it must arrive as the fallback text instead of
  // being left out.
  share_key("absent");
  SetColor("a color", {1, 0, 0, 1});
  SetBool("a flag", true);
  // 1.26 shows the rounding to one decimal: it is sent as 1.3, and whole numbers keep their ".0".
  SetVector3("a place", {1.26, 2, -3});
  prefs::set_float("a share", 0.3);
  std::map<std::string, std::string> sent;
  for (const itemsave& item : Cerate_list_local_player_prefs("4").Player_perfs)
    sent[item.Name_player_prefs] = item.Value;
  for (const auto& [key, text] : {std::pair("a color", "#FF0000FF"),
                                  {"a flag", "True"},
                                  {"a place", "(1.3, 2.0, -3.0)"},
                                  {"a share", "0.3"},
                                  {"absent", "set_defult -1"}}) {
    // A key missing from the record reads as an empty string here, which fails the comparison.
    EXPECT_EQ(sent[key], text);
  }
  const WhetherMessage weather{.IsNight = true,
                               .Adadskybox_RunTime = 5,
                               ._TypeWhaTher = TypeWhaTher::Snow,
                               .Is_Begine_MainCar_Multiplayer = true};
  // Pins the byte layout: the true flags are the ones at offsets 2 and 14, the 5 is at offset 4
  // and Snow is the 2 at offset 8. Fields left unset still take up their zero bytes.
  EXPECT_EQ(net::Writer().write(weather).bytes(), (net::Bytes{0, 0, 1, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1}));
}

TEST_F(Lobby, AParkedCarIsOneMeshWhileNobodyIsNear) {
  player.run("host 1\n board Taxi\n leave");
  Object& taxi = playtest::vehicle_named("Taxi").vehicle();
  const Vec3 place = taxi.position();
  // Counts afresh on each call, because the enabled meshes change as the walker goes away and
  // returns.
  const auto meshes = [&] {
    return std::ranges::count(taxi.all_in_children<MeshRenderer>(), true, &MeshRenderer::enabled);
  };
  ThirdPersonUserControl::local()->Set_pos_Person("Get_azady_tower");
  player.wait(3);
  EXPECT_EQ(meshes(), 1);
  player.run("tap @BackToStart\n wait 1");
  EXPECT_GT(meshes(), 10);
  // Being reduced to one mesh must not let the car drift or drop; the drive below shows that it
  // still works.
  EXPECT_LT(distance(taxi.position(), place), 0.3);
  player.run("board Taxi\n hold \"گاز\"\n until 5 speed > 20");
}

TEST_F(Lobby, EachOfTheSixStartsHasRoomForItsPlayerAndItsCarAndNoneStandsBehindAnother) {
  playtest::open_room(player, 1);
  player.tap("@StartRide");
  player.tap("@MainCars");
  playtest::start_group_ride(player);
  playtest::await_group_ride(player);
  const Object& walker = Ref(ThirdPersonUserControl::local())->object();
  std::vector<Vec3> starts;
  // All six are gathered first, since each slot is later measured against every start.
  for (int slot = 0; slot < 6; ++slot) starts.push_back(room_plan().start_pose(slot).position);
  for (int slot = 0; slot < 6; ++slot) {
    // Where its car comes, from a little above the road to above its roof, where its walker stands
    const Vec3 start = starts[slot], car = start + Vec3(-15, 1.7, 0);
    // The quarter turn lays the 7.6 length along x, so the box covers x from 18.8 to 11.2 short of
    // the start. The local walker is skipped because it is no obstacle.
    for (const Collider* in_the_way : overlap_box({car, euler(0, 90, 0)}, {3.2, 2.6, 7.6}, {.skip = &walker})) {
      ADD_FAILURE() << "slot " << slot << "'s car: " << in_the_way->object().name();
    }
    // and the camera behind it.
    for (const Collider* in_the_way : overlap_box({start + Vec3(0, 1.8, -4)}, {2.4, 3.5, 10}, {.skip = &walker})) {
      ADD_FAILURE() << "slot " << slot << ": " << in_the_way->object().name();
    }
    for (const Vec3& other : starts) {
      EXPECT_GT(distance(car, other), 4.5) << "slot " << slot << "'s car by another player";
      // Walkers look along +z: one straight ahead of another would hide its name behind the other's.
      const Vec3 ahead = other - start;
      // Also leaves out the slot itself, whose offset is zero, and so avoids dividing by zero. A
      // start behind this one is checked when the loop reaches that slot.
      if (ahead.z > 0) {
        // Sideways offset over forward distance: a start 10 ahead must be more than 3 to the side.
        EXPECT_GT(std::abs(ahead.x) / ahead.z, 0.3) << "slot " << slot << " behind another";
      }
    }
  }
}

}  // namespace
