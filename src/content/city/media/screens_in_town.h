#pragma once

#include "content/kit/model.h"

namespace content {

/// A face that shines with a picture of its own, day and night, towards −z.
Object& add_lit_face(Object& parent, std::string_view name, Vec2 size, Vec3 position, std::shared_ptr<Texture> picture);
/// Gives the object a video player and its sound, both switched off, and returns the film's texture.
std::shared_ptr<Texture> add_film_player(Object& object);

/// The cinema, the billboards, the boards with sayings and the places that make a sound.
void add_city_media();

}  // namespace content
