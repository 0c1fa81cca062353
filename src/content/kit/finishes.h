#pragma once

#include "content/kit/shapes/shape.h"
#include "engine/render/material.h"

namespace content {

/// What a shape is made of. All plain finishes live in the vertices, so that a model of any number of colours and
/// finishes is at most three draws: matte, glossy and glass. A bare colour is matte.
struct Finish {
  Finish(Color color = kWhite) : color(color) {}
  Finish(std::uint32_t hex) : color(rgb(hex)) {}
  /// A part of its own with that material: for textures, and for whatever the game recolours.
  Finish(MaterialPtr material) : gloss(1), metal(1), material(std::move(material)) {}

  Color color;
  double gloss = 0, metal = 0;
  Color glow = kBlack;  ///< its own light; alpha is how much of that also shows by day
  MaterialPtr material;
};

/// Lit per vertex, which is by far the cheapest: walls, ground, leaves, cloth, skin.
Finish matte(Tint color);
Finish glossy(Tint color, double gloss, double metal = 0);
Finish paint(Tint color);
Finish plastic(Tint color = 0x202226);
Finish metal(Tint color = 0xa9aeb6);
Finish chrome(Tint color = 0xf2f5fa);
Finish gold();
Finish rubber(Tint color = 0x232326);
Finish cloth(Tint color);
Finish wood(Tint color = 0x9a6a3c);
/// See-through, from both sides.
Finish glass(Tint color = 0x24384a, double opacity = 0.4);
/// Looks like glass but hides what is behind it: windows with no room inside.
Finish dark_glass(Tint color = 0x18242f);
/// Always lit.
Finish lamp(Tint color, double brightness = 1);
/// Matte by day, and shining with `light` at night: windows, street lamps, shop signs.
Finish night_lamp(Tint by_day, Tint light = 0xffd58a);

/// A material of its own with a finish's look, for parts that the game changes: `material_of(paint(0xc0392b))`.
MaterialPtr material_of(const Finish& finish, std::string name = {});
/// A matte material that shows a texture.
MaterialPtr textured(std::shared_ptr<Texture> texture, Blend blend = Blend::kOpaque);

/// Matte, and shows on top of the surface that it lies on, however far away: lane marks, crossings, stripes.
Finish marking(Tint color, int layer = 1);

}  // namespace content
