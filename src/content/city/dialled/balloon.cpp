/*
 * Builds a balloon that flies on the helicopter's flight code, with its own forces, camera
 * distances, solids and burner sound. The envelope and basket are a shared model, while the pilot
 * and flame sit under a separate child. ShownInFlight turns that child on and off with the flight
 * controller, so a balloon that nobody flies stands empty.
 */
#include "content/city/dialled/dialled.h"
#include "content/figures/person.h"
#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/vehicles/aircraft/helicopters.h"
#include "content/vehicles/craft_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/player/walker/walker_control.h"

namespace content {
namespace {

// Heights from the origin, which is 2 above the basket's floor.
constexpr double kFloor = -2, kBurner = 2.6, kMouth = 5;

Model balloon_model() {
  const Outline gore = curve({{1.5, kMouth}, {4.6, 9}, {7.6, 14}, {7.4, 18.5}, {4.4, 22}, {0, 23}}, 2);
  const auto stripes = [](Vec3 at, Vec3) {
    constexpr std::uint32_t kColors[] = {0xe02a2a, 0xffd21f, 0x1d7fe0, 0xf5f2e8};
    // The colors repeat every 90 degrees in bands of 22.5, one for each of the 16 sides. At a yaw
    // of 130 the rest is 40, and 40 / 22.5 gives index 1, yellow. Below 6.5 the cloth is dark all
    // round.
    return rgb(at.y < kMouth + 1.5 ? 0x27304a : kColors[static_cast<int>(repeat(yaw_of(at), 90) / 22.5) % 4]);
  };
  const Shape wall = box(3.6, 1.9, 0.15).at(0, kFloor + 0.95, 1.75);
  const Shape weave = box(3.7, 0.12, 0.2).at(0, kFloor + 0.35, 1.76).repeat(3, kUp * 0.5);
  const Shape rope = rod({1.7, kFloor + 1.9, 1.7}, {0.6, kBurner, 0.6}, 0.06, 4) +
                     rod({0.6, kBurner, 0.6}, {1.1, kMouth + 0.1, 1.1}, 0.04, 4);
  return Model(lathe(gore, 16, 180).faces_colored_by(stripes), plastic(kWhite))
      .add(disc(1.55, 16).turned(-90, 0, 0).at(0, kMouth + 0.1, 0), night_lamp(0x5a3018, 0xff9a30))
      .add(wall.ring(4) + box(3.5, 0.15, 3.5).at(0, kFloor + 0.08, 0), 0xc0914f)
      .add((weave + box(3.9, 0.26, 0.32).at(0, kFloor + 1.9, 1.76) + rope).ring(4), 0x6b4422)
      .add(ellipsoid(0.6, 0.9, 0.5, 6).at(0.9, kFloor + 1.1, 2.05).ring(4), cloth(0xe2d5ad))
      .add(cylinder(0.4, 0.7, 8).at(0, kBurner + 0.2, 0) + box(1.3, 0.1, 1.3).at(0, kBurner, 0), metal());
}

AudioClipPtr burner_roar() {
  return synth::clip("balloon burner", [] { return synth::noise(1.6).low_pass(900).looped(); }, 0.4);
}

/// Shows the pilot and the flame while somebody flies it.
class ShownInFlight final : public Component {
 public:
  explicit ShownInFlight(Object& shown) : shown_(shown) {}

 private:
  // Reads the controller afresh each frame, so the root must carry one. The component sits on the
  // root and switches a child, so it never turns itself off.
  void on_frame() override { shown_->set_active(object().require<HelicopterController>().enabled()); }

  Ref<Object> shown_;
};

}  // namespace

void build_balloon(Object& root) {
  auto& flight = add_rotor_flight(root, 900);
  flight.ForwardForce = 30;
  flight.TurnTiltForce = 4;
  flight.TPSDistance = 46;
  flight.TPSHeight = 16;
  flight.Is_Show_Dodeza_Btn = false;
  flight.HelicopterSound = add_craft_sound(root, burner_roar(), true);
  flight.HelicopterSound->play_on_enable = true;
  // Made disabled with play_on_enable set, so the roar starts when the source is enabled and not
  // when the balloon is built.
  flight.HelicopterSound->set_enabled(false);
  // Centred on the origin, the box runs from the floor at -2 up to 2. The sphere below it fills
  // the envelope from 8.5 to 22.5, and the ropes between have no solid.
  add_solid_part(root).add<BoxCollider>(Vec3{3.8, -2 * kFloor, 3.8});
  add_solid_part(root).add<SphereCollider>(7, kUp * 15.5);
  add_flight_shadow(root, 12, 12);
  shared_model("balloon", balloon_model).attach_child(root, "Envelope");

  Object& crew = root.add_child("Crew").set_active(false);
  // The floor slab's top is about 0.15 above kFloor, and that is where the pilot's feet go.
  add_person(crew.add_child("Pilot", {0, kFloor + 0.15, 0.6}).set_local_scale(ThirdPersonUserControl::kNormalSize));
  ParticleStyle flame = kFlames;
  flame.size = 1;
  flame.area = Vec3(0.2);
  flame.local = true;
  add_particles(crew, "Flame", flame, kUp * (kBurner + 0.6));
  root.add<ShownInFlight>(crew);
}

}  // namespace content
