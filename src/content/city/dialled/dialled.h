#pragma once

#include "content/content.h"
#include "engine/scene/templates.h"

// What the dialer's codes create.
namespace content {

void register_dialled_things();

/// The builders of each file. `name` is the one in the dialer's table.
void register_dialled(std::string_view name, Builder builder);
void register_dialled_vehicles();
void build_balloon(Object& root);
void build_dinosaur(Object& root);

}  // namespace content
