#include "content/catalogue.h"

namespace content {

void register_content() {}

}  // namespace content
