/*
 * Presses the buttons of the car screens and checks what each does to doors, windows, wipers,
 * lamps, sirens, boosts and settings. The fixture's helpers cover the two common kinds, buttons
 * that toggle a part and buttons that work while held, and run one long routine on both the main
 * car and a taxi. Parts are measured by their turn, their openness or their bounds. Many presses
 * need the earlier movement to be over, so the waits between them matter as much as the presses.
 */
#include "engine/device/preferences.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls/dropdown.h"
#include "game/accessories/selector_table.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/boosts/fuel.h"
#include "game/vehicle_features/openings/doors.h"
#include "playtest/journeys/fit.h"
#include "support/driving_test.h"

namespace game {
namespace {

using content::CarKind;
using playtest::tuned_car;

class CarButtons : public DrivingTest {
 protected:
  // Measured from no rotation at all, so this suits parts that rest unturned; expect_toggles
  // compares with the part's own rest instead.
  double turn_of(std::string_view name) const { return angle_between(part(name).local_rotation(), Quat()); }
  double openness(std::string_view name) const { return part(name).require<Opening>().amount(); }

  /// The part turns by more than that at a press, and is back after the next.
  void expect_toggles(const std::string& button, std::string_view name, double angle) {
    SCOPED_TRACE(button);
    const Quat rest = part(name).local_rotation();
    press(button);
    // Long enough for the turn to end, since a press in the middle of one can be refused and the
    // part would then not come back.
    player.wait(3.2);
    EXPECT_GT(angle_between(part(name).local_rotation(), rest), angle);
    press(button);
    player.wait(3.2);
    EXPECT_LT(angle_between(part(name).local_rotation(), rest), 0.01);
  }

  void expect_while_held(const std::string& button, const std::function<bool()>& effect) {
    SCOPED_TRACE(button);
    reveal(button);
    player.hold("@" + button);
    player.wait(0.4);
    EXPECT_TRUE(effect());
    player.release_all();
    player.wait(0.2);
    EXPECT_FALSE(effect());
  }

  // An effect that has not been made yet counts as not blowing, so this can be asked before the
  // first use.
  bool blows(std::string_view effect) const {
    const Object* made = car->object().find_descendant(effect);
    return made && made->require<ParticleSystem>().playing();
  }

  void choose(const std::string& dropdown, int option) {
    player.tap("@" + dropdown);
    player.tap(fmt::format("@Option {}", option));
  }

