/*
 * Builds a table from server paths to functions that make each file's content, and registers the
 * builder. Music and films are encoded when their function is called, but titles are painted while
 * the table is built, so `sample_files` has to run on the main thread.
 */
#include "content/media/samples.h"

#include "content/media/films.h"
#include "content/media/tracks.h"
#include "engine/media/encoding.h"
#include "game/phone_media/online/content_server.h"

namespace content {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"tabloroze/version.txt", "1"},
    {"tabloroze/content.txt", "img&igd&/cargame_database/Brevik/tabloroze/picture.png&igd&-1&igd&2"},
    {"nazar_pro/version.txt", "1"},
    {"nazar_pro/content.txt", "سینمای شهر باز است! پیاده یا با ماشین وارد شوید و فیلم ببینید.&igd&2"},
};

LoopbackServer::Files sample_files() {
  LoopbackServer::Files files;
  for (const Track& track : level_tracks()) {
    files[fmt::format("/Vuzivavevuru/Music/{}", track.file)] = [&track] {
      return encode_mp3(synth::samples_of(arranged(track)));
    };
  }
  // The number of the last film, not the count: 3 stands for 0.mp4 to 3.mp4.
  files["/Vuzivavevuru/Cinama/N.txt"] = [] { return std::to_string(kFilmCount - 1); };
  for (int number = 0; number < kFilmCount; ++number)
    files[fmt::format("/Vuzivavevuru/Cinama/{}.mp4", number)] = cartoon(number);
  for (const auto& [path, text] : kTexts) {
    files[fmt::format("/cargame_database/Brevik/{}", path)] = [text = text] { return std::string(text); };
  }
  // Has to match the path named in tabloroze/content.txt.
  files["/cargame_database/Brevik/tabloroze/picture.png"] = billboard_poster();
  return files;
}

}  // namespace

void register_sample_content() { provide_sample_content(sample_files); }

}  // namespace content
