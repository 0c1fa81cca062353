/*
 * Implements the shared helpers: number parsing, toasts about a failing store, web pages, online
 * audio, use counters, text encryption and scene checks. Most keep no state of their own; what
 * must last, such as a use count, goes to the preference store, and the cipher key and page
 * addresses come from `settings()`. `warn_when_saving_fails` installs callbacks that run later,
 * whenever the store reports trouble.
 */
#include "game/foundation/tools.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/cipher.h"
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toast.h"
#include "game/foundation/settings.h"
#include "game/phone_media/online_audio.h"

namespace game {

std::optional<double> parse_decimal(std::string_view text) {
  std::string plain(text);
  // Each of these signs becomes a point, so "3/5" reads as 3.5 and "1,234" as 1.234; a comma never
  // groups thousands.
  for (const char* point : {"/", "،", ",", "٫"}) plain = replaced(plain, point, ".");
  const std::optional<double> number = parse_real(plain);
  // The result is a double but must fit a float, so 1e39 counts as no number.
  if (number && std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return number;
}

namespace {

// Gives a clause that the messages below insert after their colon; any trouble without its own
// case gets the general text.
std::string_view why_unsaved(prefs::Trouble trouble) {
  switch (trouble) {
    case prefs::Trouble::kNoRoom: return "روی دیسک جا نیست";
    case prefs::Trouble::kReadOnly: return "دیسک فقط‌خواندنی شده است";
    case prefs::Trouble::kNoPermission:
      return "بازی اجازه‌ی نوشتن در پوشه‌ی خود را ندارد";
    case prefs::Trouble::kDamaged: return "فایل ذخیره‌ی بازی خراب است";
    case prefs::Trouble::kLocked:
      return "برنامه‌ی دیگری فایل ذخیره‌ی بازی را قفل کرده است";
    default: return "فایل ذخیره‌ی بازی باز نمی‌شود";
  }
}

}  // namespace

void warn_when_saving_fails() {
  // The callback asks for the trouble when it runs, so the toast names the current reason and not
  // the one at registration.
  prefs::when_unsaved([] {
    Tools_projects::Show_ToastMessage(
        fmt::format(
            "ذخیره نشد: {}. انتخاب شما تا وقتی بازی باز است می‌ماند و همین که بشود ذخیره می‌شود.",
            why_unsaved(prefs::trouble())),
        kLongToast);
  });
  prefs::when_set_aside([] {
    ui::show_toast_to_read(fmt::format(
        "فایل ذخیره‌ی بازی از بیرون بازی خراب یا عوض شده بود و کنار گذاشته شد؛ همه‌ی انتخاب‌های شما در فایل تازه‌ای ذخیره شدند.\n{}",
        prefs::set_aside_file().string()));
  });
  // From here on the function reports what had already happened before the callbacks were set. A
  // file set aside and a store that cannot save are separate conditions, so both messages can
  // appear.
  if (!prefs::set_aside_file().empty()) {
    ui::show_toast_to_read(fmt::format(
        "فایل ذخیره‌ی بازی خراب بود و کنار گذاشته شد؛ بازی از نو شروع می‌شود.\n{}",
        prefs::set_aside_file().string()));
  }
  if (prefs::trouble() == prefs::Trouble::kNone) return;
  ui::show_toast_to_read(fmt::format(
      "بازی نمی‌تواند چیزی ذخیره کند: {}. انتخاب‌های شما تا وقتی بازی باز است می‌مانند و همین که بشود ذخیره می‌شوند.\n{}",
      why_unsaved(prefs::trouble()), profile().data.string()));
}

namespace Tools_projects {
namespace {

constexpr int kApiLevel = 30;

std::string as_ascii(std::string_view text) {
  std::string ascii;
  // A set high bit marks a character of several UTF-8 bytes. The loop goes by character, so a
  // two-byte Persian letter gives one question mark, not two.
  for (std::string_view character : characters_of(text)) ascii += character[0] & 0x80 ? '?' : character[0];
  return ascii;
}

}  // namespace

void Show_ToastMessage(std::string_view message, int longTime) { ui::show_toast(message, longTime == kLongToast); }

void OpenBroser(std::string_view address) {
  if (address.empty()) return Show_ToastMessage("نشانی این صفحه در تنظیمات بازی ثبت نشده است.");
  if (!desktop::open_address(address)) Show_ToastMessage("این نشانی باز نشد.");
}

void Video_Tizer_MultiPlayer() {
  Show_ToastMessage("ویدیو معرفی بخش چند نفره", kLongToast);
  OpenBroser(settings().multiplayer_trailer);
}

void Video_Amozesh_MultiPlayer() {
  Show_ToastMessage("ویدیو آموزش بخش چند نفره", kLongToast);
  OpenBroser(settings().multiplayer_tutorial);
}

Object* Play_Audio_Online(std::string_view address, int id, bool loop, double volume) {
  // This check comes first, so an offline call gives null even if the player for this id already
  // exists.
  if (!Test_Net()) {
    log_warning("Play_Audio_Online Dont play becuse No internet Access");
    return nullptr;
  }
  const std::string name = fmt::format("{} Play_Audio_Online", id);
  // The object's name is the identity: id 7 looks for "7 Play_Audio_Online". If it is found, the
  // new address, loop and volume are ignored.
  if (Object* playing = find_named(name)) {
    log_warning("dont access cerate {} because is cerated", name);
    return playing;
  }
  Object& player = create_object(name);
  // The qualified name is needed because this function hides the component class of the same name.
  player.add<game::Play_Audio_Online>().Play_Audio_With_Link(address, loop, volume);
  return &player;
}

int adad_use(std::string_view key, bool count_this_use) {
  // Capping before adding keeps the sum from overflowing: 4 becomes 5, while 2147483647 is lowered
  // by one, raised again and stays there.
  if (count_this_use) prefs::set_int(key, std::min(prefs::get_int(key), std::numeric_limits<int>::max() - 1) + 1);
  return prefs::get_int(key);
}

bool adad_use_mazrab(std::string_view key, int multiple, bool count_this_use) {
  // The wider type keeps the remainder below defined even for the smallest int and a multiple of
  // -1.
  const std::int64_t count = adad_use(key, count_this_use);
  // With a multiple of 3 the counts 3, 6 and 9 give true, and so does 0 when nothing has been
  // counted yet. A multiple of 0 would divide by zero, so it is true only for a count of 0.
  return (multiple == 0 ? count : count % multiple) == 0;
}

double Convert_STD_StringToFloat(std::string_view text) {
  const std::optional<double> number = parse_decimal(text);
  if (!number) log_info("Error in Function: Convert_STD_StringToFloat ,\"{}\" is no number", text);
  // The text "-1" gives the same result as unreadable text; a caller that must tell them apart
  // needs `parse_decimal`.
  return number.value_or(-1);
}

std::string GetRandomCharacter(std::string_view characters) {
  // Splitting by character keeps a multi-byte letter whole, and the empty check keeps the
  // generator from picking out of nothing.
  const std::vector<std::string_view> choices = characters_of(characters);
  return choices.empty() ? std::string() : std::string(rng().pick(choices));
}

std::string AESEncryption(std::string_view text) {
  // The text is reduced to ASCII before it is encrypted, so other letters are lost for good and
  // decryption cannot bring them back.
  return to_base64(aes_encrypt(as_ascii(text), settings().cipher_key, settings().cipher_vector));
}

std::string AESDecryption(std::string_view cipher_text) {
  const std::optional<std::string> bytes = from_base64(cipher_text);
  if (!bytes) throw std::runtime_error("the cipher text is not Base64");
  // Decryption needs the same key and vector that encrypted the text, so changing either setting
  // cuts off older texts.
  return as_ascii(aes_decrypt(*bytes, settings().cipher_key, settings().cipher_vector));
}

bool IS_MENU_SCENE() { return scene_name() == kSceneNames[kGarageScene]; }
bool IS_City_SCENE() { return scene_name() == kSceneNames[kCityScene]; }
bool IS_Similar_AR_SCENE() { return scene_name() == kSceneNames[kPhotoScene]; }
bool IS_Room_SCENE() { return scene_name() == kSceneNames[kRoomScene]; }

void Restart_Scene() { load_scene_in_background(scene_index()); }

void Get_Reatsrt_Game() { load_scene(scene_index()); }

bool Test_Net() { return desktop::is_online(); }

std::string is_Wifi_Enabled() { return Test_Net() ? "t" : "f"; }

std::string is_Hotspot_Enabled() { return "f"; }

bool setWifiEnabled(bool enabled) { return Test_Net() == enabled; }

int getSDKInt() {
  constexpr std::string_view kKey = "getSDKInt";
  // -1 stands for an absent key. Only the first call writes, so a later change of `kApiLevel` does
  // not reach a store that already holds a value.
  if (prefs::get_int(kKey, -1) == -1) prefs::set_int(kKey, kApiLevel);
  return prefs::get_int(kKey);
}

}  // namespace Tools_projects
}  // namespace game
