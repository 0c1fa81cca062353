#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Slider;
}

// The picture behind the car in the photo scene. The last choice is kept in a file.
namespace game {

/// Chooses the backdrop: from the gallery, after cropping, or one of the game's own.
class getchosepickAr final : public Component {
 public:
  /// The picture's offset and scale, and the sliders for them.
  enum Adjustment { Slider_Xtiling, Slider_Ytiling, Slider_XScaling, Slider_YScaling };
  static constexpr Vec2 kUsualOffset{0.405, 0.469}, kUsualScale{2.19, 4.39};

  /// The car on its way from the garage into the photo scene.
  static inline Ref<Object> player_asli;

  MaterialPtr _Material = make_material();
  bool LoadScenAr = false;  ///< a choice also takes the car into the photo scene
  std::array<Ref<ui::Slider>, 4> sliders;
  std::vector<TexturePtr> Proposal_Images;

  void PickImage();
  void SetImgProposal_Click(int index);
  void Reset_value();
  void adjust(Adjustment which, double value);
  /// Does nothing without a car, or a second time.
  void Transfromar_maincar();

 private:
  void on_enable() override { Reset_value(); }
  void Crop_Asli(Image picture);
  void Setimage(const TexturePtr& picture);

  bool leaving_ = false;
};

/// In the photo scene: shows the saved backdrop.
class SetImgAr final : public Component {
 public:
  MaterialPtr _Material;
  TexturePtr _Texture_Velmoragame;  ///< for when there is none

 private:
  void on_enable() override { start(Set()); }
  Routine Set();
};

/// The button that opens the photo scene with the last backdrop; it is there only if there is one.
class btngetlastimg final : public Component {
 public:
  static void LoadScene();

 private:
  void on_enable() override { start(check()); }
  Routine check();
};

/// Shows one of the photo scene's two panels for the backdrop at a time.
class ArUiManiger final : public Component {
 public:
  Ref<Object> PnlTransformImage, PnlSelectImage;

  void Show_PnlTransformImage_Click() { show(true, false); }
  void Show_PnlSelectImage_Click() { show(false, true); }

 private:
  void show(bool transform, bool select) {
    PnlTransformImage->set_active(transform);
    PnlSelectImage->set_active(select);
  }
};

}  // namespace game
