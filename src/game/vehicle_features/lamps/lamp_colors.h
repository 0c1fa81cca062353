#pragma once

#include "engine/render/light.h"
#include "game/vehicle/parts/lamp.h"
#include "game/vehicle_features/paint/color_show.h"

namespace game {

/// The colours of the glare in the garage and the photo scene.
inline constexpr std::string_view kMainFlareKey = "change_aslicolor_lights", kFogFlareKey = "change_mehshekan_color";
/// What the keys of the lamps' looks in the city begin with.
inline constexpr std::string_view kMainLookPrefix = "MainLayout_Lights", kFogLookPrefix = "Antifoq_Light";

/// A look of the lamps in the city. Its button only stores it.
struct btn_save_light_colorui {
  std::string_view Name_Save;
  Color _SpecColor = kWhite, _EmissionColor = kWhite;
  double Smothnees = 0;

  void press() const;
  /// What the creator of that component's car has saved in place of this one.
  btn_save_light_colorui saved_for(const Component& on_car) const;
  void share_keys() const;
};

/// Colours a car's main and fog lamps, and runs their two shows: of colours, and of switching on and off. The second is
/// the `Animation` on its object.
class Set_AsliLightChangeColore final : public ColorShow {
 public:
  static constexpr std::string_view kFogInShowKey = "Chagefog_dancecolorlight_dddds";
  static constexpr std::string_view kBlinkKey = "danceofforon_dfsgt45e", kBlinkSpeedKey = "Speed_danceofforon_hdgddrds";
  static constexpr std::string_view kNoBlinking = "off";
  static constexpr double kUsualBlinkSpeed = 1.5;

  Set_AsliLightChangeColore() : ColorShow(kLampShow) {}

  /// The low beams, the high beams and the fog lamps. The children of each are its lamps, with their flares.
  Ref<Object> P1, B1, M1;
  MaterialPtr _MainLayout, AntiFog;  ///< this car's own
  Ref<Light> Spot_Light_main;
  std::vector<Ref<Mavik_Light>> headlights;  ///< those of the dashboard's switch, which take the same colour
  std::vector<Ref<Object>> LightNight;       ///< on in a ride with night lights

  /// Applies the stored colours.
  void Refresh();
  void Turnon_LIghts();
  bool IS_AllLIghtOFF() const;
  void ChengeAll(Color _color, bool ForceChangeColorAntifog);
  void Set_DefultColor_Light() { ChengeAll(kWhite, true); }

  static bool IS_ChangeFog();
  void Refresh_Statuse_DanceLightsColor();
  void Active_Dance_color_rnd_Click();
  void OFF_DanceColor_Click();

  /// Plays the animation of that name; any other name ends it.
  void TurnOn_Danceoffon_Click(std::string_view a);
  void Test_Enable_DanceOffOrOn();

 private:
  void on_enable() override;
  void on_start() override;
  void on_disable() override;
  void put(Color color) override { ChengeAll(color, false); }
  Color random_start() override { return random_color(); }
  bool can_be_seen() const override { return !IS_AllLIghtOFF(); }

  void color_main_lamps(Color color);
  void color_fog_lamps(Color color);
};

}  // namespace game
