#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/boarding/boarding_trigger.h"

namespace game {

/// On the driving camera, beside its audio source: the sounds of an engine starting.
class NumberAudioClip_StartCar final : public Component {
 public:
  std::vector<AudioClipPtr> NumberAudioClip_StarSound;
};

/// Boards a car and starts its engine: the controller is switched on once the start sound has ended.
class GettingonCars final : public BoardingTrigger {
 public:
  bool Is_Starting = false;

  PlayerTypeSelected mode() const override;
  Component& controller() const override;
  void GettingCar_Click();
  void take_controls() override;
  /// The driver has left: the empty car stays off.
  void cancel_start();

 private:
  void on_disable() override { cancel_start(); }
  void offer() override;
  const Component* on_offer() const override;

  void setpropertiscar() const;
  Routine TimerStart();
};

/// A driver gets in and out in a view from outside.
void leave_first_person_view();

}  // namespace game
