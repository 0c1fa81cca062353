#include "content/accessories/families/families.h"

namespace content {

void register_families() { register_body_forms(); }

}  // namespace content
