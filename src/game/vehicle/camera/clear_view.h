#pragma once

#include <cstdint>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace game {

/// Keeps a camera that follows a body from showing the inside of that body or of anything solid. Once a rig has placed
/// its camera for the frame, `keep` draws the camera in front of whatever solid stands between it and the point that
/// it watches, and out of any that it touches, with room for the lens; and hides the body while the camera is too close
/// to show it from outside.
class ClearView {
 public:
  /// `rig` is moved, and carries `lens` or is its object; `focus` is the point of the body that must stay in view.
  void keep(Object& rig, const Camera& lens, const Object& body, Vec3 focus, std::uint32_t solids);
  /// Shows the body again, for a rig that stops following it.
  void let_go();
  /// As `middle_of`, from the body's measure taken now and then.
  Vec3 middle(const Object& body);
  /// Hides the posts and poles of `solids` that the lens sees through, as it does those drawn as copies, and shows
  /// again those that it no longer does.
  void see_past_posts(const Camera& lens, const Object& body, std::uint32_t solids);

 private:
  /// Takes the body's measure, unless it was taken of this body lately.
  void measure(const Object& body);

  Ref<const Object> body_;
  Vec3 middle_;        ///< of the body's parts, in its own space
  double reach_ = 0;   ///< units from there to the farthest corner of a part
  int measured_ = -1;  ///< frames ago; −1 for never
  std::vector<Ref<MeshRenderer>> hidden_;
  std::vector<Ref<MeshRenderer>> posts_;  ///< hidden as seen through
};

/// The middle of all of a body's parts, hidden ones too: a point to watch that stays put while the body is hidden.
Vec3 middle_of(const Object& body);
/// How far from the eye a lens's near plane reaches, at its corners: a solid nearer than that is cut open.
double lens_room(const Camera& lens);

}  // namespace game
