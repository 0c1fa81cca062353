/*
 * Moves confetti at random speeds and turns listed parts into free bodies once their component is
 * enabled.
 */
#include "game/foundation/widgets/motions.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphics.h"

namespace game {

void Particleuirotateanddown::on_start() {
  spped_Down = rng().whole(50, 800);
  spped_Rotae = rng().whole(3, 100);
  if (!Dont_Chenge_Color)
    object().require<ui::Image>().color = {rng().real(0.1, 1), rng().real(0.1, 1), rng().real(0.1, 1)};
}

void Particleuirotateanddown::on_frame() {
  object().translate({0, -spped_Down * frame_time(), 0});
  object().rotate(Vec3(-spped_Rotae * frame_time()));
}

void OnEnable_Add_rigibodys::on_enable() {
  for (const Ref<Object>& part : Objcts_add_rigibodys) {
    // A part that already has a body is passed over, so one listed twice is pushed once; a part
    // without a collider stays where it is.
    if (!part || !part->get<Collider>() || part->get<Rigidbody>()) continue;
    part->set_parent(nullptr);
    auto& body = part->add<Rigidbody>(Mass_Rb);
    if (Force_Rb != kNone) body.add_force(kUp * Force_Rb, ForceMode::kImpulse);
    if (Destroy_Time != kNone) part->destroy(Destroy_Time);
  }
  destroy();
}

}  // namespace game
