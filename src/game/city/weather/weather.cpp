#include "game/city/weather/weather.h"

#include "engine/core/log.h"

namespace game {
namespace {

/// Of `Environment::night`: enough for street lamps and windows to show under any sky.
constexpr double kLampsLit = 0.7;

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
  haze_ = look.fog;
  StatsObjWhather(_TypeWhaTher);
  switch_all(LightNight, IsOnLightNight);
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
