#include "engine/media/ffmpeg_functions.h"

#include <dlfcn.h>

#include <string>
#include <vector>

#include "engine/media/task.h"

namespace engine::ffmpeg {
namespace {

/// The versions whose headers were compiled against. The codecs and the utilities come with the first.
constexpr const char* kLibraries[] = {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                                      "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
                                      "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

void* find_in(const std::vector<void*>& libraries, const char* name) {
  for (void* library : libraries) {
    if (void* function = dlsym(library, name)) return function;
  }
  throw MediaError(std::string("FFmpeg lacks ") + name);
}

std::vector<void*> load_libraries() {
  std::vector<void*> libraries;
  for (const char* file : kLibraries) {
    if (!libraries.emplace_back(dlopen(file, RTLD_LAZY))) throw MediaError(std::string("cannot load ") + file);
  }
  // Failures come back as results, so its own printing would only repeat them.
  reinterpret_cast<decltype(&av_log_set_level)>(find_in(libraries, "av_log_set_level"))(AV_LOG_QUIET);
  return libraries;
}

}  // namespace

void* function_named(const char* name) {
  // Never destroyed: a task may still be decoding while the program ends.
  static const auto* libraries = new std::vector<void*>(load_libraries());
  return find_in(*libraries, name);
}

}  // namespace engine::ffmpeg
