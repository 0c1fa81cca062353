#pragma once

#include "game/city/missions/level_objects.h"
#include "game/city/missions/mission_runner.h"

// The steps that missions are made of.
namespace game {

class ManagePlayercontroler;

struct Boarding {
  LevelObject vehicle = kPlayersCar;
  std::string_view text;
  std::string_view toast = "سوار ماشین خودتون بشوید.";  ///< on coming near
  double arrow = 4;                                     ///< units above the vehicle
};

/// Leads to a vehicle, and ends when the player is in it.
Routine board(Level_Maniger& run, Boarding step);
/// Ends when the player is in that vehicle, with no help in finding it.
Routine aboard(LevelObject vehicle);

struct Route {
  static constexpr int kAll = 100;

  std::string_view table;
  std::string_view text;
  std::string_view stay_in_car;  ///< if there is one, the player cannot get out, and is told this
  bool from_nearest = false;     ///< it begins at the point nearest to the camera
  bool reversed = false;
  int small_points = 1;  ///< how many of the last points must be reached closely
};

/// Leads from point to point. `passed` hears the index of each but the last.
Routine follow(Level_Maniger& run, Route route, std::function<void(int)> passed = {});
Routine go_to(Level_Maniger& run, Vec3 point, bool Big_Size);

ManagePlayercontroler& player_modes();
void free_to_leave_car();
void refuse_all_boarding();
/// Walks, or may run.
void Set_Person_Speed_PiadehRavi(bool Is_PiadehRavi);
/// Of the car that has just been boarded, once its engine runs.
void sound_siren(Level_Maniger& run);
/// Takes the controls and the camera from the player, for a cut-scene that brings its own.
void cut_away();

struct Track {
  std::string_view file;
  double volume = 0;
};

inline constexpr Track PlaySound_Online_1m30{"1m30.mp3", 0.5}, PlaySound_Online_2{"2.mp3", 0.07},
    PlaySound_Online_3m19{"3m19.mp3", 0.2}, PlaySound_Online_7{"7.mp3", 0.5},
    PlaySound_Online_9m4m12m20m24m32{"9m4m12m20m24m32.mp3", 0.2}, PlaySound_Online_13{"13.mp3", 0.5},
    PlaySound_Online_18{"18.mp3", 0.5}, PlaySound_Online_Award_1{"Award_1.mp3", 0.1};

/// Unless the player has switched the missions' music off.
void play_music(Track track);

inline constexpr std::string_view kDeliverTheCar = "باید ماشین رو ببرید به جهتی که فلش زرد رنگ نشان می دهد.";
inline constexpr std::string_view kDeliverByTheGuide = "باید ماشین رو ببرید به جهتی که مکان نما نشان می دهد.";

}  // namespace game
