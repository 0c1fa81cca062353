#pragma once

namespace content {

/// A house near the start whose gate, front door and awnings open to the phone's codes, which stand on its wall.
void add_gated_villa();

}  // namespace content
