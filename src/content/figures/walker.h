#pragma once

namespace content {

/// The walker's template, its costume and the veil of its salute.
void register_walker();

}  // namespace content
