/*
 * Plays the paint, glass and lamp panels through scripted commands, then reads the outcome from
 * the tuned car's materials, lights and active flags. Most tests choose a look first and call
 * take_the_wheel() afterwards, so a check made there also proves that the choice was carried from
 * the panels into the ride. Timed shows are sampled at chosen moments, and stored preferences are
 * checked next to what is visible. Colours are mostly compared as Rgba bytes, which spares the
 * tests small floating-point differences.
 */
#include "content/vehicles/looks/lists.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/ui/controls/slider.h"
#include "game/accessories/selector.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/lamps/lamp_switches.h"
#include "game/vehicle_features/lamps/small_lamps.h"
#include "game/vehicle_features/paint/body_paint.h"
#include "game/vehicle_features/paint/glass_and_shadow.h"
#include "playtest/journeys/fit.h"
#include "support/driving_test.h"

namespace {

using namespace game;
using playtest::tuned_car;
using Lamps = Set_AsliLightChangeColore;

// kPlain doubles as the look of a body or lamp that has no colour chosen, which is what the reset
// test at the end expects.
constexpr Rgba kRedPaint = to_rgba(rgb(0xd01418)), kRed = to_rgba(rgb(0xff2418)), kBlue = to_rgba(rgb(0x2850ff)),
               kYellow = to_rgba(rgb(0xffe020)), kPlain = to_rgba(kWhite);

// Returns a reference to the renderer's own material, not a copy: some tests compare addresses to
// prove that two parts share one material.
const Material& material_on(std::string_view part, int slot = 0) {
  return *tuned_car().descendant(part).require<MeshRenderer>().material(slot);
}

Rgba paint() { return to_rgba(material_on("Shell").color); }
// Emission and the active flag are separate questions: a lamp can already carry its new colour
// while it is still switched off.
Rgba glow_of(std::string_view lamp) { return to_rgba(material_on(lamp).emission); }
bool lit(std::string_view part) { return tuned_car().descendant(part).active(); }

/// The mean colour of the middle of the right front door, as a camera beside it sees it.
Color door_as_seen() {
  // All positions are in the car's own space, so the view is the same wherever the car stands.
  // From 6 units away a 4 degree lens covers about 2 x 6 x tan 2° = 0.42 units, a small patch of
  // the door.
  Object& eye = create_object("Eye", {tuned_car().to_world({6, 0, 0.8})});
  eye.look_at(tuned_car().to_world({0, -0.3, 0.8}));
  Camera& camera = eye.add<Camera>(Lens{.field_of_view = 4});
  // The camera serves the one explicit capture below and stays out of the ordinary frames.
  camera.set_enabled(false);
  return capture_camera(camera, 32, 32).resized(1, 1).color_at(0, 0);
}

using LooksTest = DrivingTest;

TEST(Looks, RedMetallicPaintSurvivesARestartIntoTheCity) {
  const TemporaryFolder profile;
  // This Driver is a temporary that is gone at the end of the statement, so the second one can
  // learn the paint only from the profile folder they share.
  playtest::Driver({.profile = profile.path()}).run("panel MetallicPaint\ntap \"@Paint 4\"");
  playtest::Driver player({.profile = profile.path()});
  player.run("ride\nwait 3");
  EXPECT_EQ(paint(), kRedPaint);
  EXPECT_GT(material_on("Shell").metal, 0.5);
  const Color seen = door_as_seen();
  // Light and reflections change the exact colour, so the picture is merely held to a clear lead
  // of red, at least twice the stronger of green and blue.
  EXPECT_GT(seen.r, 0.25);
  EXPECT_GT(seen.r, 2 * std::max(seen.g, seen.b));
}

TEST_F(LooksTest, OpeningAPaintPanelStoresItsFinishAndAllFourDiffer) {
  // Five steps must give four different pairs. The first two both store 1, so gloss or metal has
  // to tell them apart; the last reopens Paint, which keeps the stored 2 instead of falling back
  // to 0 and adds no new look.
  std::set<std::pair<double, double>> finishes;
  for (const auto& [line, stored] : {std::pair{"panel MetallicPaint", 1},
                                     {"tap @Sheen", 1},
                                     {"panel Paint", 0},
                                     {"tap @Sheen", 2},
                                     {"panel Paint", 2}}) {
    player.run(line);
    EXPECT_EQ(prefs::get_int(kFinishKey), stored) << line;
    finishes.emplace(material_on("Shell").gloss, material_on("Shell").metal);
  }
  EXPECT_EQ(finishes.size(), 4);
  player.drag("@Color picker", {60, -40});
  EXPECT_NE(paint(), kPlain);
  EXPECT_EQ(to_rgba(ColorPreview::Get_Color_Body()), paint());
}

TEST_F(LooksTest, PartsThatAppearLaterWearThePaint) {
  // The order matters: the paint is chosen before the pickup body and the plate surround are put
  // on, so both have to pick up the colour when they appear.
  player.run("panel Paint\ntap \"@Paint 4\"\nfit Sandrof 3\npanel Plakw\ntap \"@Style 11\"\ntap @Save");
  take_the_wheel();
  EXPECT_TRUE(lit("Pickup body"));
  EXPECT_EQ(to_rgba(material_on("Pickup body").color), kRedPaint);
  EXPECT_EQ(to_rgba(material_on("Surround").color), kRedPaint);
}

TEST_F(LooksTest, PartMaterialsGlassAndShadowReachTheCityAndBadNumbersChangeNothing) {
  // Neither number may lead to a material of its own: the front bumper and the left mirror are
  // expected to go on sharing the shell's material object.
  prefs::set_int("M", 30);
  prefs::set_int(content::kBumperMaterialKey, 99);
  player.run(R"(panel HoodMaterial
                tap "@Choice 6"
                panel GlassTint
                tap "@Tint 3"
                panel GlassGlow
                tap "@Pattern 2"
                panel Shadow
                tap "@Shadow 6"
                tap "@Choice 1"
                panel Seats
                tap "@Item 6"
                tap @Save
                tap "@Item 7"
                expect saved CSA 6)");
  take_the_wheel();
  EXPECT_EQ(&material_on("Hood"), content::panel_materials()[6].material.get());
  EXPECT_EQ(&material_on("Front bumper"), &material_on("Shell"));
  EXPECT_EQ(&material_on("Left mirror"), &material_on("Shell"));
  // Item 7 was tapped after the save, so it was a mere trial and entry 6 is what rides along. A
  // count of exactly 1 also shows that the seat material has not spread to other parts of the
  // interior.
  EXPECT_EQ(std::ranges::count(part("Interior").require<MeshRenderer>().parts, content::seat_materials()[6].material,
                               &MeshPart::material),
            1);
  // One tint gives two strengths: the side glass is nearly opaque at 0.92, while the windscreen
  // stays at 0.4.
  EXPECT_NEAR(material_on("Front Left Glass").color.a, 0.92, 1e-3);
  EXPECT_NEAR(material_on("Windscreen").color.a, 0.4, 1e-3);
  // Pattern 2 is entry 1 of its list, whereas Choice 6 of the hood was entry 6, so button numbers
  // and list positions do not agree across the panels.
  EXPECT_EQ(material_on("Glass glow").texture, content::glass_patterns()[1]);
  EXPECT_EQ(material_on("Blob").color, (Color{1, 0, 1, 0.73}));
  EXPECT_EQ(material_on("Blob").texture, content::shadow_patterns()[1]);
}

TEST_F(LooksTest, TheBodyShowFadesBetweenItsColoursOutlivesDeactivationAndYieldsToAPaint) {
  // At 0.3 seconds the fade towards red is still under way; by 0.8 it has arrived.
  player.run("panel BodyShow\ntap \"@Pair 0\"\nwait 0.3");
  EXPECT_NE(paint(), kRed);
  player.wait(0.5);
  EXPECT_EQ(paint(), kRed);
  player.wait(0.5);
  // Counted from this reactivation, the colours come at the offsets of a fresh start: red at 0.8
  // seconds and blue at 1.8.
  tuned_car().set_active(false).set_active(true);
  player.wait(0.8);
  EXPECT_EQ(paint(), kRed);
  player.wait(1);
  EXPECT_EQ(paint(), kBlue);

  // Three seconds is longer than the red and blue turns above took together, so a show that was
  // still running would have painted over the red by then.
  player.run("panel Paint\ntap \"@Paint 4\"\nwait 3\nexpect saved statuse_dancecolore OFF");
  EXPECT_EQ(paint(), kRedPaint);
}

TEST_F(LooksTest, LampColoursReachUnlitLampsAndTheSwitchesWorkThePlateLight) {
  player.run("panel LampColor\ntap \"@Main 7\"\ntap \"@Fog 2\"");
  // No lamp has been switched on yet, so the colour must reach the flares of inactive lamps too.
  EXPECT_EQ(to_rgba(tuned_car().descendant("P1_Left").get_in_children<Flare>()->color), kBlue);
  player.run("panel PlateLight\ntap \"@pelak_light_color 4\"");
  take_the_wheel();
  EXPECT_FALSE(lit("P1") || lit("Plate light"));
  // The plate light follows the low or the high beam and ignores the fog lamps. Each press
  // toggles: low on, high on, low off with high still keeping the plate lit, high off and the
  // plate dark, low on again. The checks after the loop rely on this end state, with fog and low
  // on and high off.
  for (const auto& [action, plate_lit] : {std::pair{"Fog_Light", false},
                                          {"Down_Light", true},
                                          {"Up_Light", true},
                                          {"Down_Light", true},
                                          {"Up_Light", false},
                                          {"Down_Light", true}}) {
    press(action);
    EXPECT_EQ(lit("Plate light"), plate_lit) << action;
  }
  player.wait(0.1);
  EXPECT_TRUE(lit("P1_Left") && lit("M1_Left") && !lit("B1_Left"));
  EXPECT_EQ(glow_of("P1_Left"), kBlue);
  EXPECT_EQ(to_rgba(part("Beam").require<Light>().color), kBlue);
  EXPECT_EQ(glow_of("M1_Right"), kYellow);
  // The bulb glows in a 0.9 shade of the chosen red, so a comparison with kRed itself would not
  // do.
  EXPECT_EQ(glow_of("Bulb"), to_rgba(to_color(kRed).shaded(0.9)));
  EXPECT_EQ(to_rgba(part("Plate lamp").require<Mavik_Light>().color), to_rgba(part("Bulb").require<Light>().color));
}

TEST_F(LooksTest, TheLampShowKeepsItsBoxesSkipsTheFogAndRestsWhileTheLampsAreOff) {
  // Both boxes are cleared before the panel opens, so that the check after the tap can show that
  // choosing a pair leaves them alone. The yellow saved next gives the fog lamps a colour that the
  // show would visibly overwrite.
  Mavik_TypedPrefs::SetBool(kLampShow.soft, false);
  Mavik_TypedPrefs::SetBool(Lamps::kFogInShowKey, false);
  btn_save_light_colorui{kFogLookPrefix, kWhite, to_color(kYellow)}.press();
  player.run("panel LampShow\ntap \"@Pair 0\"");
  EXPECT_FALSE(kLampShow.Get_softchange_dancecolor() || Lamps::IS_ChangeFog());
  take_the_wheel();
  press("Down_Light");
  player.wait(0.2);
  // With the soft change off the colour jumps: it is full red after 0.2 seconds, while the fading
  // body show is not there at 0.3.
  EXPECT_EQ(glow_of("P1_Left"), kRed);
  player.wait(1);
  EXPECT_EQ(glow_of("P1_Left"), kBlue);
  EXPECT_EQ(glow_of("M1_Left"), kYellow);
  press("Down_Light");
  // The first wait lets the lamp settle after the switch. The second is as long as the one that
  // took it from red to blue, so a show still running would be noticed.
  player.wait(1.5);
  const Rgba resting = glow_of("P1_Left");
  player.wait(1);
  EXPECT_EQ(glow_of("P1_Left"), resting);
}

TEST_F(LooksTest, TheOnOffShowPlaysInTheCityAtItsSpeed) {
  player.run("panel BlinkShow\ntap \"@Blink 2\"");
  find<ui::Slider>()->set_value(2);
  take_the_wheel();
  player.wait(1);
  int changes = 0;
  // Compares the left lamp before and after each frame and counts the flips. Four a second for two
  // seconds make 8, with one of leeway for a flip at either edge of the window. The two sides must
  // also alternate on each frame, never both lit or both dark.
  for (const double end = real_now() + 2; real_now() < end;) {  // seconds
    const bool left = lit("P1_Left");
    player.frame();
    changes += lit("P1_Left") != left;
    ASSERT_NE(lit("P1_Left"), lit("P1_Right"));
  }
  EXPECT_NEAR(changes, 8, 1);
}

TEST_F(LooksTest, EachLampSwitchKeepsToItsOwnLampsThroughTheOnOffShowAndTheMainLights) {
  player.run("panel BlinkShow\ntap \"@Blink 1\"");
  take_the_wheel();
  player.wait(1);
  EXPECT_TRUE(lit("P1") && lit("M1") && lit("Plate light"));
  // Two presses bring the main lights to the state in which the low beam, high beam, tail and
  // plate lamps all shine; the third, after the loop, puts them out.
  press("Headlights");
  press("Headlights");
  struct Step {
    const char* button;
    bool low, high, fog, plate;
  };
  // Each row is the whole state after its press, starting with low and fog lit. Down_Light puts
  // out low and with it the plate, Up_Light brings high and the plate back, and low then goes on
  // and off without touching the plate, because high still holds it. Fog changes nothing but
  // itself.
  for (const Step& step : {Step{"Down_Light", false, false, true, false},
                           {"Up_Light", false, true, true, true},
                           {"Down_Light", true, true, true, true},
                           {"Down_Light", false, true, true, true},
                           {"Fog_Light", false, true, false, true},
                           {"Up_Light", false, false, false, false}}) {
    press(step.button);
    player.wait(0.5);
    EXPECT_EQ(lit("P1"), step.low) << step.button;
    EXPECT_EQ(lit("B1"), step.high) << step.button;
    EXPECT_EQ(lit("M1"), step.fog) << step.button;
    EXPECT_EQ(lit("Plate light"), step.plate) << step.button;
    EXPECT_EQ(lit("Tail lights"), step.plate) << step.button;
    // These lights belong to the main switch, so they must keep shining even in the last row,
    // where the three lamp switches are all off.
    for (const char* lamp : {"Low beam", "High beam", "Tail", "Plate lamp"})
      EXPECT_GT(part(lamp).require<Mavik_Light>().intensity(), 0.4) << step.button << ": " << lamp;
  }
  press("Headlights");
  player.wait(0.5);
  EXPECT_EQ(part("Plate lamp").require<Mavik_Light>().intensity(), 0);
  EXPECT_FALSE(lit("Plate light"));
}

TEST_F(LooksTest, DayLightsGiveWayToIndicatorsAndABrakeLampBlinks) {
  take_the_wheel();
  press("LeftIndicator");
  // The wait ends as soon as the condition holds, so 2.1 seconds is a limit, not a delay.
  EXPECT_TRUE(player.wait_for(2.1, [] { return !lit("Day lights"); }));
  press("LeftIndicator");
  EXPECT_TRUE(player.wait_for(2.1, [] { return lit("Day lights"); }));

  auto& blink = car->object().add<Light_chshmak_withTormoz>();
  blink._CarController = car;
  blink.targetObject = car->object().add_child("Flasher");
  speed_up_to(80);
  player.hold(kBrake);
  // Three changes in a row are needed to prove blinking: a lamp that merely came on with the brake
  // would pass the first wait and fail the second.
  for (const bool on : {true, false, true}) EXPECT_TRUE(player.wait_for(0.3, [&] { return lit("Flasher") == on; }));
  player.release(kBrake);
  player.wait(0.6);
  EXPECT_FALSE(lit("Flasher"));
}

TEST_F(LooksTest, TheKeyboardTesterAndThePlanRunnerWorkOnTheirOwn) {
  Object& bench = create_object("Bench");
  Ligh& tester = bench.add<Ligh>();
  // Each field gets its own material because the checks below compare pointers; one shared
  // material would make ON and OFF look the same.
  for (MaterialPtr* each : {&tester.brakeLightON, &tester.brakeLightOFF, &tester.turnsignalON, &tester.turnsignalOFF})
    *each = make_material();
  for (auto* lamp : {&tester.brakeLights, &tester.turnSignalLEFT, &tester.turnSignalRIGHT})
    *lamp = bench.add<MeshRenderer>(MeshParts{{nullptr, make_material()}});
  auto& runner = bench.add<DanceOffOn_Lights>();
  // A plan of two steps, 1 and 0.5 seconds long. The 1.2 second wait below therefore ends inside
  // the second step, before the plan is through at 1.5.
  runner.Plans = {{{{.Time = 1}, {.Time = 0.5}}}};
  for (const char* key : {"A", "Q", "E"}) player.key(key, true);
  EXPECT_EQ(tester.brakeLights->material(), tester.brakeLightON);
  EXPECT_EQ(tester.turnSignalLEFT->material(), tester.turnsignalOFF);
  EXPECT_GT(tester.turnSignalRIGHT->material()->emission.r, 0);
  EXPECT_EQ(runner.sh, 1);
  player.wait(1.2);
  EXPECT_EQ(runner.sh, 0);
}

TEST_F(LooksTest, ACityCarIsRepaintedAndGivenRimsForTheRide) {
  take_the_wheel(content::CarKind::kCoupe);
  const auto look = [&](std::string_view name) { return part(name).require<MeshRenderer>().material(); };
  // A copy of the colour, while look() fetches the material anew on each call, so the comparison
  // holds whether repainting edits the material or swaps it for another.
  const Color before = look("Shell")->color;
  press("Repaint");
  player.drag("@Color picker", {30, -30});
  EXPECT_NE(look("Shell")->color, before);
  player.tap("@Close");
  press("ChangeRim");
  player.tap("@Alloy 5");
  EXPECT_EQ(look("Rim"), content::rim_materials()[5].material);
}

TEST_F(LooksTest, TheRedButtonTakesEverythingOffAfterAsking) {
  // Written straight to the preferences, with no panel involved, to show that the reset also
  // clears a door setting.
  prefs::set_string("typemovedoors_dzfs4r", "up");
  // The question is answered twice, first with no and then with yes: after the no the fitted part
  // must still show, after the yes it must be gone together with its saved values.
  player.run(R"(fit Barhighe 17
                panel MetallicPaint
                tap "@Paint 4"
                panel LampColor
                tap "@Main 7"
                panel Rims
                tap "@Rim 3"
                tap @Home
                tap @Customise
                tap "برداشتن همه شخصی‌سازی‌ها"
                tap خیر
                wait 1
                expect shows Barhighe 17 144 145 152 160
                tap @ResetAll
                tap بله
                wait 3
                expect not shows Barhighe 17 144 145 152 160
                expect saved typemovedoors_dzfs4r ""
                expect saved Statuse_colorcar 0)");
  EXPECT_FALSE(prefs::has(selector_row("Barhighe").key));
  EXPECT_EQ(paint(), kPlain);
  EXPECT_EQ(glow_of("P1_Left"), kPlain);
  // Taking everything off must bring the standard rim back, not leave the wheels bare.
  EXPECT_TRUE(lit("Rim"));
}

}  // namespace
