#pragma once

#include <string_view>

#include "content/kit/model.h"
#include "engine/audio/audio_clip.h"

namespace content {

enum class Animal { kCow, kSheep, kDonkey, kZebra, kCamel, kGiraffe, kElephant, kLion, kChicken, kPeacock };
inline constexpr int kAnimalCount = 10;

struct AnimalFacts {
  std::string_view name;
  std::string_view title;  ///< in Persian
  Vec3 size;               ///< of a box round its body, standing on the ground
  double mass;             ///< kg
  double pace;             ///< units/s
};

const AnimalFacts& facts_of(Animal kind);

/// Stands it on `root`, facing +z, and gives that an `Animator` (see game/city/zoo/animals.h) and an `AudioSource`
/// with its call.
void add_animal(Object& root, Animal kind);

/// With children "Wing L" and "Wing R", and an animator that beats them.
void add_crow(Object& root);
/// About two units long, heading along +z.
const Model& fish_model(int kind);

}  // namespace content
