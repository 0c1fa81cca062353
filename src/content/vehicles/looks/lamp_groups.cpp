/*
 * Builds the main car's switchable lamps as hidden groups of lit lenses and glares under one "Lamp
 * groups" object. The same groups are handed to the colour rules, the lamp switches and the blink
 * animation, so they share objects and lens materials. Blink clips find lamps by name, which ties
 * them to the names `add_group` makes. Daytime lamps and brake blinkers on accessories are fitted
 * later, as their slots are made.
 */
#include <fmt/format.h>

#include "content/vehicles/looks/lists.h"
#include "content/vehicles/looks/looks.h"
#include "content/vehicles/models/car_parts.h"
#include "engine/animation/animation.h"
#include "game/accessories/accessory_slots.h"
#include "game/vehicle/parts/lamp.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/lamps/lamp_switches.h"
#include "game/vehicle_features/lamps/small_lamps.h"

namespace content {
namespace {

constexpr double kBeat = 0.125;  ///< seconds
constexpr Color kTailRed = rgb(0xff2a1c);

/// A left and a right lamp, each a lit lens with its glare, named after the group: "P1_Left".
Object& add_group(Object& parent, std::string_view name, const Shape& right_lens, const MaterialPtr& lens,
                  double glare) {
  Object& group = parent.add_child(name).set_active(false);
  // Slightly larger than the car's own lens, so that the lit one covers it instead of sharing its
  // surface. The shift down converts the height to the body's origin.
  const Shape right = right_lens.inflated(0.01).at(0, -kCarOriginHeight, 0);
  for (const auto& [side, face] : {std::pair{"Left", right.flipped_x()}, {"Right", right}}) {
    const Vec3 middle = face.bounds().center();
    Object& lamp = Model(face, lens).attach_child(group, fmt::format("{}_{}", name, side));
    // The sign of z tells front from rear: a lens at z = 2 has its glare 0.18 further forward, one
    // at z = −2 has it 0.18 further back and turned round.
    lamp.add_child("Glare", middle + kForward * 0.18 * sign(middle.z), {0, middle.z < 0 ? 180 : 0, 0})
        .add<Flare>(FlareSettings{lens->emission, 0.8, glare, true});
  }
  return group;
}

MaterialPtr lit_lens(Color color) { return make_material({.color = rgb(0x303030), .emission = color}); }

AnimationClip clip_of(const BlinkPattern& pattern) {
  // The first row sets the length for all the lamps, so the rows should be equally long: 16 beats
  // last 2 seconds.
  AnimationClip clip{.name = pattern.name, .length = std::ssize(pattern.beats[0]) * kBeat, .loop = true};
  // In the order of the pattern's rows, and spelled as `add_group` names the lamps. Renaming a
  // group would leave its tracks without a target.
  const char* lamps[] = {"P1_Left", "P1_Right", "M1_Left", "M1_Right"};
  for (int lamp = 0; lamp < std::ssize(lamps); ++lamp) {
    std::vector<Keyframe> keys;
    // The number of keys so far gives the time: "#.#" yields 1, 0, 1 at 0, 0.125 and 0.25 seconds.
    // Step easing below holds each value, so lamps snap on and off.
    for (const char beat : pattern.beats[lamp]) keys.push_back({std::ssize(keys) * kBeat, Vec3(beat == '#')});
    clip.tracks.push_back({lamps[lamp], AnimationClip::Property::kShow, std::move(keys), Easing::kStep});
  }
  return clip;
}

/// The plate's lights of the lamp switches, and beside them a lamp of the car's own light switch, which shines with the
/// tail lamps.
Object& add_plate_light(CarBuild& car, Object& parent) {
  constexpr double kBulbX = 0.26, kBulbHeight = 0.16, kBulbOut = 0.07, kGlowOut = 0.03;
  const Shape glow_face = box(0.3, 0.03, 0.07);
  const Vec3 plate = car.part("Rear plate").local_position();
  Object& light = parent.add_child("Plate light", plate).set_active(false);
  auto& color = parent.add<set_palcklight_color>();
  // The left bulb becomes `Light1` and the right one `Light2`. Each has a lens material of its
  // own.
  for (const double x : {-kBulbX, kBulbX}) {
    Object& bulb = light.add_child("Bulb", {x, kBulbHeight, -kBulbOut});
    (x < 0 ? color.Light1 : color.Light2) = bulb.add<Light>(LightSettings{.intensity = 0.9, .range = 0.9});
    auto& glow = bulb.add<Mavik_LightEmission>();
    glow.noTexture = true;
    glow.lightRenderer = Model(glow_face.at(0, 0, kGlowOut), lit_lens(kWhite)).attach(bulb);
  }

  // Turned to face back already, as a lamp behind the car's middle must: its own forward is the car's back.
  Object& own = parent.add_child("Plate lamp", plate + Vec3{0, kBulbHeight, -kBulbOut}, {0, 180, 0});
  own.add<Light>(LightSettings{.range = 0.9}).set_enabled(false);
  auto& lamp = own.add<Mavik_Light>();
  lamp.lightType = LightType::ParkLight;
  lamp.power = 1.8;  // at half light, as bright as the plate's own lights
  for (const double x : {-kBulbX, kBulbX}) {
    // The half turn of `own` reverses z, so −0.03 here points forward. Both kinds of glow thus end
    // up 0.04 behind the plate: −0.07 + 0.03.
    lamp.lenses.push_back(Model(glow_face.at(x, 0, -kGlowOut), lit_lens(kWhite))
                              .attach_child(own, "Glow")
                              .set_active(false)
                              .require<MeshRenderer>());
  }
  // Lets the colour rules reach this lamp as well as the two bulbs.
  color.own_lamp = lamp;
  return light;
}

/// Shows a fitted daytime lamp only while the car's daytime lights are on.
class DayLamp final : public Component {
 public:
  explicit DayLamp(Object& day_lights) : day_lights_(day_lights) {}

