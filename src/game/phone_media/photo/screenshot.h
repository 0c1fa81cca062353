#pragma once

#include <filesystem>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Image;
}

namespace game {

/// The game's own folder among the user's pictures.
std::filesystem::path screenshot_folder();

/// The photo button: saves the view, without the controls and with the game's brand, among the user's pictures.
class TakeScreenshot final : public Component {
 public:
  Ref<Object> Show_brand_and_icon;
  std::filesystem::path path_last_screnshot;  ///< empty while there is none

  void TakeAShot();
  /// Puts the picture's place on the clipboard.
  void Share_image_To_Frends_click() const;

 private:
  Routine CaptureIt();

  Ref<Object> share_canvas_;
};

/// The card that shows a fresh picture for a few seconds, with a button to share it.
class share_img_to_frends final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Canvas_SharePicture";

  Ref<ui::Image> _RawImage;
  Ref<Object> card;

  static void Share();

 private:
  void on_start() override { start(slide_in_and_out()); }
  Routine slide_in_and_out();
};

/// Writes what a camera sees to a numbered file, at a size of its own, when a key is pressed.
class AA final : public Component {
 public:
  enum class SelectResolution { _720P, _1080P, _4K, _8K, Custom };

  std::filesystem::path screenshotPath = screenshot_folder();
  std::string screenshotCaptureKey = "F2";
  SelectResolution screenShotResolution = SelectResolution::_720P;
  int resWidth = 1920, resHeight = 1080;  ///< pixels, for `Custom`
  Ref<Camera> customCamera;               ///< otherwise the main camera

 private:
  void after_frame() override;
  int order() const override { return 2000; }
  Routine TakeScreenShot();
};

}  // namespace game
