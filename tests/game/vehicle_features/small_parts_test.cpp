/*
 * Tries out small components one at a time on a bare holder with two children: each test fills in
 * the fields, lets time pass and reads the result.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/widgets/ground_shadow.h"
#include "game/foundation/widgets/motions.h"
#include "game/vehicle/camera/camera_rigs.h"
#include "game/vehicle/dashboard/dashboard_widgets.h"
#include "game/vehicle_features/buttons/plain_buttons.h"
#include "game/vehicle_features/rotating/key_rotator.h"
#include "game/vehicle_features/shown_parts.h"
#include "support/game_test.h"

namespace game {
namespace {

class SmallParts : public GameTest {
 protected:
  // Members are initialised in the order of declaration, so holder must stay ahead of the children
  // made from it.
  Object &holder = create_object("Holder"), &first = holder.add_child("First"), &second = holder.add_child("Second");
};

TEST_F(SmallParts, APartShowsOnTimeAndHidesAgainWithoutItsLoad) {
  auto& timer = holder.add<Enable_Obj_With_Secound>();
  timer.Timer_On = 1;
  timer.OffBARBrevik = first.set_active(false);
  timer._Bar = second;
  holder.add<Polic>().Pos = {first, second};
  // Readings at 0.9, 1.8, 2.7 and 3.6 seconds: the part appears after its one second and is gone
  // again by the last.
  for (const bool shown : {false, true, true, false}) {
    player.wait(0.9);
    EXPECT_EQ(first.active(), shown);
  }
}

TEST_F(SmallParts, AHingeFinishesOneSwingBeforeTheNext) {
  auto& hinge = holder.add<testrotate>();
  hinge.Close_Mirror_Click();
  player.wait(1);
  hinge.Open_Mirror_Click();
  player.wait(3);
  EXPECT_NEAR(yaw_of(holder.forward()), -60, 0.01);
}

TEST_F(SmallParts, OnlySolidPartsFallOff) {
  first.add<BoxCollider>(Vec3{1, 1, 1});
  // The holder is inactive while the list is filled in, because the component acts when it is
  // enabled. Only first has a collider, so it alone comes loose.
  holder.set_active(false).add<OnEnable_Add_rigibodys>().Objcts_add_rigibodys = {first, second};
  holder.set_active(true);
  player.wait(0.1);
  EXPECT_GT(first.require<Rigidbody>().velocity().y, 0);
  EXPECT_EQ(first.parent(), nullptr);
  EXPECT_EQ(second.parent(), &holder);
}

TEST_F(SmallParts, TheShowCameraCirclesButWaitsAfterADrag) {
  auto& camera = first.add<Mavik_CameraCarSelection>();
  camera.target = second;
  player.wait(0.5);
  EXPECT_NEAR(yaw_of(first.forward()), 62, 5);
  camera.OnDrag({0, -500});
  player.frame();
  const Vec3 dragged_to = first.position();
  player.wait(0.8);
  EXPECT_TRUE(near(first.position(), dragged_to));
  // The long drag stops at 80 degrees: at distance 10 that is a height of 10 x sin 80° = 9.85.
  EXPECT_NEAR(dragged_to.y, 10 * std::sin(radians(80)), 0.01);
}

TEST_F(SmallParts, ACameraChoosesTheRoofThatSuitsIt) {
  holder.add<Camera>().set_enabled(false);
  auto& roofs = holder.add<Camobjectkrook>();
  roofs.Isactive_intrnalcamera = first;
  roofs.Isactive_widecamera = second;
  // The camera is disabled, so the first roof must go and the second one show.
  roofs.Chek_camera();
  EXPECT_TRUE(!first.active() && second.active());
}

TEST_F(SmallParts, AShadowStaysOnTheLandUnderAJumpAndHidesHighUp) {
  // A box 2 high centred at y = 1 has its top at y = 2, where the shadow must lie while the holder
  // hovers at 12.
  create_object("Land", {{0, 1, 0}}).set_tag(kLandTag).add<BoxCollider>(Vec3{50, 2, 50});
  const auto& picture = first.add<MeshRenderer>();
  first.add<ShadowMove>();
  holder.set_position({5, 12, 0});
  player.wait(0.5);
  EXPECT_TRUE(near(first.position(), {5, 2, 0}, 0.01));
  holder.set_position({5, 70, 0});
  player.wait(0.5);
  // High up the renderer is what gets switched off, so the check asks for that and not for the
  // object.
  EXPECT_FALSE(picture.enabled());
}

TEST_F(SmallParts, ANoticeGoesAfterASecond) {
  const auto& text = holder.add<ui::Text>();
  holder.add<Mavik_InfoLabel>().ShowInfo("ABS");
  player.wait(0.8);
  EXPECT_TRUE(text.enabled());
  player.wait(0.4);
  EXPECT_FALSE(text.enabled());
}

}  // namespace
}  // namespace game
