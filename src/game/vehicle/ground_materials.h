#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "game/game.h"

namespace game {

/// What the ground is made of: the number to give `Collider::set_surface`, or each triangle of a mesh.
enum Ground { kAsphalt, kGrass, kSand, kDirt, kSnow, kIce, kGroundCount };

/// How tyres fare on one kind of ground.
struct GroundMaterialFrictions {
  std::string groundMaterial;
  /// Factors on the tyres' grip. Every ground but the road gives them as shares of the road's, which the driving
  /// preset scales, so that it stays the looser under any preset.
  double forwardStiffness = 1, sidewaysStiffness = 1;
  double slip = 0.25;           ///< above it a tyre marks, smokes and is heard
  double damp = 1;              ///< rolling drag, N·m for each radian a second
  double volume = 1;            ///< of the skid sound, at most
  std::string groundParticles;  ///< template path
  AudioClipPtr groundSound;
  Color skidmark = kBlack;
};

/// The table of grounds that all cars share. Content fills it in once; a wheel in the air counts as on asphalt.
struct Mavik_GroundMaterials {
  std::array<GroundMaterialFrictions, kGroundCount> frictions;
};

inline Mavik_GroundMaterials& ground_materials() {
  static Mavik_GroundMaterials materials;
  return materials;
}

}  // namespace game
