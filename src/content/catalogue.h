#pragma once

namespace content {

/// Makes every template and scene known to the engine. Builds nothing yet.
void register_content();

}  // namespace content
