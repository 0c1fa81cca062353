/*
 * Checks what the game fetches over the network and shows in the city: the billboard, the phone's
 * news and the cinema. The fixture points the game's content setting at a local WebServer; a test
 * puts files there, reloads the city or moves the player, and reads the result from the scene.
 * Downloads and saved values outlast a ride, so the order of rides matters, and the server's
 * request counts tell a stored result from a fetched one. The generated films carry their playing
 * time and identity in their colours, so that a single pixel tells what is on a screen.
 */
#include <fstream>

#include "content/media/tracks.h"
#include "content/world/plan/places.h"
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/media/encoding.h"
#include "engine/media/video_player.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/find.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/phone_media/online/billboard.h"
#include "game/phone_media/online/cinema.h"
#include "game/phone_media/online/content_server.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/follow.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace game {
namespace {

const std::string kBoard = "/cargame_database/Brevik/tabloroze/", kFilms = "/Vuzivavevuru/Cinama/";

/// Half a minute of one green, with a red that grows.
std::string film_file(double green) {
  // Red is time / 30, so red * 30 gives back the playing position in seconds: a red of 0.1 is 3 s
  // into the film. Green stays constant and can therefore tell one film from another.
  return encode_mp4([=](double time) { return Image(32, 18, {time / 30, green, 0}); }, 4,
                    content::synth::samples_of(content::synth::noise(30)));
}

class Online : public GameTest {
 protected:
  Online() { settings().content_server = server.address + "/"; }

  void jump_to(Vec3 point) {
    playtest::controlled_body()->set_position(point);
    player.wait(0.3);
  }
  void next_ride() {
    player.enter_scene(kCityScene);
    player.wait(2);
  }
  // The space and the line break around the number are deliberate: the game has to read the
  // version in spite of them. The content is one row of fields split by &igd&: the kind, the text
  // or media address, the link (-1 for none) and the interval.
  void publish(int version, std::string text) {
    server.put(kBoard + "version.txt", fmt::format(" {}\n", version));
    server.put(kBoard + "content.txt", std::move(text));
  }
  static load_tablo_roze_share& board() { return *find<load_tablo_roze_share>(); }
  static Color board_color() {
    return board().img->require<MeshRenderer>().material()->texture->image().color_at(1, 1);
  }
  static Color film_color(const Component& screen) {
    return screen.object().require<VideoPlayer>().texture()->image().color_at(1, 1);
  }

