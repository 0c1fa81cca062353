#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/signal.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "game/game.h"

// What stands in for a phone's gallery, cropper and music picker. An answer is dropped once its `owner` is destroyed.
namespace game {

enum class FileKind { kPicture, kMusic };

/// Nothing means that the player cancelled, or that the file is no picture.
using FileAnswer = std::function<void(std::optional<std::filesystem::path>)>;
using ImageAnswer = std::function<void(std::optional<Image>)>;

/// Browses the user's pictures or music. Does nothing while another browser is open.
void pick_file(const Component& owner, FileKind kind, FileAnswer answer);
bool is_picker_busy();

/// Shrunk so that neither side is over `longest_side` pixels. Throws if the file is no picture. Safe on any thread.
Image read_picture(const std::filesystem::path& file, int longest_side);
/// The same, off the main thread.
void load_picture(const Component& owner, const std::filesystem::path& file, int longest_side, ImageAnswer answer);

/// Lets the player cut out any rectangle. Does nothing while another crop view is open.
void crop_image(const Component& owner, Image image, ImageAnswer answer);

/// One folder at a time, never above the one that it starts in.
class FileBrowser final : public Component {
 public:
  static constexpr std::string_view kTemplate = "File browser";

  struct Entry {
    bool is_file;
    std::filesystem::path path;

    auto operator<=>(const Entry&) const = default;
  };

  FileKind kind = FileKind::kPicture;
  FileAnswer answer;
  Signal<> listed;

  const std::filesystem::path& folder() const { return folder_; }
  /// Folders first, then the files of its kind, each by name.
  const std::vector<Entry>& entries() const { return entries_; }
  bool can_go_up() const { return depth_ > 0; }

  void choose(int entry);
  void go_up();
  void cancel() { close({}); }

 private:
  void on_create() override;
  void list(std::filesystem::path folder);
  void close(std::optional<std::filesystem::path> file);

  std::filesystem::path folder_;
  std::vector<Entry> entries_;
  int depth_ = 0;
};

/// A picture and the part of it that is kept. Places are shares of its size, from the top left.
class CropView final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Crop view";

  Image image;
  ImageAnswer answer;
  Vec2 from{0, 0}, to{1, 1};
  Signal<> image_changed;

  void move_by(Vec2 shift);
  /// Each of the corner's coordinates is 0 or 1.
  void move_corner(Vec2 corner, Vec2 shift);
  /// A quarter turn clockwise.
  void turn();
  void accept();
  void cancel() { close({}); }

 private:
  void on_create() override { image_changed(); }
  void close(std::optional<Image> cropped);
};

}  // namespace game
