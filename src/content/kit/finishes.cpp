/*
 * Turns short recipes into Finish values, and finishes into materials where a part needs one of
 * its own. The named finishes go through matte and glossy, so a change to those two reaches the
 * rest. A Finish carries its own light in `glow`, whose alpha splits it between day and night.
 */
#include "content/kit/finishes.h"

#include <map>

namespace content {

Finish matte(Tint color) { return Color(color); }

Finish glossy(Tint color, double gloss, double metal) {
  Finish finish = matte(color);
  finish.gloss = gloss;
  finish.metal = metal;
  return finish;
}

Finish paint(Tint color) { return glossy(color, 0.85, 0.1); }
Finish plastic(Tint color) { return glossy(color, 0.4); }
Finish metal(Tint color) { return glossy(color, 0.55, 0.6); }
Finish chrome(Tint color) { return glossy(color, 1, 1); }
Finish gold() { return glossy(0xffc94d, 0.85, 0.8); }
Finish rubber(Tint color) { return matte(color); }
Finish cloth(Tint color) { return matte(color); }
Finish wood(Tint color) { return matte(color); }
Finish glass(Tint color, double opacity) { return glossy(color.with_alpha(opacity), 1); }
Finish dark_glass(Tint color) { return glossy(color, 1, 0.1); }

// The body takes 35% of the colour and the light 90% times the brightness; alpha 1 makes all of
// that light show by day too.
Finish lamp(Tint color, double brightness) {
  Finish finish = matte(color.shaded(0.35));
  finish.glow = color.shaded(0.9 * brightness).with_alpha(1);
  return finish;
}

Finish night_lamp(Tint by_day, Tint light) {
  Finish finish = matte(by_day);
  finish.glow = light.with_alpha(0);
  return finish;
}

// A glow alpha of 0.25 sends a quarter of the light to the constant emission and three quarters to
// the night one.
MaterialPtr material_of(const Finish& finish, std::string name) {
  const bool clear = finish.color.a < 1;
  return make_material({.name = std::move(name),
                        .color = finish.color,
                        .gloss = finish.gloss,
                        .metal = finish.metal,
                        .emission = finish.glow.shaded(finish.glow.a),
                        .night_emission = finish.glow.shaded(1 - finish.glow.a),
                        .blend = clear ? Blend::kAlpha : Blend::kOpaque,
                        .double_sided = clear});
}

MaterialPtr textured(std::shared_ptr<Texture> texture, Blend blend) {
  return make_material({.texture = std::move(texture), .blend = blend});
}

Finish marking(Tint color, int layer) {
  // One material for each layer, because Model merges shapes whose material pointers are equal.
  static std::map<int, MaterialPtr> layers;
  Finish finish = matte(color);
  if (!layers.contains(layer)) layers[layer] = make_material({.name = "marking", .decal = layer});
  finish.material = layers[layer];
  return finish;
}

}  // namespace content
