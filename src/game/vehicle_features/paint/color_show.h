#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/game.h"

namespace game {

inline constexpr std::string_view TYPE_DANCECOLOR_OFF = "OFF", TYPE_DANCECOLOR_RANDOM_COLOR = "dr",
                                  TYPE_DANCECOLOR_AZCOLORTOCOLOR = "dat";

/// The keys of one colour show, which only this device reads.
struct ShowSettings {
  std::string_view state, speed, soft, first, second;

  std::string Get_Statuse_DanceColor() const;
  void Save_Statuse_DanceColor(std::string_view s) const;
  /// Seconds for each step.
  double Get_Speed_dancecolor() const;
  bool Get_softchange_dancecolor() const;
  Color Get_Az_Color() const;
  Color Get_To_Color() const;
  /// Stores the two colours, and the state that goes back and forth between them.
  void choose_pair(Color az, Color to) const;
};

inline constexpr ShowSettings kBodyShow{"statuse_dancecolore", "_Slider_Speed_Change_DanceColor_dfff",
                                        "_ChekBox_soft_change_dancecolor_dddds", "Az_DanceColor_dfsg",
                                        "To_DanceColor_sfgsg"};
inline constexpr ShowSettings kLampShow{"statuse_Light_dancecolore", "_Slider_LightsDanceColor_SpeedChange_fgsdg",
                                        "_ChekBox_LightsDanceColor_softchange_5tyr", "Az_DanceColor_Lights_efse4",
                                        "To_DanceColor_Lights_efse4"};

/// Changes a colour at a steady pace, in fades or jumps: at random, or back and forth between two.
class ColorShow : public Component {
 protected:
  explicit ColorShow(const ShowSettings& settings) : settings(settings) {}

  /// Starts the stored kind of show anew, if any, after `delay` seconds.
  void restart_steps(double delay);
  void stop_steps() { cancel_call(kStepCall); }
  void stop_fade() { stop(fade_); }
  static Color random_color();

  const ShowSettings& settings;
  bool changedcolorazto = false;  ///< the next step goes from the first colour to the second

 private:
  static constexpr std::string_view kStepCall = "show step";

  virtual void put(Color color) = 0;
  /// What a random step fades from.
  virtual Color random_start() = 0;
  /// False ends the show until it is restarted.
  virtual bool can_be_seen() const { return true; }

  void Start_AzColor_ToColor();
  void Change_Color(Color AZ, Color To);
  Routine lerpColor(Color azcolor, Color toColor, double duration);

  RoutineId fade_{};
};

/// The body's colour show on one material alone. It runs in a shared game too, with this device's settings.
class Light_DanceColor : public ColorShow {
 public:
  Light_DanceColor() : ColorShow(kBodyShow) {}

  MaterialPtr Material_Asli_Car;

  void Refresh_Statuse();
  void Active_Dance_color_rnd_Click();
  void OFF_DanceColor_Click();

 protected:
  void put(Color color) override { Material_Asli_Car->color = color; }

  double first_step_delay = 0;  ///< seconds

 private:
  void on_enable() override { Refresh_Statuse(); }
  Color random_start() override { return Material_Asli_Car->color; }
};

/// The body's colour show, which never runs in a shared game.
class DanceColor final : public Light_DanceColor {
 public:
  DanceColor() { first_step_delay = 0.1; }

  /// Trim and lamps whose first material follows the body.
  std::vector<Ref<MeshRenderer>> followers;

 private:
  void on_enable() override;
  void on_disable() override { cancel_calls(); }
  void put(Color color) override;
};

}  // namespace game
