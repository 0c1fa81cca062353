/*
 * Lets the player put a picture of their own on a part of the car and move and scale it there.
 * PickImage leads through take, loading and cropping to Setimage, which shows the picture, picks
 * its item and writes the file that SetImgHood::Set loads later. Slider values are stored apart
 * from the picture, under keys made from FileName_Save, and both classes apply them through
 * LoadSave.
 */
#include "game/vehicle_features/pictures/own_picture.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "game/accessories/selector.h"
#include "game/foundation/dialogs/pickers.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

using Tools_projects::Show_ToastMessage;

constexpr int kLongestSide = 1024;  ///< pixels
constexpr int kJpegQuality = 60;

struct SliderSetting {
  const char* suffix;
  double usual;
};

// The order is fixed: LoadSave takes 0 and 1 as the offset and 2 and 3 as the scale, and
// GetChosePic matches its sliders by the same index.
constexpr SliderSetting kSliders[] = {
    {"Slider_Xtiling", 0}, {"Slider_Ytiling", 0}, {"Slider_XScaling", 1}, {"Slider_YScaling", 1}};

std::string slider_key(const PicturePlace& place, int slider) {
  return fmt::format("{}{}", place.FileName_Save, kSliders[slider].suffix);
}

double slider_value(const PicturePlace& place, int slider) {
  return prefs::get_float(slider_key(place, slider), kSliders[slider].usual);
}

void LoadSave(const PicturePlace& place, Material& material) {
  material.texture_offset = {slider_value(place, 0), slider_value(place, 1)};
  material.texture_scale = {slider_value(place, 2), slider_value(place, 3)};
}

TexturePtr texture_of(Image picture) { return make_texture(std::move(picture), {.repeat = true}); }

/// A failure leaves the older file as it was. Gives the reason, or nothing.
std::optional<std::string> SaveTextureToFile(const Image& picture, const std::filesystem::path& file) {
  // For hood.jpg the draft is hood.new.jpg in the same folder, so the rename replaces the old
  // picture only after the save has succeeded.
  const std::filesystem::path draft = std::filesystem::path(file).replace_extension("new.jpg");
  // Starts as a failure, so that a save that returns false still gives a reason; a rename that
  // works clears it.
  std::error_code error = std::make_error_code(std::errc::io_error), ignored;
  if (picture.save(draft, kJpegQuality)) std::filesystem::rename(draft, file, error);
  if (!error) return {};
  std::filesystem::remove(draft, ignored);
  return error.message();
}

}  // namespace

std::filesystem::path PicturePlace::file() const { return profile().data / fmt::format("{}.jpg", FileName_Save); }

void SetImgHood::on_start() { call_after("Set", 0.2, &SetImgHood::Set); }

void SetImgHood::Set() {
  std::optional<Image> picture = Image::load(place_.file());
  // A picture that cannot be loaded falls back to _Texture_Velmoragame; the offset and scale are
  // applied either way.
  material->texture = picture ? texture_of(std::move(*picture)) : _Texture_Velmoragame;
  LoadSave(place_, *material);
}

void GetChosePic::on_create() {
  for (int slider = 0; slider < std::ssize(sliders); ++slider) {
    sliders[slider]->changed.connect(*this, [this, slider](double value) {
      prefs::set_float(slider_key(place_, slider), value);
      LoadSave(place_, *_Material);
    });
  }
}

void GetChosePic::on_enable() {
  for (int slider = 0; slider < std::ssize(sliders); ++slider)
    sliders[slider]->set_value_silently(slider_value(place_, slider));
  LoadSave(place_, *_Material);
}

void GetChosePic::Reset_value() {
  // Not silent, so that the handlers from on_create store and apply the usual values.
  for (int slider = 0; slider < std::ssize(sliders); ++slider) sliders[slider]->set_value(kSliders[slider].usual);
}

void GetChosePic::PickImage() {
  if (is_picker_busy()) return;
  Show_ToastMessage("عکس را انتخاب کنید...", kLongToast);
  pick_file(*this, FileKind::kPicture, [this](const auto& file) { take(file); });
}

void GetChosePic::take(const std::optional<std::filesystem::path>& file) {
  log_info("Image path 1: {}", file.value_or("").string());
  if (!file) {
    Show_ToastMessage("هیچ عکسی انتخاب نشد لطفا یکبار دیگر انتخاب کنید.", kLongToast);
    // Picking nothing goes back to the plain item, while a failed load or an empty crop leaves the
    // part as it was.
    return fit(place_.plain_item);
  }
  load_picture(*this, *file, kLongestSide, [this](std::optional<Image> picture) {
    if (!picture) return Show_ToastMessage("مقدار برگشتی خالی است یکبار دیگر تلاش کنید.", kLongToast);
    crop_image(*this, std::move(*picture), [this](const std::optional<Image>& cropped) {
      if (cropped) Setimage(*cropped);
    });
  });
}

void GetChosePic::Setimage(const Image& cropped) {
  log_info("Image size: {}, {}", cropped.width, cropped.height);
  // Shown before it is saved: if the write fails, the new picture is still on the material, but
  // the file keeps the older one.
  _Material->texture = texture_of(cropped);
  fit(place_.item);
  const std::optional<std::string> failure = SaveTextureToFile(cropped, place_.file());
  Show_ToastMessage(failure ? "Error: در مرحله سیو " + *failure : "انجام شد.");
}

void GetChosePic::fit(int item) const {
  Selector& selector = *Ref(selector_on(*car_, place_.selector));
  selector.pick(item);
  selector.Save();
}

}  // namespace game
