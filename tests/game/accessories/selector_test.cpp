/*
 * Drives accessory-laden cars through saved preferences, picks and passing time, and checks which
 * slots show, what is written back, and which parts move or hide. Where a saved value matters, it
 * is written before the car is built, since selectors read it at the build or up to seconds later.
 * Frames and waits then carry the car past those reads before its slots are compared. For shared
 * games a second player's record is added, so that a car can take its owner's values instead of
 * this device's.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/accessories/accessories.h"
#include "content/vehicles/cars.h"
#include "engine/device/preferences.h"
#include "engine/net/room_player.h"
#include "game/accessories/fitting_sound.h"
#include "game/accessories/light_effects.h"
#include "game/accessories/special_selectors.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/saved/run_time.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"
#include "playtest/journeys/fit.h"
#include "support/fake_transport.h"
#include "support/game_test.h"

namespace {

using namespace game;
using Slots = std::vector<int>;

/// Cars outside the garage, with nothing on them but their accessories.
class Selectors : public GameTest {
 protected:
  // The creator decides whose choices the car shows in a shared game: "1" is this device's player,
  // "2" the other one.
  Object& new_car(std::string creator = "-1") {
    Object& car = create_object("Car");
    build([&] {
      content::add_car_model(car, content::CarKind::kSaloon, kWhite);
      content::add_accessories(car);
      Car& rules = car.add<Car>();
      rules.set_enabled(false);
      rules.NetId_LocalPlayer_Created_This_obj = creator;
    });
    return car;
  }

  // Looks the key up from the selector's name, as the two differ: save("Hoodvagons", 5) writes 5
  // under "Hoodvagomm".
  static void save(std::string_view selector, int value) { prefs::set_int(selector_row(selector).key, value); }
  static Slots shown(Object& car, std::string_view selector) { return slots_on(car, selector)->shown(); }
  static MaterialPtr sidewall(Object& car) { return car.descendant("Sidewall").require<MeshRenderer>().material(); }

  /// This device is player 1, and player 2 has sent those values.
  void join_player_two(std::vector<itemsave> values) {
    SaveRuntTime::MultiPlayer_Is = true;
    // The template must be known before the host starts, because the host is given its room player
    // by the name "me".
    register_template("me", [](Object& me) {
      me.add<net::RoomPlayer>();
      me.add<Local_Player_Scene>();
    });
    FakeTransport::host({.room_player = "me"});
    run_frame(0.1, Draw::kNo);
    create_object("Other").add<Local_Player_Scene>().PlayerPrefes_LocalPlayer_RunTime = {"2", std::move(values)};
  }
};

TEST_F(Selectors, AFreshProfileShowsTheStockCarAndTheFewDefaults) {
  const std::map<std::string_view, int> defaults{
      {"Garddoor", 12}, {"Exps", 1}, {"Jet", 1}, {"Sandrof", 1}, {"BacklightChenchers", 25}, {"Spoiler_Car", 15}};
  player.run("garage\nwait 2.5");
  Object& car = playtest::tuned_car();
  for (const SelectorRow& row : selector_table()) {
    SCOPED_TRACE(row.name);
    Selector& selector = *selector_on(car, row.name);
    // A selector not listed above falls to item 0 and shows its stock slots. Spoiler_Car shows the
    // slots of item 15, yet its key must still be absent, so showing a default does not write it.
    const int item = defaults.contains(row.name) ? defaults.at(row.name) : 0;
    EXPECT_EQ(selector.item(), selector.stores_at_once() ? 1 : item);
    EXPECT_EQ(shown(car, row.name), row.slots_of(item ? item : content::stock_item(row.name)));
    EXPECT_FALSE(prefs::has(row.key));
  }
  for (const char* part : {"Front bumper", "Headlamps", "Tail lamps", "Left mirror", "Steering wheel", "Exhaust",
                           "Saloon roof", "Rear glass"}) {
    EXPECT_TRUE(car.descendant(part).require<MeshRenderer>().running()) << part;
  }
}

TEST_F(Selectors, TheRainbowStripCyclesOnlyForItsSavedItemsInSinglePlayer) {
  // The first four cases stand on both edges of the range 6 to 14 and one step outside it. 10 lies
  // inside, but must not cycle because the game is shared.
  const struct {
    int saved;
    bool shared, cycles;
  } cases[] = {{6, false, true}, {14, false, true}, {5, false, false}, {15, false, false}, {10, true, false}};
  for (const auto& [saved, shared, cycles] : cases) {
    SCOPED_TRACE(saved);
    save("Lightbacktruck", saved);
    SaveRuntTime::MultiPlayer_Is = shared;
    Object& strip = slots_on(new_car(), "Lightbacktruck")->slot_object(8)->descendant("Rainbow");
    // Detached, the strip no longer depends on whether slot 8 is shown, so the cases differ in the
    // cycling alone.
    strip.set_parent(nullptr);
    const MaterialPtr light = strip.require<MeshRenderer>().material();
    light->emission = kBlack;
    const auto pass = [](double time) {
      // Repeated subtraction of 0.1 seldom lands on exactly zero, so the loop stops at 0.01:
      // pass(3.8) runs 38 frames and no stray 39th.
      for (; time > 0.01; time -= 0.1) run_frame(0.1, Draw::kNo);
    };
    pass(3.8);
    EXPECT_EQ(light->emission, kBlack);
    pass(5);
    EXPECT_EQ(light->emission.g > 0.9 && light->emission.r < 0.1, cycles) << "a third of the wheel is green";
    EXPECT_EQ(strip.get<Back_Light_Rgb>() != nullptr, cycles);
    strip.set_active(false);
  }
}

TEST_F(Selectors, TheFederalLightFlashesItsHalvesInTurn) {
  save("Fedralllight", 2);
  Object& car = new_car();
  for (int i = 0; i < 12; ++i) run_frame(0.1, Draw::kNo);
  const Object &left = car.descendant("Left flash"), &right = car.descendant("Right flash");
  int changes = 0;
  for (int i = 0; i < 100; ++i) {
    const bool was_lit = left.active();
    run_frame(kStepTime, Draw::kNo);
    changes += left.active() != was_lit;
    ASSERT_NE(left.active(), right.active());
  }
  // Ten changes in 100 steps is one swap about every ten steps; where the window starts can add or
  // lose one.
  EXPECT_NEAR(changes, 10, 1);
}

TEST_F(Selectors, EachReadsAfterItsDelayAndSomeThenLeaveTheirItemBehind) {
  const struct {
    std::string_view name;
    double read, gone;  ///< seconds; 0 is never
  } cases[] = {{"Zens", 0, 0},       {"Gelback", 0.07, 0}, {"Barhighe", 0.6, 6},   {"Aine", 0.77, 4},
               {"Hoodvagons", 1, 6}, {"Homecars", 1, 10},  {"Spoiler_Car", 1, 11}, {"FlagRoof", 2, 2}};
  for (const auto& each : cases) save(each.name, 2);
  Object& car = new_car();
  // The game time at each check equals `time`: 0.05, 0.15 and on to 11.95. Checks too close to a
  // read or a departure are skipped, as the frame that does it may fall on either side. Barhighe,
  // read at 0.6, is checked at 0.45 and 0.75 but not at 0.55 or 0.65.
  for (double time = 0.05; time < 12; time += 0.1) {
    player.wait(time < 0.1 ? 0.05 : 0.1);
    for (const auto& [name, read, gone] : cases) {
      if (std::abs(time - read) > 0.06) {
        ASSERT_EQ(shown(car, name) == selector_row(name).slots_of(2), time > read) << name << " at " << time;
      }
      if (std::abs(time - gone) > 0.1) {
        // Only the selector leaves. Its slots are still compared with those of item 2 until the
        // end, so the item must stay on the car.
        ASSERT_EQ(!selector_on(car, name), gone > 0 && time > gone) << name << " at " << time;
      }
    }
  }
}

TEST_F(Selectors, AWaitingReadOverwritesNeitherAPickNorASave) {
  save("Hoodvagons", 5);
  save("Gs", 3);
  Object& car = new_car();
  player.frame();
  // This comes one frame after the build, ahead of the read that Hoodvagons makes at 1 second.
  // That read must leave slot 7 alone, and as a pick here does not store, the preference stays 5.
  selector_on(car, "Hoodvagons")->pick(7);
  selector_on(car, "Gs")->Save();
  player.wait(2);
  EXPECT_EQ(shown(car, "Hoodvagons"), Slots{7});
  EXPECT_EQ(prefs::get_int("Hoodvagomm"), 5);
  EXPECT_EQ(prefs::get_int("Spoifjilernuber"), 3);
  EXPECT_EQ(prefs::get_string("name_shakhsisazi_value"), "Spoifjilernuber#3") << "stored although there is no hub";

  selector_on(car, "Taxi")->pick(2);
  selector_on(car, "Taxi")->Save();
  EXPECT_EQ(prefs::get_int("Taxinuig"), 2);
  EXPECT_EQ(prefs::get_string("name_shakhsisazi_value"), "Spoifjilernuber#3") << "a plain save leaves no note";
}

TEST_F(Selectors, EnablingAgainUndoesAnUnsavedPickOnlyWhereItReadsOnEnabling) {
  for (const char* name : {"Gelback", "Hoodvagons"}) save(name, 2);
  Object& car = new_car();
  player.wait(1.5);
  for (const char* name : {"Gelback", "Hoodvagons"}) selector_on(car, name)->pick(4);
  // Both have read their 2 and been picked to 4. The wait after enabling outlasts the 1 second
  // that Hoodvagons first took, so a second read by it would show.
  car.set_active(false).set_active(true);
  player.wait(1.5);
  EXPECT_EQ(shown(car, "Gelback"), Slots{2});
  EXPECT_EQ(shown(car, "Hoodvagons"), Slots{4});
}

TEST_F(Selectors, ANumberThatIsNoItemChangesNothingAndIsSavedBack) {
  for (const int number : {-1, 999}) {
    for (const SelectorRow& row : selector_table()) save(row.name, number);
    Object& car = new_car();
    const auto plain = sidewall(car)->texture;
    player.wait(1.5);
    selector_on(car, "Barhighe")->Save();
    player.wait(1);
    for (const SelectorRow& row : selector_table()) {
      EXPECT_EQ(shown(car, row.name), row.slots_of(content::stock_item(row.name))) << row.name;
    }
    EXPECT_EQ(sidewall(car)->texture, plain);
    // The car shows the stock item, yet Save writes back the -1 or 999 it found instead of
    // replacing it.
    EXPECT_EQ(prefs::get_int("Bargigess"), number);
  }
}

TEST_F(Selectors, InASharedGameEachCarShowsItsOwnersChoiceButForLocalAndPrivateOnes) {
  for (const char* name : {"Hoodvagons", "Zens", "Exps", "Barefu", "dorlasticswtting"}) save(name, 3);
  join_player_two({{"Hoodvagomm", "9"},
                   {"Zrs", "9"},
                   {"Sprebdser", "7"},
                   {"Bresdaaw", "3"},
                   {"Relig_SFBIUASDZB8", "23"},
                   {"dor_lastike", "5"}});
  Object &mine = new_car("1"), &theirs = new_car("2");
  player.wait(2.5);
  EXPECT_EQ(shown(mine, "Hoodvagons"), Slots{3});
  EXPECT_EQ(shown(theirs, "Hoodvagons"), Slots{9});
  // The other's car, too, shows the 3 saved on this device: Zens does not follow the owner.
  EXPECT_EQ(shown(theirs, "Zens"), Slots{3});
  EXPECT_EQ(mine.get_in_children<Exps>()->Save, 3);
  EXPECT_EQ(theirs.get_in_children<Exps>()->Save, 7);
  EXPECT_EQ(sidewall(mine)->texture, mine.get_in_children<dorlasticswtting>()->Texture_tire[3]);
  // The stored number is the index of the texture: 3 for this player, 5 for the other.
  EXPECT_EQ(sidewall(theirs)->texture, mine.get_in_children<dorlasticswtting>()->Texture_tire[5]);

  EXPECT_EQ(shown(mine, "Barefu"), Slots{1});
  EXPECT_EQ(shown(theirs, "Caposd"), Slots{9});
  EXPECT_EQ(shown(theirs, "Religious"), Slots{});
  EXPECT_TRUE(theirs.descendant("Shell").active());
  // Every key that the other's car read travels in the record.
  EXPECT_THAT(unshared_keys_read(), testing::IsEmpty());
}

TEST_F(Selectors, TheFlagAndTheSidewallsStoreAtOnceFromZero) {
  Object& car = new_car();
  FlagHood& flag = *car.get_in_children<FlagHood>();
  // These two count items from 1 but store from 0, without a call of Save: pick(2) stores 1 and
  // pick(4) stores 3. The 99 and -2 that follow must not reach the store, though -2 leaves the
  // flag with no slot shown.
  flag.pick(2);
  selector_on(car, "dorlasticswtting")->pick(4);
  car.get_in_children<dorlasticswtting>()->Get_DoreTire(99);
  flag.set_save(-2);
  EXPECT_EQ(shown(car, "FlagHood"), Slots{});
  EXPECT_EQ(prefs::get_int("FlagHoodnumbs"), 1);
  EXPECT_EQ(prefs::get_int("dor_lastike"), 3);

  Object& next = new_car();
  player.wait(2.1);
  EXPECT_EQ(shown(next, "FlagHood"), Slots{1});
  EXPECT_EQ(sidewall(next)->texture, sidewall(car)->texture);
  dorlasticswtting::Remove_all_obj();
  player.frame();
  EXPECT_FALSE(find<dorlasticswtting>());
}

TEST_F(Selectors, SomeButtonsDoMore) {
  struct Doors final : Component {
    int resets = 0;
    void on_message(const Message& message) override { resets += message.name == Sandrof::kResetBackDoors; }
  };
  Object& car = new_car();
  const Doors& doors = car.add<Doors>();
  for (int item = 1; item <= 5; ++item) selector_on(car, "Sandrof")->pick(item);
  EXPECT_EQ(doors.resets, 2);

  // The sound manager must exist before the checks below, which dereference what find() returns.
  content::add_fitting_sound();
  selector_on(car, "Logs")->pick(2);
  EXPECT_EQ(prefs::get_int("Spoiuber"), 1);
  EXPECT_FALSE(prefs::has("Lent") || car.descendant("Badge ring").active());
  EXPECT_FALSE(find<SoundManigerTazo>()->DrilSound->playing());
  selector_on(car, "Dovrelrool")->pick(2);
  EXPECT_TRUE(find<SoundManigerTazo>()->DrilSound->playing());

  selector_on(car, "Screems")->pick(2);
  Object& next = new_car();
  player.frame();
  EXPECT_EQ(shown(next, "Screems"), (Slots{2, 3}));
}

TEST_F(Selectors, ADestroyedSlotOrPartIsSkipped) {
  Object& car = new_car();
  slots_on(car, "Fenders")->slot_object(2)->destroy();
  car.descendant("Front Left").destroy();
  // Gives the destroyed slot and part a frame to go. Item 3 of Fenders covers slots 4 and 5, and
  // showing it must get past the gap at slot 2.
  player.frame();
  selector_on(car, "Fenders")->pick(3);
  selector_on(car, "HA")->pick(2);
  EXPECT_EQ(shown(car, "Fenders"), (Slots{4, 5}));
  EXPECT_EQ(shown(car, "HA"), Slots{2});
}

TEST_F(Selectors, RoofItemsStandOnTheLoadAndACopyOfTheCarStacksThemAlike) {
  // Measures in the car's own space, so heights on a copy standing 20 units away compare directly
  // with the original's.
  const auto bounds = [](const Object& car, std::string_view selector, int slot) {
    const Bounds world = bounds_of(*slots_on(car, selector)->slot_object(slot));
    return Bounds{car.to_local(world.min), car.to_local(world.max)};
  };
  player.run("fit Gs 2");
  Object& car = playtest::tuned_car();
  const double bar_on_the_roof = bounds(car, "Gs", 2).min.y;
  // The second rack replaces the first with the bar still fitted, so the bar must settle on the
  // new load and not keep its old height.
  for (const int rack : {17, 3}) {
    SCOPED_TRACE(rack);
    player.run(fmt::format("fit Barhighe {}\nfit Taxi 2", rack));
    const double load_top = bounds(car, "Barhighe", rack).max.y;
    EXPECT_GT(load_top, bar_on_the_roof + 0.5);
    for (const auto& [selector, slot] : {std::pair{"Gs", 2}, {"Taxi", 2}})
      EXPECT_NEAR(bounds(car, selector, slot).min.y, load_top, 0.05) << selector;
  }
  const double sign_bottom = bounds(car, "Taxi", 2).min.y;
  const Object& copy = copy_of(car, {car.position() + kRight * 20, car.rotation()});
  player.frame();
  // Were the copy to lift its items again from the height it copied, the sign would stand higher
  // than on the original.
  EXPECT_NEAR(bounds(copy, "Taxi", 2).min.y, sign_bottom, 1e-6);
}

TEST_F(Selectors, FittingsMoveAndHideWithTheirPartsAndStockPartsComeBack) {
  Object& car = new_car();
  // Returns the slot that has the item's own number, which suits the selectors whose result is
  // used below. For Fenders, where item 3 covers slots 4 and 5, the result is ignored.
  const auto fit = [&](const char* name, int item) -> Object& {
    selector_on(car, name)->pick(item);
    return *slots_on(car, name)->slot_object(item);
  };
  Object& scoop = fit("Hoodvagons", 2);
  const double shut = bounds_of(scoop).center().y;
  car.descendant("Hood").set_local_euler({-50, 0, 0});
  EXPECT_GT(bounds_of(scoop).center().y, shut + 0.4);

  const Object& caliper = fit("BrakeDown", 2);
  // Spun by 120 degrees, steered by 25 and raised by 0.2, the wheel must take the caliper along in
  // height and steering but not in spin, so the caliper's up axis stays upright.
  Object& wheel = car.descendant("Wheel FL").set_local_euler({120, 25, 0});
  wheel.set_position(wheel.position() + kUp * 0.2);
  player.frame();
  EXPECT_TRUE(near(caliper.position(), wheel.position()));
  EXPECT_TRUE(near(caliper.up(), kUp));
  EXPECT_TRUE(near(caliper.right(), -wheel.right()));

  const Object& rack = fit("Barhighe", 5);
  fit("Sandrof", 2);
  EXPECT_FALSE(rack.active());
  fit("Sandrof", 3);
  EXPECT_TRUE(rack.active());

  const MeshRenderer& bumper = car.descendant("Front bumper").require<MeshRenderer>();
  fit("Frontsepars", 3);
  fit("Fenders", 6);
  // Fenders item 6 still keeps the bumper off after this pick; the bumper returns once Fenders
  // goes to item 1 as well. fit() is not used, since it would also dereference slot 44.
  selector_on(car, "Frontsepars")->pick(44);
  EXPECT_FALSE(bumper.enabled());
  fit("Fenders", 1);
  EXPECT_TRUE(bumper.enabled());
}

}  // namespace
