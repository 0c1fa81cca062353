/*
 * Finds the body that the player controls and offers its mode, place, speed and worn items as
 * script conditions. The conditions on a body go through require_body, so without one they throw
 * Failure instead of being false. "mode" needs no body.
 */
#include "playtest/conditions/body.h"

#include "engine/physics/rigidbody.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

// From metres per second to km/h: a speed of 10 becomes 36.
constexpr double kKmhPerUnitSpeed = 3.6;

const Object& require_body() {
  const Object* body = controlled_body();
  if (!body) throw Failure("the player controls no body");
  return *body;
}

// The text finds a descendant of the body, and the number picks among its children from 0; at()
// throws when there is no such child.
bool wears(Words& line) {
  const std::vector<Object*>& items = require_body().descendant(line.text()).children();
  return items.at(line.whole())->active();
}

}  // namespace

PlayerTypeSelected controlled_mode() {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  return modes ? modes->_PlayerTypeSelected : PlayerTypeSelected::none;
}

Object* controlled_body() {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  return modes ? modes->controlled_body() : nullptr;
}

// The rigidbody may sit on a parent; with none the speed is 0.
double speed_of(const Object& body) {
  const Rigidbody* mover = body.get_in_parents<Rigidbody>();
  return mover ? length(mover->velocity()) * kKmhPerUnitSpeed : 0;
}

void add_body_conditions(Vocabulary& words) {
  words.conditions.insert({
      {"mode", [](Words& line) { return static_cast<int>(controlled_mode()) == line.whole(); }},
      {"wears", wears},
      {"x", [](Words& line) { return line.compare(require_body().position().x); }},
      {"y", [](Words& line) { return line.compare(require_body().position().y); }},
      {"z", [](Words& line) { return line.compare(require_body().position().z); }},
      {"speed", [](Words& line) { return line.compare(speed_of(require_body())); }},
  });
}

}  // namespace playtest
