#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace engine {

/// Where a system comes within each phase of the frame.
enum class SystemOrder { kNetwork, kInput, kPhysics, kAnimation, kOther, kAudio, kRender, kScreens };

/// What is about to be drawn. A frame may leave distant things to the next few frames; a picture must have them all.
enum class Drawing { kFrame, kPicture };

/// A part of the engine that takes part in every frame. It is made on first use and outlives all objects.
class System : public Tracked {
 public:
  virtual ~System() = default;
  virtual SystemOrder order() const { return SystemOrder::kOther; }

  // In the order of a frame:
  virtual void begin_frame() {}
  /// Before the components' `on_step`.
  virtual void before_step() {}
  /// After the components' `on_step`.
  virtual void step() {}
  /// After the frame's steps, also when there were none; `on_frame`, timers and routines follow.
  virtual void after_steps() {}
  /// Before the components' `after_frame`.
  virtual void animate() {}
  /// After destruction and scene loads, whether or not the frame is drawn.
  virtual void end_frame() {}
  /// Before anything is drawn, for a frame or for a picture taken between frames: makes what the cameras will show.
  virtual void before_drawing(Drawing) {}
  virtual void draw() {}

  /// Between the old scene's end and the new one's building.
  virtual void scene_cleared() {}
};

namespace detail {
void add_system(std::unique_ptr<System> system);
}

/// The one system of that class.
template <class T>
T& system() {
  static Ref<T> instance;
  if (!instance) {
    auto made = std::make_unique<T>();
    instance = *made;
    detail::add_system(std::move(made));
  }
  return *instance;
}

}  // namespace engine
