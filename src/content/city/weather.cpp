/*
 * Makes the skies for the hours of the day, the rain and snow, and the zones of mist. sky_look
 * takes a clear look for the hour and, when the weather isn't Solar, clouds it over; add_weather
 * gives the WhatherManiger those looks, one more each for day and night, and the falling objects,
 * which start switched off. hazy comes last on a look, because it takes the fog's colour from the
 * finished horizon. The chosen weather is read from SaveRuntTime when add_weather runs, so it must
 * be set by then.
 */
#include "content/city/weather.h"

#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/world/plan/places.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

// Must match the values of TimeOfDay, since add_weather casts 0 to 6 to it.
constexpr int kSkyCount = 7;
constexpr double kClearSight = 2600, kPoorSight = 1300;  // units

struct Mist {
  std::string_view place;
  std::uint32_t color;
  double visibility;  ///< units
};

constexpr Mist kMists[] = {{"forbidden city", 0x8f9a6a, 260}, {"frozen lake", 0xe4eef6, 420}};

/// The haze takes the horizon's colour, so that the land melts into the sky.
TypeSkybox hazy(TypeSkybox look, double sight) {
  // Fog starts at 7% of the sight: 182 for 2600. Earlier fog is replaced, so a look can go through
  // here twice, as in sky_look.
  look.fog = {.on = true, .color = look.sky.horizon, .start = sight * 0.07, .end = sight};
  return look;
}

TypeSkybox morning() {
  return {.sky = {.zenith = rgb(0x2a72d8), .horizon = rgb(0xd3e6f3), .sun_glow = rgb(0x5c4c2c), .clouds = 0.2},
          .to_sun = {0.72, 0.5, -0.42},
          .sunlight = rgb(0xa89670)};
}

TypeSkybox scattered_clouds() {
  return {.sky = {.zenith = rgb(0x2a86c8), .horizon = rgb(0xe6e4d2), .clouds = 0.6, .cloud_light = rgb(0xfff6e4)},
          .to_sun = {-0.62, 0.55, -0.5},
          .sunlight = rgb(0xa08a66),
          .ambient = rgb(0x9ca0ac)};
}

TypeSkybox bright_overcast() {
  return {.sky = {.zenith = rgb(0x7c9cc4),
                  .horizon = rgb(0xd4dce4),
                  .sun_size = 0,
                  .clouds = 0.85,
                  .cloud_light = rgb(0xf0f2f6),
                  .cloud_shade = rgb(0xa4b0c2)},
          .sunlight = rgb(0x5c5a54),
          .ambient = rgb(0xacb2bc)};
}

TypeSkybox heavy_overcast() {
  return {.sky = {.zenith = rgb(0x59667a),
                  .horizon = rgb(0xaab4bf),
                  .sun_glow = rgb(0x141414),
                  .sun_size = 0,
                  .clouds = 1,
                  .cloud_light = rgb(0xb4bcc8),
                  .cloud_shade = rgb(0x687385)},
          .sunlight = rgb(0x424448),
          .ambient = rgb(0x9aa2b0)};
}

TypeSkybox stormy_night() {
  TypeSkybox look = night_environment();
  look.sky.stars = look.sky.sun_size = 0;
  look.sky.clouds = 1;
  look.sky.horizon = rgb(0x232a3c);
  return look;
}

AudioClipPtr rain_sound() {
  return synth::clip("rain", [] {
    return synth::noise(4).band_pass(3200, 0.6).mix(synth::noise(4, 2).low_pass(420), 0.9).looped(0.4);
  });
}

AudioClipPtr wind_sound() {
  return synth::clip("wind", [] {
    // The band and the loudness wander through six points whose first and last are equal, so the
    // sound joins up where it repeats.
    return synth::noise(8).band_pass({320, 520, 380, 640, 300, 320}, 4).gain({0.5, 1, 0.6, 0.9, 0.4, 0.5}).looped(1);
  });
}

Object& add_falling(Object& parent, std::string_view name, const ParticleStyle& style, AudioClipPtr sound) {
  // Pitched by 90 degrees so that its forward axis points down. The sound plays on enabling, so
  // switching the object on starts it along with the particles.
  Object& falling = parent.add_child(name, {}, {90, 0, 0}).set_active(false);
  falling.add<ParticleSystem>(style);
  auto& source = falling.add<AudioSource>(std::move(sound));
  source.loop = source.play_on_enable = true;
  source.volume = 0.2;
  return falling;
}

