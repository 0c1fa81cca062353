#include "content/kit/screen/late_picture.h"

#include <algorithm>
#include <map>

#include "engine/render/capture.h"
#include "engine/scene/system.h"

namespace content::screen {
namespace {

/// Thousands may be made in the garage: they do not outlast their scene, and beyond those that tiles hold only the
/// latest few screens of them are kept, enough to scroll back without drawing them again.
class MadePictures final : public System {
 public:
  static constexpr std::size_t kKeptUnheld = 48;

  bool has(const std::string& name) const { return by_name_.contains(name); }

  TexturePtr find_or_make(const std::string& name, const PictureMaker& make) {
    auto found = by_name_.find(name);
    if (found != by_name_.end()) {
      found->second.asked = ++asks_;
      return found->second.picture;
    }
    TexturePtr made = make();
    by_name_.emplace(name, Made{made, ++asks_});
    if (by_name_.size() > 2 * kKeptUnheld) forget_the_oldest();
    return made;
  }

 private:
  struct Made {
    TexturePtr picture;
    std::uint64_t asked = 0;
  };

  void scene_cleared() override { by_name_.clear(); }

  /// Of the pictures that no tile holds, under one name or two; a thing without one costs nothing to remember.
  void forget_the_oldest() {
    std::map<const Texture*, long> names;
    for (const auto& [name, made] : by_name_) ++names[made.picture.get()];
    std::vector<std::map<std::string, Made>::iterator> unheld;
    for (auto made = by_name_.begin(); made != by_name_.end(); ++made) {
      const TexturePtr& picture = made->second.picture;
      if (picture && picture.use_count() == names[picture.get()]) unheld.push_back(made);
    }
    if (unheld.size() <= kKeptUnheld) return;
    const auto oldest_end = unheld.end() - kKeptUnheld;
    std::ranges::nth_element(unheld, oldest_end, {}, [](auto made) { return made->second.asked; });
    for (auto made = unheld.begin(); made != oldest_end; ++made) by_name_.erase(*made);
  }

  std::map<std::string, Made> by_name_;
  std::uint64_t asks_ = 0;
};

class LatePicture final : public Component {
 public:
  Ref<ui::Image> image;
  Ref<Object> fallback;

  /// A tile in view is never blank: its picture is made at once, and painted when it is first drawn.
  void ask(const std::string& name, const PictureMaker& make) {
    image->texture = late_picture_named(name, make);
    image->set_enabled(image->texture != nullptr);
    fallback->set_active(!image->texture);
  }
};

/// Makes pictures ahead of being asked for, one in each frame that draws none of its own: what a picture costs lies
/// mostly in drawing it, and a sign's lettering alone can take longer than the rest of the frame.
class PicturesAhead final : public Component {
 public:
  std::function<std::vector<PictureOrder>()> list;

 private:
  void on_enable() override { listed_ = false; }

  void after_frame() override {
    // The holder is laid out only after its first frame, which draws pictures of its own.
    if (pictures_wait()) return;
    if (!std::exchange(listed_, true)) {
      orders_ = list();
      if (orders_.size() > MadePictures::kKeptUnheld) orders_.resize(MadePictures::kKeptUnheld);
      std::ranges::reverse(orders_);
    }
    MadePictures& made = system<MadePictures>();
    while (!orders_.empty()) {
      const PictureOrder order = std::move(orders_.back());
      orders_.pop_back();
      if (made.has(order.name)) continue;
      made.find_or_make(order.name, order.make);
      return;
    }
  }

  bool listed_ = false;
  std::vector<PictureOrder> orders_;  ///< the next last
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

TexturePtr late_picture_named(const std::string& name, const PictureMaker& make) {
  return system<MadePictures>().find_or_make(name, make);
}

Node make_ahead(Node holder, std::function<std::vector<PictureOrder>()> orders) {
  holder.object().add<PicturesAhead>().list = std::move(orders);
  return holder;
}

Node show_late_picture(Node holder, std::string name, PictureMaker make) {
  holder.get<LatePicture>().ask(name, make);
  return holder;
}

}  // namespace content::screen
