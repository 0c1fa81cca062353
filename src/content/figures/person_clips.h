#pragma once

#include <span>

#include "content/figures/stance.h"

// What a figure can do. Gaits carry their owner along by root motion.
namespace content {

AnimationClip idle_clip();
AnimationClip walk_clip();
AnimationClip run_clip();
AnimationClip crouch_clip();
AnimationClip sneak_clip();
AnimationClip rise_clip();
AnimationClip fall_clip();
/// Stands to attention, salutes for a while and stands at ease.
AnimationClip salute_clip(std::string_view name);

/// A named animation and its button. One that loops goes on until it is ended.
struct Trick {
  std::string_view name, icon, label;
  AnimationClip (*clip)(std::string_view name);
};

std::span<const Trick> tricks();

}  // namespace content
