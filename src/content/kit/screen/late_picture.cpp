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

  void ask(std::string name, PictureMaker make) {
    name_ = std::move(name);
    make_ = std::move(make);
    show_if_made();
  }

 private:
  static inline std::uint64_t busy_frame_ = 0;

  void on_frame() override {
    if (!make_) return;
    if (!made_.contains(name_) && std::exchange(busy_frame_, game_clock.frame) != game_clock.frame)
      made_[name_] = make_();
    show_if_made();
  }

  void show_if_made() {
    const auto found = made_.find(name_);
    const bool ready = found != made_.end();
    image->texture = ready ? found->second : nullptr;
    image->set_enabled(image->texture != nullptr);
    fallback->set_active(ready && !image->texture);
    if (ready) make_ = {};
  }

  std::map<std::string, TexturePtr>& made_ = system<MadePictures>().by_name;
  std::string name_;
  PictureMaker make_;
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
  holder.get<LatePicture>().ask(std::move(name), std::move(make));
  return holder;
}

}  // namespace content::screen
