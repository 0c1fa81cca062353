#pragma once

#include "content/content.h"
#include "content/kit/model.h"
#include "engine/scene/templates.h"

// What the dialer's codes create.
namespace content {

void register_dialled_things();

/// The builders of each file. `name` is the one in the dialer's table.
void register_dialled(std::string_view name, Builder builder);
void register_dialled_vehicles();
void build_balloon(Object& root);
void build_dinosaur(Object& root);
/// Long grass in flower, which bends as anything goes through it.
const Model& grass_patch();

}  // namespace content
