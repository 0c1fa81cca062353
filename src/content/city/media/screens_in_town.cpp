/*
 * Puts up the town's cinema, billboards, boards of sayings and sound zones at named places of the
 * map. The billboards start from add_hoarding, whose root is the trigger; the game component goes
 * on that root or, for links, on a ring beside it. Pictures and films go through add_lit_face,
 * which shows a texture, and add_film_player, which supplies one that a video player draws into;
 * the cinema uses both as well. The audio sources and players made here start disabled, so nothing
 * sounds merely because it was built.
 */
#include "content/city/media/screens_in_town.h"

#include "content/city/media/cinema.h"
#include "content/kit/signs.h"
#include "content/kit/synth.h"
#include "content/media/films.h"
#include "content/media/tracks.h"
#include "content/screens/shell/posters.h"
#include "content/sounds/town.h"
#include "content/world/plan/places.h"
#include "engine/audio/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/render/visibility.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/settings.h"
#include "game/phone_media/links/links.h"
#include "game/phone_media/online/billboard.h"
#include "game/phone_media/sayings.h"

namespace content {
namespace {

constexpr Vec2 kFace{32, 18};
// Boards face -z, and their layers are 0.1 apart so that they do not flicker: the frame's front is
// at -0.6, the painted poster at -0.7, the lit face at -0.8 and the video board's sign at -0.9.
constexpr Vec3 kFaceMiddle{0, 17, -0.8};
constexpr double kSight = 900;  // units
constexpr double kCityAmbienceVolume = 0.18;

/// A place of the world, moved within its own space.
Pose spot(std::string_view name, Vec3 local = {}, double yaw = 0) {
  // The yaw is added to the place's own rotation and turns the thing on the spot; it does not move
  // the local point.
  return {place(name).point(local), place(name).pose().rotation * euler(0, yaw, 0)};
}

/// The town's own poster, which every hoarding carries. One picture of that size is 2.4 MB, so all share it.
const TexturePtr& town_poster() {
  static const TexturePtr picture = poster(1);
  return picture;
}

/// The root is a trigger over the ground in front of the board. The board carries the town's poster under whatever
/// its screen shows, so that it is never blank: before a download, between films, and with the screen off.
Object& add_hoarding(std::string_view name, const Pose& pose, std::string_view caption) {
  Object& root = create_object(name, pose).set_layer(kPassedLayer);
  // Reaches 30 to either side and from the board to 70 in front of it.
  root.add<BoxCollider>(Vec3{60, 20, 70}, Vec3{0, 10, -35}).set_trigger();
  Model frame(bevel_box(kFace.x + 1.6, kFace.y + 1.6, 1.2, 0.3).at(0, kFaceMiddle.y, 0), metal(0x30343c));
  frame.add(quad(kFace.x, kFace.y).at(kFaceMiddle + Vec3(0, 0, 0.1)), textured(town_poster()))
      .add((cylinder(0.7, 8).at(10, 4, 0) + frustum(1.6, 1.1, 1).at(10, 0.5, 0)).mirror_x(), metal())
      .add(sign_board(caption, 16, 2.4, {.depth = 0.4}), {0, 5.8, -0.4});
  // The solid parts have a child of their own, as the root's layer is meant for the trigger and
  // theirs for the world.
  Object& stand = root.add_child("Stand").set_layer(kWorldLayer);
  frame.attach(stand).max_distance = kSight;
  stand.add<BoxCollider>(Vec3{kFace.x, kFace.y, 1.2}, Vec3{0, kFaceMiddle.y, 0});
  stand.add<BoxCollider>(Vec3{16, 2.4, 0.4}, Vec3{0, 5.8, -0.2});
  for (const double x : {-10, 10}) stand.add<BoxCollider>(Vec3{1.4, 8, 1.4}, Vec3{x, 4, 0});
  return root;
}

Model play_sign() {
  return Model(disc(4.5, 24), lamp(0xffb020))
      .add(sheet({{-1.5, -2.3}, {2.5, 0}, {-1.5, 2.3}}).at(0, 0, -0.1), lamp(0x201808));
}

/// A ring beside a hoarding, to step into.
Object& add_link_spot(Object& hoarding) {
  // The ring stands at x = 19, beyond the edge of the face at 16 but still inside the hoarding's
  // own trigger, so whoever steps into it is in both.
  Object& spot = Model(pipe(4, 3.2, 0.2, 24), lamp(0x38c0ff))
                     .add(sign_board("باز کردن پیوند", 7, 1.8, {.icon = "link", .depth = 0.3}), {0, 5, 4})
                     .add(cylinder(0.15, 4.2).at(0, 2.1, 4.2), metal())
                     .attach_child(hoarding, "Link", {19, 0.1, -8});
  spot.add<SphereCollider>(3.5).set_trigger();
  return spot;
}

void add_link_billboard(const Pose& pose) {
  Object& root = add_hoarding("Link billboard", pose, "به کانال ما بپیوندید");
  add_lit_face(root, "Poster", kFace, kFaceMiddle, town_poster());
  // The address is taken from the settings once, when the board is built.
  add_link_spot(root).add<Tablo_just_Open_Broser>().Link = settings().channels_page;
}

void add_online_billboard(const Pose& pose) {
  Object& root = add_hoarding("Online billboard", pose, "تابلو آنلاین شهر");
  root.add<DownloadAll>();
  root.add<Get_Chek_Version>();
  auto& board = root.add<load_tablo_roze_share>();
  // Film, picture and play sign all start inactive, so the poster on the frame shows through until
  // the board's component turns one of them on.
  board.film_face = add_lit_face(root, "Film", kFace, kFaceMiddle, add_film_player(root)).set_active(false);
  // Two by two dark pixels stand in until there is a picture to show.
  board.img =
      add_lit_face(root, "Picture", kFace, kFaceMiddle, make_texture(Image(2, 2, rgb(0x101a2c)))).set_active(false);
  board.icon_video = play_sign().attach_child(root, "Play sign", kFaceMiddle).set_active(false);
  board.Txt_Tablo = root.add_child("Words", kFaceMiddle)
                        .add<TextMesh>("تابلو آنلاین شهر", TextMeshStyle{.size = 3.6, .box = kFace - 3.0});

  // The ring and the board refer to each other, and the ring stays hidden until there is something
  // to open.
  Object& link = add_link_spot(root).set_active(false);
  link.add<Detector_open_broser>()._loadTabloRozeShare = board;
  board.Detector_open_broser = link;
}

void add_video_board(const Pose& pose, int film) {
  Object& root = add_hoarding("Video board", pose, "نزدیک بیا و تماشا کن");
  // While the film is off, the sign to come and play it lies on the poster.
  const Ref sign = Model(quad(kFace.x, kFace.y), make_material({.texture = town_poster(), .unlit = true}))
                       .add(play_sign(), {0, 0, -0.1})
                       .attach_child(root, "Play sign", kFaceMiddle - Vec3(0, 0, 0.1));
  add_lit_face(root, "Film", kFace, kFaceMiddle, add_film_player(root));
  // add_film_player, in the line before, has put the player on the root; fetching it any earlier
  // would find none.
  auto& video = root.require<VideoPlayer>();
  video.clip = cartoon(film);
  video.loop = true;
  root.add<VideoTabloManage>().play_sign = sign;
}

void add_sayings_board(const Pose& pose) {
  const Model& stand = shared_model("sayings board", [] {
    return Model(bevel_box(12, 6.4, 0.5, 0.15).at(0, 6, 0) + box(0.6, 3, 0.6).at(4.8, 1.5, 0).mirror_x(), wood())
        .add(quad(11.2, 5.6).at(0, 6, -0.27), 0x14605c)
        .add(sign_board("سخن خوب", 5.4, 1.4, {.background = 0xc8871e, .icon = "format-quote", .depth = 0.4}),
             {0, 9.7, -0.2});
  });
  Object& root = create_object("Sayings board", pose);
  stand.attach(root).max_distance = kSight / 2;
  root.add<BoxCollider>(Vec3{12, 9, 0.6}, Vec3{0, 4.5, 0});
  Object& words = root.add_child("Words", {0, 6, -0.35});
  words.add<TextMesh>("", TextMeshStyle{.size = 1.05, .box = {10.4, 5}});
  words.add<Speak_khobe>();
  // The board is drawn up to 450 away, but its words count as seen only within 160.
  auto& seen = words.add<Visibility>();
  seen.radius = 6;
  seen.max_distance = 160;
}

Object& add_sound_zone(std::string_view name, Vec3 position, double radius, AudioClipPtr clip) {
  Object& zone = create_object(name, {position}).set_layer(kPassedLayer);
  zone.add<SphereCollider>(radius).set_trigger();
  auto& source = zone.add<AudioSource>(std::move(clip));
  source.set_enabled(false);
  source.loop = true;
  source.spatial_blend = 1;
  source.rolloff = Rolloff::kLinear;
  // A linear rolloff falls silent at this distance. The factor puts that point outside the
  // trigger, so the sound does not die away before the edge: a radius of 130 gives 156.
  source.max_distance = radius * 1.2;
  source.volume = 0.5;
  return zone;
}

AudioClipPtr birdsong() {
  return synth::clip(
      "birdsong",
      [] {
        synth::Sound song(7);
        // Start in seconds, pitch and number of chirps. A chirp of 0.09 and its pause of 0.06 take
        // 0.15, so the six from 3.1 end at 4.0, well before the next call at 5.2. The last call
        // ends at 5.65, and the rest of the 7 seconds is a pause before the loop.
        for (const auto& [at, pitch, chirps] :
             {std::tuple{0.3, 3200.0, 4}, {1.9, 2500.0, 2}, {3.1, 3900.0, 6}, {5.2, 2900.0, 3}}) {
          song.mix(synth::tone(synth::Wave::kSine, {pitch, pitch * 1.4, pitch * 0.9}, 0.09)
                       .fade(0.01, 0.04)
                       .then(synth::Sound(0.06))
                       .repeated(chirps),
                   1, at);
        }
        return song;
      },
      0.5);
}

void add_sound_zones() {
  // Heard alike everywhere, well under the car's own sounds.
  sounds::add_town_ambience(create_object("City ambience"), kCityAmbienceVolume);
  for (const char* park : {"fountain park", "city park"}) {
    add_sound_zone("Birds", place(park).point(), place(park).size.x / 2, birdsong()).add<PlayAudioDPSimple>();
  }
  // The radio has no clip of its own, as its component gets a list of them.
  auto& radio = add_sound_zone("Bazaar radio", place("bazaar").point(), 130, nullptr).add<PlayAudioMulti>();
  for (const int number : {2, 4}) {
    // The lambda below keeps a reference to the track, so the list must stay in place for as long
    // as the clip may still have to be made. It needs at least five tracks.
    const Track& track = level_tracks()[number];
    radio._AudioClips.push_back(synth::clip(fmt::format("radio {}", number), [&track] {
      return synth::melody(track.tune, track.tempo, synth::pluck).echo(0.22, 0.3);
    }));
  }
}

}  // namespace

Object& add_lit_face(Object& parent, std::string_view name, Vec2 size, Vec3 position,
                     std::shared_ptr<Texture> picture) {
  // The material is made anew for each face, so that changing one picture leaves the others alone.
  return Model(quad(size.x, size.y), make_material({.texture = std::move(picture), .unlit = true}))
      .attach_child(parent, name, position);
}

// Only the texture is returned. A caller who wants the player itself fetches it from the object
// with require.
std::shared_ptr<Texture> add_film_player(Object& object) {
  object.add<AudioSource>().set_enabled(false);
  object.require<AudioSource>().volume = 0.6;
  auto& video = object.add<VideoPlayer>();
  video.set_enabled(false);
  return video.texture();
}

// Call this after the player's controller is in the scene, since add_cinema needs it.
void add_city_media() {
  add_cinema(spot("cinema"));
  add_online_billboard(spot("billboard by the start", {0, 0, 8}));
  add_link_billboard(spot("start square", {-10, 0, -80}, 180));
  add_video_board(spot("billboard on the boulevard", {0, 0, 15}), 0);
  add_sayings_board(spot("billboard on the boulevard", {22, 0, -15}));
  add_sayings_board(spot("cinema", {-42, 0, -56}));
  add_sayings_board(spot("start square", {-35, 0, 80}));
  add_sound_zones();
}

}  // namespace content
