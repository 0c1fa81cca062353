#pragma once

#include <optional>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/game.h"

namespace game {

/// A rim and its material, which are stored as "2=-1".
struct RimChoice {
  static constexpr int kOwnMaterial = -1;

  int rim = 0;
  int material = kOwnMaterial;

  static std::optional<RimChoice> parse(std::string_view text);
  std::string text() const;
};

/// Shows one of the rims that each of a car's wheels carries.
class Car_rim_replacement final : public Component {
 public:
  std::string Save_Name;
  std::string Defult_Save = "0=-1";
  std::vector<MaterialPtr> Bady;
  MaterialPtr own_material;  ///< what the rims are made with
  /// Each has the rims as its children, and each rim's first mesh takes the material.
  std::vector<Ref<Object>> wheels;

  /// Stores it too, in the garage. A choice that is not there changes nothing.
  void Replace_Rim_Main(std::string_view data);
  void Load_Save_Last();
  RimChoice shown() const { return shown_; }

 private:
  void on_start() override;

  RimChoice shown_;
};

}  // namespace game
