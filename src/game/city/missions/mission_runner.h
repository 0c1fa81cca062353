#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/city/missions/mission_id.h"
#include "game/game.h"

namespace game {

enum class Statuse_Level_Game { None, Wind, GameOverd };

/// The part of a mission that can be lost and tried again.
struct Trial {
  int id;  ///< what a contact or a zone must report to lose it
  std::string lose_text;
  int retry_box;
  std::function<Routine()> play;  ///< one try, up to the win
  bool freezes_car = false;       ///< at the loss
};

/// Runs one numbered mission. The mission itself is a routine in stories/, made of the steps in mission_steps.h; this
/// gives it the phone, the guide and the result boxes, and judges it.
class Level_Maniger final : public Component {
 public:
  static constexpr std::string_view kWinText =
      "این مرحله رو با موفقیت تموم کردی آفرین\nحالا میتونی بری به گاراژ و مرحله بعدی رو انتخاب کنی.";

  /// What the phone types out.
  static inline std::string txt_toz_level;

  std::map<std::string, std::vector<Vec3>, std::less<>> routes;
  Ref<Object> Flash;          ///< the arrow over a vehicle that is to be boarded
  Ref<Object> detector;       ///< the arrival trigger
  Ref<Object> beacon;         ///< shows where that is
  int Curent_level_Iner = 0;  ///< the step

  static MissionId Get_Main_L();
  /// Throws if the city lacks that entry of `Level_objs`.
  static Object& level_object(int index);
  Statuse_Level_Game status() const { return _statuseLevelGame; }

  /// Opens the phone with that text; "fdfdfr" stands for the player's name.
  void tell(std::string_view text);
  /// Has the guide lead there, and ends on arrival.
  Routine guide_to(Ref<Object> target);
  static void Off_Map();
  /// Hangs the arrow that high over the target; null takes it away.
  void Set_Flash(Object* target, double height = 0);
  Object& Set_Detector_level(bool status, Vec3 pos = {}, bool Big_Size = false);
  void Play_S(double pitch);
  /// Ends when a box of that id sends that message.
  Routine message_from(std::string_view name, int id);

  /// Ends every routine of the runner, and plays the trial in their place.
  void begin_trial(Trial trial);
  /// The trial is lost when it runs out.
  void start_timer(int box, int duration);
  /// Ends when that finish is reported; before this it does not count.
  Routine finish(int id);
  void Win_Level(int Id_win);
  void Game_over_Level(int Id_Gameover);

  /// From now on the mission cannot be lost.
  void stop_judging();
  /// That too, and opens the next mission.
  void store_progress();
  /// That too, and shows the banner and then the box that leads to the garage.
  void win(std::string_view text = kWinText);
  static void show_Win_Or_Gameover(bool IsWin, bool is_delete_txt);

 private:
  void on_create() override;
  void on_destroy() override;
  void on_message(const Message& message) override;

  void try_trial();
  void stop_timer();
  Routine congratulate(std::string text);
  Routine offer_retry();

  Statuse_Level_Game _statuseLevelGame = Statuse_Level_Game::None;
  std::optional<Trial> trial_;
  std::optional<int> timer_box_, finish_;
  std::optional<std::pair<std::string_view, int>> awaited_;
  int guidings_ = 0;
  int own_behaviour_ = 0;  ///< the player's choices, which a mission may override while it runs
  bool own_sliding_throttle_ = false;
};

/// A black fade over the screen; `kind` is `kFadeIn` or `kFadeOut`. It replaces one of the same id.
void fade(int id, double duration, std::uint8_t kind);
void close_phone();

}  // namespace game
