/*
 * Reads, writes and reshapes pictures held as rows of four-byte pixels. Loading from a file and
 * decoding from memory share one reader, which turns whatever SDL_image gives into RGBA. Resizing
 * works out the weights of columns and rows once and then combines them for each pixel, while
 * cropping is a paste into a smaller picture.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_image starts its codecs on first use, which is not safe on two threads at once.
void start_codecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

std::optional<Image> read(SDL_RWops* source) {
  if (!source) return std::nullopt;
  start_codecs();
  // The 1 makes SDL_image close the source, whether or not it could read it.
  const Surface loaded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!loaded || loaded->w < 1 || loaded->h < 1) return std::nullopt;
  // RGBA32 means the bytes r, g, b, a in that order on any processor, which is how Rgba lies in
  // memory.
  const Surface plain(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!plain) return std::nullopt;
  Image image(plain->w, plain->h);
  for (int y = 0; y < image.height; ++y) {
    // Copied row by row, since a surface's pitch may be wider than its pixels.
    const char* row = static_cast<const char*>(plain->pixels) + static_cast<std::size_t>(y) * plain->pitch;
    std::memcpy(&image.at(0, y), row, image.width * sizeof(Rgba));
  }
  return image;
}

/// The source pixels that make one pixel of a resized row or column.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// Each new pixel covers a span of the old ones, at least one wide, and weighs each by its share of
// that span. From 4 to 2, pixel 0 covers 0 to 2 and takes pixels 0 and 1 at 0.5 each. From 2 to 4,
// pixel 1 covers 0.25 to 1.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1.
std::vector<Taps> taps_for(int from, int to) {
  const double step = static_cast<double>(from) / to, span = std::max(step, 1.0);
  std::vector<Taps> all(to);
  for (int i = 0; i < to; ++i) {
    const double middle = (i + 0.5) * step;
    // The span is cut off at the picture's edges; dividing by what is left of it keeps the sum of
    // the weights at 1.
    const double low = std::max(middle - span / 2, 0.0), high = std::min<double>(middle + span / 2, from);
    all[i].first = static_cast<int>(low);
    for (int p = all[i].first; p < high; ++p) {
      all[i].weights.push_back((std::min<double>(p + 1, high) - std::max<double>(p, low)) / (high - low));
    }
  }
  return all;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, to_rgba(fill)) {}

std::optional<Image> Image::load(const std::string& path) { return read(SDL_RWFromFile(path.c_str(), "rb")); }

std::optional<Image> Image::decode(std::string_view bytes) {
  return read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

bool Image::save(const std::string& path, int jpeg_quality) const {
  if (empty()) return false;
  start_codecs();
  // The surface borrows these pixels without copying them, and saving only reads them, hence the
  // const_cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) return false;
  const bool jpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
  return (jpeg ? IMG_SaveJPG(surface.get(), path.c_str(), jpeg_quality) : IMG_SavePNG(surface.get(), path.c_str())) ==
         0;
}

Image Image::resized(int new_width, int new_height) const {
  Image result(new_width, new_height);
  if (empty()) return result;
  const auto columns = taps_for(width, new_width), rows = taps_for(height, new_height);
  for (int y = 0; y < new_height; ++y) {
    for (int x = 0; x < new_width; ++x) {
      // Weighted by alpha, so that the colour of clear pixels does not darken edges.
      glm::vec4 sum{0};
      int source_y = rows[y].first;
      for (const float row_weight : rows[y].weights) {
        int source_x = columns[x].first;
        for (const float column_weight : columns[x].weights) {
          const Rgba p = at(source_x++, source_y);
          // The 0.01 keeps the sum's w above zero where all the source pixels are clear, as the
          // colour is divided by it below.
          sum += glm::vec4(p.r, p.g, p.b, 1) * (row_weight * column_weight * (p.a + 0.01f));
        }
        ++source_y;
      }
      // The cast cuts off the fraction, so 0.4 is added to round: 99.7 becomes 100, while 255
      // becomes 255.4 and still fits a byte.
      const glm::vec4 mean = glm::vec4(glm::vec3(sum) / sum.w, sum.w) + 0.4f;
      result.at(x, y) = {static_cast<std::uint8_t>(mean.x), static_cast<std::uint8_t>(mean.y),
                         static_cast<std::uint8_t>(mean.z), static_cast<std::uint8_t>(mean.w)};
    }
  }
  return result;
}

Image Image::cropped(int x, int y, int crop_width, int crop_height) const {
  const int left = std::clamp(x, 0, width), top = std::clamp(y, 0, height);
  // In a picture 10 wide, x = -2 with a width of 5 leaves columns 0 to 2. A rectangle wholly
  // outside gives an empty picture.
  Image result(std::clamp(x + crop_width, left, width) - left, std::clamp(y + crop_height, top, height) - top);
  result.paste(*this, -left, -top);
  return result;
}

// Replaces pixels, alpha included, without blending. What falls outside is skipped: at x = -3,
// column 0 here gets the other picture's column 3.
void Image::paste(const Image& other, int x, int y) {
  const int left = std::max(x, 0), right = std::min(x + other.width, width);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
    std::copy_n(&other.pixels[static_cast<std::size_t>(row - y) * other.width + left - x], right - left,
                &at(left, row));
  }
}

void Image::flip_vertically() {
  // The middle row of an odd height stays where it is.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

}  // namespace engine
