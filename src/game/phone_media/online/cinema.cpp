/*
 * Plays numbered films from the content server while the player is in the trigger. Entering runs
 * playAudio(), which checks the network, switches on sound and picture and gets the highest film
 * number from preferences or a download; play_1() then draws a film and play_With_number() starts
 * it. The buttons step through the numbers in a ring or wind forward. Leaving stops the film and
 * cancels the timed calls.
 */
#include "game/phone_media/online/cinema.h"

#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/media/video_player.h"
#include "engine/render/text_mesh.h"
#include "game/foundation/tools.h"
#include "game/phone_media/online/content_server.h"
#include "game/phone_media/zones.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

using Tools_projects::Show_ToastMessage;

constexpr std::string_view kCountKey = "_save_number_sinama_ryte4";
// Negative, so is_film_number() rejects it and a list is fetched.
constexpr int NO_DOWNLOAD_NUMBER_SINAMA = -4004;
constexpr int kVisitsBetweenLists = 7;
constexpr double kWindingDelay = 1.5, kWindingSpeed = 10;

// Indexed by Status, so the order must match that of the enum.
constexpr std::string_view kStatusTexts[] = {
    "برای پخش ویدیو در سینما باید اینترنت گوشی تون را روشن کنید.",
    "لطفا تا پخش شدن ويديو صبر کنيد...😍",
    "مشکل برای پخش ویدیو سینما پیش آمد. اینترنت خود را بررسی کنید و سپس یکبار از سینما خارج بشوید و مجدد به داخل "
    "بیایید تا پخش بشود.",
};

// The largest int is excluded because play_1() adds one to the number.
bool is_film_number(int number) { return number >= 0 && number < std::numeric_limits<int>::max(); }

}  // namespace

VideoPlayer& Sinama_Script::video() const { return object().require<VideoPlayer>(); }

void Sinama_Script::on_start() {
  Set_Statuse_loading_obj({});
  video().prepared.connect(*this, [this] { Set_Statuse_loading_obj({}); });
  video().failed.connect(*this, [this](const std::string&) {
    // A failure while the network is up leaves the status text as it was.
    if (!Tools_projects::Test_Net()) Set_Statuse_loading_obj(Status::kFailed);
  });
}

void Sinama_Script::on_disable() {
  cancel_calls();
  if (Txt_Statuse_Cinama) Set_Statuse_loading_obj({});
}

void Sinama_Script::on_trigger_enter(Collider& other) {
  if (is_player(other)) playAudio();
}

void Sinama_Script::on_trigger_exit(Collider& other) {
  if (!is_player(other)) return;
  switch_film(object(), false);
  Statuse_Pnl_ControlSinama(false);
  SetDefultspeed_video_up_Click();
  Is_Contine_next = true;
  cancel_calls();
}

void Sinama_Script::playAudio() {
  // The offline retry below calls this method again, so the old timer must go before a new one can
  // start. It also ends the colour changes of an earlier start.
  cancel_calls();
  if (!Tools_projects::Test_Net()) {
    Show_ToastMessage(kStatusTexts[0], kLongToast);
    Set_Statuse_loading_obj(Status::kOffline);
    return call_every("Test_Net_AndAction", 1, 1, [this] {
      if (Tools_projects::Test_Net()) playAudio();
    });
  }
  object().require<AudioSource>().set_enabled(true);
  video().set_enabled(true);
  call_every("Start_Rnd_Color", 0, 3, &Sinama_Script::Start_Rnd_Color);

  const int stored = prefs::get_int(kCountKey, NO_DOWNLOAD_NUMBER_SINAMA);
  // The list matters only until the number of films is known. A missing or unusable stored number
  // forces a download; the visit counter is consulted only when the stored one is usable.
  if (Max_Rang_Video == -1 && (!is_film_number(stored) ||
                               Tools_projects::adad_use_mazrab("cinama_chekagain_efws43", kVisitsBetweenLists, true))) {
    return object().require<DownloadAll>().Get_Url(content_address("/Vuzivavevuru/Cinama/N.txt"), "cinama", object());
  }
  play_1(stored);
}

