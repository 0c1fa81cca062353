/*
 * Encodes sound and pictures into MP3, MP4 or PNG bytes in memory, with FFmpeg. `Writer` holds the
 * output: streams are added first, `write` turns samples or images into frames, and `send` passes
 * these through the encoder and stores the packets that come out. A stream ends with a null frame,
 * which the sound's `write` sends itself and which the caller sends for pictures. Only then may
 * `finish` complete the file and give its bytes away.
 */
#include "engine/media/encoding.h"

#include "engine/media/ffmpeg.h"
#include "engine/media/task.h"

namespace engine {
namespace {

using ffmpeg::check;
using ffmpeg::Handle;

constexpr int kSoundBitRate = 64'000;
constexpr int kFilmQuantiser = 3;  // 2 is the finest, 31 the coarsest

/// A file that is being written. Add every stream before the first frame.
class Writer {
 public:
  struct Stream {
    Handle<AVCodecContext> codec;
    AVStream* stream;
  };

  explicit Writer(const char* format_name) {
    AVFormatContext* format = nullptr;
    check(avformat_alloc_output_context2(&format, nullptr, format_name, nullptr));
    format_.reset(format);
    format->pb = file_.io();
  }

  Stream add_sound(AVCodecID id, int rate) {
    return add(id, [&](AVCodecContext& codec) {
      codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
      codec.sample_rate = rate;
      // One tick is one sample, so a frame's timestamp is the number of its first sample.
      codec.time_base = {1, rate};
      codec.bit_rate = kSoundBitRate;
      av_channel_layout_default(&codec.ch_layout, 1);
    });
  }

  Stream add_pictures(AVCodecID id, AVPixelFormat pixels, const Image& first, int frame_rate) {
    return add(id, [&](AVCodecContext& codec) {
      codec.pix_fmt = pixels;
      codec.width = first.width;
      codec.height = first.height;
      codec.time_base = {1, frame_rate};
      // Equal limits fix the quantiser, so the film's size follows its content.
      codec.qmin = codec.qmax = kFilmQuantiser;
    });
  }

  void write(const Stream& to, const Samples& sound) {
    // The encoder sets `frame_size` when it opens, and only the last frame may be shorter: 3000
    // samples in steps of 1152 make 1152, 1152 and 696. The values are read as one channel, so the
    // sound must be mono.
    const std::size_t step = to.codec->frame_size;
    for (std::size_t first = 0; first < sound.values.size(); first += step) {
      const Handle<AVFrame> frame(av_frame_alloc());
      frame->format = to.codec->sample_fmt;
      frame->nb_samples = static_cast<int>(std::min(step, sound.values.size() - first));
      frame->pts = static_cast<std::int64_t>(first);
      av_channel_layout_default(&frame->ch_layout, 1);
      check(av_frame_get_buffer(frame.get(), 0));
      // Maps 16-bit values to −1 up to just under 1: −32768 gives −1, 16384 gives 0.5.
      std::ranges::transform(std::span(sound.values).subspan(first, frame->nb_samples),
                             reinterpret_cast<float*>(frame->data[0]),
                             [](std::int16_t value) { return static_cast<float>(value) / 32768; });
      send(to, frame.get());
    }
    send(to, nullptr);
  }

  void write(const Stream& to, const Image& picture, int number) {
    const Handle<AVFrame> source(av_frame_alloc()), frame(av_frame_alloc());
    source->format = AV_PIX_FMT_RGBA;
    source->width = picture.width;
    source->height = picture.height;
    check(av_frame_get_buffer(source.get(), 0));
    for (int y = 0; y < picture.height; ++y) {
      std::copy_n(&picture.pixels[y * picture.width], picture.width,
                  reinterpret_cast<Rgba*>(source->data[0] + y * source->linesize[0]));
    }
    // Pictures of one size share a scaler. One of another size is scaled to that of the stream,
    // which the first picture set.
    scaler_.reset(sws_getCachedContext(scaler_.release(), picture.width, picture.height, AV_PIX_FMT_RGBA,
                                       to.codec->width, to.codec->height, to.codec->pix_fmt, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr));
    check(sws_scale_frame(scaler_.get(), frame.get(), source.get()));
    frame->pts = number;
    send(to, frame.get());
  }

