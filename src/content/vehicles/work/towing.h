/*
 * Declares the trailer steps that work.cpp runs while registering and placing equipment.
 */
#pragma once

#include "content/content.h"

namespace content {

void register_trailer_bodies();
void add_city_trailers();

}  // namespace content
