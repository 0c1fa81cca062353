/*
 * Builds the page on which a code is dialled. A `Ra_Maniger` on the page receives the keys'
 * values, the call and the help click, and holds the text field, so this code makes the widgets
 * and leaves the dialling to it. The sound for an accepted code is an AudioSource on the same
 * object.
 */
#include <fmt/format.h>

#include "content/kit/synth.h"
#include "content/screens/phone/basic_apps.h"
#include "content/screens/phone/phone.h"
#include "engine/audio/audio_source.h"
#include "game/phone_media/dialer/dialer.h"

namespace content {
namespace {

using namespace screen;

constexpr double kKeyHeight = 50;

AudioClipPtr success_chime() {
  return synth::clip("code accepted", [] { return synth::melody("E5 G5 C6:3", 640, synth::bell); }, 0.5);
}

Node dialer_page() {
  const Node page = column().gap(6).named("Dial pad").with<Ra_Maniger>();
  page.object().add<AudioSource>(success_chime());
  auto& dialer = page.get<Ra_Maniger>();
  // `value` is what the handler receives, while `text` is what is shown. They agree for the digits
  // but not for the delete and clear keys.
  const auto key = [&](std::string_view icon_name, std::string_view text, std::string_view value) {
    return button(icon_name, text, calls(dialer, &Ra_Maniger::btn_number_Clickui, value))
        .height(kKeyHeight)
        .padding(4, 2)
        .named(fmt::format("Key {}", value));
  };
  const auto digit = [&](std::string_view value) { return key("", value, value).font_size(30).bold(); };

  // Four keys a row, and the call beside the display, so that the pad fits a page of the phone.
  const Node keys = grid(4).gap(6).left_to_right();
  // Ten digits and two more keys in four columns make three rows: 1 to 4, 5 to 8, then 9, 0,
  // delete and clear. Their height is 3 × 50 + 2 × 6 = 162.
  for (const char* value : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) keys.add({digit(value)});
  keys.add({key("backspace", "", Ra_Maniger::kDeleteKey), key("", "پاک", Ra_Maniger::kClearKey)});

  const Node display =
      text_field("", "", "رمز را شماره‌گیری کنید").named("Dialled").ref(dialer.InputField_Ramz);
  // This has to follow `display`, because its `ref` is what fills `InputField_Ramz`.
  dialer.InputField_Ramz->accepts = ui::TextField::Accepts::kDigits;
  dialer.InputField_Ramz->limit = 16;
  Node(dialer.InputField_Ramz->display->object()).font_size(32).bold();
  return page.add({row({display.text_align(ui::TextAlign::kCenter).grow().height(kKeyHeight),
                        round_button("phone", "", calls(dialer, &Ra_Maniger::Btn_call_Clickui), kKeyHeight)
                            .color(theme::kGood)
                            .named("Call"),
                        round_button("information", "", calls(dialer, &Ra_Maniger::Btn_info_ramz_clickui), kKeyHeight)
                            .named("DialHelp")})
                       .gap(6),
                   keys});
}

}  // namespace

void install_dialer(Phone& phone) { phone.page({"Dialer", "phone", "شماره‌گیر", 0x6fb81e}, dialer_page); }

}  // namespace content
