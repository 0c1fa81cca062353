/*
 * Lets the player choose a backdrop, stores it as a file and takes the car to the photo scene. A
 * picture from the gallery passes through picking, loading and cropping, each step starting the
 * next from its callback, while one of the game's own goes straight to Setimage. That file is the
 * link between the scenes: SetImgAr loads it to show the backdrop, and btngetlastimg to decide
 * whether its button stays. The car itself travels in the static player_asli.
 */
#include "game/phone_media/photo/backdrop.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/media/task.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/slider.h"
#include "game/foundation/dialogs/pickers.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

using Tools_projects::Show_ToastMessage;

constexpr std::string_view FileName_Save = "photo_backdrop";
constexpr std::string_view kSliderNames[] = {"Slider_Xtiling", "Slider_Ytiling", "Slider_XScaling", "Slider_YScaling"};
constexpr int kLargestSide = 1024;  // pixels
constexpr int kQuality = 90;

std::filesystem::path backdrop_file() { return profile().data / fmt::format("{}.png", FileName_Save); }

/// The file holds JPEG data, whatever its name says.
void SaveTextureToFile(const Image& picture) {
  // The picture is written under another name and renamed over the old one after a successful
  // save, so a failed save leaves the last backdrop as it was.
  const std::filesystem::path fresh = backdrop_file().replace_extension("jpg");
  // It starts as an error so that a failed save, which skips the rename, is reported; a successful
  // rename clears it.
  std::error_code failure = std::make_error_code(std::errc::io_error);
  if (picture.save(fresh, kQuality)) std::filesystem::rename(fresh, backdrop_file(), failure);
  Show_ToastMessage(failure ? "Error: در مرحله سیو" + failure.message() : "انجام شد.");
}

Routine LoadTextureToFile(std::optional<Image>& picture) {
  Task<std::optional<Image>> loading([file = backdrop_file()](const std::stop_token&) { return Image::load(file); });
  co_await loading.finished();
  // Two kinds of failure become one here: a task without a result and a file that gave no image
  // both leave `picture` empty.
  picture = loading.take().value_or(std::nullopt);
}

/// It is held still first, because nothing carries it without its wheels.
void StatuseallWheelColliders_off(Car& car) {
  car.rigid->set_kinematic(true).set_gravity(false).set_interpolated(false);
  for (const Ref<Mavik_WheelCollider>& wheel : car.allWheelColliders) {
    wheel->wheelCollider->set_enabled(false);
    wheel->set_enabled(false);
  }
}

}  // namespace

void getchosepickAr::PickImage() {
  if (is_picker_busy()) return;
  Show_ToastMessage("عکس را انتخاب کنید...", kLongToast);
  pick_file(*this, FileKind::kPicture, [this](const std::optional<std::filesystem::path>& file) {
    log_info("Image path 1: {}", file.value_or("").string());
    if (!file) return Show_ToastMessage("هیچ عکسی انتخاب نشد لطفا یکبار دیگر انتخاب کنید.", kLongToast);
    load_picture(*this, *file, kLargestSide, [this](std::optional<Image> picture) {
      picture ? Crop_Asli(std::move(*picture))
              : Show_ToastMessage("مقدار برگشتی خالی است یکبار دیگر تلاش کنید.", kLongToast);
    });
  });
}

void getchosepickAr::Crop_Asli(Image picture) {
  crop_image(*this, std::move(picture), [this](std::optional<Image> cropped) {
    // Giving up the crop keeps the current backdrop and its file.
    if (!cropped) return;
    log_info("Image size: {}, {}", cropped->width, cropped->height);
    Setimage(make_texture(std::move(*cropped)));
  });
}

void getchosepickAr::SetImgProposal_Click(int index) {
  Setimage(Proposal_Images.at(index));
  // Just the game's own pictures bring back the usual offset and scale; a cropped one keeps the
  // sliders as they stand.
  Reset_value();
}

void getchosepickAr::Setimage(const TexturePtr& picture) {
  _Material->texture = picture;
  // The file is written before the car leaves, because the photo scene reads its backdrop from
  // there.
  SaveTextureToFile(picture->image());
  if (LoadScenAr) Transfromar_maincar();
}

void getchosepickAr::Reset_value() {
  for (const auto& [which, value] : {std::pair{Slider_Xtiling, kUsualOffset.x},
                                     {Slider_Ytiling, kUsualOffset.y},
                                     {Slider_XScaling, kUsualScale.x},
                                     {Slider_YScaling, kUsualScale.y}}) {
    if (!sliders[which]) continue;
    // The slider is set silently and adjust is called directly, so the material and the preference
    // follow without relying on the slider's own event.
    sliders[which]->set_value_silently(value);
    adjust(which, value);
  }
}

// The order of the enum does the work: 0 and 1 are offsets, 2 and 3 scales, and the remainder
// picks the axis. Slider_YScaling is 3, so it sets texture_scale[1].
void getchosepickAr::adjust(Adjustment which, double value) {
  (which < Slider_XScaling ? _Material->texture_offset : _Material->texture_scale)[which % 2] = value;
  prefs::set_float(fmt::format("{}{}", FileName_Save, kSliderNames[which]), value);
}

void getchosepickAr::Transfromar_maincar() {
  Car* car = find<Car>();
  // The car is tested first, so a call without one leaves `leaving_` false and a later call can
  // still succeed.
  if (!car || std::exchange(leaving_, true)) return;
  // The car is marked only now, so that it does not follow a player who has left for another scene meanwhile.
  call_after("timerloadscenear", 0.5, [car = Ref(car)] {
    if (find<PNLCHANGESCENE>()) return;
    StatuseallWheelColliders_off(*car);
    // This has to be set before the scene loads, because SetCarPos::on_start takes the car from
    // it.
    player_asli = car->object();
    player_asli->set_parent(nullptr);
    player_asli->keep_across_scenes();
    Ref(find<scenemanigerbest>())->LoadSceneWithNumber(kPhotoScene);
  });
}

Routine SetImgAr::Set() {
  std::optional<Image> saved;
  co_await LoadTextureToFile(saved);
  _Material->texture = saved ? make_texture(std::move(*saved)) : _Texture_Velmoragame;
}

void btngetlastimg::LoadScene() { Ref(find<getchosepickAr>(Inactive::kInclude))->Transfromar_maincar(); }

Routine btngetlastimg::check() {
  std::optional<Image> saved;
  co_await LoadTextureToFile(saved);
  // A file that cannot be read as an image removes the button just as a missing one does.
  if (!saved) object().destroy();
}

}  // namespace game
