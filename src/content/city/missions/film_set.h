#pragma once

#include "content/kit/model.h"
#include "game/city/missions/cut_scene.h"

// What the cut-scenes share.
namespace content {

struct FilmTarget {
  Ref<Object> object;
  std::string_view icon, label;
};

/// Gives `scene` a camera that stands at `position` and follows the first target, with black bars and a caption over
/// its picture. If there are several targets, each has a button.
Follow_Camera_Rotation_With_Array& add_film_camera(Object& scene, Vec3 position, std::string_view caption,
                                                   const std::vector<FilmTarget>& targets);

/// A row of people who face +z of that pose, and clap or wave.
void add_onlookers(Object& parent, const Pose& pose, int count);

}  // namespace content
