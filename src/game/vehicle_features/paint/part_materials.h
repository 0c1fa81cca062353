#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/color_picker.h"
#include "game/game.h"

// The looks of single parts of the car.
namespace game {

/// The places on a car that wear one material.
class MaterialSlots {
 public:
  /// Every slot at or below `root` that has that material now.
  void add(const Object& root, const MaterialPtr& material);
  void put(const MaterialPtr& material) const;

 private:
  std::vector<std::pair<Ref<MeshRenderer>, int>> slots_;
};

/// One of a list of materials, tried on by its buttons and stored by `Save`. Every car shows this device's choice.
class MaterialPicker : public Component {
 public:
  std::vector<MaterialPtr> Bady;
  MaterialSlots slots;
  const std::string_view key;

  /// From 0; a number that is not in the list changes nothing on the car.
  void pick(int number);
  int number() const { return number_; }
  void Save() const;

 protected:
  explicit MaterialPicker(std::string_view key) : key(key) {}

 private:
  void on_enable() override;

  int number_ = 0;
};

class MatH final : public MaterialPicker {
 public:
  MatH() : MaterialPicker("CSA") {}
};

class MatS final : public MaterialPicker {
 public:
  MatS() : MaterialPicker("M") {}
};

/// Puts the entry of a list that is saved under `Name_Save` on a part. Its buttons store at once.
class SavedLook : public Component {
 public:
  std::string Name_Save;
  bool Is_Synce_MultiPlayer_When_Trued_MultiPlayer_Is = true;  ///< shows the creator's choice, not this device's

  void Get_Change(int number);
  void Refresh_State();

 protected:
  /// Both in seconds.
  SavedLook(double multiplayer_delay, double lifetime) : multiplayer_delay_(multiplayer_delay), lifetime_(lifetime) {}

 private:
  virtual int count() const = 0;
  virtual void put(int number) = 0;
  void on_enable() override;
  bool shows_creators() const;

  double multiplayer_delay_, lifetime_;
};

class SG_MatrialsAtMatrial_Script_Self : public SavedLook {
 public:
  SG_MatrialsAtMatrial_Script_Self() : SavedLook(1.5, 6) {}

  std::vector<MaterialPtr> Materials;
  MaterialSlots slots;
  bool Dont_Set_Save_0 = false;  ///< choice 0 leaves the part as it is

 protected:
  using SavedLook::SavedLook;

 private:
  int count() const override { return std::ssize(Materials); }
  void put(int number) override;
};

/// The same, a little sooner.
class SG_MatrialsAtMatrial_Script_Self_skined final : public SG_MatrialsAtMatrial_Script_Self {
 public:
  SG_MatrialsAtMatrial_Script_Self_skined() : SG_MatrialsAtMatrial_Script_Self(1, 3) {}
};

/// Changes the texture of the mesh that it sits on.
class SG_TextureAtMatrial_Script_Self final : public SavedLook {
 public:
  SG_TextureAtMatrial_Script_Self() : SavedLook(1.5, 6) {}

  std::vector<std::shared_ptr<Texture>> Textures;

 private:
  int count() const override { return std::ssize(Textures); }
  void put(int number) override;
};

/// Puts one of its materials on the rim that it sits on.
class MatrealRim final : public Component {
 public:
  std::vector<MaterialPtr> Rim;
  int x = 0;

  void NextColor();
};

/// Keeps a material the colour of a picker.
class Colorsh final : public Component {
 public:
  Ref<ui::ColorPicker> colorPicker;
  MaterialPtr Car;

 private:
  void on_start() override;
};

/// Gives its mesh a finish of its own, once the paint has been applied.
class Replace__Metallic_Glossiness final : public Component {
 public:
  int Nubmer_Change_Matrial = 0;
  double Metallic = 0, Glossiness = 0;

 private:
  void on_start() override;
};

class Refresh_Matrial_Color final : public Component {
 public:
  MaterialPtr M1, M2;

  void RefreshColor_M1ToM2_Click() { M2->color = M1->color; }
};

}  // namespace game