  // The steps build on one another: the driving burns the fuel that Refuel then restores, and the
  // options page is opened again for its second half after being closed. It works on whichever car
  // the caller has taken the wheel of.
  void try_what_both_screens_have(std::string_view horn) {
    expect_while_held("Horn", [&] { return hears(horn); });
    for (const auto& [button, flag] :
         {std::pair{"Turbo", &Car::useTurbo}, std::pair{"TyreSmoke", &Car::Is_On_SmokeTire},
          std::pair{"GearPuffs", &Car::Is_Brevik_Feoosound}}) {
      // The flag must be off before the press, as a press on one already set would clear it.
      press(button);
      EXPECT_TRUE(*car.*flag) << button;
    }
    player.hold(kGas);
    player.until(10, "the gears' puff, over the turbo", [&] { return hears("air puff") && hears("turbo whistle"); });
    player.release_all();
    press("Cruise");
    const double cruising = car->speed;
    player.wait(6);
    EXPECT_NEAR(car->speed, cruising, 4) << "the cruise holds";
    hold_for("Brake", 0.3);
    player.wait(3);
    EXPECT_LT(car->speed, cruising - 10) << "and the brake ends it";
    // Without some fuel used, the check after Refuel would prove nothing.
    EXPECT_LT(Benzin::left(), Benzin::Full_benzin);
    press("Refuel");
    EXPECT_EQ(Benzin::left(), Benzin::Full_benzin);

    press("CarOptions");
    player.run("expect tidy");
    expect_toggles("FlipPlates", "Rear plate", 80);
    player.tap("@DrivePage");
    // Taken before anything is chosen, because the reset has to bring back exactly this height.
    const Vec3 balance = car->COM->local_position();
    choose("Drive", 2);
    choose("Suspension", 2);
    EXPECT_EQ(car->wheelTypeChoise, WheelType::RWD);
    EXPECT_GT(car->COM->local_position().y, balance.y);
    player.tap("@ResetDrive");
    player.wait(0.4);
    EXPECT_EQ(car->wheelTypeChoise, WheelType::AWD);
    EXPECT_EQ(car->COM->local_position().y, balance.y);
    // The reset must also put the dropdown back to its first option, or the page would show a
    // choice the car no longer has.
    EXPECT_EQ(find_named("Suspension")->require<ui::Dropdown>().value(), 0);
    player.tap("@Close");

    press("CarOptions");
    player.tap("@StancePage");
    const double height = place().y;
    for (const char* slider : {"@FrontHeight", "@RearHeight", "@RearCamber"}) player.drag(slider, {-200, 0});
    player.wait(2);
    EXPECT_GT(place().y, height + 0.1);
    EXPECT_GT(car->RearLeftWheelCollider->camber, 15);
    // The camber is saved for the main car alone, so on another car the key must be missing.
    EXPECT_EQ(prefs::has("New_Camber_Rear"), car->is_main_car());
    player.tap("@Close");
  }
};

TEST_F(CarButtons, EveryButtonOfBothScreensHasItsEffect) {
  take_the_wheel();
  expect_toggles("oc-fr-door", "Front Right", 45);
  expect_toggles("oc-fl-door", "Front Left", 45);
  expect_toggles("oc-br-door", "Back Right", 45);
  expect_toggles("oc-bl-door", "Back Left", 45);
  expect_toggles("open_hood", "Hood", 45);
  expect_toggles("open_sandoq", "Trunk", 45);
  expect_toggles("CloseOrOpen_Miror", "Left mirror", 60);
  expect_toggles("CloseOrOpen_doorbar", "Door bar", 90);
  for (const auto& [code, glass] : {std::pair{"FR", "Front Right Glass"}, std::pair{"FL", "Front Left Glass"},
                                    std::pair{"BR", "Back Right Glass"}, std::pair{"BL", "Back Left Glass"}}) {
    // FR gives FRO_Glass to open and FRC_Glass to close. Since 1.2 s moves a window about halfway,
    // 2.6 s is enough for the whole way.
    hold_for(fmt::format("{}O_Glass", code), 2.6);
    // A lowered window is recognised by its height, which shrinks from over 0.5 to under 0.1.
    EXPECT_LT(bounds_of(part(glass)).size().y, 0.1) << glass;
    hold_for(fmt::format("{}C_Glass", code), 2.6);
    EXPECT_GT(bounds_of(part(glass)).size().y, 0.5) << glass;
  }

  const Quat parked = part("Left wiper").local_rotation();
  const auto wiper_angle = [&] { return angle_between(part("Left wiper").local_rotation(), parked); };
  for (int speed = 1; speed <= 3; ++speed) {
    press("ChangeStateWiper");
    // The time allowed shrinks with the speed: 1.7 s, then 0.85 s, then about 0.57 s, so a wiper
    // stuck at the first speed runs out of time.
    player.until(1.7 / speed, "a sweep", [&] { return wiper_angle() > 80; });
    EXPECT_TRUE(hears("wiper"));
  }
  // The fourth press goes from the third speed back to off, and the blade must return to where it
  // was parked.
  press("ChangeStateWiper");
  player.wait(2);
  EXPECT_LT(wiper_angle(), 0.01);
  EXPECT_FALSE(hears("wiper"));

  expect_while_held("Down_Backfire", [&] { return blows("Backfire flame") && hears("backfire burst"); });
  expect_while_held("Down_Dodza", [&] { return blows("Coloured smoke"); });
  expect_while_held("Down_Nitrojen", [&] { return blows("Nitro flame") && car->gasInput == 1 && time_scale() > 1; });
  try_what_both_screens_have("stock horn");

  // The first car has saved its camber by now; left in place, that key would fail the taxi's check
  // that nothing is saved.
  prefs::erase_all();
  take_the_wheel(CarKind::kTaxi);
  EXPECT_FALSE(player.reachable("@Option1"));
  expect_while_held("Start_Dodza_1down", [&] { return blows("Smoke_Particel_Trafic_Cars"); });
  try_what_both_screens_have("city car horn");
}

TEST_F(CarButtons, SirensWailAndFlashUntilPressedAgain) {
  for (const auto& [kind, wail] :
       {std::pair{CarKind::kPolice, "police siren"}, std::pair{CarKind::kAmbulance, "ambulance siren"},
        std::pair{CarKind::kFireEngine, "fire siren"}}) {
    take_the_wheel(kind);
    EXPECT_FALSE(player.reachable("@Option2"));
    player.tap("آژیر");
    player.until(2, "a flash", [&] { return part("Flash").require<Flare>().brightness > 0.8; });
    EXPECT_TRUE(hears(wail));
    // The same label switches the siren off, and the sound must stop with no frame waited for.
    player.tap("آژیر");
    EXPECT_FALSE(hears(wail));
  }
}

TEST_F(CarButtons, OptionButtonsWorkLampsAndDoors) {
  take_the_wheel(CarKind::kCoupe);
  const auto lit = [&] { return part("Lights").active(); };
  player.tap("@Option2");
  player.wait(0.5);
  EXPECT_FALSE(lit()) << "they rise first";
  // This makes 1.2 s since the tap, by when the lamps are fully up and lit.
  player.wait(0.7);
  EXPECT_TRUE(lit());
  EXPECT_EQ(openness("Pop-up lamps"), 1);
  player.tap("@Option1");
  player.wait(1.2);
  EXPECT_FALSE(lit());
  EXPECT_EQ(openness("Pop-up lamps"), 0);

  take_the_wheel(CarKind::kPickup);
  player.tap("@Option1");
  EXPECT_TRUE(lit());

  take_the_wheel(CarKind::kBus);
  // Option1 and Option2 mean something else on each kind of car: here they are doors, on the coupe
  // they lower and raise the lamps.
  expect_toggles("Option1", "Front Right", 60);
  expect_toggles("Option2", "Front Left", 60);
}

TEST_F(CarButtons, FourDoorsStayOpenTogetherInEveryType) {
  std::set<int> ways;
  for (const char* type : {"", "CH", "K", "B", "unheard of"}) {
    prefs::set_string(kDoorTypeKey, type);
    take_the_wheel();
    for (const char* door : {"oc-fr-door", "oc-fl-door", "oc-bl-door", "oc-br-door"}) press(door);
    // All four are pressed before any wait, so the doors move at the same time and must not block
    // one another.
    player.wait(5);
    for (const char* door : {"Front Right", "Front Left", "Back Left", "Back Right"})
      EXPECT_GT(turn_of(door), 60) << type;
    const Vec3 middle = bounds_of(part("Front Right")).center();
    // The middle of the open door, rounded to quarters, stands for the way it opens: a height of 1
    // and a z of 0.5 give 4 * 100 + 2 = 402. Small differences in the pose fall together, while
    // another kind of hinge gives another number.
    ways.insert(round_to_int(middle.y * 4) * 100 + round_to_int(middle.z * 4));
  }
  // Five types give four ways, because the empty type and the unknown one land on the same number.
  EXPECT_EQ(ways.size(), 4) << "an unknown type opens as usual";

  prefs::set_string(kDoorTypeKey, kDoorless);
  take_the_wheel();
  press("oc-fr-door");
  // The door is gone rather than open, so the press has nothing to move and makes no sound.
  EXPECT_FALSE(part("Front Right").active());
  EXPECT_FALSE(hears("door"));
}

TEST_F(CarButtons, AWindowHoldsHalfwayAndGoesOnEitherWay) {
  take_the_wheel();
  reveal("FLO_Glass");
  player.hold("@FLO_Glass");
  player.wait(0.15);
  EXPECT_FALSE(hears("window motor")) << "the motor starts a moment after the press";
  player.wait(0.1);
  EXPECT_TRUE(hears("window motor"));
  player.wait(0.95);
  player.release("@FLO_Glass");
  player.wait(2);
  // The hold was 0.15 + 0.1 + 0.95 = 1.2 s, about half the way, and the two seconds after the
  // release must add nothing.
  EXPECT_NEAR(openness("Front Left Glass"), 0.5, 0.03);
  EXPECT_FALSE(hears("window motor"));
  hold_for("FLO_Glass", 0.6);
  EXPECT_NEAR(openness("Front Left Glass"), 0.75, 0.04);
  hold_for("FLC_Glass", 1.2);
  // Closing starts from where the window stands: 0.6 s more took it from 0.5 to 0.75, and 1.2 s
  // back takes off half, leaving 0.25.
  EXPECT_NEAR(openness("Front Left Glass"), 0.25, 0.05);
  EXPECT_EQ(openness("Front Right Glass"), 0);
}

TEST_F(CarButtons, PickupsIgnoreTheRearButtonsAndHaveARamp) {
  for (const int form : {1, 3, 4}) {
    prefs::set_int(selector_row("Sandrof").key, form);
    take_the_wheel();
    // The screen looks at its car as it is shown, which here was before the body form was read.
    find_named("Main car screen")->set_active(false).set_active(true);
    player.wait(0.6);
    press("oc-bl-door");
    hold_for("BRO_Glass", 1);
    // Form 1 has working rear doors and windows; on 3 and 4 the same presses must leave both fully
    // shut.
    EXPECT_EQ(openness("Back Left") > 0, form == 1);
    EXPECT_EQ(openness("Back Right Glass") > 0, form == 1);
    if (form != 1) expect_toggles("CloseOrOpen_RamperCar", "Ramps", 100);
  }
}

TEST_F(CarButtons, ATurnRefusesASecondPressAndSurvivesBeingHidden) {
  take_the_wheel();
  press("CloseOrOpen_Miror");
  player.wait(1);
  // One second in, the mirror is still turning, so this press is turned down with a message and
  // does not count.
  press("CloseOrOpen_Miror");
  player.run("expect text \"لطفا صبر کنید آینه\"");
  // Switching the door off and on in mid-turn must not leave the mirror marked as busy, or the
  // next press would be refused too.
  part("Front Left").set_active(false).set_active(true);
  player.wait(3);
  press("CloseOrOpen_Miror");
  player.wait(3.2);
  // Of three presses the second was refused, so the third is the one that folds the mirror back to
  // rest.
  EXPECT_LT(turn_of("Left mirror"), 0.01);
}

TEST_F(CarButtons, APressAsSoonAsTheScreenShowsIsHeardAndOpensTheHoodOnTheEngine) {
  take_the_wheel();
  EXPECT_FALSE(part("Engine").active());
  find_named("Main car screen")->set_active(false).set_active(true);
  // Nothing is waited for after the screen is shown again, so its buttons must be listening at
  // once.
  press("open_hood");
  // The engine appears with the press itself, before the hood has had time to rise.
  EXPECT_TRUE(part("Engine").active());
  player.wait(2);
  EXPECT_EQ(openness("Hood"), 1);
}

TEST_F(CarButtons, ANewDoorTypeShutsOnlyTheDoorThatShowsItOff) {
  player.run("panel Doors\ntap \"جلو چپ\"\ntap \"جلو راست\"\nwait 2\ntap \"قیچی\"\nwait 1.5");
  // Looks at the tuned car directly, as this test stays in the garage panel and does not take the
  // wheel.
  const auto openness_of = [](std::string_view door) {
    return tuned_car().descendant(door).require<Opening>().amount();
  };
  EXPECT_EQ(openness_of("Front Left"), 1);
  // Both doors were open before the new type was chosen; the right one shuts to show it, while the
  // left stays as it is.
  EXPECT_EQ(openness_of("Front Right"), 0);
  player.wait(2.5);
  EXPECT_EQ(openness_of("Front Right"), 1) << "open again, the new way";

  // Without doors a press is still counted, so the one after the doors come back asks for the other way.
  player.run("tap \"جلو چپ\"\ntap \"بدون در\"\ntap \"جلو چپ\"\ntap \"معمولی\"\ntap \"جلو چپ\"\nwait 2");
  // The left door starts open: the first tap asks for shut, the one without doors for open, and
  // the third for shut again, so it ends at 0.
  EXPECT_EQ(openness_of("Front Left"), 0);
  player.run("tap \"جلو چپ\"\nwait 2");
  EXPECT_EQ(openness_of("Front Left"), 1);
}

}  // namespace
}  // namespace game
