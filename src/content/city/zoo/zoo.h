#pragma once

#include <string>

#include "content/figures/animals/animals.h"

namespace content {

/// A free animal, whose origin is at its feet: it falls, strolls and is protected. Its call is its audio source.
std::string animal_template(Animal kind);

void register_animals();
/// The zoo's animals, those on the meadow beside it, and the crows over the town.
void add_wildlife();

}  // namespace content
