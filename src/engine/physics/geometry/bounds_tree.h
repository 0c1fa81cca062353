#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/geometry/placing.h"

namespace engine::physics {

/// Finds things by their bounds. What stands still in it costs nothing.
template <class T>
class BoundsTree {
 public:
  using Leaf = btDbvtNode*;

  /// Files `item` under new bounds; empty ones take it out.
  void put(Leaf& leaf, T& item, const Bounds& bounds) {
    if (bounds.empty()) return remove(leaf);
    btDbvtVolume volume = btDbvtVolume::FromMM(to_bullet(bounds.min), to_bullet(bounds.max));
    branches_.clear();
    if (leaf) return tree_.update(leaf, volume);
    leaf = tree_.insert(volume, &item);
    ++newcomers_;
  }
  void remove(Leaf& leaf) {
    if (leaf) tree_.remove(std::exchange(leaf, nullptr)), branches_.clear();
  }
  static Bounds bounds_of(const btDbvtNode* node) {
    return node ? Bounds{from_bullet(node->volume.Mins()), from_bullet(node->volume.Maxs())} : Bounds{};
  }

  /// Things that arrive in rows make the tree lopsided.
  void balance() {
    if (newcomers_ < std::max(64, tree_.m_leaves / 2)) return;
    tree_.optimizeTopDown(4);
    newcomers_ = 0;
    branches_.clear();
  }

  /// Adds what a box may meet on its way. With `kinds` and `kinds_of` (an item's bits, such as one for its layer), it
  /// adds only items that have one of the bits of `kinds`, and passes by every branch that holds none of them.
  void collect(const Bounds& box, Vec3 motion, std::vector<T*>& found, std::uint64_t kinds = ~0ull,
               std::uint64_t (*kinds_of)(const T&) = nullptr) const {
    if (!tree_.m_root || box.empty()) return;
    const Bounds all = swept(box, motion);
    const Vec3 start = box.center(), half = box.size() / 2;
    const bool far = dot(motion, motion) > 100;
    const auto meets = [&](const btDbvtNode& at) {
      const Bounds node = bounds_of(&at);
      if (!overlap(node, all)) return false;
      if (!far) return true;
      const Vec3 room = (node.max - node.min) / 2 + half, way = glm::abs(motion);
      const Vec3 off = glm::abs(cross(motion, node.center() - start)) - 1e-6;
      return off.x <= room.y * way.z + room.z * way.y && off.y <= room.x * way.z + room.z * way.x &&
             off.z <= room.x * way.y + room.y * way.x;
    };
    if (kinds == ~0ull || !kinds_of) return descend(*tree_.m_root, found, meets);
    if (branches_.empty()) note_kinds(*tree_.m_root, kinds_of);
    descend(*tree_.m_root, 0, kinds, found, meets);
  }

 private:
  /// Of a node, in the order in which a search visits them: the kinds of the items below it, and how many nodes its
  /// subtree holds, itself included.
  struct Branch {
    std::uint64_t kinds = 0;
    std::uint32_t nodes = 0;
  };

  static void descend(const btDbvtNode& node, std::vector<T*>& found, const auto& meets) {
    if (!meets(node)) return;
    if (node.isleaf()) return found.push_back(static_cast<T*>(node.data));
    for (const btDbvtNode* child : node.childs) descend(*child, found, meets);
  }
  /// The same, passing by the branches that hold none of `kinds`; `at` is the node's place among the branches.
  void descend(const btDbvtNode& node, std::size_t at, std::uint64_t kinds, std::vector<T*>& found,
               const auto& meets) const {
    if (!(branches_[at].kinds & kinds) || !meets(node)) return;
    if (node.isleaf()) return found.push_back(static_cast<T*>(node.data));
    descend(*node.childs[0], at + 1, kinds, found, meets);
    descend(*node.childs[1], at + 1 + branches_[at + 1].nodes, kinds, found, meets);
  }

  /// Notes the branches of a node's subtree; the tree's changes forget them.
  std::uint64_t note_kinds(const btDbvtNode& node, std::uint64_t (*kinds_of)(const T&)) const {
    const std::size_t at = branches_.size();
    branches_.emplace_back();
    const std::uint64_t below = node.isleaf()
                                    ? kinds_of(*static_cast<const T*>(node.data))
                                    : note_kinds(*node.childs[0], kinds_of) | note_kinds(*node.childs[1], kinds_of);
    branches_[at] = {.kinds = below, .nodes = static_cast<std::uint32_t>(branches_.size() - at)};
    return below;
  }

  btDbvt tree_;
  int newcomers_ = 0;
  mutable std::vector<Branch> branches_;
};

}  // namespace engine::physics
