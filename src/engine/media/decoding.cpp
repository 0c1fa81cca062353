/*
 * Decodes sound, pictures and films held in memory, with FFmpeg. `Track` does the shared work: it
 * opens the bytes under a list of permitted formats, picks one stream and hands out its decoded
 * frames in turn. `decode_sound` resamples the frames to 16-bit samples, while `decode_picture`
 * and `FilmReader` scale them to RGBA. The track keeps only the latest frame, so `picture` and
 * `time` need a `next` that returned one.
 */
#include "engine/media/decoding.h"

#include "engine/media/ffmpeg.h"
#include "engine/media/task.h"

namespace engine {

using ffmpeg::check;
using ffmpeg::Handle;

namespace {

// Playlists and their like, which name further files, are not among these.
constexpr const char* kSoundAndFilmFormats = "mp3,ogg,flac,wav,aac,mov,matroska";
constexpr const char* kPictureFormats = "jpeg_pipe,png_pipe";

constexpr int kMostPixels = 8192 * 4096;
constexpr int kLargestFilmSide = 960, kLargestPictureSide = 1024;  // pixels
constexpr int kHighestRate = 44100;                                // samples a second
constexpr double kLongestSound = 15 * 60;                          // seconds

}  // namespace

/// The best stream of one kind in a file.
class FilmReader::Track {
 public:
  Track(std::string bytes, AVMediaType kind, const char* formats) : file_(ffmpeg::MemoryFile::kRead, std::move(bytes)) {
    AVFormatContext* format = avformat_alloc_context();
    format->pb = file_.io();
    format->format_whitelist = av_strdup(formats);
    // No FFmpeg protocol has this name, so the bytes can come from `pb` alone. The context frees
    // both lists itself, hence the copies.
    format->protocol_whitelist = av_strdup("none");
    // On failure FFmpeg frees the context, so `format_` takes it over only afterwards.
    check(avformat_open_input(&format, nullptr, nullptr, nullptr));
    format_.reset(format);

    const AVCodec* decoder = nullptr;
    // Looking into the streams decodes a little, so the limit on pictures holds there too.
    std::vector<AVDictionary*> options(format->nb_streams);
    for (AVDictionary*& each : options) av_dict_set_int(&each, "max_pixels", kMostPixels, 0);
    const int probed = avformat_find_stream_info(format, options.data());
    for (AVDictionary*& each : options) av_dict_free(&each);
    // Waits until the dictionaries are freed, since `check` may throw.
    check(probed);
    // `check` passes on a result that is no error, here the stream's index.
    stream_ = format->streams[check(av_find_best_stream(format, kind, -1, -1, &decoder, 0))];
    codec_.reset(avcodec_alloc_context3(decoder));
    check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
    codec_->max_pixels = kMostPixels;
    codec_->pkt_timebase = stream_->time_base;
    check(avcodec_open2(codec_.get(), decoder, nullptr));
  }

  /// Null at the end. Damaged packets are skipped.
  const AVFrame* next(const std::stop_token& stop) {
    // A packet may yield several frames or none, so the codec is emptied before another packet is
    // read.
    while (!stop.stop_requested()) {
      const int received = avcodec_receive_frame(codec_.get(), frame_.get());
      if (received == 0) return frame_.get();
      if (drained_) return nullptr;
      // A read error counts as the end. The null packet sent then makes the codec give out the
      // frames it still holds back, and only after those does `next` return null.
      drained_ = av_read_frame(format_.get(), packet_.get()) < 0;
      if (drained_ || packet_->stream_index == stream_->index)
        avcodec_send_packet(codec_.get(), drained_ ? nullptr : packet_.get());
      av_packet_unref(packet_.get());
    }
    throw MediaError("no longer wanted");
  }

  /// Of the last frame, in seconds.
  double time() const {
    const auto stamp = [](std::int64_t ticks) { return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks); };
    // Counts from the stream's own start, which need not be 0: tick 180000 in a stream that starts
    // at 90000, with 90000 ticks a second, is at 1 second.
    return (stamp(frame_->best_effort_timestamp) - stamp(stream_->start_time)) * av_q2d(stream_->time_base);
  }

