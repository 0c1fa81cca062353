#pragma once

#include <array>
#include <filesystem>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/slider.h"
#include "game/game.h"

// The player's own pictures on the hood, the roof and the back glass. They never leave this device.
namespace game {

/// A part of the car that can carry one, and the selector whose item shows it.
struct PicturePlace {
  std::string_view FileName_Save;  ///< also begins the keys of its sliders
  std::string_view selector;
  int item, plain_item;

  std::filesystem::path file() const;
};

inline constexpr PicturePlace kHoodPicture{"hoodsetcar", "Caposd", 3, 1},
    kRoofPicture{"Image Roof khodat", "Barefu", 3, 1}, kBackGlassPicture{"backglassimg", "Religious", 23, 22};

/// Puts the stored picture on a material.
class SetImgHood final : public Component {
 public:
  SetImgHood(const PicturePlace& place, MaterialPtr material) : material(std::move(material)), place_(place) {}

  const MaterialPtr material;
  TexturePtr _Texture_Velmoragame;  ///< shown while there is no file

 private:
  void on_start() override;
  void Set();

  const PicturePlace& place_;
};

/// The garage's way to choose, crop and store a picture, and to move it about on its part.
class GetChosePic final : public Component {
 public:
  GetChosePic(const PicturePlace& place, Object& car) : place_(place), car_(car) {}

  MaterialPtr _Material;
  /// The offset in x and y, then the scale in x and y.
  std::array<Ref<ui::Slider>, 4> sliders;

  void PickImage();
  void Reset_value();

 private:
  void on_create() override;
  void on_enable() override;
  void take(const std::optional<std::filesystem::path>& file);
  void Setimage(const Image& cropped);
  void fit(int item) const;

  const PicturePlace& place_;
  Ref<Object> car_;
};

}  // namespace game
