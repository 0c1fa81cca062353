/*
 * Turns FFmpeg's negative results into `MediaError`, and lets FFmpeg read and write a string as
 * though it were a file. The three callbacks get the `MemoryFile` itself as their context and
 * share one place in `bytes`, which none of them moves past the end.
 */
#include "engine/media/ffmpeg.h"

#include "engine/media/task.h"

namespace engine::ffmpeg {
namespace {

constexpr int kBufferSize = 32 << 10;  // bytes

}  // namespace

int check(int result) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE] = "";
  av_strerror(result, reason, sizeof reason);
  throw MediaError(reason);
}

MemoryFile::MemoryFile(Use use, std::string contents)
    : bytes(std::move(contents)),
      io_(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferSize)), kBufferSize, use == kWrite, this, read,
                             write, seek)) {}

int MemoryFile::read(void* file, std::uint8_t* data, int size) {
  auto& self = *static_cast<MemoryFile*>(file);
  if (self.place_ >= self.bytes.size()) return AVERROR_EOF;
  const std::size_t copied = self.bytes.copy(reinterpret_cast<char*>(data), size, self.place_);
  self.place_ += copied;
  return static_cast<int>(copied);
}

int MemoryFile::write(void* file, std::uint8_t* data, int size) {
  auto& self = *static_cast<MemoryFile*>(file);
  // Overwrites what lies ahead and grows the string past its end: 4 bytes written at place 8 of 10
  // replace two and add two.
  self.bytes.replace(self.place_, size, reinterpret_cast<const char*>(data), size);
  self.place_ += size;
  return size;
}

std::int64_t MemoryFile::seek(void* file, std::int64_t offset, int from) {
  auto& self = *static_cast<MemoryFile*>(file);
  const std::int64_t size = std::ssize(self.bytes);
  if (from == AVSEEK_SIZE) return size;
  const std::int64_t origin = from == SEEK_END ? size : from == SEEK_CUR ? static_cast<std::int64_t>(self.place_) : 0;
  // The offset is compared with the room on either side, since adding it to the origin first could
  // overflow.
  if (offset < -origin || offset > size - origin) return AVERROR(EINVAL);
  self.place_ = origin + offset;
  return origin + offset;
}

}  // namespace engine::ffmpeg
