#pragma once

#include <memory>
#include <string>

#include "engine/media/ffmpeg_functions.h"

// Owners of FFmpeg's handles, for the decoder and the encoder alone.
namespace engine::ffmpeg {

struct Free {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(AVFormatContext* format) const {
    format->iformat ? avformat_close_input(&format) : avformat_free_context(format);
  }
  void operator()(AVIOContext* io) const {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

template <class T>
using Handle = std::unique_ptr<T, Free>;

/// Throws `MediaError` for a negative result, and otherwise hands it on.
int check(int result);

/// A file in memory, for FFmpeg to read or to write.
class MemoryFile {
 public:
  enum Use { kRead, kWrite };

  explicit MemoryFile(Use use, std::string contents = {});
  MemoryFile(const MemoryFile&) = delete;

  AVIOContext* io() const { return io_.get(); }

  std::string bytes;

 private:
  static int read(void* file, std::uint8_t* data, int size);
  static int write(void* file, std::uint8_t* data, int size);
  static std::int64_t seek(void* file, std::int64_t offset, int from);

  std::size_t place_ = 0;
  Handle<AVIOContext> io_;
};

}  // namespace engine::ffmpeg
