/*
 * Counts calls while a button is held and turns them into saved units.
 */
#include "game/foundation/widgets/work_counter.h"

#include "engine/device/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr std::string_view kWorkKey = "work_amount";
constexpr int kShift = 45;  // seconds

}  // namespace

void work_script::Incrase() {
  // The old value is compared, so the call that reaches 45 shows a full bar and the next one earns
  // the unit and empties it.
  if (sh_work++ == kShift) {
    sh_work = 0;
    Tools_projects::adad_use(kWorkKey, true);
  }
  show();
}

void work_script::show() {
  object().require<ui::Text>().text = persian_digits(prefs::get_int(kWorkKey));
  progress->fill_amount = static_cast<double>(sh_work) / kShift;
}

}  // namespace game
