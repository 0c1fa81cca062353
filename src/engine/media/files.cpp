/*
 * Moves whole files between disk and memory, and turns failures into `MediaError`.
 */
#include "engine/media/files.h"

#include <fstream>

#include "engine/media/task.h"

namespace engine {

std::string read_media_file(const std::filesystem::path& file, std::size_t most) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(file, failure);
  if (failure || size > most) throw MediaError(failure ? failure.message() : "the file is too large");
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken gives a short read, which fails here too.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw MediaError("the file cannot be read");
  return bytes;
}

void write_media_file(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path unfinished = file.string() + ".part";
  std::error_code failure;
  // A failure here needs no check of its own: the write below then fails.
  std::filesystem::create_directories(file.parent_path(), failure);
  const bool written =
      std::ofstream(unfinished, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush().good();
  // Renaming comes only after a good flush, so a half-written file never takes the old one's
  // place.
  if (written) std::filesystem::rename(unfinished, file, failure);
  if (written && !failure) return;
  std::filesystem::remove(unfinished, failure);
  throw MediaError("the file cannot be written");
}

}  // namespace engine
