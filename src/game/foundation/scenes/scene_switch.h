#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// For `LoadSceneWithNumber`: cover the screen while the network changes the scene.
inline constexpr int kOnlyShowLoading = -2;

/// Switches scenes behind the loading screen. Every scene that can switch has one; find it by type.
class scenemanigerbest final : public Component {
 public:
  std::string PNLCHANGESCENE_Canovas = "Canvas_Loading";  ///< a template
  std::vector<Ref<Object>> OffObj;                        ///< hidden first

  void LoadSceneWithNumber(int index);
  void offallobj();
};

/// The loading screen: loads the stored target and shows the progress.
class PNLCHANGESCENE final : public Component {
 public:
  Ref<Object> pnlallimg;  ///< one hidden child for each picture
  Ref<ui::Image> progressBar;
  Ref<ui::Text> TextLoading;

 private:
  void on_enable() override;
  void on_frame() override;
  void StartAniTextLoading();
  void DalyStart();

  int dots_ = 0;
  bool loading_ = false;
};

/// A waiting panel with a spinner. It gives up and hides itself when its ring is full.
class LoadingUi final : public Component {
 public:
  Ref<Object> Image_Loading;
  Ref<ui::Text> Text_Loading;
  Ref<ui::Image> Spiner_Loading;

  void Disable() { object().set_active(false); }

 private:
  void on_enable() override;
  void on_frame() override;
  void on_disable() override;
  void startanitext();
  void Spinerloading();

  int dot_step_ = 0;
  int seconds_waited_ = 0;
};

}  // namespace game
