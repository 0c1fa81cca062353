#pragma once

#include "engine/audio/audio_clip.h"
#include "game/vehicle_features/openings/opening.h"

namespace engine {
class AudioSource;
}

namespace game {

class Engine_Main_Maniger;

/// How the doors move: "" as usual, or another of the types that they were built with.
inline constexpr std::string_view kDoorTypeKey = "typemovedoors_dzfs4r";
inline constexpr std::string_view kDoorless = "DL";

enum DoorPlace { kFrontRight, kFrontLeft, kBackLeft, kBackRight, kDoorCount };

/// Works the main car's doors, windows, hood and trunk (`sandoq`), and plays their sounds from the source beside it.
class OpenCloseThingsCar_Maniger final : public Component {
 public:
  struct Door {
    Ref<Opening> panel, glass;
    std::map<std::string, Swing, std::less<>> swings;  ///< by door type
    /// What the last press asked for. A press flips it even where the door cannot move, so that after a doorless
    /// spell the next press asks for the other way.
    bool opened_by_press = false;
  };

  std::array<Door, kDoorCount> doors;
  Ref<Opening> Hood, Sandoq;
  Ref<Engine_Main_Maniger> _engineMainManiger;
  AudioClipPtr Clip_Close_Door, Clip_Open_Door, Clip_Glass_sound;

  void toggle_door(DoorPlace place);
  void OpenOrClose_Hood_Click();
  void OpenOrClose_Sandoq_Click();

  /// The window moves until `Up_Click_Glass`, or to its end.
  void move_window(DoorPlace place, bool down);
  void Up_Click_Glass();

  /// The owner's.
  std::string Get_TypeMoveDoors() const;
  /// Saves the type, and shows it off on the front right door.
  void Set_TypeMoveDoors(std::string_view type);
  /// Back to the usual doors.
  void Reset_Removeallcustomize();

  /// The motor of the mirrors and other turning parts.
  void StartSound_Mirror() { PlayAudio(Clip_Glass_sound, 0.1, true); }
  void StopSound_Mirror();

 private:
  void on_create() override;
  void on_start() override;
  /// The engine is seen only once the hood has been opened.
  void on_enable() override;
  void on_disable() override { cancel_calls(); }
  void on_message(const Message& message) override;

  const std::string& creator() const;
  bool Is_Pickup() const;
  /// A doorless car has none, and a pickup none at the back.
  bool has_door(DoorPlace place) const;
  void move_door(DoorPlace place, bool open);
  void hood_shut();
  void Refresh_Statuse_Doors();
  void PlayAudio(const AudioClipPtr& clip, double pitch, bool loop = false);

  Ref<AudioSource> sound_;
};

}  // namespace game
