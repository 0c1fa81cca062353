/*
 * Lets the player browse for a file, loads pictures in the background and crops them. Each request
 * hands its result to a callback wrapped by `while_alive`, so nothing reaches an owner that has
 * gone. The browser and the crop view each end in their own `close`, whether the player chose or
 * cancelled, and an empty result stands for no choice. Requests made while a view of the same sort
 * is open return without calling the callback.
 */
#include "game/foundation/dialogs/pickers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/profile.h"
#include "engine/media/task.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestPictureFile = 64 << 20;  ///< bytes
constexpr double kSmallestCrop = 0.1;                     ///< of each side

bool is_of_kind(const fs::path& file, FileKind kind) {
  static const std::vector<std::string> pictures{".jpg", ".jpeg", ".png", ".webp", ".bmp", ".gif"};
  static const std::vector<std::string> music{".mp3", ".ogg", ".oga", ".opus", ".wav", ".flac", ".m4a", ".aac"};
  return std::ranges::count(kind == FileKind::kPicture ? pictures : music, lower_case(file.extension().string())) > 0;
}

// The `Ref` is tested when the result arrives, not when the request is made, since the owner may
// be destroyed in between.
template <class Answer>
Answer while_alive(const Component& owner, Answer answer) {
  return [alive = Ref(owner), answer = std::move(answer)](auto result) {
    if (alive) answer(std::move(result));
  };
}

/// Has an object of its own, so that the load goes on when its owner is hidden.
class PictureLoad final : public Component {
 public:
  Routine run(fs::path file, int longest_side, ImageAnswer answer) {
    // The work gets its own copies of the path and the size, so it shares no state with this
    // component while it runs.
    Task<Image> task([file, longest_side](std::stop_token) { return read_picture(file, longest_side); });
    co_await task.finished();
    std::optional<Image> image = task.take();
    // An exception from `read_picture` ends up here as an empty result with its text in `error`;
    // the caller is still answered, with nothing.
    if (!image) log_warning("{}", task.error);
    object().destroy();
    answer(std::move(image));
  }
};

}  // namespace

bool is_picker_busy() { return find<FileBrowser>() != nullptr; }

void pick_file(const Component& owner, FileKind kind, FileAnswer answer) {
  if (is_picker_busy()) return;
  // Both fields are filled in by the set-up callback because `on_create` lists the folder by
  // `kind`.
  instantiate(FileBrowser::kTemplate, {}, [&](Object& root) {
    root.require<FileBrowser>().kind = kind;
    root.require<FileBrowser>().answer = while_alive(owner, std::move(answer));
  });
}

Image read_picture(const fs::path& file, int longest_side) {
  // The size is checked before loading, so a file over the limit is never decoded. `file_size`
  // itself throws if the file is missing.
  std::optional<Image> image = fs::file_size(file) > kLargestPictureFile ? std::nullopt : Image::load(file);
  if (!image) throw MediaError(file.string() + " is no picture that can be read");
  // A 4000 by 3000 picture with a limit of 1000 gets a scale of 0.25 and becomes 1000 by 750. One
  // that already fits is returned unchanged, never enlarged. The lower bound of 1 keeps a very
  // thin picture from rounding to a side of zero.
  const double scale = static_cast<double>(longest_side) / std::max(image->width, image->height);
  if (scale >= 1) return std::move(*image);
  return image->resized(std::max(round_to_int(image->width * scale), 1),
                        std::max(round_to_int(image->height * scale), 1));
}

void load_picture(const Component& owner, const fs::path& file, int longest_side, ImageAnswer answer) {
  auto& load = create_object("Picture load").add<PictureLoad>();
  load.start(load.run(file, longest_side, while_alive(owner, std::move(answer))));
}

void crop_image(const Component& owner, Image image, ImageAnswer answer) {
  if (find<CropView>()) return;
  instantiate(CropView::kTemplate, {}, [&](Object& root) {
    root.require<CropView>().image = std::move(image);
    root.require<CropView>().answer = while_alive(owner, std::move(answer));
  });
}

void FileBrowser::on_create() { list(kind == FileKind::kPicture ? profile().pictures : profile().music); }

void FileBrowser::list(fs::path folder) {
  folder_ = std::move(folder);
  entries_.clear();
  // A folder that is missing or closed to us is simply empty.
  std::error_code stopped, ignored;
  // The error codes keep the walk from throwing: a failure ends the loop with what was found so
  // far, and an entry whose type cannot be read is left out.
  for (fs::directory_iterator each(folder_, stopped), end; !stopped && each != end; each.increment(stopped)) {
    if (each->path().filename().string().starts_with('.')) continue;
    const bool is_file = each->is_regular_file(ignored);
    if (is_file ? is_of_kind(each->path(), kind) : each->is_directory(ignored))
      entries_.push_back({is_file, each->path()});
  }
  // `Entry` compares `is_file` first, and false sorts before true, which puts the folders on top.
  std::ranges::sort(entries_);
  listed();
}

void FileBrowser::choose(int index) {
  const Entry entry = entries_.at(index);
  if (entry.is_file) return close(entry.path);
  // Counts the levels below the starting folder, so that `go_up` can stop there.
  ++depth_;
  list(entry.path);
}

void FileBrowser::go_up() {
  if (!can_go_up()) return;
  --depth_;
  list(folder_.parent_path());
}

void FileBrowser::close(std::optional<fs::path> file) {
  if (object().being_destroyed()) return;
  object().destroy();
  answer(std::move(file));
}

void CropView::move_by(Vec2 shift) {
  // Limiting the shift, not the edges, keeps the size of the selection. With edges at 0.2 and 0.7,
  // a shift of 0.5 is cut to 0.3 and gives 0.5 and 1.
  shift = glm::clamp(shift, -from, 1.0 - to);
  from += shift;
  to += shift;
}

void CropView::move_corner(Vec2 corner, Vec2 shift) {
  for (const int axis : {0, 1}) {
    // Each axis moves just the edge that the corner lies on, and that edge stops short of the
    // opposite one by the smallest crop. With `to` at 0.7, `from` can go no further than 0.6.
    if (corner[axis] == 0) from[axis] = clamp(from[axis] + shift[axis], 0, to[axis] - kSmallestCrop);
    if (corner[axis] == 1) to[axis] = clamp(to[axis] + shift[axis], from[axis] + kSmallestCrop, 1);
  }
}

void CropView::turn() {
  Image turned(image.height, image.width);
  for (int y = 0; y < image.height; ++y) {
    // The old top left pixel lands at the top right, and each old row becomes a column.
    for (int x = 0; x < image.width; ++x) turned.at(image.height - 1 - y, x) = image.at(x, y);
  }
  image = std::move(turned);
  // The pair is built in full before the assignment, so the old edges are still intact when read.
  // A selection from (0.1, 0.2) to (0.5, 0.6) becomes (0.4, 0.1) to (0.8, 0.5).
  std::tie(from, to) = std::pair(Vec2{1 - to.y, from.x}, Vec2{1 - from.y, to.x});
  image_changed();
}

void CropView::accept() {
  const Vec2 pixels{image.width, image.height};
  // The corner is cut down to whole pixels and the size is rounded, to at least 1. On a width of
  // 1001, shares 0.25 to 1 give column 250 and 751 columns, which ends exactly at the edge.
  const glm::ivec2 corner = from * pixels, size = glm::max(glm::round((to - from) * pixels), 1.0);
  close(image.cropped(corner.x, corner.y, size.x, size.y));
}

void CropView::close(std::optional<Image> cropped) {
  if (object().being_destroyed()) return;
  object().destroy();
  answer(std::move(cropped));
}

}  // namespace game
