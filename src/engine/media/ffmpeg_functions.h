#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// FFmpeg brings a hundred libraries with it, which cost 15 MB and a part of every start. Most sessions play no film and
// no music file, so it is not linked: within `engine`, each name below stands for the function, and loads it when
// called.
namespace engine {
namespace ffmpeg {

/// Throws `MediaError` if FFmpeg is not installed.
void* function_named(const char* name);

/// The first argument only gives the function's type.
template <class Result, class... Arguments>
constexpr auto late_function(Result (*)(Arguments...), const char* name) {
  return [name](Arguments... arguments) {
    return reinterpret_cast<Result (*)(Arguments...)>(function_named(name))(arguments...);
  };
}

}  // namespace ffmpeg

#define LOADED_LATE(function) inline constexpr auto function = ffmpeg::late_function(decltype(&::function){}, #function)
LOADED_LATE(av_channel_layout_default);
LOADED_LATE(av_dict_free);
LOADED_LATE(av_dict_set_int);
LOADED_LATE(av_find_best_stream);
LOADED_LATE(av_frame_alloc);
LOADED_LATE(av_frame_free);
LOADED_LATE(av_frame_get_buffer);
LOADED_LATE(av_frame_unref);
LOADED_LATE(av_freep);
LOADED_LATE(av_interleaved_write_frame);
LOADED_LATE(av_malloc);
LOADED_LATE(av_packet_alloc);
LOADED_LATE(av_packet_free);
LOADED_LATE(av_packet_rescale_ts);
LOADED_LATE(av_packet_unref);
LOADED_LATE(av_read_frame);
LOADED_LATE(av_seek_frame);
LOADED_LATE(av_strdup);
LOADED_LATE(av_strerror);
LOADED_LATE(av_write_trailer);
LOADED_LATE(avcodec_alloc_context3);
LOADED_LATE(avcodec_find_encoder);
LOADED_LATE(avcodec_flush_buffers);
LOADED_LATE(avcodec_free_context);
LOADED_LATE(avcodec_get_name);
LOADED_LATE(avcodec_open2);
LOADED_LATE(avcodec_parameters_from_context);
LOADED_LATE(avcodec_parameters_to_context);
LOADED_LATE(avcodec_receive_frame);
LOADED_LATE(avcodec_receive_packet);
LOADED_LATE(avcodec_send_frame);
LOADED_LATE(avcodec_send_packet);
LOADED_LATE(avformat_alloc_context);
LOADED_LATE(avformat_alloc_output_context2);
LOADED_LATE(avformat_close_input);
LOADED_LATE(avformat_find_stream_info);
LOADED_LATE(avformat_free_context);
LOADED_LATE(avformat_new_stream);
LOADED_LATE(avformat_open_input);
LOADED_LATE(avformat_write_header);
LOADED_LATE(avio_alloc_context);
LOADED_LATE(avio_context_free);
LOADED_LATE(swr_alloc);
LOADED_LATE(swr_close);
LOADED_LATE(swr_convert_frame);
LOADED_LATE(swr_free);
LOADED_LATE(sws_freeContext);
LOADED_LATE(sws_getCachedContext);
LOADED_LATE(sws_scale_frame);
#undef LOADED_LATE

}  // namespace engine
