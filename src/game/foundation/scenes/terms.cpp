/*
 * Decides at the start whether the terms must be shown, and loads the garage once they are
 * accepted or need no answer. Both the counter and the acceptance live in the preference store, so
 * they outlast the run.
 */
#include "game/foundation/scenes/terms.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/helpers.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr std::string_view kAcceptedKey = "accept_roles";
constexpr int kStartsWithTerms = 3;

}  // namespace

void Loading_scene::on_start() {
  // The counter includes this start: 1, 2 and 3 can show the terms, 4 goes past them. It stands
  // first in the condition, so accepted starts are counted too.
  if (Tools_class::adad_use("accept_as", true) > kStartsWithTerms || prefs::get_int(kAcceptedKey) != 0) {
    return call_after("st", 0.2, &Loading_scene::st);
  }
  for (const Ref<Object>& part : Roles) part->set_active(true);
}

void Loading_scene::Btn_accpt() {
  for (const Ref<Object>& part : Roles) part->set_active(false);
  log_info("Accept");
  prefs::set_int(kAcceptedKey, 1);
  st();
}

void Loading_scene::Btn_Exit() {
  log_info("Exit");
  request_quit();
}

void Loading_scene::st() { load_scene_in_background(kGarageScene); }

}  // namespace game