/// Rain and snow fall from a sky that has clouded over, whose hour still shows in its colours and its light.
TypeSkybox clouded_over(TypeSkybox look) {
  const Color grey = heavy_overcast().sky.cloud_shade;
  // A minimum and not a fixed value: heavy_overcast with its cover of 1 keeps it.
  look.sky.clouds = std::max(look.sky.clouds, 0.97);
  look.sky.zenith = lerp(look.sky.zenith, grey, 0.75);
  look.sky.horizon = lerp(look.sky.horizon, heavy_overcast().sky.horizon, 0.45);
  look.sky.cloud_light = lerp(look.sky.cloud_light, heavy_overcast().sky.cloud_light, 0.6);
  look.sky.cloud_shade = lerp(look.sky.cloud_shade, grey, 0.6);
  look.sky.sun_size = 0;
  look.sky.sun_glow = look.sky.sun_glow.shaded(0.4);
  look.sky.stars = 0;
  look.sunlight = look.sunlight.shaded(0.55);
  return look;
}

TypeSkybox clear_look(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Play_Sobeh: return hazy(morning(), kClearSight);
    case TimeOfDay::Play_Qorobe: return hazy(sunset_environment(), kClearSight);
    case TimeOfDay::Play_Abrey_2: return hazy(bright_overcast(), kClearSight * 0.8);
    case TimeOfDay::Play_Night: return hazy(night_environment(), kClearSight * 0.8);
    case TimeOfDay::Play_Nimeh_Abrey2: return hazy(scattered_clouds(), kClearSight);
    case TimeOfDay::Play_Nimeh_Abrey_1: return hazy({}, kClearSight);
    // Leaves the switch for the return below, which gives a sight of 1690 and also catches a value
    // outside the cases.
    case TimeOfDay::Play_Abrey_1: break;
  }
  return hazy(heavy_overcast(), kPoorSight * 1.3);
}

}  // namespace

TypeSkybox sky_look(TimeOfDay time, TypeWhaTher weather) {
  const TypeSkybox look = clear_look(time);
  if (weather == TypeWhaTher::Solar) return look;
  // Clouding changes the horizon, so the fog is made again, at 0.8 of the hour's own sight: 2080
  // in the morning, 1664 at night.
  return hazy(clouded_over(look), look.fog.end * 0.8);
}

void add_weather() {
  Object& root = create_object("Weather");
  auto& weather = root.add<WhatherManiger>();
  // Filled in the order of TimeOfDay, so a look's index in the list is its hour's value.
  for (int sky = 0; sky < kSkyCount; ++sky) {
    weather._TypeSkyboxes.push_back(sky_look(static_cast<TimeOfDay>(sky), SaveRuntTime::_TypeWhaTher));
    auto& wind = root.add_child("Cloud drift").add<Skybox_Wind_Rotate>();
    wind.mat = weather._TypeSkyboxes.back().sky;
    wind.rotationSpeed = 0.3;
  }
  weather.DayRS = hazy(heavy_overcast(), kPoorSight);
  weather.NightRS = hazy(stormy_night(), kPoorSight);
  weather.GameObjects_Rain = {add_falling(root, "Rain", kRainfall, rain_sound())};
  weather.GameObjects_Snow = {add_falling(root, "Snow", kSnowfall, wind_sound())};
  for (const Mist& mist : kMists) {
    // The zone covers the place's ground plan with a box 60 high and is turned with it; without
    // the rotation the box would stay square to the world.
    const Place& where = place(mist.place);
    add_fog_zone(where.point(), {where.size.x, 60, where.size.y}, rgb(mist.color), mist.visibility)
        .set_rotation(where.pose().rotation);
  }
}

Object& add_fog_zone(Vec3 center, Vec3 size, Color color, double visibility) {
  Object& volume = create_object("Fog zone", {center}).set_layer(kPassedLayer);
  volume.add<BoxCollider>(size).set_trigger();
  auto& zone = volume.add<Chenge_sky_boxcolor>();
  zone._color = color;
  zone.E_Fog = visibility;
  return volume;
}

}  // namespace content