void Sinama_Script::OnDownloadComplete(const Result_Download& Result) {
  if (!Result.Statuse) {
    Show_ToastMessage("مشکل برای پخش ویدیو سینما پیش آمد.");
    Show_ToastMessage("اینترنت خود را بررسی کنید...");
    Show_ToastMessage("یکبار از سینما خارج بشوید و مجدد به داخل بیایید تا پخش بشود.");
    return Set_Statuse_loading_obj(Status::kFailed);
  }
  const int highest = parse_int(Result.Response_Txt).value_or(-1);
  if (!is_film_number(highest)) return log_info("the list of films is not a number");
  prefs::set_int(kCountKey, highest);
  // The player may have left during the download. The number is stored all the same, but no film
  // starts while the video is off.
  if (video().enabled()) play_1(highest);
}

// Films are numbered from 0, so a highest number of 9 means 10 films and a draw from 0 to 9. Once
// the count is known, `highest` is ignored.
void Sinama_Script::play_1(int highest) {
  if (Max_Rang_Video == -1) Max_Rang_Video = highest + 1;
  play_With_number(rng().whole(0, Max_Rang_Video));
}

void Sinama_Script::play_With_number(int number) {
  curent_play_number = number;
  Statuse_Pnl_ControlSinama(true);
  video().url = content_address(fmt::format("/Vuzivavevuru/Cinama/{}.mp4", number));
  video().play();
  Txt_Number_Cinama->set_text(fmt::format("{}/{}", number, Max_Rang_Video - 1));
  Set_Statuse_loading_obj(Status::kWaiting);
}

void Sinama_Script::Set_Statuse_loading_obj(std::optional<Status> status) {
  Txt_Statuse_Cinama->object().set_active(status.has_value());
  if (status) Txt_Statuse_Cinama->set_text(kStatusTexts[static_cast<int>(*status)]);
}

void Sinama_Script::Statuse_Pnl_ControlSinama(bool shown) {
  for (const Ref<Object>& control : Obj_Btn_ControlSinama) set_active(control, shown);
}

bool Sinama_Script::Chek_Cinam_work_btn() {
  if (video().enabled()) return false;
  Statuse_Pnl_ControlSinama(false);
  log_info("dont work because off...");
  return true;
}

void Sinama_Script::Next_Video_Click() {
  if (Chek_Cinam_work_btn()) return;
  // False means that the button was just held to wind: this click only restores the speed and the
  // flag, and the film stays. Otherwise it moves on, and with 10 films 9 is followed by 0.
  if (!std::exchange(Is_Contine_next, true)) return SetDefultspeed_video_up_Click();
  play_With_number((curent_play_number + 1) % Max_Rang_Video);
}

void Sinama_Script::Preview_Video_Click() {
  // Film 0 steps back to the last one: with 10 films, 10 − 1 = 9.
  if (!Chek_Cinam_work_btn()) play_With_number((curent_play_number > 0 ? curent_play_number : Max_Rang_Video) - 1);
}

// Winding starts only if the button is still held after 1.5 seconds and a film is playing. Until
// then the flag stays true, so a short press counts as a plain click on "next".
void Sinama_Script::Jelobordan_video_Down_Click() {
  Is_Contine_next = true;
  call_after("jelobordan", kWindingDelay, [this] {
    if (!video().playing()) return;
    Is_Contine_next = false;
    video().speed = kWindingSpeed;
  });
}

void Sinama_Script::SetDefultspeed_video_up_Click() {
  // Without this, a short press would still start winding after its release.
  cancel_call("jelobordan");
  video().speed = 1;
}

void Sinama_Script::Start_Rnd_Color() {
  const Color from = Material_Theater_Floor->color, to = hsv(rng().value(), rng().value(), rng().value());
  // Ends the earlier fade, so that two never write the floor's colour at once. The new one starts
  // from the colour the floor has now, which avoids a jump.
  stop(fade_);
  fade_ = start(over(1.5, [floor = Material_Theater_Floor, from, to](double t) { floor->color = lerp(from, to, t); }));
}

}  // namespace game
