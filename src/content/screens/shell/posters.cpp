#include "content/screens/shell/posters.h"

namespace content {

TexturePtr poster(int index) { return make_texture(Image(16, 9, hsv(0.55 + 0.05 * index, 0.6, 0.4))); }

}  // namespace content