  /// Null ends the stream.
  void send(const Stream& to, const AVFrame* frame) {
    // The header describes the streams, so it waits for the first frame, when they have been
    // added.
    if (!std::exchange(begun_, true)) check(avformat_write_header(format_.get(), nullptr));
    check(avcodec_send_frame(to.codec.get(), frame));
    const Handle<AVPacket> packet(av_packet_alloc());
    // The encoder may hold frames back, so one call can store no packet or several; the null frame
    // brings out the rest.
    while (avcodec_receive_packet(to.codec.get(), packet.get()) == 0) {
      // The container may choose a finer unit than the encoder's: frame 5 at 1/25 becomes 2560 at
      // 1/12800.
      av_packet_rescale_ts(packet.get(), to.codec->time_base, to.stream->time_base);
      packet->stream_index = to.stream->index;
      check(av_interleaved_write_frame(format_.get(), packet.get()));
    }
  }

  std::string finish() {
    check(av_write_trailer(format_.get()));
    return std::move(file_.bytes);
  }

 private:
  Stream add(AVCodecID id, const std::function<void(AVCodecContext&)>& set_up) {
    const AVCodec* encoder = avcodec_find_encoder(id);
    if (!encoder) throw MediaError(fmt::format("there is no encoder for {}", avcodec_get_name(id)));
    Stream made{Handle<AVCodecContext>(avcodec_alloc_context3(encoder)), avformat_new_stream(format_.get(), nullptr)};
    set_up(*made.codec);
    // Such containers keep the codec's setup data in the file's header and not in the packets. The
    // encoder must know this before it opens.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) made.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(made.codec.get(), encoder, nullptr));
    check(avcodec_parameters_from_context(made.stream->codecpar, made.codec.get()));
    made.stream->time_base = made.codec->time_base;
    return made;
  }

  // Declared before `format_`, which writes through it, so that it is destroyed after it.
  ffmpeg::MemoryFile file_{ffmpeg::MemoryFile::kWrite};
  Handle<AVFormatContext> format_;
  Handle<SwsContext> scaler_;
  bool begun_ = false;
};

}  // namespace

std::string encode_mp3(const Samples& sound) {
  Writer file("mp3");
  file.write(file.add_sound(AV_CODEC_ID_MP3, sound.rate), sound);
  return file.finish();
}

std::string encode_mp4(const std::function<Image(double time)>& picture_at, int frame_rate, const Samples& sound) {
  Writer file("mp4");
  // The picture at 0 gives the film its size here, and is asked for again as the first frame.
  const Writer::Stream pictures = file.add_pictures(AV_CODEC_ID_MPEG4, AV_PIX_FMT_YUV420P, picture_at(0), frame_rate);
  file.write(file.add_sound(AV_CODEC_ID_AAC, sound.rate), sound);
  // The sound sets the film's length: 2.51 seconds at 30 a second is 75.3, so the numbers run from
  // 0 to 75. Without sound there are no pictures.
  for (int number = 0; number < sound.length() * frame_rate; ++number) {
    file.write(pictures, picture_at(static_cast<double>(number) / frame_rate), number);
  }
  file.send(pictures, nullptr);
  return file.finish();
}

std::string encode_png(const Image& picture) {
  // This format writes the encoded picture as it is, with no container around it.
  Writer file("image2pipe");
  const Writer::Stream only = file.add_pictures(AV_CODEC_ID_PNG, AV_PIX_FMT_RGB24, picture, 1);
  file.write(only, picture, 0);
  file.send(only, nullptr);
  return file.finish();
}

}  // namespace engine
