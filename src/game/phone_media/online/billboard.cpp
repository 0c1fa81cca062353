/*
 * Asks for a text through Get_Chek_Version, splits it into fields and shows them on a billboard or
 * in a notice panel. On the billboard the first field chooses between text, film and picture, the
 * second holds the content and the third the link. A picture is loaded in a task while a routine
 * waits for it; a film only gets its address and plays while the player is in the trigger. The
 * link opens through Run_Action(), which the detector's zone calls.
 */
#include "game/phone_media/online/billboard.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/profile.h"
#include "engine/media/decoding.h"
#include "engine/media/files.h"
#include "engine/media/task.h"
#include "engine/media/video_player.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "game/foundation/tools.h"
#include "game/phone_media/online/content_server.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

constexpr int kCacheQuality = 75;
constexpr std::size_t kMostLettersShown = 600;

std::filesystem::path path_img() { return profile().data / "image_tablocity.jpg"; }

/// A path stands for that file of the content server.
std::string address_in(std::string_view field) {
  const std::string_view address = trimmed(field);
  return address.starts_with('/') ? content_address(address) : std::string(address);
}

/// Laying out a text of any length would stall the frame.
std::string shortened(std::string_view text) {
  // Counts characters, not bytes, so the cut cannot split a multi-byte one. The views point into
  // `text`, so the start of the first character left out marks the end of what is kept.
  const std::vector<std::string_view> letters = characters_of(text);
  return letters.size() <= kMostLettersShown ? std::string(text)
                                             : std::string(text.data(), letters[kMostLettersShown].data());
}

/// The old file stays unless a whole new one can take its place.
Image fetch_into(const std::filesystem::path& file, const std::string& address, const std::stop_token& stop) {
  Image picture = decode_picture(http_get(address, kPictureLimits, stop));
  // Gives "image_tablocity.new.jpg" beside the old file. If saving fails, the rename is skipped
  // and the picture is still returned, so only the cache goes without it.
  const std::filesystem::path fresh = std::filesystem::path(file).replace_extension("new.jpg");
  if (picture.save(fresh, kCacheQuality)) std::filesystem::rename(fresh, file);
  return picture;
}

}  // namespace

void load_tablo_roze_share::Set_Tablo() {
  object().require<Get_Chek_Version>().run("tablorozeshare", "/cargame_database/Brevik/tabloroze/");
}

void load_tablo_roze_share::On_Result_Complete(const Result_Task& Result) {
  if (!Result.IS_Content) return;
  const std::vector<std::string> fields = split(Result.Content, Tools_projects::Split_Txt_Host);
  if (fields.size() < 3) return log_warning("the billboard's text has too few fields");
  const bool is_txt = trimmed(fields[0]) == "txt";
  is_video = trimmed(fields[0]) == "video";
  // Any first field other than "txt" or "video" counts as a picture.
  const bool is_image = !is_txt && !is_video;
  const std::string_view link = trimmed(fields[2]);
  txt_Action = is_web_address(link) ? link : "";
  // "-1" is how the text says that there is no link, so it brings no warning.
  if (txt_Action.empty() && link != "-1") log_warning("the billboard's link is not a web address");
  Get_Chek_Version::take_interval(fields, 3, Result.Name_task);

  Detector_open_broser->set_active(!txt_Action.empty());
  // Must follow the assignment of is_video, which decides whether the film's icon shows. A new
  // text thus starts with the film stopped.
  Set_video_Statuse(false);
  img->set_active(is_image);
  Txt_Tablo->object().set_active(is_txt);
  Txt_Tablo->set_text(is_txt ? shortened(fields[1]) : "تابلو آنلاین شهر");
  if (is_video) object().require<VideoPlayer>().url = address_in(fields[1]);
  if (!is_image) return;
  // The file is reused only if the content has not changed and the file exists; otherwise the
  // address is passed on and the picture fetched. No address means reading the file.
  const bool cached = !Result.Is_new_Content && std::filesystem::exists(path_img());
  start(Load_img(cached ? std::nullopt : std::optional(address_in(fields[1]))));
}

// Fetching and decoding happen inside the task, which holds its own copies of the address and
// path; the material is touched only after the wait. On failure the face keeps the picture it had.
Routine load_tablo_roze_share::Load_img(std::optional<std::string> address) {
  Task<Image> loading([address, file = path_img()](const std::stop_token& stop) {
    return address ? fetch_into(file, *address, stop) : decode_picture(read_media_file(file, kPictureLimits.bytes));
  });
  co_await loading.finished();
  std::optional<Image> picture = loading.take();
  if (!picture) co_return log_warning("the billboard has no picture: {}", loading.error);
  img->require<MeshRenderer>().own_material().texture = make_texture(std::move(*picture));
}

void load_tablo_roze_share::Set_video_Statuse(bool playing) {
  switch_film(object(), playing);
  film_face->set_active(playing);
  icon_video->set_active(is_video && !playing);
}

// Starting needs the network but stopping does not, so a film still ends if the connection drops
// during the stay.
void load_tablo_roze_share::on_trigger_enter(Collider& other) {
  if (is_video && is_player(other) && Tools_projects::Test_Net()) Set_video_Statuse(true);
}

void load_tablo_roze_share::on_trigger_exit(Collider& other) {
  if (is_video && is_player(other)) Set_video_Statuse(false);
}

void load_tablo_roze_share::Run_Action() const {
  if (!txt_Action.empty()) Tools_projects::OpenBroser(txt_Action);
}

void Detector_open_broser::entered() {
  if (!std::exchange(Is_opend, true)) _loadTabloRozeShare->Run_Action();
}

void Load_nazar_pro::on_enable() {
  object().require<Get_Chek_Version>().run("nazar_pro", "/cargame_database/Brevik/nazar_pro/");
}

void Load_nazar_pro::On_Result_Complete(const Result_Task& Result) {
  // Walks a copy of the child list, so a change to the list during set_active() cannot upset the
  // loop. The children are switched and not this object, whose on_enable() starts the request.
  for (Object* part : std::vector(object().children())) part->set_active(Result.IS_Content);
  if (!Result.IS_Content) return;
  const std::vector<std::string> fields = split(Result.Content, Tools_projects::Split_Txt_Host);
  Text_Opinon->text = shortened(fields[0]);
  Get_Chek_Version::take_interval(fields, 1, Result.Name_task);
}

}  // namespace game
