/*
 * Checks downloads, background tasks and the sound, picture and film codecs, mostly by encoding
 * made-up media and decoding it again. Lossy formats are compared with a tolerance. Bad input has
 * to surface as MediaError, since the tests accept no other exception.
 */
#include <fstream>

#include "engine/core/random.h"
#include "engine/device/profile.h"
#include "engine/media/decoding.h"
#include "engine/media/encoding.h"
#include "engine/media/files.h"
#include "engine/media/http.h"
#include "engine/media/task.h"
#include "support/engine_test.h"
#include "support/web_server.h"

using namespace engine;

namespace {

Samples hum(double length) {
  Samples sound;
  for (int i = 0; i < length * sound.rate; ++i)
    sound.values.push_back(static_cast<std::int16_t>(12000 * std::sin(i * 0.1)));
  return sound;
}

/// Its red grows with the time.
std::string reddening_film() {
  return encode_mp4([](double time) { return Image(66, 34, {time / 2, 0.2, 0.6}); }, 10, hum(2));
}

TEST(Http, FetchesOnlyFromTheWebAndWithinItsLimits) {
  WebServer server;
  server.put("/text", "salam");
  constexpr DownloadLimits kLimits{1 << 20, 30};
  EXPECT_EQ(http_get(server.address + "/redirect?to=/text", kLimits), "salam");
  for (const std::string& bad :
       {std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/"), server.address + "/missing",
        server.address + "/endless", server.address + "/redirect?to=file:///etc/passwd"}) {
    EXPECT_THROW(http_get(bad, kLimits), MediaError) << bad;
  }
  EXPECT_THROW(http_get(server.address + "/silent", {100, 1}), MediaError);
}

TEST(Task, ADroppedOneIsAskedToStopAndIsNotWaitedFor) {
  std::promise<void> asked, may_end;
  {
    const Task<int> task([&asked, ending = may_end.get_future().share()](const std::stop_token& stop) {
      while (!stop.stop_requested()) std::this_thread::yield();
      asked.set_value();
      ending.wait();
      return 0;
    });
    EXPECT_FALSE(task.done());
  }
  asked.get_future().wait();
  // The task is still blocked on may_end here, so this returns only if a dropped task is not
  // waited for; otherwise the test would hang, since may_end is set just after.
  wait_for_tasks();
  may_end.set_value();
}

TEST(Codecs, SoundPicturesAndFilmsComeBack) {
  const Samples sound = decode_sound(encode_mp3(hum(1.5)));
  EXPECT_NEAR(sound.length(), 1.5, 0.01);
  EXPECT_NEAR(std::ranges::max(sound.values), 12000, 1500);

  // A little more than twice the 1024 pixels that come out: the height shrinks in proportion from
  // 41 to about 20, so row 19 lies at the lower edge.
  const Image picture = decode_picture(encode_png(Image(2050, 41, rgb(0x20c040))));
  EXPECT_EQ(picture.width, 1024);
  EXPECT_NEAR(picture.at(1023, 19).g, 0xc0, 3);

  FilmReader film(reddening_film());
  // Red is half the time, so 0.25 and 0.75 are expected, give or take what compression changes.
  for (const double time : {0.5, 1.5}) EXPECT_NEAR(film.next(time).value().picture.color_at(30, 20).r, time / 2, 0.05);
  EXPECT_FALSE(film.next(3));
  film.rewind();
  EXPECT_EQ(film.next(0).value().time, 0);
  EXPECT_NEAR(decode_sound(reddening_film()).length(), 2, 0.1);
}

TEST(Codecs, APlaylistOpensNoOtherFile) {
  const TemporaryFolder folder;
  const std::string secret = folder.path() / "secret.mp3";
  // A sound file that would decode, so a reader that followed either list would not throw and the
  // test would notice.
  std::ofstream(secret) << encode_mp3(hum(1));
  for (const std::string& list : {"ffconcat version 1.0\nfile " + secret + "\n",
                                  "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + secret + "\n#EXT-X-ENDLIST\n"}) {
    EXPECT_THROW(decode_sound(list), MediaError);
  }
  // This file has no end, so the limit of 1000 has to stop the reading.
  EXPECT_THROW(read_media_file("/dev/zero", 1000), MediaError);
}

TEST(Codecs, DamagedFilesFailOrPlayWhatIsLeft) {
  const std::string good[] = {encode_mp3(hum(0.5)), reddening_film(), encode_png(Image(20, 20, kWhite))};
  const std::function<void(std::string)> readers[] = {[](std::string bytes) { decode_sound(std::move(bytes)); },
                                                      [](std::string bytes) { FilmReader(std::move(bytes)).next(1.5); },
                                                      [](std::string bytes) { decode_picture(std::move(bytes)); }};
  Random random;
  int failures = 0;
  for (int round = 0; round < 270; ++round) {
    std::string bytes = good[round % 3];
    for (int i = 0; i < 12; ++i) random.pick(bytes) = static_cast<char>(random.bits());
    if (random.chance(0.3)) bytes.resize(random.whole(0, static_cast<int>(bytes.size())));
    try {
      // The file changes every round and the reader every three, so nine rounds pair each file
      // with each reader, and 270 give every pair 30 turns.
      readers[round / 3 % 3](bytes);
    } catch (const MediaError&) {
      ++failures;
    }
  }
  EXPECT_GT(failures, 90);
  EXPECT_LT(failures, 270);
}

}  // namespace
