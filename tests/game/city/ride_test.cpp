/*
 * Checks what the player's choices before a ride do to the city: the sky, the ground, the fog, and
 * which missions open. Weather tests start a ride for each combination and either read the
 * environment or measure pixels of a captured frame, then go back to the garage for the next one.
 * Progress tests write the saved value directly, damaged forms included, and read it back through
 * `WhatherSetUI`.
 */
#include <map>

#include <gmock/gmock.h>

#include "content/city/weather.h"
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text/unicode.h"
#include "game/city/ride/level_list.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/tools.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/follow.h"
#include "playtest/journeys/ride.h"
#include "support/game_test.h"

namespace game {
namespace {

class Ride : public GameTest {
 protected:
  void back_to_garage() { player.run("tap @Garage\ntap @GarageYes\nuntil 10 scene 1\nwait 1"); }
  static bool falls(std::string_view what) { return find_named("Weather")->find_child(what)->active(); }
};

TEST_F(Ride, TheChosenTimeAndWeatherMakeTheCitysSky) {
  // `own_sky` tells whether the horizon has to equal that of the preset. Where it is false, the
  // test demands a difference, so weather that leaves such a sky unchanged fails too.
  struct Case {
    std::string_view time, weather;
    TimeOfDay preset;
    bool own_sky, lamps;
  };
  for (const Case& each : {Case{"Night", "Rain", TimeOfDay::Play_Night, false, true},
                           Case{"Morning", "Sun", TimeOfDay::Play_Sobeh, true, false},
                           Case{"Morning", "Snow", TimeOfDay::Play_Sobeh, false, false},
                           Case{"Sunset", "Rain", TimeOfDay::Play_Qorobe, true, true},
                           Case{"Overcast", "Snow", TimeOfDay::Play_Abrey_2, true, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", each.time, each.weather));
    playtest::go_for_a_ride(player, each.time, each.weather);
    // The expected look depends on the weather type that the ride has just stored, so it can be
    // asked for only after the ride began.
    EXPECT_EQ(environment().sky.horizon == content::sky_look(each.preset, SaveRuntTime::_TypeWhaTher).sky.horizon,
              each.own_sky);
    EXPECT_EQ(environment().night > 0.5, each.lamps);
    EXPECT_EQ(falls("Rain"), each.weather == "Rain");
    EXPECT_EQ(falls("Snow"), each.weather == "Snow");
    EXPECT_EQ(player.holds("hears rain"), each.weather == "Rain");
    back_to_garage();
  }
}

/// The mean brightness of the tiled square between the walker and the buttons, as the player sees it.
double square_brightness() {
  // A fixed window size keeps the sampled region and the number of pixels the same on every
  // machine.
  window::set_size(640, 360);
  const Image frame = capture_frame();
  double sum = 0;
  int count = 0;
  // In a frame of 640 by 360 this covers rows 198 to 243 and columns 332 to 434, which is 46 × 103
  // = 4738 pixels.
  for (int y = frame.height * 55 / 100; y < frame.height * 68 / 100; ++y) {
    for (int x = frame.width * 52 / 100; x < frame.width * 68 / 100; ++x, ++count) {
      const Color seen = frame.color_at(x, y);
      sum += (seen.r + seen.g + seen.b) / 3;
    }
  }
  return sum / count;
}

/// The share of the top of the picture, above the roofs, that is clear blue sky.
double blue_sky_share() {
  window::set_size(640, 360);
  const Image frame = capture_frame();
  int blue = 0, count = 0;
  for (int y = 0; y < frame.height * 30 / 100; ++y) {
    for (int x = frame.width * 35 / 100; x < frame.width * 70 / 100; ++x, ++count) {
      const Color seen = frame.color_at(x, y);
      // Clouds are nearly grey, with red close to blue, and do not count. A pixel with red 0.4 and
      // blue 0.9 differs by 0.5 and does; one with 0.70 and 0.75 does not.
      blue += seen.b - seen.r > 0.25;
    }
  }
  return double(blue) / count;
}

TEST_F(Ride, RainAndSnowFallFromACloudedSkyAtEveryHour) {
  for (const std::string_view time : {"Morning", "Afternoon", "Cloudy", "Sunset"}) {
    SCOPED_TRACE(time);
    playtest::go_for_a_ride(player, time, "Sun");
    // Measured just to show in the failure message how blue the same hour is without clouds.
    const double clear = blue_sky_share();
    back_to_garage();
    for (const std::string_view weather : {"Rain", "Snow"}) {
      SCOPED_TRACE(weather);
      playtest::go_for_a_ride(player, time, weather);
      EXPECT_LT(blue_sky_share(), 0.02) << "against " << clear << " under a clear sky";
      back_to_garage();
    }
  }
}

TEST_F(Ride, RainWetsAndSnowCoversTheSquareAtEveryHour) {
  for (const std::string_view time : {"Morning", "Afternoon", "Sunset", "Night"}) {
    SCOPED_TRACE(time);
    std::map<std::string_view, double> brightness;
    for (const std::string_view weather : {"Sun", "Rain", "Snow"}) {
      playtest::go_for_a_ride(player, time, weather);
      brightness[weather] = square_brightness();
      back_to_garage();
    }
    // Each hour is compared with its own sunny picture, as night and morning differ far more than
    // weather does. With 0.50 in the sun, rain must stay below 0.40 and snow must exceed 0.575.
    EXPECT_LT(brightness["Rain"], brightness["Sun"] * 0.8) << "the wet ground is darker";
    EXPECT_GT(brightness["Snow"], brightness["Sun"] * 1.15) << "snow lies on the square";
  }
}

TEST_F(Ride, OnlyMissionsUpToTheProgressOpen) {
  // Mission 4 counts as won here, so award 4.1 is the next to open while 5 is still locked.
  WhatherSetUI::Set_1_L(protected_progress(mission_after({4})), false);
  player.run(R"(garage
                tap @Missions
                wait 1
                expect tidy
                tap @5
                until 1 text "این مرحله هنوز باز نشده است."
                tap "باشه"
                wait 1
                expect scene 1)");
  // Cells are recycled on the way, and each award keeps its own number.
  for (const auto& [cell, number] : {std::pair{"@30", 33}, {"@13.1", 15}, {"@22.1", 25}, {"@4.1", 5}}) {
    EXPECT_EQ(player.reachable(cell)->require<Items_recycle_Level_P1>().Toz_txt_Gift->text,
              fmt::format("پس از مرحله {}", persian_digits(number)));
  }
  player.run("tap @4.1\nuntil 10 scene 2");
  EXPECT_EQ(WhatherSetUI::LE_A, (MissionId{4, 1}));
  EXPECT_TRUE(SaveRuntTime::Is_Level_Run);
}

TEST_F(Ride, ProgressOnlyGrowsAndSurvivesDamage) {
  WhatherSetUI::Set_1_L(protected_progress({13, 1}), false);
  // A lower mission and then an unreadable text follow; neither may replace the 13.1 already
  // reached.
  WhatherSetUI::Set_1_L(protected_progress({2}), false);
  WhatherSetUI::Set_1_L("not enciphered", true);
  EXPECT_EQ(WhatherSetUI::Get_1_L(), (MissionId{13, 1}));
  EXPECT_EQ(mission_after({30}), MissionId{31});

  EXPECT_EQ(Tools_projects::AESDecryption(prefs::get_string("mission_progress")), "13.1") << "as it was always stored";
  // A decimal that lost a little precision must be rounded to the nearest id, 22.1, and not cut
  // down to 22.
  prefs::set_string("mission_progress", Tools_projects::AESEncryption("22.0999999"));
  EXPECT_EQ(WhatherSetUI::Get_1_L(), (MissionId{22, 1}));

  // One text that is no valid cipher, one that is not a number and one far beyond any mission:
  // each falls back to the first mission with a warning.
  for (const std::string& damaged :
       {std::string("AAAA"), Tools_projects::AESEncryption("nan"), Tools_projects::AESEncryption("1e30")}) {
    prefs::set_string("mission_progress", damaged);
    // Empties the log first, so that the warning found below comes from this reading.
    take_logged(LogLevel::kWarning);
    EXPECT_EQ(WhatherSetUI::Get_1_L(), MissionId{1});
    EXPECT_THAT(take_logged(LogLevel::kWarning), testing::Contains(testing::HasSubstr("damaged")));
  }
}

TEST_F(Ride, AMissionsRainCarriesIntoTheNextButNotIntoAFreeRide) {
  player.run("unlock\nmission 16");
  back_to_garage();
  player.run("mission 18");
  EXPECT_TRUE(falls("Rain"));
  back_to_garage();
  player.run("tap @Play\ntap @SinglePlayer\ntap @Cloudy\nuntil 10 scene 2\nwait 0.1");
  EXPECT_FALSE(falls("Rain"));
  EXPECT_FALSE(SaveRuntTime::Is_Level_Run);
}

TEST_F(Ride, TheMissionListAsksForTheInternetSevenTimes) {
  desktop::force_offline(true);
  // Six reminders count as shown already, so the next opening of the list brings the seventh and
  // last, and the one after it none.
  player.run(R"(set saveshownointernerpos int 6
                garage
                tap @Missions
                until 1 text "اینترنت را وصل کنید."
                tap "باشه"
                wait 1
                key Escape
                tap @Missions
                wait 1
                expect not text "اینترنت را وصل کنید.")");
}

TEST_F(Ride, AFogZoneAndThePresetsFillTheViewAndClearIt) {
  player.run("ride");
  const Vec3 start = playtest::controlled_body()->position();
  // The fog distance of the ride itself, kept because leaving the zone and the normal preset both
  // have to bring it back.
  const double haze = environment().fog.end;
  content::add_fog_zone(start + Vec3(0, 0, 20), Vec3(16), rgb(0x336699), 80);
  playtest::travel_to(player, start + Vec3(0, 0, 20));
  EXPECT_EQ(environment().fog.end, 80);
  EXPECT_EQ(main_camera()->background, rgb(0x336699));
  playtest::travel_to(player, start);
  EXPECT_EQ(environment().fog.end, haze);
  EXPECT_EQ(main_camera()->clear, Lens::Clear::kSky);

  // The order matters: the unknown name follows a preset that ends at 400 and is expected to show
  // 400 still, and the last entry returns to the ride's own fog.
  for (const auto& [name, end] : {std::pair{"fog_sky_land_Black_hi", 400.0},
                                  {"no such preset", 400},
                                  {"fog_sky_land_dode_low", 600},
                                  {"fog_sky_land_Normal", haze}}) {
    Chenge_sky_boxcolor::Set_Statuse_Wheteher(name);
    EXPECT_EQ(environment().fog.end, end) << name;
  }
}

}  // namespace

}  // namespace game
