#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/ui/graphics.h"
#include "game/group_games/rounds/round.h"

namespace game {

/// An obstacle ("tir") of the two-cars game, which comes down its lane while it is active.
class Tir_Move_race2car final : public Component {
 public:
  double Speed = 0;  ///< units/s

 private:
  void on_enable() override;
};

/// The two-cars game: each car has two lanes of the road's four, and the first obstacle to touch either ends it. In the
/// road's own space the cars stand at z = 0 and the obstacles come from +z.
class Tir_Maniger_Race2car final : public Round {
 public:
  static constexpr std::string_view kRecordKey = "Top_own_Recored_race2car";
  static constexpr std::array<double, 4> kLanes{-9, -3, 3, 9};  ///< x
  static constexpr double kFarEnd = 125, kNearEnd = -25;        ///< z
  static constexpr Vec2 kTouching{3.4, 5.6};    ///< the distance across and along within which the two touch
  static constexpr double kMarkingLength = 16;  ///< units of road to one repeat of its markings

  bool alone = false;
  Ref<Object> Space_temp_game;  ///< the road with its camera, a root of its own
  std::array<Ref<Object>, 2> cars;
  std::vector<Ref<Tir_Move_race2car>> Pool_Tirs;
  MaterialPtr Material_Rndcolor_Land, Light_12;  ///< the ground, and the road's markings
  Ref<ui::Text> Text_Shomareshgar_race2car;
  std::vector<AudioClipPtr> _audioClip_Move_Car;
  AudioClipPtr crash_sound;

  void Move_Cars_UiClick(bool Is_Move_Car1);
  /// The x that a car stands on, or is on its way to.
  double lane_of(int car) const { return kLanes[2 * car + on_right_[car]]; }

  std::string remark(bool won) const override;

 private:
  void on_frame() override;
  void on_destroy() override;
  void on_prepare() override;
  void on_begin() override { Reset_game(); }
  void on_end() override;

  void Reset_game();
  void Stop_Game();
  void Computing_Recored();
  void Timer_Refresh_Ui_Timer();
  void Timer_Start_Tir();
  void Start_Rnd_Color();
  void advance(Tir_Move_race2car& obstacle);
  Routine Move_Lerp_To_Target_Car(int car);
  Routine crash(Ref<Object> obstacle);

  std::array<bool, 2> on_right_{};
  std::array<RoutineId, 2> moves_{};
  bool Is_Stop_game = true;
  std::optional<double> Time_Spawn;  ///< seconds between two obstacles; nothing in a breather
  double Speed_Move_Tir = 0;         ///< units/s
  double timer = 0;                  ///< seconds since the last obstacle
  double Main_Timer_Show_Ui = 0;     ///< seconds of play
  int RunTime_Recored = 0, Top_Recored = 0;
};

}  // namespace game
