#include "game/city/weather/weather.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace game {
namespace {

/// Of `Environment::night`: enough for street lamps and windows to show under any sky.
constexpr double kLampsLit = 0.7;
/// Between these two heights the view opens by that much, or a pilot would see no land.
constexpr double kHazeTop = 160, kClearAir = 1000, kMostClearing = 2200;

}  // namespace

void WhatherManiger::on_start() {
  SetSetting();
  if (DestroyThisScripts) object().destroy();
}

void WhatherManiger::SetSetting() {
  using namespace SaveRuntTime;
  if (Adadskybox_RunTime < 0 || Adadskybox_RunTime >= std::ssize(_TypeSkyboxes)) return;
  const bool overcast = IsChangeMatrialandColorInRainandSnow && _TypeWhaTher != TypeWhaTher::Solar;
  Environment& look = environment();
  look = !overcast ? _TypeSkyboxes[Adadskybox_RunTime] : IsNight ? NightRS : DayRS;
  look.reflection = IsChangeReflictionToNight ? Refliction_Night : Refliction_Day;
  look.night = IsOnLightNight ? std::max(look.night, kLampsLit) : 0;
  // The ground is wet or white at every hour, not only under the overcast looks.
  look.wetness = _TypeWhaTher == TypeWhaTher::Rain ? 1 : 0;
  look.snow = _TypeWhaTher == TypeWhaTher::Snow ? 1 : 0;
  haze_ = look.fog;
  look.fog = haze();
  StatsObjWhather(_TypeWhaTher);
  switch_all(LightNight, IsOnLightNight);
}

Fog WhatherManiger::haze() const {
  Fog limited = haze_;
  limited.start += clearing_ * 0.6;
  limited.end = std::min(limited.end, sight_) + clearing_;
  return limited;
}

void WhatherManiger::limit_sight(double sight) { change_haze(sight, clearing_); }

void WhatherManiger::after_frame() {
  const Camera* camera = main_camera();
  if (!camera) return;
  const double clearing = kMostClearing * inverse_lerp(kHazeTop, kClearAir, camera->object().position().y);
  if (clearing != clearing_) change_haze(sight_, clearing);
}

void WhatherManiger::change_haze(double sight, double clearing) {
  // The fog of a preset or a zone stays as it is.
  Fog& fog = environment().fog;
  const bool hazy = fog.start == haze().start && fog.color == haze_.color;
  sight_ = sight;
  clearing_ = clearing;
  if (hazy) fog = haze();
}

void WhatherManiger::StatsObjWhather(TypeWhaTher weather) {
  switch_all(GameObjects_Solar, weather == TypeWhaTher::Solar);
  switch_all(GameObjects_Snow, weather == TypeWhaTher::Snow);
  switch_all(GameObjects_Rain, weather == TypeWhaTher::Rain);
}

void WhatherManiger::switch_all(const std::vector<Ref<Object>>& objects, bool on) const {
  for (const Ref<Object>& entry : objects) {
    if (!entry) log_error("Erorr script {0} :{0}", object().name());
    set_active(entry, on);
  }
}

void Skybox_Wind_Rotate::timer_chek() {
  turning_ = environment().sky == mat;
  if (!turning_) object().destroy();
}

void Skybox_Wind_Rotate::on_frame() {
  if (!turning_) return;
  double& rotation = environment().sky.rotation;
  rotation += rotationSpeed * frame_time();
  if (rotation >= 360) rotation = 0;
}

}  // namespace game