  // Members are constructed before the constructor's body, which can therefore read the address.
  // This one is also destroyed before the base class, so the server goes first when a test ends.
  WebServer server;
};

TEST_F(Online, TheBillboardKeepsItsTextOfflineAndTakesANewVersionOnItsInterval) {
  // The spaces around -1 must not turn it into a link: the detector that opens the browser has to
  // stay off.
  publish(0, "txt&igd&حراج بزرگ&igd& -1 &igd&3");
  next_ride();
  EXPECT_EQ(board().Txt_Tablo->text(), "حراج بزرگ");
  EXPECT_FALSE(board().Detector_open_broser->active());

  publish(1, "txt&igd&جشن امشب&igd&-1&igd&0");
  desktop::force_offline(true);
  next_ride();
  EXPECT_EQ(board().Txt_Tablo->text(), "حراج بزرگ");
  desktop::force_offline(false);
  // With the interval of 3 stored from version 0, two more online rides keep the old text although
  // version 1 is already published, and the next one brings the new text. Six rides in all cost
  // two version requests, the offline one included in the six.
  for (const char* expected : {"حراج بزرگ", "حراج بزرگ", "جشن امشب", "جشن امشب"}) {
    next_ride();
    EXPECT_EQ(board().Txt_Tablo->text(), expected);
  }
  EXPECT_EQ(server.requests_for(kBoard + "version.txt"), 2);
}

TEST_F(Online, OnlyAWebLinkOpensAndOnceForEachStay) {
  int version = 0;
  // The version rises with each link, so each ride takes the new content. The last link has spaces
  // around it and is expected to open without them.
  for (const char* link : {"file:///etc/passwd", "market://x", " https://example.org/ "}) {
    publish(++version, fmt::format("txt&igd&…&igd&{}&igd&1", link));
    next_ride();
    jump_to(board().Detector_open_broser->position());
    // The player stays on the detector for over a second, and the single entry in the list proves
    // that the stay opened the page once, not once a frame.
    player.wait(1);
  }
  EXPECT_EQ(desktop::opened_addresses(), std::vector<std::string>{"https://example.org/"});
}

TEST_F(Online, TheCachedPictureOutlivesBadOnes) {
  server.put("/red.png", encode_png(Image(8, 8, {1, 0, 0})));
  server.put("/garbage.png", "<html>");
  const std::string local = profile().data / "blue.png";
  ASSERT_TRUE(Image(8, 8, {0, 0, 1}).save(local));
  int version = 0;
  // Red comes first and is stored; the three that follow are a file that is no picture, an answer
  // without end and a picture on the device itself. The local one is a valid blue picture, so a
  // board that turned blue would show that a file address had been followed.
  for (const std::string& address :
       {server.address + "/red.png", std::string("/garbage.png"), std::string("/endless"), "file://" + local}) {
    publish(++version, "gif&igd&" + address + "&igd&-1&igd&1");
    next_ride();
    // Right after a new version this rules out blue alone; red is demanded after one more ride.
    // The single request for red.png shows that the later rides draw the stored copy.
    EXPECT_LT(board_color().b, 0.5) << address;
    next_ride();
    EXPECT_GT(board_color().r, 0.9) << address;
  }
  EXPECT_EQ(server.requests_for("/red.png"), 1);
}

TEST_F(Online, AFilmOnTheBillboardPlaysWhileThePlayerIsNear) {
  server.put("/film.mp4", film_file(1));
  publish(1, "video&igd&/film.mp4&igd&-1");
  next_ride();
  EXPECT_TRUE(board().icon_video->active());
  // At 20 units the film is heard and its green is on the screen. At 90 units the sound is gone,
  // while the icon stays because the board still holds a video.
  jump_to(board().object().to_world({0, 0, -20}));
  EXPECT_GT(film_color(board()).g, 0.9);
  EXPECT_TRUE(player.holds("hears film"));
  jump_to(board().object().to_world({0, 0, -90}));
  EXPECT_TRUE(board().icon_video->active());
  EXPECT_FALSE(player.holds("hears film"));
}

TEST_F(Online, ABadServerLeavesTheStoredNewsAndHoldsUpNoFrame) {
  const std::string news = "/cargame_database/Brevik/nazar_pro/";
  // Opens the news afresh and allows one second for the stored text, so a page that waited for a
  // slow server would fail here.
  const auto expect_news = [&] { player.run("tap @Phone\ntap @News\nuntil 1 text \"خبر اول\"\ntap @ClosePhone"); };
  server.put(news + "version.txt", "1");
  server.put(news + "content.txt", "خبر اول&igd&1");
  next_ride();
  expect_news();
  server.put(news + "version.txt", "2.5");
  expect_news();
  // Four ways to fail: an answer that does not end, a missing path, a port with no server behind
  // it, and text that is no address at all.
  for (const std::string& address : {server.address + "/endless", server.address + "/missing",
                                     std::string("http://127.0.0.1:1"), std::string("nonsense")}) {
    settings().content_server = address;
    expect_news();
  }

  // This server answers only once the test is over, so these frames cannot be waiting for it.
  settings().content_server = server.address + "/silent";
  Tools_projects::Play_Audio_Online(level_music_address("2.mp3"), 125, true, 1);
  // Discards the warnings logged so far, so that the last check speaks for the sixty frames alone.
  take_logged(LogLevel::kWarning);
  for (int frame = 0; frame < 60; ++frame) run_frame(1.0 / 60, Draw::kNo);
  EXPECT_TRUE(take_logged(LogLevel::kWarning).empty());
}

class Cinema : public Online {
 protected:
  // Films 0, 1 and 2 get a green of 0, 0.5 and 1, which showing() doubles and rounds back to the
  // number. N.txt holds the last number, not the count: 2 stands for three films.
  Cinema() {
    for (int number = 0; number < 3; ++number)
      server.put(fmt::format("{}{}.mp4", kFilms, number), film_file(number / 2.0));
    server.put(kFilms + "N.txt", "2\n");
    next_ride();
  }
  static Sinama_Script& cinema() { return *find<Sinama_Script>(); }
  void go_in() { jump_to(content::place("cinema").point()); }
  void go_out() { jump_to(content::place("cinema").point({0, 0, -58})); }
  /// The film on the screen, told by its pictures.
  static int showing() { return round_to_int(film_color(cinema()).g * 2); }
};

TEST_F(Cinema, PlaysMovingPicturesWithNextPreviousAndFastForward) {
  go_out();
  playtest::travel_to(player, content::place("cinema").point());
  // The test accepts whichever film starts and counts from it, modulo 3. If first is 2, the four
  // taps show 0, 1, 2 and then 1.
  const int first = cinema().curent_play_number;
  EXPECT_EQ(cinema().Txt_Number_Cinama->text(), fmt::format("{}/2", first));
  player.run("expect hears film\nexpect tidy");
  for (const auto& [button, step] :
       {std::pair{"@NextFilm", 1}, {"@NextFilm", 2}, {"@NextFilm", 3}, {"@PreviousFilm", 2}}) {
    player.tap(button);
    player.wait(3);
    EXPECT_EQ(showing(), (first + step) % 3);
    // Three seconds after the tap the film is about three seconds in, so a change of film starts
    // from its beginning.
    EXPECT_NEAR(film_color(cinema()).r * 30, 3, 1);
  }
  player.run("hold @NextFilm\nwait 2.5\nrelease @NextFilm\nwait 1");
  EXPECT_EQ(showing(), (first + 2) % 3);
  // The film was 3 s in. Of the 2.5 s hold, the first 1.5 s play at normal speed and the remaining
  // second covers 10 s of film; one more second follows the release. That makes 15.5 s, against
  // 6.5 s without fast forward. The film is still the same, so a long hold does not also count as
  // a tap.
  EXPECT_NEAR(film_color(cinema()).r * 30, 3 + 1.5 + 10 + 1, 1);

  // A hold of 1.7 s is past the 1.5 s where fast forward begins. Leaving with the button still
  // down must put the speed back to 1.
  player.run("hold @NextFilm\nwait 1.7");
  go_out();
  EXPECT_EQ(cinema().object().require<VideoPlayer>().speed, 1);
  player.run("expect not hears film\nexpect not text قبلی");
  EXPECT_EQ(server.requests_for(kFilms + "N.txt"), 1);
}

TEST_F(Cinema, StoresNoImpossibleCountAndStartsNoFilmInAnEmptyHall) {
  // The second value is the largest 32-bit int: it can be parsed, but films numbered from 0 make
  // one more than that, which would overflow. The third does not fit in 32 bits.
  for (const char* count : {"-2", "2147483647", "99999999999", "three"}) {
    server.put(kFilms + "N.txt", count);
    go_in();
    go_out();
    EXPECT_FALSE(prefs::has("_save_number_sinama_ryte4")) << count;
  }
  server.put(kFilms + "N.txt", "2");
  // Asks for the count directly while the player is outside. The valid number is saved, yet no
  // film may be chosen, so the current number stays -1.
  cinema().object().require<DownloadAll>().Get_Url(content_address(kFilms + "N.txt"), "cinama", cinema().object());
  player.run("until 1 saved _save_number_sinama_ryte4 2\nwait 1\nexpect not text قبلی");
  EXPECT_EQ(cinema().curent_play_number, -1);
}

TEST_F(Cinema, WaitsForTheInternet) {
  desktop::force_offline(true);
  go_in();
  player.run("expect text \"باید اینترنت گوشی\"\nwait 2\nexpect not hears film");
  desktop::force_offline(false);
  // The player has not moved since going in: the film has to start by itself once the connection
  // is back.
  player.run("until 2 hears film");
  EXPECT_FALSE(cinema().Txt_Statuse_Cinama->object().active());
}

using SampleContent = GameTest;

// Built on GameTest and not on Online, so the content setting is not pointed at the local test
// server.
TEST_F(SampleContent, EveryTrackPlaysAndTheCityHasItsPictureNewsAndFilms) {
  player.run("ride\ntap @Phone\ntap @News\nuntil 1 text \"سینمای شهر\"\nwait 1");
  EXPECT_TRUE(std::filesystem::exists(profile().data / "image_tablocity.jpg"));
  for (const content::Track& track : content::level_tracks()) {
    Object* music = Tools_projects::Play_Audio_Online(level_music_address(track.file), 125, true, 0.5);
    player.run(fmt::format("until 1 hears {}", track.file));
    music->destroy();
    player.frame();
  }
  for (const Object* screen : {&find<Sinama_Script>()->object(), &find<VideoTabloManage>()->object()}) {
    playtest::controlled_body()->set_position(screen->to_world({0, 0, -20}));
    player.wait(4);
    // Taken by value, because the comparison a second later needs the old pixels. Differing pixels
    // prove that the picture moves and is not one still frame.
    const Image before = screen->require<VideoPlayer>().texture()->image();
    player.run("wait 1\nexpect hears film");
    EXPECT_NE(screen->require<VideoPlayer>().texture()->image().pixels, before.pixels);
  }
}

}  // namespace

}  // namespace game
