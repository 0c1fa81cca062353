#include "content/city/player/player_setup.h"

#include "content/city/player/salute_spot.h"
#include "content/figures/walker.h"
#include "content/screens/walking/walking_screen.h"
#include "engine/render/camera.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walking_camera.h"

namespace content {
namespace {

constexpr Vec3 kStart = ThirdPersonUserControl::kStartPoint;
constexpr Vec3 kGuidePlace{0, 2.6, 8};
constexpr Vec3 kSaluteSpot{-1708, 59.2, 70};

void add_walker_with_camera(ManagePlayercontroler& modes) {
  Object& group = create_object("On foot");
  modes.Charecter = group;
  Object& view = group.add_child("Walking camera", kStart + Vec3(0, 4, -10), {9, 0, 0}).set_tag(kMainCameraTag);
  view.add<Camera>();
  view.add_child("Map_pos_Loc", kGuidePlace);
  modes.Camera_person = view.add<PlayerCamera>();
  modes.Camera_person->lineOfSightMask = mask_of(kWorldLayer);
  // In a shared game the host makes the walkers.
  if (SaveRuntTime::MultiPlayer_Is) return;
  modes.ThirdPersonControllerPlayer = modes.Camera_person->target = instantiate(ThirdPersonUserControl::kTemplate, group, {kStart});
}

}  // namespace

void register_player() { register_walker(); }

ManagePlayercontroler& add_player() {
  auto& modes = create_object("Player modes").add<ManagePlayercontroler>();
  add_walker_with_camera(modes);
  add_walking_screen(modes);
  add_salute_spot(kSaluteSpot, 0);
  return modes;
}

}  // namespace content
