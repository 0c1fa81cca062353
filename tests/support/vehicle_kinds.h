#pragma once

#include <functional>
#include <ranges>

#include "engine/scene/templates.h"
#include "game/phone_media/dialer/dialer.h"
#include "game/player/boarding/boarding_trigger.h"
#include "playtest/driver.h"

/// Whether a template's path is among the vehicles': those that players board, and those dialled up.
inline bool is_vehicle_template(std::string_view path) {
  using game::PlayerTypeSelected;
  if (path.starts_with(game::kDialledFolder)) return true;
  return std::ranges::any_of(
      std::views::iota(0, static_cast<int>(last_value(PlayerTypeSelected{})) + 1),
      [&](int mode) { return path.starts_with(game::vehicle_folder(static_cast<PlayerTypeSelected>(mode))); });
}

/// Every kind of vehicle that the game lets a player drive or ride on the ground, taken from its own templates: made
/// at `at` one after another, each handed to `visit` with its template's path and destroyed after.
inline void for_each_ground_kind(
    playtest::Driver& player, engine::Vec3 at,
    const std::function<void(engine::Object&, game::BoardingTrigger&, const std::string&)>& visit) {
  using game::PlayerTypeSelected;
  for (const std::string& path : engine::template_paths() | std::views::filter(is_vehicle_template)) {
    engine::Object& vehicle = engine::instantiate(path, {at});
    auto* offer = vehicle.get_in_children<game::BoardingTrigger>();
    if (offer && std::ranges::count(std::array{PlayerTypeSelected::carasli, PlayerTypeSelected::cartrafic,
                                               PlayerTypeSelected::motorcycle},
                                    offer->mode())) {
      visit(vehicle, *offer, path);
    }
    vehicle.destroy();
    player.frame();
  }
}
