/*
 * Builds two pickers as templates: a browser for picture or music files, and a view for cropping
 * and turning a picture. `FileBrowser` and `CropView` hold the state, while the code here draws it
 * and passes taps and drags back to them. The browser's dialog is refreshed on `listed`, and
 * `BrowserView` adds thumbnails afterwards as they are decoded. The crop view takes a new texture
 * on `image_changed` and lays out its veils and handles from `from` and `to`.
 */
#include "game/foundation/dialogs/pickers.h"

#include <fmt/format.h>

#include <map>

#include "content/kit/screen/choices.h"
#include "content/screens/shell/shell.h"
#include "engine/media/task.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "engine/ui/text/unicode.h"

namespace content {
namespace {

using namespace screen;

constexpr int kPickerOrder = theme::kDialogOrder + 5;
constexpr int kThumbnailSide = 192;  ///< pixels
constexpr Vec2 kCropStage{820, 440};
constexpr double kHandleSize = 48;

/// Shows a browser's entries, and decodes the pictures of those in view, one at a time.
class BrowserView final : public Component {
 public:
  Ref<FileBrowser> browser;
  Ref<ui::RecyclingList> list;

  // Cells are reused for other entries while scrolling, so everything that depends on the entry
  // must be set here on every call, including what has to be hidden again. `index` must be valid
  // in `entries()`.
  void fill(Object& cell, int index) {
    const auto& [is_file, path] = browser->entries()[index];
    const Node tile = Node(cell).named("File " + path.filename().string());
    const auto found = thumbnails_.find(path);
    const TexturePtr thumbnail = found == thumbnails_.end() ? nullptr : found->second;
    Node(cell.descendant("Picture")).hidden(!thumbnail).get<ui::Image>().texture = thumbnail;
    // The icon shows whenever there is no texture. A picture not yet decoded gets "image"; one
    // that is in the map without a texture has failed and gets the broken sign.
    Node(cell.descendant("Icon"))
        .hidden(thumbnail != nullptr)
        .get<ui::Icon>()
        .set_name(!is_file                            ? "folder"
                  : browser->kind == FileKind::kMusic ? "music-note"
                  : found == thumbnails_.end()        ? "image"
                                                      : "image-broken-variant");
    tile.get<ui::Text>().text = utf16_prefix(path.stem().string(), 26);
    // Without this, a reused cell would also choose the entry it showed before.
    tile.get<ui::Button>().clicked.clear();
    tile.on_click(calls(*browser, &FileBrowser::choose, index));
  }

 private:
  // Starts at most one decode, for the first entry that is a file, has a cell at present and was
  // not tried before. Failed pictures are in the map too, so they are not decoded again on every
  // frame.
  void on_frame() override {
    if (browser->kind != FileKind::kPicture || is_running(decoding_)) return;
    for (int index = 0; index < list->count(); ++index) {
      const auto& [is_file, path] = browser->entries()[index];
      if (!is_file || !list->cell(index) || thumbnails_.contains(path)) continue;
      decoding_ = start(decode(path));
      return;
    }
  }

  // The path is taken by value because the coroutine outlives the call, and the browser's entries
  // may be replaced while it waits.
  Routine decode(std::filesystem::path file) {
    Task<Image> task([file](std::stop_token) { return read_picture(file, kThumbnailSide); });
    co_await task.finished();
    // The view can be torn down during the wait, so this check must come before any member is
    // touched.
    if (object().being_destroyed()) co_return;
    const std::optional<Image> image = task.take();
    thumbnails_[file] = image ? make_texture(*image) : nullptr;
    // The list may have scrolled or changed folder meanwhile, so all present cells are refilled
    // and not just the one that prompted the decode.
    for (int index = 0; index < list->count(); ++index) {
      if (Object* cell = list->cell(index)) fill(*cell, index);
    }
  }

