#pragma once

#include "content/kit/model.h"

// What a workshop is furnished with. Each stands on y = 0 with its back to the plane z = 0, and faces −z.
namespace content {

/// With a vice, and a board of tools over it.
Model workbench();
Model tool_chest(Tint color);
Model tyre_rack();
Model tyre_stack(int count);
/// Alloy wheels on a lit board.
Model rim_display();
/// Tins of paint and boxes.
Model stock_shelves(int seed);
Model oil_drum(Tint color);
Model air_compressor();
/// Two posts, with a car up on them.
Model car_lift();
/// A couch on a carpet, and a samovar on its table.
Model tea_corner();
Model potted_plant();

}  // namespace content
