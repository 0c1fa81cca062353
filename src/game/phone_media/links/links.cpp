/*
 * Turns the game's links and share texts into browser calls and clipboard copies. Addresses are
 * put together from settings(), and an unset base stays empty all the way to OpenBroser.
 * get_code() gathers facts about the game and machine into one text, which goes into the FAQ
 * page's query or into the support box, whose answer comes back through on_message().
 */
#include "game/phone_media/links/links.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/device/wall_clock.h"
#include "game/city/ride/ride_setup.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/options/traffic_option.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

using namespace Tools_projects;

// Given to the box when it opens and compared in on_message(), so the two must use the same
// number.
constexpr int kSupportCodeBox = 2555;

/// An address that is not set stays empty.
std::string under(const std::string& base, std::string_view rest) {
  return base.empty() ? base : base + std::string(rest);
}

void open_site(std::string_view page) {
  OpenBroser(under(settings().site, page));
  // The check comes after the page was opened and only adds a toast; it does not hold the page
  // back.
  if (!Test_Net()) Show_ToastMessage("اینترنت را بررسی کنید...");
}

void open_store(std::string_view page, std::string_view pkg) {
  OpenBroser(under(settings().store_scheme, fmt::format("{}{}", page, pkg)));
}

void share(std::string_view subject, std::string_view text) {
  desktop::set_clipboard(text);
  Show_ToastMessage(fmt::format("{}: متن کپی شد.", trimmed(subject)));
}

// Works byte by byte, so a letter of several UTF-8 bytes gives one escape for each: "é" becomes
// "%C3%A9" and a space "%20".
std::string percent_encoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // The bytes are unsigned because std::isalnum is undefined for negative values, and the test
    // against 0x80 keeps the locale from letting higher bytes through.
    const bool plain = byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos);
    encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

/// Random, so that it tells nothing about the machine.
std::string profile_identifier() {
  constexpr std::string_view kKey = "support_identifier";
  // Made at the first use and stored, so later calls return the same text: four draws of eight hex
  // digits, 32 in all.
  if (prefs::get_string(kKey).empty()) {
    std::random_device source;
    prefs::set_string(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source()));
  }
  return prefs::get_string(kKey);
}

std::string GetCurrentTimeAndDate() {
  const auto [year, month, day, hour, minute, second] = wall_time().fields();
  return fmt::format("{}:{}:{} {}:{}:{}", hour, minute, second, year, month, day);
}

}  // namespace

std::string Go::Get_txt_Share() {
  if (settings().store_page.empty()) return {};
  return fmt::format("{}رو از طریق لینک زیر دانلود کن : \n{}/app/{}", Name_game, settings().store_page, pkg_game);
}

void Go::Share_Game() {
  log_info("Share...");
  const std::string text = Get_txt_Share();
  text.empty() ? OpenBroser({}) : share(fmt::format("ارسال لینک دانلود{}", Name_game), text);
}

void Go::Send_tel() { OpenBroser(settings().support_telegram); }

void Go::Send_whatsup() {
  const std::string& number = settings().support_phone;
  // Without a number the whole address must be empty, or a link without a recipient would open.
  // Encoding turns a leading plus into "%2B"; a bare plus in a query can be read as a space.
  OpenBroser(number.empty() ? number : under(settings().whatsapp, "/send?phone=" + percent_encoded(number)));
}

void Go::Send_rate() { open_store("comment?id=", pkg_game); }

void Go::Get_other_programe() { open_store("developer/", pkg_game); }

void Go::sb(std::string_view pkg) { open_store("details?id=", pkg); }

void Go::Open_All_Social_media_uiclick_Static() { open_site("/F/sm.html"); }

// A desktop has neither a version code nor an installer.
std::string Go::get_code() {
  return fmt::format("{}&{}\n&sdk:{}&V:-1&{}\n&desktop&Vs:{}&Time:{}&L{}&Q{}R{}&Traf:{}&\n{}", profile_identifier(),
                     desktop::model(), getSDKInt(), settings().store_name, game_version(), GetCurrentTimeAndDate(),
                     WhatherSetUI::Get_1_L().text(), Setting_qulity_Game::GetDeviceStatus_power(),
                     desktop::memory_megabytes(), Setting_qulity_Game::Get_Save_TrafficStatus() ? "TR" : "FA",
                     trimmed(Name_game));
}

void Go::Open_Support_FAQ_ClickUi() {
  // Makes one readable line of the code: "a&b\n&c" becomes "a | b  | c". The encoding comes last,
  // so that it covers the inserted separators too.
  const std::string line = replaced(replaced(replaced(get_code(), "\n", " "), "&", " | "), trimmed(Name_game), " ");
  open_site("/F/q.php?info=" + percent_encoded(line));
}

void Go::Show_Code_PIgiri_Ui_Click() {
  auto* box = MSGBOX_TAZO::Show_Msg_2(&object(), "کد پیگیری", get_code(), kSupportCodeBox, "ارسال کد پیگیری", "بازگشت",
                                      true, true, true);
  if (box) box->Shake_Btn_Yes();
}

void Go::on_message(const Message& message) {
  // The code is built again here, so the time in the copied text is that of the answer, not of the
  // box's opening.
  if (answer_of(message, kSupportCodeBox) == MSGBOX_TAZO::YES) share("ارسال کد پیگیری", get_code());
}

void open_broser::open(std::string_view url) { OpenBroser(url); }

void Tablo_just_Open_Broser::entered() {
  // The exchange sets the flag and tests its old value in one step; left() clears it for the next
  // stay.
  if (!std::exchange(Is_opend, true)) OpenBroser(Link);
}

}  // namespace game
