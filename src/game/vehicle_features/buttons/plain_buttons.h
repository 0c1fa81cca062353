#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "engine/ui/pointer.h"
#include "game/vehicle_features/openings/opening.h"
#include "game/vehicle_features/openings/wipers.h"

// Controls that work a part directly and on this screen alone, for a car on a stand.
namespace game {

/// Steps the scene's first wipers.
class BtnWipre final : public Component {
 public:
  static void ChangeStateWiper_Click() {
    if (WiperCar* wipers = find<WiperCar>()) wipers->ChangeStateWiper();
  }
};

/// Opens or shuts the door of that name below its object, with no sound and whatever the door type.
class test final : public Component {
 public:
  void playAni(std::string_view NameClip, bool ISReversr) {
    object().descendant(NameClip).require<Opening>().move(!ISReversr);
  }
};

/// A horn (`boq`) button: sounds the source beside it while it is held.
class Click_boq final : public ui::PointerHandler {
  void on_pointer_down(const ui::Pointer&) override { object().require<AudioSource>().play(); }
  void on_pointer_up(const ui::Pointer&) override { object().require<AudioSource>().stop(); }
};

}  // namespace game
