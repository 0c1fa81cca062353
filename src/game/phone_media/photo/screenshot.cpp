/*
 * Saves pictures as PNG files in two ways: a photo button captures the frame without its controls,
 * and a hotkey renders one camera at a chosen size. Both wait on one routine that encodes and
 * writes in a background task while frames go on, and that reports through a flag in the waiting
 * routine. The button's path is kept only once the write has succeeded. A card then shows a small
 * preview, and its button leads back to the photo component, which copies that path to the
 * clipboard.
 */
#include "game/phone_media/photo/screenshot.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/desktop.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/media/encoding.h"
#include "engine/media/files.h"
#include "engine/media/task.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/texture.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "game/foundation/options/city_options.h"
#include "game/foundation/tools.h"
#include "game/phone_media/links/links.h"

namespace game {
namespace {

using Tools_projects::Show_ToastMessage;

constexpr std::string_view kCounterKey = "ScreenShotNumber";
// Indexed by `AA::SelectResolution`, so the order must match that enum. `Custom` stands last there
// and has no entry here.
constexpr glm::ivec2 kResolutions[] = {{1280, 720}, {1920, 1080}, {3840, 2160}, {7680, 4320}};
constexpr int kPreviewWidth = 480;                 // pixels
constexpr double kCardTime = 5, kSlideTime = 0.3;  // seconds

/// The controls stay active, so a held pedal stays held.
Image capture_without_controls(const Ref<Object>& brand) {
  const std::vector<ui::Canvas*> Ui_obj = find_all<ui::Canvas>();
  for (const ui::Canvas* canvas : Ui_obj) canvas->object().translate({0, 0, ui::kParkedDepth});
  set_active(brand, true);
  Image picture = capture_frame();
  set_active(brand, false);
  // Parking is undone by writing the local origin, not by taking the shift back, so a canvas is
  // expected to rest at the origin.
  for (const ui::Canvas* canvas : Ui_obj) canvas->object().set_local_position({});
  return picture;
}

/// `saved` tells how it went; a failure is shown too.
Routine save_png(Image picture, std::filesystem::path file, bool& saved) {
  // The task owns the pixels, so the caller's frame can move on; `file` is copied because the
  // messages below still need it.
  Task<bool> writing([picture = std::move(picture), file](const std::stop_token&) {
    write_media_file(file, encode_png(picture));
    return true;
  });
  co_await writing.finished();
  // `saved` refers to a variable of the caller, so a caller has to await this routine instead of
  // starting it and returning.
  saved = writing.take().has_value();
  if (saved) co_return log_info("Picture has been saved at:\n{}", file.string());
  log_warning("cannot write {}: {}", file.string(), writing.error);
  Show_ToastMessage("عکس ذخیره نشد.");
}

}  // namespace

std::filesystem::path screenshot_folder() { return profile().pictures / "Velmora"; }

void TakeScreenshot::TakeAShot() { start(CaptureIt()); }

Routine TakeScreenshot::CaptureIt() {
  co_await real_seconds(0.2);
  // Cleared first, so that sharing during the capture or after a failed write finds no path
  // instead of the previous picture's.
  path_last_screnshot.clear();
  const Image picture = capture_without_controls(Show_brand_and_icon);
  std::filesystem::path file;
  std::error_code ignored;
  // Draws again while the name is taken. If the folder cannot be examined, `exists` gives false
  // and the loop still ends; the write then reports any trouble.
  do {
    file = screenshot_folder() / fmt::format("{}.png", rng().whole(0, 99'999'999));
  } while (std::filesystem::exists(file, ignored));
  bool saved = false;
  co_await save_png(picture, file, saved);
  if (!saved) co_return;
  path_last_screnshot = file;
  if (share_canvas_) co_return;
  share_canvas_ = instantiate(share_img_to_frends::kTemplate);
  // The height keeps the picture's proportions: 1920 x 1080 gives 480 * 1080 / 1920 = 270.
  // Multiplying before dividing keeps the whole-number division from losing the ratio.
  share_canvas_->require<share_img_to_frends>()._RawImage->texture =
      make_texture(picture.resized(kPreviewWidth, kPreviewWidth * picture.height / picture.width));
}

void TakeScreenshot::Share_image_To_Frends_click() const {
  if (path_last_screnshot.empty()) return log_info("no path_last_screnshot Set.... in code TakeScreenshot ");
  const std::string link = Go::Get_txt_Share();
  desktop::set_clipboard(
      fmt::format("ارسال عکس به دوستان:\n{}{}{}", path_last_screnshot.string(), link.empty() ? "" : "\n", link));
  Show_ToastMessage("نشانی عکس کپی شد.");
}

void share_img_to_frends::Share() {
  if (!refused_in_multiplayer()) Ref(find<TakeScreenshot>())->Share_image_To_Frends_click();
}

Routine share_img_to_frends::slide_in_and_out() {
  for (double age = 0; age < kCardTime; age += real_frame_time()) {
    // The lesser of the time gone and the time left drives the scale, so one formula serves both
    // ends: half size at 0.15 s, full from 0.3 s to 4.7 s, and half again at 4.85 s.
    card->set_local_scale(smooth_step(0, kSlideTime, std::min(age, kCardTime - age)));
    co_await next_frame();
  }
  object().destroy();
}

void AA::after_frame() {
  if (input::over_boxes::key_pressed(screenshotCaptureKey)) start(TakeScreenShot());
}

/// The picture is drawn within one frame and written in the background, so the game's clock needs no stopping.
Routine AA::TakeScreenShot() {
  const Camera* camera = customCamera ? customCamera.get() : main_camera();
  // Leaves before the counter is touched, so a missing camera uses up no file number.
  if (!camera) co_return;
  const glm::ivec2 size = screenShotResolution == SelectResolution::Custom
                              ? glm::ivec2(resWidth, resHeight)
                              : kResolutions[static_cast<int>(screenShotResolution)];
  // The number is taken before the write, so a failed write leaves a gap in the numbering instead
  // of using the number twice.
  const int number = Tools_projects::adad_use(kCounterKey, true);
  bool saved = false;
  co_await save_png(capture_camera(*camera, size.x, size.y), screenshotPath / fmt::format("ScreenShot{}.png", number),
                    saved);
  if (saved) Show_ToastMessage("عکس ذخیره شد.");
}

}  // namespace game
