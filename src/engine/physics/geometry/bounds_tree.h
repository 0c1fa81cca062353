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

  /// Files `item` under new bounds; empty ones take it out.
  void put(Leaf& leaf, T& item, const Bounds& bounds) {
    if (bounds.empty()) return remove(leaf);
    btDbvtVolume volume = btDbvtVolume::FromMM(to_bullet(bounds.min), to_bullet(bounds.max));
    layers_below_.clear();
    if (leaf) return tree_.update(leaf, volume);
    leaf = tree_.insert(volume, &item);
    ++newcomers_;
  }
  void remove(Leaf& leaf) {
    if (leaf) tree_.remove(std::exchange(leaf, nullptr)), layers_below_.clear();
  }
  static Bounds bounds_of(const btDbvtNode* node) {
    return node ? Bounds{from_bullet(node->volume.Mins()), from_bullet(node->volume.Maxs())} : Bounds{};
  }

  /// Things that arrive in rows make the tree lopsided.
  void balance() {
    if (newcomers_ < std::max(64, tree_.m_leaves / 2)) return;
    tree_.optimizeTopDown(4);
    newcomers_ = 0;
    layers_below_.clear();
  }

  /// Adds what a box may meet on its way. With `layers` (one bit for each) and `layer_of` (an item's layer), it adds
  /// only items of those layers, and passes by every branch that holds none of them.
  void collect(const Bounds& box, Vec3 motion, std::vector<T*>& found, std::uint32_t layers = ~0u,
               int (*layer_of)(const T&) = nullptr) const {
    if (!tree_.m_root || box.empty()) return;
    if (layers != ~0u && layer_of && layers_below_.empty()) note_layers(*tree_.m_root, layer_of);
    const Bounds all = swept(box, motion);
    const Vec3 start = box.center(), half = box.size() / 2;
    const bool far = dot(motion, motion) > 100;
    const bool sorted = layers != ~0u && layer_of;
    descend(*tree_.m_root, found, [&](const btDbvtNode& at, const Bounds& node) {
      if (sorted && !(layers_below_.at(&at) & layers)) return false;
      if (!overlap(node, all)) return false;
      if (!far) return true;
      const Vec3 room = (node.max - node.min) / 2 + half, way = glm::abs(motion);
      const Vec3 off = glm::abs(cross(motion, node.center() - start)) - 1e-6;
      return off.x <= room.y * way.z + room.z * way.y && off.y <= room.x * way.z + room.z * way.x &&
             off.z <= room.x * way.y + room.y * way.x;
    });
  }

 private:
  static void descend(const btDbvtNode& node, std::vector<T*>& found, const auto& meets) {
    if (!meets(node, bounds_of(&node))) return;
    if (node.isleaf()) return found.push_back(static_cast<T*>(node.data));
    for (const btDbvtNode* child : node.childs) descend(*child, found, meets);
  }

  /// Gives every node the layers of the items below it; the tree's changes forget them.
  std::uint32_t note_layers(const btDbvtNode& node, int (*layer_of)(const T&)) const {
    const std::uint32_t below = node.isleaf()
                                    ? 1u << layer_of(*static_cast<const T*>(node.data))
                                    : note_layers(*node.childs[0], layer_of) | note_layers(*node.childs[1], layer_of);
    return layers_below_[&node] = below;
  }

  btDbvt tree_;
  int newcomers_ = 0;
  mutable std::unordered_map<const btDbvtNode*, std::uint32_t> layers_below_;
};

}  // namespace engine::physics
