#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace game {

/// Keeps a camera that follows a body from showing the inside of that body or of anything solid, and keeps the body in
/// view from outside. Once a rig has placed its camera for the frame, `keep` looks along the way from the point that it
/// watches to the camera; where a solid blocks it too near, or passes so close beside it that the body would show only
/// through a sliver, the camera rises, swings round the solid, goes low under what covers the body or comes in,
/// whichever keeps it farthest out for the least turn, and eases there and back. A way that would leave the lens among
/// the body's own parts, as over a wing, is as shut as one into a wall. Only a camera that the rig puts inside the
/// body, or one with nowhere clear to go, hides the body.
class ClearView {
 public:
  /// `rig` is moved, and carries `lens` or is its object; `focus` is the point of the body that must stay in view.
  /// Other vehicles count among the `solids`. A rig that does not place its camera anew each frame may not `swing` it:
  /// that camera only comes in.
  void keep(Object& rig, const Camera& lens, const Object& body, Vec3 focus, std::uint32_t solids, bool swing = true);
  /// Shows the body again, for a rig that stops following it.
  void let_go();
  /// As `middle_of`, from the body's measure taken now and then.
  Vec3 middle(const Object& body);
  /// Fades the posts and poles of `solids` that the lens sees through, as it does those drawn as copies, and brings
  /// back those that it no longer does; each eases out and in.
  void see_past_posts(const Camera& lens, const Object& body, std::uint32_t solids);

 private:
  /// A way out from the focus, turned from the way that the rig wants: degrees round and up, or, for a `level` way,
  /// round and above the horizon.
  struct Turn {
    double round = 0, up = 0;
    bool level = false;
  };
  static const std::array<Turn, 22> kTurns;
  /// The turn from the wanted way, round and up, that reaches that way.
  static Turn from_wanted(const Turn& turn, Vec3 wanted);

  /// Takes the body's measure, unless it was taken of this body lately.
  void measure(const Object& body);
  /// The box from an eye that far out along the way to the lens's near plane, the lens turned with the way.
  Pose near_box(Vec3 focus, Vec3 way, double out) const;
  /// How far out the camera stands clear along a way from the focus, at most `reach`.
  double clear_reach(Vec3 focus, Vec3 way, double reach) const;
  /// As far out as that, or nearer where the lens would meet a solid there.
  double stepped_in(Vec3 focus, Vec3 way, double out) const;
  /// The nearest that any part of the body comes to the eye, or a figure past `enough` where it is all farther.
  double nearest_part_to(const Object& body, Vec3 eye, double enough) const;
  /// Whether the body shows from a camera that far out along a way from the focus: the lens keeps clear of its parts.
  bool shows_body(Vec3 way, double out) const;
  /// Of being that far out along a way turned so far from the wanted one: higher is better.
  double worth(Vec3 way, double clear, double reach, const Turn& turn) const;
  /// How far out the body fills no more than a comfortable share of the lens.
  double comfortable_reach(const Camera& lens) const;
  /// Finds the worth of one turn, or of every one.
  void try_turn(int turn, Vec3 focus, Vec3 wanted, double reach);
  void try_every_turn(Vec3 focus, Vec3 wanted, double reach);
  int best_turn() const;
  /// Picks the best way out, trying one more of the turns each frame, or all of them where the wanted way is blocked.
  void choose(Vec3 focus, Vec3 wanted, double reach, double wanted_clear);
  void hide_body_if_too_close(const Object& body, Vec3 eye, double room);

  Ref<const Object> body_;
  Vec3 middle_;                 ///< of the body's parts, in its own space
  double reach_ = 0;            ///< units from there to the farthest corner of a part
  double high_ = 0, wide_ = 0;  ///< units of the body's parts, up and across at the most
  int measured_ = -1;           ///< frames ago; −1 for never

  // The way out that the camera takes, what was last found of each turn, and what is being cast this frame.
  struct Cast {
    std::uint32_t solids = 0;
    Vec3 focus;
    double room = 0;  ///< units round the eye that the lens's near plane reaches
    Vec3 near_box;    ///< units across, up and ahead of the box from the eye to the lens's near plane
    Vec3 wanted;      ///< the way out from the focus that the rig wants
    Quat facing;      ///< of the lens there
    double comfortable = 0;
  };
  Cast cast_;
  std::array<double, kTurns.size()> found_{};  ///< of each turn, its worth when last tried
  int goal_ = 0, next_try_ = 1, since_search_ = 1000;
  Turn aim_;         ///< eased toward the goal's turn
  double out_ = -1;  ///< units out along the aim, eased outward; −1 before the first frame
  Vec3 last_focus_;
  std::vector<Ref<MeshRenderer>> hidden_;
  /// A post that the lens sees through, faded so far, and its own alpha to give back.
  struct FadedPost {
    Ref<MeshRenderer> part;
    double shown = 1;
    double alpha = 1;
  };
  std::vector<FadedPost> posts_;
};

/// The middle of all of a body's parts, hidden ones too: a point to watch that stays put while the body is hidden.
Vec3 middle_of(const Object& body);
/// How far from the eye a lens's near plane reaches, at its corners: a solid nearer than that is cut open.
double lens_room(const Camera& lens);

}  // namespace game
