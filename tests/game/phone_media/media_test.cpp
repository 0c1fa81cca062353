/*
 * Checks the game's sounds, sayings and pictures from two sides: scripts tap and wait as a player
 * does, then `find` reaches into the scene for values that are not on screen, such as the playback
 * time or the last picture's path. Preferences and the profile's folders carry state between
 * scenes, so some tests seed them before the script starts. Where whole pictures are judged, the
 * saved file is compared with a frame captured while it is being taken, with the screens moved out
 * of view.
 */
#include <fstream>

#include "content/kit/synth.h"
#include "content/world/plan/places.h"
#include "engine/audio/audio_source.h"
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/media/encoding.h"
#include "engine/media/files.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "game/foundation/tools.h"
#include "game/phone_media/photo/backdrop.h"
#include "game/phone_media/photo/car_pose.h"
#include "game/phone_media/photo/screenshot.h"
#include "game/phone_media/sayings.h"
#include "game/phone_media/stereo.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/openings/doors.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

namespace game {
namespace {

using Stereo = GameTest;

TEST_F(Stereo, PlaysPausesResumesAndRemembersAFile) {
  // As an address, this name would end early.
  write_media_file(profile().music / "song#1?.mp3", encode_mp3(content::synth::samples_of(content::synth::noise(10))));
  write_media_file(profile().music / "broken.mp3", "not music at all");
  player.run(R"(ride
                tap @Phone
                tap @Music
                tap @StereoPlay
                tap "@File broken.mp3"
                until 6 text "این فایل پخش نشد."
                tap @StereoPlay
                wait 0.2
                tap "@File song#1?.mp3"
                until 1 hears song
                wait 2
                tap @StereoPlay
                wait 3
                expect not hears song
                tap @StereoPlay
                tap @StereoVolume
                tap @Close
                expect hears song)");
  // Two seconds were played, then three paused. A restart would read near 0, and a pause that only
  // muted the song would read near 5.
  EXPECT_NEAR(find<picekMuzik>()->object().require<AudioSource>().time(), 2, 0.5);
  EXPECT_EQ(prefs::get_string("selectedusertrack"), "file://" + (profile().music / "song#1?.mp3").string());

  // The new scene must start silent; one tap on play then has to bring the song back without a
  // file being chosen again.
  player.enter_scene(kCityScene);
  player.run("wait 1\nexpect not hears song\ntap @Phone\ntap @Music\ntap @StereoPlay\nuntil 1 hears song");
  EXPECT_NEAR(find<picekMuzik>()->object().require<AudioSource>().volume, 0.5, 0.05);
}

using Town = GameTest;

TEST_F(Town, SayingsComeInOrderAndThenAtRandom) {
  prefs::set_int("speak-khobe-w53", 18);
  player.run("ride\nwait 1");
  const auto* board = find<Speak_khobe>();
  EXPECT_EQ(board->object().require<TextMesh>().text(), "");
  // The board is blank where the ride starts; placing the body about 26 units from it is what
  // brings a saying up.
  playtest::controlled_body()->set_position(board->object().position() + Vec3(0, -6, -25));
  player.wait(2.5);
  EXPECT_NE(board->object().require<TextMesh>().text(), "");

  // Written again so that the saying expected on the phone does not depend on what the board has
  // done with the stored number.
  prefs::set_int("speak-khobe-w53", 19);
  player.run(
      "tap @Phone\ntap @Sayings\nuntil 1 text \"دنده عقب ندارد.\"\ntap @ClosePhone\ntap @Phone\ntap @Sayings\nwait "
      "1\nexpect not text .");
  // The full stop goes, `%ma` becomes the word for grandmother, and a line holding one space parts
  // the two.
  EXPECT_EQ(Speak_khobe::Process_txt("سلام.%ma"), "سلام\n \nمادربزرگ");
}

TEST_F(Town, BirdsSingOnlyInThePark) {
  player.run("ride\nexpect not hears birdsong");
  const Vec3 start = playtest::controlled_body()->position();
  playtest::controlled_body()->set_position(content::place("fountain park").point({40, 1, 0}));
  player.run("until 1 hears birdsong");
  playtest::controlled_body()->set_position(start);
  player.run("until 1 not hears birdsong");
}

class Photo : public GameTest {
 protected:
  static Color backdrop_color() { return find<SetImgAr>()->_Material->texture->image().color_at(2, 2); }
};

TEST_F(Photo, AScreenshotHasNoControlsInIt) {
  player.run("garage\ntap @Photo\ntap \"@Backdrop 5\"\nuntil 5 scene 3\nwait 2");
  // The same pixel is read twice: red above 0.8 with the button on screen proves that the point
  // lies on it, and red below 0.4 in the file proves that the button was left out.
  const Vec2 button = player.reachable("@TakePicture")->require<ui::Element>().screen_rect().center() + Vec2(40, -10);
  const auto redness = [&](const Image& picture) { return picture.color_at(button.x, button.y).r; };
  EXPECT_GT(redness(capture_frame()), 0.8);
  player.run("tap @TakePicture\nwait 1\ntap @SharePicture\nuntil 6 not text \"ارسال به دوستان\"\nexpect tidy");
  const std::string file = find<TakeScreenshot>()->path_last_screnshot;
  EXPECT_LT(redness(Image::load(file).value()), 0.4);
  EXPECT_TRUE(desktop::clipboard().ends_with(file));

  player.run("key F2\nuntil 1 text \"عکس ذخیره شد.\"");
  EXPECT_EQ(Image::load(screenshot_folder() / "ScreenShot1.png").value().width, 1920);
  std::filesystem::remove_all(screenshot_folder());
  // An ordinary file in the folder's place forces the failure message. The temporary stream closes
  // at the end of the statement, so the file is complete before the key is pressed.
  std::ofstream(screenshot_folder()) << "a file in the folder's place";
  player.run("key F2\nuntil 5 text \"عکس ذخیره نشد.\"");
  EXPECT_EQ(time_scale(), 1);
}

/// A way of taking a picture, from where the player stands when taking it.
struct Way {
  // `take` stops before the saved message is awaited, so that a comparison frame can be captured
  // in between; `saved` then waits for that message.
  std::string_view name, to_there, take, saved;
  bool own_button = false;  ///< the photo button's picture; else the capture key's
  bool mirrors = false;     ///< whether to look at the mirrors alone
};

/// What the player sees now, without the screens: what every picture should hold.
Image frame_without_screens() {
  const std::vector<ui::Canvas*> screens = find_all<ui::Canvas>();
  // Screens are shifted rather than switched off, and go back to the local origin, so this suits
  // canvases that rest at zero.
  for (ui::Canvas* screen : screens) screen->object().translate({0, 0, ui::kParkedDepth});
  Image frame = capture_frame();
  for (ui::Canvas* screen : screens) screen->object().set_local_position({});
  return frame;
}

/// The glass of each mirror in view, 0..1 from the top left.
std::vector<Vec2> mirrors_in_view() {
  std::vector<Vec2> glasses;
  for (const Camera* camera : cameras_in_order()) {
    // A camera with a target draws into that target instead of the window; its parent's position
    // is taken as the glass.
    if (!camera->target) continue;
    const Vec3 glass = main_camera()->world_to_viewport(camera->object().parent()->position());
    // Points behind the camera can also project into 0..1, so the depth must be positive as well.
    if (glass.z > 0 && glm::all(glm::greaterThan(Vec2(glass), Vec2(0))) &&
        glm::all(glm::lessThan(Vec2(glass), Vec2(1))))
      glasses.emplace_back(glass);
  }
  return glasses;
}

/// Of these cells, or of all the picture's cells, the share whose colour is not the frame's.
double share_unlike(const Image& picture, const Image& frame, const std::vector<Vec2>& places) {
  // Bringing both pictures to one coarse grid means that their sizes need not match.
  constexpr glm::ivec2 kCells{48, 27};
  const Image a = picture.resized(kCells.x, kCells.y), b = frame.resized(kCells.x, kCells.y);
  std::vector<glm::ivec2> cells;
  // The product is cut to whole cells: (0.5, 0.25) gives (24, 6.75) and so cell (24, 6). A place
  // must be at least 0 and below 1 to fall on the grid.
  for (const Vec2& place : places) cells.emplace_back(place * Vec2(kCells));
  // An empty list stands for the whole picture, 48 x 27 = 1296 cells, so the division at the end
  // has no zero divisor.
  for (int y = 0; places.empty() && y < kCells.y; ++y) {
    for (int x = 0; x < kCells.x; ++x) cells.emplace_back(x, y);
  }
  const auto unlike = [&](glm::ivec2 cell) {
    const Color p = a.color_at(cell.x, cell.y), f = b.color_at(cell.x, cell.y);
    return std::max({std::abs(p.r - f.r), std::abs(p.g - f.g), std::abs(p.b - f.b)}) > 0.15;
  };
  return static_cast<double>(std::ranges::count_if(cells, unlike)) / std::ssize(cells);
}

// Looks and mirrors are made for drawn frames, and a picture is taken between two: it must hold the ground, the houses
// and the trees all the same, and the mirrors must show what is behind.
TEST(Pictures, HoldWhatThePlayerSeesWithoutTheScreens) {
  constexpr std::string_view kCity = "garage\nride\nwait 2",
                             kPhotoScene = "garage\ntap @Photo\ntap \"@Backdrop 5\"\nuntil 5 scene 3\nwait 2";
  const Way ways[] = {
      {"the capture key on foot", kCity, "key F2 down", "until 5 text \"عکس ذخیره شد.\""},
      {"the capture key from the driver's seat",
       "garage\nride\nboard\ntap @ChangeCamera\ntap @ChangeCamera\ntap @ChangeCamera\nwait 1", "key F2 down",
       "until 5 text \"عکس ذخیره شد.\"", false, true},
      {"the phone's camera", "garage\nride\nwait 2\ntap @Phone", "tap @Camera\nwait 0.25",
       "until 5 text \"عکس در پوشه تصاویر شما ذخیره شد.\"", true},
      {"the capture key in the photo scene", kPhotoScene, "key F2 down", "until 5 text \"عکس ذخیره شد.\""},
      {"the photo scene's button", kPhotoScene, "tap @TakePicture\nwait 0.25",
       "until 5 text \"عکس در پوشه تصاویر شما ذخیره شد.\"", true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    playtest::Driver player;
    player.run(way.to_there);
    player.run(way.take);
    const Image frame = frame_without_screens();
    const std::vector<Vec2> glasses = way.mirrors ? mirrors_in_view() : std::vector<Vec2>{};
    player.run(way.saved);
    const std::filesystem::path file =
        way.own_button ? find<TakeScreenshot>()->path_last_screnshot : screenshot_folder() / "ScreenShot1.png";
    const Image picture = Image::load(file).value();
    if (way.mirrors) {
      // Has to stop the test on failure: an empty list would make `share_unlike` judge the whole
      // picture instead of the mirrors.
      ASSERT_EQ(glasses.size(), 2) << "the inside mirror and the left one";
      EXPECT_EQ(share_unlike(picture, frame, glasses), 0);
    } else {
      // Up to 51 of the 1296 cells may differ, since 0.04 x 1296 = 51.84.
      EXPECT_LT(share_unlike(picture, frame, {}), 0.04);
    }
    player.check_log();
  }
}

TEST_F(Photo, TheDressedCarIsPosedAndTheGarageHasOneCarAfterwards) {
  std::filesystem::create_directories(profile().pictures);
  // Plain green, so one pixel of the backdrop later tells whether this picture is in use, however
  // it was cropped.
  ASSERT_TRUE(Image(64, 48, {0, 1, 0}).save(profile().pictures / "meadow.png"));
  player.run(R"(garage
                fit Hoodvagons 5
                tap @Photo
                wait 0.2
                expect not text "پس‌زمینه قبلی"
                tap @Gallery
                tap "@File meadow.png"
                wait 0.2
                tap @CropDone
                until 5 scene 3
                wait 2
                expect shows Hoodvagons 5)");
  EXPECT_GT(backdrop_color().g, 0.9);
  const Object& car = find<Car>()->object();
  const Pose rest = car.pose();
  // Both fingers for one second, with no frame between them.
  player.hold("@MoveUp");
  player.hold("@TurnLeft");
  player.wait(1);
  player.release("@MoveUp");
  player.release("@TurnLeft");
  player.run("drag @CarSize -60 0\ndrag @WheelAngle 200 0\nwait 1");
  // One second of both holds gives about 4 units of height and 50 degrees of turn; if one finger
  // cancelled the other, one of these would stay near zero.
  EXPECT_NEAR(car.position().y - rest.position.y, 4, 0.3);
  EXPECT_NEAR(angle_between(car.rotation(), rest.rotation), 50, 3);
  EXPECT_GT(car.scale().x, 1.2);
  EXPECT_NEAR(find<Car>()->FrontLeftWheelTransform->parent()->local_euler().y, 40, 1);
  player.run("tap @DoorsTray\ntap @oc-fl-door\nwait 2");
  EXPECT_GT(angle_between(
                car.get_in_children<OpenCloseThingsCar_Maniger>()->doors[kFrontLeft].panel->object().local_rotation(),
                Quat()),
            30);
  player.tap("@ResetPose");
  EXPECT_TRUE(near(car.position(), rest.position));
  EXPECT_NEAR(car.scale().x, 1, 1e-6);

  player.run("tap @Garage\nuntil 5 scene 1\nwait 2");
  // Inactive objects are counted too, so a second car that was merely hidden would fail this.
  EXPECT_EQ(find_all<Car>(Inactive::kInclude).size(), 1);
  // Two taps in a row must still lead to one photo scene with one car, and the green backdrop must
  // have been remembered from the first visit.
  player.run("tap @Photo\nwait 0.2\ntap @LastBackdrop\ntap @LastBackdrop\nuntil 5 scene 3\nwait 3");
  EXPECT_GT(backdrop_color().g, 0.9);
  EXPECT_EQ(find_all<Car>(Inactive::kInclude).size(), 1);
}

}  // namespace

}  // namespace game
