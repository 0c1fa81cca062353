#pragma once

#include "content/accessories/accessory_list.h"
#include "content/kit/model.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace content {

/// Gives the selectors their models, and shares their keys with other players.
void register_accessories();

/// Puts every selector on a saloon that `add_car_model` has built under `car`, each at its stock item.
void add_accessories(Object& car);

/// The sound that some item buttons play; for the garage.
void add_fitting_sound();

/// What an item's button shows. It is empty for an item that adds nothing to the car.
Model item_model(std::string_view selector, int item);
/// That model from its best side, on a clear background. Takes a few milliseconds.
Image item_picture(std::string_view selector, int item, int width, int height);
/// The same, drawn by the GPU when it is first shown: for the garage's tiles. Null for an item that adds nothing.
TexturePtr item_picture_texture(std::string_view selector, int item, int width, int height);

}  // namespace content