  // A missing key means not tried yet, a null texture means that decoding failed.
  std::map<std::filesystem::path, TexturePtr> thumbnails_;
  RoutineId decoding_{};
};

// Makes an empty cell. `BrowserView::fill` later finds the picture and the icon inside by name and
// shows one of the two.
Node file_cell() {
  const Node thumbnail = picture(nullptr, kFill, kFill);
  thumbnail.get<ui::Image>().fit = ui::Image::Fit::kCover;
  return tile("", "").padding(6, 6).add(
      {stack({thumbnail, icon("", 64).color(theme::kAccent)}).height(kFill), label("").font_size(17).height(26)});
}

void build_file_browser(Object& root) {
  root.add<ui::Canvas>(kPickerOrder);
  FileBrowser& browser = root.add<FileBrowser>();
  BrowserView& view = root.add<BrowserView>();
  view.browser = browser;
  const auto fill = [&view](Object& cell, int index) { view.fill(cell, index); };
  const Node files = recycling_list(5, 150, file_cell, fill).ref(view.list);
  const Node up = button("arrow-up", "پوشه قبلی", calls(browser, &FileBrowser::go_up)).named("FolderUp").height(48);
  const Node place = note("").text_align(ui::TextAlign::kLeft).grow().height(48);
  const Node empty = paragraph("").text_align(ui::TextAlign::kCenter).width(kFill);
  const Node box = dialog("folder-multiple-image", "", {row({up, place}), stack({files, empty}).height(470)},
                          calls(browser, &FileBrowser::cancel), 960)
                       .into(root);
  // The nodes are captured by value, since the local variables end with this function; the two
  // components are captured by reference and live on `root`.
  browser.listed.connect([=, &browser, &view] {
    const bool music = browser.kind == FileKind::kMusic;
    box.get<ui::Icon>().set_name(music ? "library-music" : "folder-multiple-image");
    box.get<ui::Text>().text = music ? "انتخاب آهنگ" : "انتخاب عکس";
    up.hidden(!browser.can_go_up());
    place.get<ui::Text>().text = browser.folder().string();
    empty.hidden(!browser.entries().empty()).get<ui::Text>().text =
        fmt::format("اینجا چیزی نیست. {} خود را در این پوشه بگذارید.", music ? "آهنگ‌های" : "عکس‌های");
    view.list->set_count(std::ssize(browser.entries()));
    view.list->set_scroll(0);
  });
}

void build_crop_view(Object& root) {
  root.add<ui::Canvas>(kPickerOrder);
  CropView& crop = root.add<CropView>();
  // The part that is kept shows through the veil as a hole between four dark strips.
  const Node photo = picture(nullptr, 1, 1).radius(0);
  // Turns a drag in screen units into a share of the photo: 82 units across a photo 820 wide is
  // 0.1. The size is read at the time of the drag, so it stays right after a turn.
  const auto share_of = [photo](Vec2 moved) { return moved / photo.element().size; };
  Nodes veils, handles;
  for (int i = 0; i < 4; ++i) veils.push_back(swatch(rgb(0, 0.62), 1, 1).radius(0).into(photo.object()));
  const Node frame = swatch(kClear, 1, 1).radius(0).named("CropFrame").into(photo.object());
  frame.get<ui::Image>().border = 2;
  frame.object().add<ui::TouchArea>().dragged.connect([=, &crop](Vec2 moved) { crop.move_by(share_of(moved)); });
  for (int i = 0; i < 4; ++i) {
    const Node handle = stack({swatch(theme::kAccent, 24, 24).radius(ui::kRound)}).size(kHandleSize, kHandleSize);
    handles.push_back(handle.named(fmt::format("Corner {}", i)).into(photo.object()));
    // The corner's number gives its sides: `i % 2` picks left or right, `i / 2` top or bottom.
    // Corner 1 is {1, 0}, the top right, and the layout below uses the same scheme.
    handle.object().add<ui::TouchArea>().dragged.connect(
        [=, &crop](Vec2 moved) { crop.move_corner({i % 2, i / 2}, share_of(moved)); });
  }

  crop.image_changed.connect([photo, &crop] {
    // The smaller ratio fits the whole picture on the stage: 1640 by 1100 pixels gives 0.5 and
    // 0.4, so it is shown at 656 by 440. Smaller pictures are enlarged the same way.
    const Vec2 pixels{crop.image.width, crop.image.height}, room = kCropStage / pixels;
    photo.get<ui::Image>().texture = make_texture(crop.image);
    photo.element().size = pixels * std::min(room.x, room.y);
  });
  kept_up(photo, [=, &crop] {
    // `from` and `to` are shares of the photo. At 800 by 400, with {0.25, 0.1} and {0.75, 0.9},
    // the hole runs from (200, 40) to (600, 360). The top and bottom strips take the full width
    // and the side strips only the height between them, so the veils never overlap and darken
    // twice.
    const Vec2 size = photo.element().size, from = crop.from * size, to = crop.to * size;
    const auto span = [](Node node, Vec2 low, Vec2 high) {
      // A strip without width or height is hidden, as the top one is when `from.y` is 0.
      node.at(kTopLeft, low).size(high.x - low.x, high.y - low.y).hidden(high.x <= low.x || high.y <= low.y);
    };
    span(veils[0], {0, 0}, {size.x, from.y});
    span(veils[1], {0, to.y}, size);
    span(veils[2], {0, from.y}, {from.x, to.y});
    span(veils[3], {to.x, from.y}, {size.x, to.y});
    span(frame, from, to);
    for (int i = 0; i < 4; ++i) handles[i].at(kTopLeft, glm::mix(from, to, Vec2{i % 2, i / 2}) - kHandleSize / 2);
  });

  // Handles are centred on the corners and stick out by half their size, so the stack is 440 + 48
  // = 488 high.
  dialog("crop", "بریدن عکس",
         {stack({photo}).height(kCropStage.y + kHandleSize),
          row({button("check", "تایید", calls(crop, &CropView::accept)).primary().grow().named("CropDone"),
               button("rotate-right", "چرخاندن", calls(crop, &CropView::turn)).grow().named("CropTurn")})},
         calls(crop, &CropView::cancel), kCropStage.x + 100)
      .into(root);
}

}  // namespace

void register_pickers() {
  register_template(FileBrowser::kTemplate, build_file_browser);
  register_template(CropView::kTemplate, build_crop_view);
}

}  // namespace content
