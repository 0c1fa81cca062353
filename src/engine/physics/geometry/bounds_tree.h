#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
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
  /// An item's bits, such as one for its layer.
  using KindsOf = std::uint64_t (*)(const T&);

  BoundsTree() = default;
  /// Each branch then knows the kinds below it, so that a search for some kinds passes by the branches that hold none.
  explicit BoundsTree(KindsOf kinds_of) : kinds_of_(kinds_of) {}

  /// Files `item` under new bounds; empty ones take it out.
  void put(Leaf& leaf, T& item, const Bounds& bounds) {
    if (bounds.empty()) return remove(leaf);
    btDbvtVolume volume = btDbvtVolume::FromMM(to_bullet(bounds.min), to_bullet(bounds.max));
    if (!leaf) {
      leaf = tree_.insert(volume, &item);
      ++newcomers_;
      return note_from(leaf->parent);
    }
    // The tree takes the leaf out and sets it in again: the branches above where it was and where it goes change.
    btDbvtNode* const above = leave(*leaf);
    tree_.update(leaf, volume);
    note_from(leaf->parent);
    note_from(above);
  }
  void remove(Leaf& leaf) {
    if (!leaf) return;
    btDbvtNode* const above = leave(*leaf);
    tree_.remove(std::exchange(leaf, nullptr));
    note_from(above);
  }
  static Bounds bounds_of(const btDbvtNode* node) {
    return node ? Bounds{from_bullet(node->volume.Mins()), from_bullet(node->volume.Maxs())} : Bounds{};
  }

  /// Things that arrive in rows make the tree lopsided.
  void balance() {
    if (newcomers_ < std::max(64, tree_.m_leaves / 2)) return;
    tree_.optimizeTopDown(4);
    newcomers_ = 0;
    if (!kinds_of_) return;
    kinds_.clear();
    if (tree_.m_root) note_all(*tree_.m_root);
  }

  /// Adds what a box may meet on its way; with `kinds`, only the items that have one of its bits.
  void collect(const Bounds& box, Vec3 motion, std::vector<T*>& found, std::uint64_t kinds = ~0ull) const {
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
    if (kinds == ~0ull || !kinds_of_) return descend(*tree_.m_root, found, meets);
    descend(*tree_.m_root, kinds, found, meets);
  }

 private:
  static void descend(const btDbvtNode& node, std::vector<T*>& found, const auto& meets) {
    if (!meets(node)) return;
    if (node.isleaf()) return found.push_back(static_cast<T*>(node.data));
    for (const btDbvtNode* child : node.childs) descend(*child, found, meets);
  }
  /// The same, passing by the branches that hold none of `kinds`.
  void descend(const btDbvtNode& node, std::uint64_t kinds, std::vector<T*>& found, const auto& meets) const {
    if (!meets(node) || !(kinds_of(node) & kinds)) return;
    if (node.isleaf()) return found.push_back(static_cast<T*>(node.data));
    for (const btDbvtNode* child : node.childs) descend(*child, kinds, found, meets);
  }

  std::uint64_t kinds_of(const btDbvtNode& node) const {
    return node.isleaf() ? kinds_of_(*static_cast<const T*>(node.data)) : kinds_.find(&node)->second;
  }
  /// Before a leaf is taken out: its branch goes with it, and the one above is where the tree changes.
  btDbvtNode* leave(const btDbvtNode& leaf) {
    if (!kinds_of_ || !leaf.parent) return nullptr;
    kinds_.erase(leaf.parent);
    return leaf.parent->parent;
  }
  /// Notes again the kinds of a branch and of every branch above it.
  void note_from(btDbvtNode* node) {
    if (!kinds_of_) return;
    for (; node; node = node->parent) kinds_[node] = kinds_of(*node->childs[0]) | kinds_of(*node->childs[1]);
  }
  std::uint64_t note_all(const btDbvtNode& node) {
    if (node.isleaf()) return kinds_of(node);
    return kinds_[&node] = note_all(*node.childs[0]) | note_all(*node.childs[1]);
  }

  btDbvt tree_;
  int newcomers_ = 0;
  KindsOf kinds_of_ = nullptr;
  /// Of each branch that is not a leaf.
  std::unordered_map<const btDbvtNode*, std::uint64_t> kinds_;
};

}  // namespace engine::physics
