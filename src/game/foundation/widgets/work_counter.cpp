#include "game/foundation/widgets/work_counter.h"

#include "engine/device/preferences.h"
#include "engine/ui/graphics.h"

namespace game {
namespace {

constexpr std::string_view kWorkKey = "work_amount";
constexpr int kShift = 45;  // seconds

}  // namespace

void work_script::Incrase() {
  if (sh_work++ == kShift) {
    sh_work = 0;
    prefs::set_int(kWorkKey, prefs::get_int(kWorkKey) + 1);
  }
  show();
}

void work_script::show() {
  object().require<ui::Text>().text = std::to_string(prefs::get_int(kWorkKey));
  progress->fill_amount = static_cast<double>(sh_work) / kShift;
}

}  // namespace game
