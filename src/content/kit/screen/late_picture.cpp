#include "content/kit/screen/late_picture.h"

#include <map>

#include "engine/scene/system.h"

namespace content::screen {
namespace {

/// Thousands may be made in the garage, so they do not outlast their scene.
struct MadePictures final : System {
  void scene_cleared() override { by_name.clear(); }

  std::map<std::string, TexturePtr> by_name;
};

class LatePicture final : public Component {
 public:
  Ref<ui::Image> image;
  Ref<Object> fallback;

  /// A tile in view is never blank: its picture is made at once, and painted when it is first drawn.
  void ask(const std::string& name, const PictureMaker& make) {
    auto found = made_.find(name);
    if (found == made_.end()) found = made_.emplace(name, make()).first;
    image->texture = found->second;
    image->set_enabled(image->texture != nullptr);
    fallback->set_active(!image->texture);
  }

 private:
  std::map<std::string, TexturePtr>& made_ = system<MadePictures>().by_name;
};

}  // namespace

Node late_picture(double width, double height, std::string_view fallback_icon) {
  const Node sign =
      icon(fallback_icon, height == kFill ? 48 : std::min(height * 0.6, 48.0)).color(theme::kMutedText).hidden();
  return picture(nullptr, width, height).radius(0).add({sign}).with<LatePicture>([&](LatePicture& made) {
    made.image = made.object().get<ui::Image>();
    made.image->set_enabled(false);
    made.fallback = sign.object();
  });
}

Node show_late_picture(Node holder, std::string name, PictureMaker make) {
  holder.get<LatePicture>().ask(name, make);
  return holder;
}

}  // namespace content::screen
