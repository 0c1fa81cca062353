/*
 * Builds what a cut-scene is filmed with and watched by: a camera that turns after a chosen
 * target, framed by black bars, and a row of cheering people. The follower sits on the scene
 * itself and the camera on a child of it, linked through Camera_Iner. Buttons and targets share
 * one order, since a button hands its index back to the follower.
 */
#include "content/city/missions/film_set.h"

#include "content/figures/person.h"
#include "content/figures/person_clips.h"
#include "content/kit/screen/screen.h"
#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"

namespace content {

Follow_Camera_Rotation_With_Array& add_film_camera(Object& scene, Vec3 position, std::string_view caption,
                                                   const std::vector<FilmTarget>& targets) {
  using namespace screen;
  Object& eye = scene.add_child("Film camera").set_tag(kMainCameraTag).set_position(position);
  eye.add<Camera>().near_clip = 1;
  auto& view = scene.add<Follow_Camera_Rotation_With_Array>();
  view.Camera_Iner = eye;

  Nodes buttons;
  for (const FilmTarget& target : targets) {
    // Read before the push, so it is the slot that this target is about to take: 0 for the first,
    // 1 for the second.
    const int index = std::ssize(view.Targets_Selected);
    view.Targets_Selected.push_back(target.object);
    if (targets.size() > 1) {
      buttons.push_back(
          button(target.icon, target.label, calls(view, &Follow_Camera_Rotation_With_Array::Chenge_Target, index))
              .height(48));
    }
  }
  const auto bar = [](Vec2 edge) { return swatch(kBlack, kFill, 64).radius(0).at(edge, {0, 0}); };
  canvas("Film frame", theme::kHudOrder,
         {bar(kTop), bar(kBottom), title(caption).at(kBottomRight, {24, 10}), row(buttons).at(kBottomLeft, {20, 8})})
      .into(eye);
  return view;
}

void add_onlookers(Object& parent, const Pose& pose, int count) {
  Random random(count);
  Object& crowd = parent.add_child("Onlookers").set_pose(pose);
  for (int i = 0; i < count; ++i) {
    // Centred on the pose, 3.4 apart: with 12 people x runs from -18.7 to 18.7. Dividing by 2.0
    // keeps the half step that an even count needs.
    const Vec3 spot{(i - (count - 1) / 2.0) * 3.4, 0, random.real(-2, 2)};
    Object& figure =
        crowd.add_child("Onlooker", spot, {0, random.real(-20, 20), 0}).set_local_scale(random.real(1.9, 2.2));
    add_person(figure, {.jacket = hsv(random.value(), 0.6, 0.75), .trousers = hsv(random.value(), 0.3, 0.3)});
    const std::string_view name = i % 3 ? "Clap" : "Wave";
    // Both names must be in tricks(), as the search result is dereferenced at once.
    AnimationClip cheer = std::ranges::find(tricks(), name, &Trick::name)->clip(name);
    cheer.loop = true;
    auto& animation = figure.add<Animation>().add(std::move(cheer));
    animation.play_on_enable = name;
    animation.state(name).speed = random.real(0.7, 1.1);
  }
}

}  // namespace content
