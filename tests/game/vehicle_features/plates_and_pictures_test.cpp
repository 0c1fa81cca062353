/*
 * Exercises the looks that players make themselves: plates, names, rear words, rims and a cropped
 * hood picture. The tests act through the panels and then read the car back, with plate_on() and
 * words_on() turning textures and text meshes into strings that are easy to compare. Several enter
 * another scene or start a second Driver on the same profile, so that what they read comes from
 * storage. The last test joins two players and compares both cars as one of them sees them.
 */
#include <fstream>

#include "content/vehicles/looks/lists.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/scene/find.h"
#include "engine/ui/toast.h"
#include "game/accessories/selector.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/pictures/own_picture.h"
#include "game/vehicle_features/pictures/own_text.h"
#include "game/vehicle_features/plates/custom_plate.h"
#include "game/vehicle_features/plates/plate_styles.h"
#include "game/vehicle_features/rims/own_rims.h"
#include "playtest/journeys/fit.h"
#include "support/group_test.h"

namespace {

using namespace game;
using playtest::tuned_car;

// Inactive objects are searched as well, because some tests ask for a plate or picture precisely
// to check that it has been switched off.
template <class T>
T& part_of(const Object& car = tuned_car()) {
  return *Ref(car.get_in_children<T>(Inactive::kInclude));
}

/// "body letter digits", by the pictures that the plate shows.
std::string plate_on(const Object& car = tuned_car()) {
  // Turns a picture back into its number by trying the sprites of its kind from 0 upwards. One
  // that matches none reads as 99, which ends the loop and stands out in the compared string.
  const auto number = [](std::string_view kind, const MaterialPtr& material) {
    int found = 0;
    while (found < 99 && GetResourceSprite1(kind, found) != material->texture) ++found;
    return std::to_string(found);
  };
  const GetPelak3D& plate = part_of<GetPelak3D>(car);
  std::string text = number("b", plate.BodyPlake) + " " + number("w", plate.Word) + " ";
  for (const MaterialPtr& digit : plate.Number) text += number("n", digit);
  return text;
}

std::string words_on(std::string_view name, const Object& car = tuned_car()) {
  return car.descendant(name).require<TextMesh>().text();
}

bool toasts(std::string_view fragment) {
  return std::ranges::any_of(ui::pending_toasts(),
                             [&](const std::string& toast) { return toast.find(fragment) != toast.npos; });
}

/// Red, green over blue, yellow; and a black strip at the right to be cropped away.
void put_quarters_in_gallery() {
  Image picture(2500, 1000, kBlack);
  const Color quarters[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  // i % 2 is the column and i / 2 the row, so i = 3 lands at (1000, 500). The quarters fill 2000
  // of the 2500 pixels, and the rest stays black.
  for (int i = 0; i < 4; ++i) picture.paste(Image(1000, 500, quarters[i]), i % 2 * 1000, i / 2 * 500);
  std::filesystem::create_directories(profile().pictures / "holiday");
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(picture.save(profile().pictures / "holiday/quarters.png"));
}

// Expects the gallery folder and picture to exist already. The crop screen takes a moment to come
// up, hence the until before the drag; pulling the corner 164 to the left cuts off the black
// strip.
constexpr std::string_view kCropOntoHood = R"(panel HoodPicture
    tap @PickImage
    tap "@File holiday"
    expect tidy
    tap "@File quarters.png"
    until 5 text "بریدن عکس"
    drag "@Corner 3" -164 0
    tap @CropDone)";

using OwnLooksTest = GameTest;

TEST_F(OwnLooksTest, ThePlateStartsFreshWrapsItsSignsAndTakesANameOf25Letters) {
  // 77 is no digit, so the plate must ignore it and start with a 5 in that place as in the others.
  prefs::set_int("Numberpelakesaved=6", 77);
  player.run("panel PlateEditor");
  EXPECT_EQ(plate_on(), "0 16 5555555");
  EXPECT_EQ(words_on("Plate name"), "Velmora");
  // Copied on purpose: the face is composed again after the taps, and the old pixels are needed
  // for the comparison.
  const Image fresh_face = part_of<GetPelak3D>().Face->texture->image();
  ASSERT_FALSE(fresh_face.empty());
  // Digits wrap at both ends: five steps up from 5 pass 9 and reach 0, six steps down pass 0 and
  // reach 9.
  for (int step = 0; step < 5; ++step) player.tap("@Digit 0 up");
  for (int step = 0; step < 6; ++step) player.tap("@Digit 6 down");
  // For letters, up lowers the number: 15 taps lead from 16 to 1, and the sixteenth wraps round to
  // 32.
  for (int step = 0; step < 16; ++step) player.tap("@Letter up");
  player.run("tap \"@Body 2\"\nexpect saved Numberpelakesaved=0 0");
  EXPECT_EQ(plate_on(), "2 32 0555559");
  EXPECT_EQ(part_of<GetPelak3D>().Word->emission, kWhite);
  // Both ends show the one composed face, which now has the green body and other signs.
  const Image& face = part_of<GetPelak3D>().Face->texture->image();
  EXPECT_NE(face.pixels, fresh_face.pixels);
  // Four rows above the bottom edge, in the middle, the body's own colour shows instead of a sign.
  EXPECT_EQ(face.at(face.width / 2, face.height - 4), to_rgba(rgb(0x14703c)));

  player.run("panel Plakw\ntap \"@Style 4\"\ntap @Save\nexpect saved Sper_fdgsgfgdgsgsg 5");
  EXPECT_FALSE(part_of<GetPelak3D>().object().active());
  // Down raises the letter number, so 32 wraps to 1. The edit also replaces the saved style 5, and
  // the body is back at 0 while the digits are kept.
  player.run("panel PlateEditor\ntap \"@Letter down\"\nexpect saved Sper_fdgsgfgdgsgsg 14");
  EXPECT_EQ(plate_on(), "0 1 0555559");

  const std::string longest(25, 'x');
  // The second entry adds y to the 25 letters already in the field. That makes 26, which is
  // refused with a toast, and the old name stays.
  player.run("panel PlateName\ntap @PlateName\ntype " + longest + "\ntap @Save\ntap @PlateName\ntype y\ntap @Save");
  EXPECT_TRUE(toasts("متن زیادی"));
  EXPECT_EQ(words_on("Plate name"), longest);
}

TEST_F(OwnLooksTest, WordsSurviveTheirSeparatorAndTheListWraps) {
  // The typed words contain &d1, which resembles the &d2 in the saved form below, so a careless
  // split on loading would cut the text short.
  player.run("panel RearWords\ntap @Words\ntype \"سلام &d1 دنیا\"\ntap \"@Ink 2\"");
  player.enter_scene(1);
  player.wait(2);
  EXPECT_EQ(words_on(content::kRearWordsKey), "سلام &d1 دنیا");
  EXPECT_EQ(tuned_car().descendant(content::kRearWordsKey).require<TextMesh>().color(), (Color{1, 0, 0}));
  // Typed words are not in the list: Previous goes from them to its last entry, and Next from
  // there wraps to the first.
  player.run("panel RearWords\ntap @Previous");
  EXPECT_EQ(words_on(content::kRearWordsKey), content::built_in_words().back());
  player.tap("@Next");
  EXPECT_EQ(words_on(content::kRearWordsKey), content::built_in_words().front());
  // A step through the list empties the field, so what is typed next stands alone.
  player.run("tap @Words\ntype \"رفیق\"\ntap @Next\ntap @Words\ntype \"دوست من\"");
  EXPECT_EQ(words_on(content::kRearWordsKey), "دوست من");
  // Switching the words off keeps the ink number behind the separator. The 150 letters typed
  // afterwards are too many and must not bring the words back.
  player.run("tap @WordsOff\nexpect saved back_glass_words 1offtc&d2\ntap @Words\ntype " + std::string(150, 'x'));
  EXPECT_FALSE(tuned_car().descendant(content::kRearWordsKey).active());
}

TEST_F(OwnLooksTest, ARimIsKeptAndAChoiceThatIsNotThereIsIgnored) {
  // The saved form is rim=material, and Alloy 6 is stored as material 5.
  player.run("panel Rims\ntap \"@Rim 2\"\ntap \"@Alloy 6\"\nexpect saved rim_choice 2=5");
  auto& rims = part_of<Car_rim_replacement>();
  // Rim too high and too low, material too high and too low, no separator, and no numbers. -1 is
  // missing from the bad materials because it is a valid value, seen as 7=-1 in the two-player
  // test.
  for (const char* bad : {"99=0", "-1=0", "1=99", "1=-2", "3", "a=b"}) rims.Replace_Rim_Main(bad);
  player.enter_scene(1);
  player.wait(1);
  for (const Ref<Object>& wheel : part_of<Car_rim_replacement>().wheels) {
    const std::vector<MeshRenderer*> shown = wheel->all_in_children<MeshRenderer>();
    // One renderer per wheel means that the chosen rim has replaced the others instead of being
    // added to them.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->object().name(), "Rim 2");
    EXPECT_EQ(shown[0]->material(), content::rim_materials()[5].material);
  }
  player.run("panel RimTrial\ntap @MatchBody");
  // The car has not been painted in this test, so matching the body means white.
  EXPECT_EQ(tuned_car().descendant("Rim 2").require<MeshRenderer>().material()->color, kWhite);
}

TEST(OwnLooks, ACroppedPictureIsOnTheHoodTheRightWayRoundAfterARestart) {
  const TemporaryFolder folder;
  {
    playtest::Driver player({.profile = folder.path()});
    put_quarters_in_gallery();
    player.run(kCropOntoHood);
    EXPECT_TRUE(toasts("انجام شد"));
  }
  playtest::Driver player({.profile = folder.path()});
  const Image stored = Image::load(kHoodPicture.file()).value();
  // The numbers fit the 2500 x 1000 picture shrunk to 1024 wide: 1000 x 0.4096 = 409.6 high, and
  // without the black fifth 0.8 x 1024 = 819.2 wide. The width depends on the drag, hence the
  // leeway.
  EXPECT_NEAR(stored.width, 819, 3);
  EXPECT_EQ(stored.height, 410);
  player.run("garage\nwait 1");

  // As somebody sees it who stands in front of the car.
  const Vec3 middle = tuned_car().descendant("Picture").require<MeshRenderer>().bounds().center();
  // Pitch 90 looks straight down on the hood, and the half turn puts the car's rear at the top of
  // the picture, as for somebody facing the car.
  Camera& camera =
      create_object("Eye", {middle + kUp * 4, euler(90, 180, 0)}).add<Camera>(Lens{.orthographic_size = 0.4});
  const Image seen = capture_camera(camera, 64, 64).resized(4, 4);
  // Names the colour channels above half, so yellow reads as rg. The four corner cells are then
  // listed left to right, top row first, and a turned or mirrored picture would change their
  // order.
  const auto hue = [&](int x, int y) {
    const Rgba pixel = seen.at(x, y);
    return std::string(pixel.r > 128 ? "r" : "") + (pixel.g > 128 ? "g" : "") + (pixel.b > 128 ? "b" : "");
  };
  EXPECT_EQ(hue(0, 0) + " " + hue(3, 0) + " " + hue(0, 3) + " " + hue(3, 3), "r g b rg");
}

TEST_F(OwnLooksTest, ABrokenFileOrACancelledCropLeavesTheOldPictureAndACancelledGalleryTakesItOff) {
  put_quarters_in_gallery();
  std::ofstream(profile().pictures / "broken.jpg") << "no picture";
  player.run(kCropOntoHood);
  const MaterialPtr surface = part_of<SetImgHood>().material;
  // Moves the picture first, so that the reset further down has an offset to undo.
  player.run("wait 0.5\ndrag \"@Offset x\" 60 0");
  EXPECT_NE(surface->texture_offset.x, 0);
  const TexturePtr picture = surface->texture;
  // The write time reveals a rewritten file even if its contents were the same.
  const auto written = std::filesystem::last_write_time(kHoodPicture.file());

  player.run("tap @PickImage\ntap \"@File broken.jpg\"\nwait 0.5");
  EXPECT_TRUE(toasts("مقدار برگشتی خالی"));
  // Close abandons the crop after a turn, so texture and file must stay as they were; the reset
  // then clears the offset alone.
  player.run(
      "tap @PickImage\ntap \"@File holiday\"\ntap \"@File quarters.png\"\nwait 0.5\ntap @CropTurn\ntap @Close\ntap "
      "@ResetPicture");
  EXPECT_EQ(surface->texture, picture);
  EXPECT_EQ(surface->texture_offset.x, 0);
  EXPECT_EQ(std::filesystem::last_write_time(kHoodPicture.file()), written);

  player.run("tap @PickImage\nkey Escape");
  EXPECT_EQ(saved_item("Caposd", "-1"), 1);
  EXPECT_FALSE(part_of<SetImgHood>().object().active());
}

TEST_F(GroupTest, TwoPlayersSeeEachOthersLooksAndNeitherChangesTheOthersCar) {
  others.add(R"(panel MetallicPaint
                tap "@Paint 4"
                panel GlassTint
                tap "@Tint 3"
                panel Rims
                tap "@Rim 2"
                tap "@Alloy 6"
                panel LampColor
                tap "@Main 7"
                panel PlateEditor
                tap "@Digit 0 up"
                tap "@Body 1"
                panel PlateName
                tap @PlateName
                type Sara
                tap @Save
                tap @Home
                host 2
                until 200 players 1)");
  player.run(R"(panel LampShow
                tap "@Show 1"
                panel BodyShow
                tap "@Pair 0"
                panel Rims
                tap "@Rim 7"
                panel PlateEditor
                tap "@Letter down"
                tap @Home
                join)");
  // Sums up a car in one line, so that a mismatch shows at once which part of the look differs.
  const auto describe = [](const Object& car) {
    const auto look = [&](std::string_view part) { return *car.descendant(part).require<MeshRenderer>().material(); };
    const auto hex = [](Color color) {
      const Rgba bytes = to_rgba(color);
      return fmt::format("{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
    };
    return fmt::format("paint {} metal {} tint {} rim {} lamps {} plate {} {}", hex(look("Shell").color),
                       look("Shell").metal, hex(look("Rear glass").color),
                       part_of<Car_rim_replacement>(car).shown().text(), hex(look("B1_Left").emission), plate_on(car),
                       words_on("Plate name", car));
  };
  // Being a set, it does not care which car is found first. Digit 0 went up from 5 to 6 on one
  // plate and the letter from 16 to 17 on the other; tint alpha eb is 235 / 255, the 0.92 of Tint
  // 3.
  const std::set<std::string> wanted{
      "paint d01418ff metal 0.85 tint 050608eb rim 2=5 lamps 2850ffff plate 1 16 6555555 Sara",
      "paint ffffffff metal 0 tint 16242f57 rim 7=-1 lamps ffffffff plate 0 17 5555555 Velmora"};
  std::set<std::string> seen;
  EXPECT_TRUE(player.wait_for(30, [&] {
    // Looks may arrive bit by bit, so each try starts from an empty set; descriptions left from
    // earlier frames would keep it from ever matching.
    seen.clear();
    for (const Plakw* main_car : find_all<Plakw>()) seen.insert(describe(main_car->object()));
    return seen == wanted;
  })) << testing::PrintToString(seen);
  EXPECT_EQ(to_rgba(tuned_car().descendant("Shell").require<MeshRenderer>().material()->color), to_rgba(kWhite));
  EXPECT_EQ(kLampShow.Get_Statuse_DanceColor(), TYPE_DANCECOLOR_OFF);
}

}  // namespace
