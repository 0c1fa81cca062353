/*
 * Reads a choice such as "2=-1", checks it against the materials and every wheel, and only then
 * changes anything, so a bad choice can't leave the wheels half changed. The delayed load after
 * the start and a direct request both go through Replace_Rim_Main.
 */
#include "game/vehicle_features/rims/own_rims.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/owner_choices.h"

namespace game {

std::optional<RimChoice> RimChoice::parse(std::string_view text) {
  const std::vector<std::string> pieces = split(text, "=");
  // Pieces after the second are ignored, and fewer than two make no choice.
  if (pieces.size() < 2) return {};
  const std::optional<int> rim = parse_int(pieces[0]), material = parse_int(pieces[1]);
  return rim && material ? std::optional(RimChoice{*rim, *material}) : std::nullopt;
}

std::string RimChoice::text() const { return fmt::format("{}={}", rim, material); }

void Car_rim_replacement::on_start() {
  call_after("Load_Save_Last", SaveRuntTime::MultiPlayer_Is ? 0.7692308 : 0.1, &Car_rim_replacement::Load_Save_Last);
}

void Car_rim_replacement::Load_Save_Last() { Replace_Rim_Main(OwnerChoices(*this).text(Save_Name, Defult_Save)); }

void Car_rim_replacement::Replace_Rim_Main(std::string_view data) {
  const std::optional<RimChoice> choice = RimChoice::parse(data);
  // With three materials in Bady, -1 to 2 are valid, where -1 stands for own_material.
  if (!choice || choice->rim < 0 || choice->material < RimChoice::kOwnMaterial || choice->material >= std::ssize(Bady))
    return;
  // Rim 2 needs a wheel with at least three children.
  const auto lacks_it = [&](const Ref<Object>& wheel) { return choice->rim >= std::ssize(wheel->children()); };
  if (std::ranges::any_of(wheels, lacks_it)) return;

  for (const Ref<Object>& wheel : wheels) {
    Object& rim = *wheel->children()[choice->rim];
    for (Object* each : wheel->children()) each->set_active(each == &rim);
    rim.get_in_children<MeshRenderer>()->set_material(choice->material < 0 ? own_material : Bady[choice->material]);
  }
  shown_ = *choice;
  // Loading in the garage passes here as well, so a default that was never saved gets stored.
  if (Tools_projects::IS_MENU_SCENE()) prefs::set_string(Save_Name, data);
}

}  // namespace game
