/*
 * Offers each group of selector rows as a read-only span, along with a delay that several rows
 * share.
 */
#pragma once

#include <span>

#include "game/accessories/selector_table.h"

namespace game {

inline constexpr double kShortDelay = 0.7692308;  ///< seconds

std::span<const SelectorRow> lamp_rows();
std::span<const SelectorRow> body_rows();
std::span<const SelectorRow> equipment_rows();
std::span<const SelectorRow> trim_rows();

}  // namespace game