 private:
  void on_frame() override {
    // Switches the renderer and leaves the object active, so that this component can go on
    // checking and show the lamp again. A slot without a renderer is left alone.
    if (auto* looks = object().get<MeshRenderer>()) looks->set_enabled(day_lights_->active());
  }

  Ref<Object> day_lights_;
};

void add_day_lights(CarBuild& car, Object& parent) {
  Object& lights = parent.add_child("Day lights");
  for (const double side : {-1, 1}) {
    const Vec3 strip = (car.layout.headlamp + Vec3{-0.15, 0.11, 0.2}) * Vec3{side, 1, 1};
    lights.add_child("Glare", strip).add<Flare>(FlareSettings{rgb(0xcfe6ff), 0.35, 1.1, true});
  }
  auto& rules = parent.add<Day_Light_Maniger>();
  rules._mavik = car.rules;
  rules.All_Day_Lights = lights;
  // The capture refers to the object itself, not to the local name, so it stays valid after this
  // function returns for as long as that child exists.
  slots_on(car.root, "Daylightup")->slot_made.connect([&lights](int, Object& slot) { slot.add<DayLamp>(lights); });
}

void blink_when_braking(Car& car, Object& slot) {
  const auto* looks = slot.get<MeshRenderer>();
  // Skips slots with nothing to see, and those that already have a blinker, even a hidden one, so
  // none is fitted twice.
  if (!looks || slot.get_in_children<Light_chshmak_withTormoz>(Inactive::kInclude)) return;
  Object& glare =
      slot.add_child("Blink", looks->local_bounds().center() - kForward * 0.2, {0, 180, 0}).set_active(false);
  glare.add<Flare>(FlareSettings{kTailRed, 1, 2.2, true});
  auto& blink = slot.add<Light_chshmak_withTormoz>();
  blink.targetObject = glare;
  blink._CarController = car;
}

}  // namespace

void add_lamp_groups(CarBuild& car) {
  // The lens shapes are the saloon's whatever the car's kind.
  const CarFace& face = car_parts(CarKind::kSaloon).face;
  Object& groups = car.model.body.add_child("Lamp groups");
  auto& colors = groups.add<Set_AsliLightChangeColore>();
  colors._MainLayout = lit_lens(kWhite);
  colors.AntiFog = lit_lens(kWhite);
  // P1 and B1 share one lens material, so recolouring it changes both; the fog lamps have their
  // own.
  colors.P1 = add_group(groups, "P1", face.low_beam, colors._MainLayout, 2.4);
  colors.B1 = add_group(groups, "B1", face.high_beam, colors._MainLayout, 2.8);
  colors.M1 = add_group(groups, "M1", face.fog, colors.AntiFog, 1.9);
  colors.Spot_Light_main =
      colors.P1->add_child("Beam", car.layout.headlamp * Vec3{0, 1, 1} + kForward * 0.4, {9, 0, 0})
          .add<Light>(
              LightSettings{.kind = LightSettings::Kind::kSpot, .intensity = 1.1, .range = 100, .spot_angle = 90});
  for (Mavik_Light* lamp : car.root.all_in_children<Mavik_Light>(Inactive::kInclude)) {
    if (lamp->lightType == LightType::HeadLight || lamp->lightType == LightType::HighBeamHeadLight)
      colors.headlights.push_back(lamp);
  }
  Animation& blinking = groups.add<Animation>();
  for (const BlinkPattern& pattern : blink_patterns()) blinking.add(clip_of(pattern));

  Z& switches = groups.add<Z>();
  // The order matters: the tail lights are fetched as `Nesd[3]` below.
  switches.Nesd = {colors.P1, colors.B1, colors.M1,
                   add_group(groups, "Tail lights", face.tail, lit_lens(kTailRed), 1.2)};
  switches.Plake_Light = add_plate_light(car, groups);
  colors.LightNight = {colors.P1, switches.Nesd[3], switches.Plake_Light};

  add_day_lights(car, groups);
  slots_on(car.root, "Winkbrakeback")->slot_made.connect([&rules = car.rules](int, Object& slot) {
    blink_when_braking(rules, slot);
  });
}

}  // namespace content
