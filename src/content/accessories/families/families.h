#pragma once

namespace content {

/// Gives every selector its builder of models.
void register_families();

// Each file of models does so for its own.
void register_body_forms();

}  // namespace content
