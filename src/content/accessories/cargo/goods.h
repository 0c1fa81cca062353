#pragma once

#include <span>
#include <string_view>

#include "content/kit/model.h"

// Things that are carried: on the roof, on the trunk and on trailers.
namespace content {

/// One kind of thing. It stands on y = 0 with its length along z, and takes the colour if it has none of its own.
struct Good {
  std::string_view name;
  Model (*make)(Color color);
};

std::span<const Good> luggage_and_wares();
std::span<const Good> furniture_and_machines();
std::span<const Good> sports_gear_and_animals();

/// Throws if there is none of that name.
Model good(std::string_view name, Color color);

/// A load on a floor of that size, written as rows from the front: "crate*3 barrel+sack carton*2^2". "*" repeats a
/// thing across its row, "+" puts another beside it and "^" stacks it. A load that is too large is shrunk to fit.
Model packed(std::string_view rows, double width, double length, int first_color);

}  // namespace content