  Image picture(int largest_side) {
    // Shrinks but never enlarges: 1920×1080 with a largest side of 960 becomes 960×540.
    const double scale = std::min(1.0, static_cast<double>(largest_side) / std::max(frame_->width, frame_->height));
    Image image(std::max(1, round_to_int(frame_->width * scale)), std::max(1, round_to_int(frame_->height * scale)));
    // The call returns the old scaler when sizes and format are unchanged and otherwise frees it,
    // so `scaler_` must let go of it first.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), image.width, image.height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler writes past a row's end, so it gets a frame with room for that.
    const Handle<AVFrame> scaled(av_frame_alloc());
    if (!scaler_) throw MediaError("pictures of an unknown kind");
    check(sws_scale_frame(scaler_.get(), scaled.get(), frame_.get()));
    // Goes row by row because `linesize` may be longer than the picture's row.
    for (int y = 0; y < image.height; ++y) {
      std::copy_n(reinterpret_cast<const Rgba*>(scaled->data[0] + y * scaled->linesize[0]), image.width,
                  &image.at(0, y));
    }
    return image;
  }

  void rewind() {
    check(av_seek_frame(format_.get(), stream_->index, 0, AVSEEK_FLAG_BACKWARD));
    // Drops frames left from the old position, and lets a drained codec take packets again.
    avcodec_flush_buffers(codec_.get());
    drained_ = false;
  }

 private:
  // Declared before `format_`, which reads through it, so that it is destroyed after it.
  ffmpeg::MemoryFile file_;
  Handle<AVFormatContext> format_;
  Handle<AVCodecContext> codec_;
  Handle<SwsContext> scaler_;
  Handle<AVPacket> packet_{av_packet_alloc()};
  Handle<AVFrame> frame_{av_frame_alloc()};
  AVStream* stream_ = nullptr;
  bool drained_ = false;
};

Samples decode_sound(std::string bytes, const std::stop_token& stop) {
  FilmReader::Track track(std::move(bytes), AVMEDIA_TYPE_AUDIO, kSoundAndFilmFormats);
  const AVFrame* frame = track.next(stop);
  if (!frame || frame->sample_rate <= 0) throw MediaError("it holds no sound");
  Samples sound{.rate = std::min(frame->sample_rate, kHighestRate),
                .channels = std::clamp(frame->ch_layout.nb_channels, 1, 2)};
  // Left without settings: `swr_convert_frame` takes them from the first pair of frames.
  const Handle<SwrContext> resampler(swr_alloc());
  const Handle<AVFrame> plain(av_frame_alloc());
  for (; frame && sound.length() < kLongestSound; frame = track.next(stop)) {
    // This also clears the layout, rate and format, so they are set again for the next frame.
    av_frame_unref(plain.get());
    av_channel_layout_default(&plain->ch_layout, sound.channels);
    plain->sample_rate = sound.rate;
    plain->format = AV_SAMPLE_FMT_S16;
    if (swr_convert_frame(resampler.get(), plain.get(), frame) < 0) {
      // The format changed on the way: the next frame sets it up anew.
      swr_close(resampler.get());
      continue;
    }
    const auto* values = reinterpret_cast<const std::int16_t*>(plain->data[0]);
    sound.values.insert(sound.values.end(), values, values + plain->nb_samples * sound.channels);
  }
  if (sound.values.empty()) throw MediaError("it holds no sound");
  return sound;
}

Image decode_picture(std::string bytes) {
  FilmReader::Track track(std::move(bytes), AVMEDIA_TYPE_VIDEO, kPictureFormats);
  if (!track.next({})) throw MediaError("it holds no picture");
  return track.picture(kLargestPictureSide);
}

FilmReader::FilmReader(std::string bytes)
    : track_(std::make_unique<Track>(std::move(bytes), AVMEDIA_TYPE_VIDEO, kSoundAndFilmFormats)) {}

FilmReader::~FilmReader() = default;

std::optional<FilmReader::Frame> FilmReader::next(double not_before, const std::stop_token& stop) {
  // Earlier frames are decoded but not scaled, which makes skipping cheaper. With pictures at 0.08
  // and 0.12 and `not_before` at 0.1, the second is returned.
  while (track_->next(stop)) {
    if (track_->time() >= not_before) return Frame{track_->picture(kLargestFilmSide), track_->time()};
  }
  return std::nullopt;
}

void FilmReader::rewind() { track_->rewind(); }

}  // namespace engine
