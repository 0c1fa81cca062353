/*
 * Takes the number keyed into the phone, looks it up in the code tables and runs its effect if the
 * player's situation allows it. Test holds that path: it picks the table, has may_run check the
 * needs, runs the effect and calls P_S when the effect returns true. SpawnAndAnimateCube runs on
 * over many frames after its code was dialled, and shares the list of blinking cubes with
 * on_disable, which clears away those left over.
 */
#include "game/phone_media/dialer/dialer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/foundation/vibration.h"
#include "game/phone_media/dialer/codes.h"
#include "game/player/bikes/bike.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

using namespace Tools_projects;

constexpr int kWrongNumberBox = 77634, kCoordinatesBox = 78;

/// Empty if the need is met.
std::string_view refusal(Need need) {
  // An empty text means that the need is met, so each refusal must have some text, or may_run
  // would let the code through.
  const auto unless = [](bool met, std::string_view text) { return met ? std::string_view() : text; };
  constexpr std::string_view kNotOnBike = "باید سوار موتور شوید.";
  switch (need) {
    case Need::kOnFoot: return unless(Is_Person_Active(), "برای اجرا این رمز باید سوار هیچ وسیله نقلیه ای نباشید.");
    case Need::kInCar: return unless(Is_Cars_Active(), "برای اجرا این رمز باید سوار ماشین باشید.");
    case Need::kInMainCar: return unless(Is_Just_MainCar_Active(), "برای اجرا این رمز باید سوار ماشین اصلی باشید.");
    case Need::kOnBike: return unless(Is_Motor_and_animals_Active(), kNotOnBike);
    // Reads the body unchecked, so kOnBike has to come earlier in the row.
    case Need::kNoAnimal: return unless(!dialling_body()->require<BikeControl>().Is_Animal, kNotOnBike);
    case Need::kNoMission: return unless(!SaveRuntTime::Is_Level_Run, "در حالت مرحله این رمز کار نمی کند.");
    // This and the next case read the car unchecked, so a car need has to come first.
    case Need::kCarWarmedUp: return unless(driven_car()->enabled(), "صبر کنید ماشین روشن شود.");
    case Need::kCarOn: return unless(driven_car()->enabled(), ":(");
  }
  return {};
}

// Stops at the first unmet need and shows only its text. For {kInCar, kCarOn} a player on foot is
// told to get into a car, and the engine is not asked about. A row without needs passes even when
// there is no body.
bool may_run(const DialCode& code) {
  for (const Need need : code.needs) {
    if (const std::string_view text = refusal(need); !text.empty()) {
      Show_ToastMessage(text);
      return false;
    }
    // The first need is of a kind of body, which all the rest relies on.
    if (need != Need::kNoMission && !dialling_body()) return false;
  }
  return true;
}

// The result points into the table, so it is valid only while that vector is unchanged. Only a
// full match counts; null means there is none.
const DialCode* find_code(const std::vector<DialCode>& codes, std::string_view digits) {
  const auto found = std::ranges::find(codes, digits, &DialCode::digits);
  return found == codes.end() ? nullptr : &*found;
}

}  // namespace

DialCode::Effect confirmed(std::function<void()> effect) {
  return [effect = std::move(effect)](Ra_Maniger&) {
    effect();
    return true;
  };
}

DialCode::Effect unconfirmed(std::function<void()> effect) {
  return [effect = std::move(effect)](Ra_Maniger&) {
    effect();
    return false;
  };
}

Object* dialling_body() {
  const ManagePlayercontroler* modes = _Get_ManagePlayercontroler();
  return modes ? modes->controlled_body() : nullptr;
}

void Ra_Maniger::on_enable() {
  // The help opens unasked as long as adad_use gives 3 or less.
  if (adad_use("Btn_info_ramz_34r", true) <= 3) Btn_info_ramz_clickui();
  InputField_Ramz->set_text("");
}

void Ra_Maniger::on_disable() {
  // Cubes still listed have not finished blinking, which is where the routine arranges their
  // removal itself. The list is emptied first, and a cube that is already gone is skipped.
  for (const Ref<Object>& cube : std::exchange(blinking_, {})) {
    if (cube) cube->destroy();
  }
}

void Ra_Maniger::Btn_info_ramz_clickui() {
  MSGBOX_TAZO::Show_Msg_1(nullptr, "دریافت رمز ها",
                          "برای دریافت رمز های بازی به کانال ما در ایتا یا روبیکا یا تلگرام عضو شوید و سپس عبارت 'رمز "
                          "بازی' رو در کانال جستجو کنید و سپس در گوشی اینجا وارد کنید.\n"
                          "برای عضویت در کانال روبیکا عدد 11 و برای ایتا عدد 12 و برای تلگرام عدد 13 رو همین الان "
                          "داخل گوشی بازی شماره گیری کنید و دکمه سبز رنگ را فشار دهید تا به کانال ما بروید و حتما در "
                          "کانال ما دکمه پیوستن را بزنید تا عضو کانال ما بشوید.",
                          kHelpBox, "باشه", false, true);
}

void Ra_Maniger::btn_number_Clickui(std::string_view charecter) {
  std::string text = InputField_Ramz->text();
  if (charecter == kClearKey) {
    text.clear();
  } else if (charecter != kDeleteKey) {
    text += charecter;
  } else if (!text.empty()) {
    // Removes the whole last character, which may be several bytes long; cutting a single byte
    // could leave a broken one. For "12" the size goes from 2 to 1. Delete on an empty text does
    // nothing.
    text.resize(text.size() - characters_of(text).back().size());
  }
  InputField_Ramz->set_text(text);
}

void Ra_Maniger::Btn_call_Clickui() { Test(InputField_Ramz->text()); }

void Ra_Maniger::Test(std::string_view txt) {
  if (txt.empty()) return Show_ToastMessage("نمی توان خالی شماره گیری کرد.");
  const DialCode* code = find_code(single_player_codes(), txt);
  // Every number starting with 1 is treated as single-player, known or not, so multiplayer refuses
  // it before any lookup result matters. In single-player an unknown one leaves code null and ends
  // silently, as does an unknown number starting with 2. Other unknown numbers get the
  // wrong-number box.
  if (code || txt.starts_with('1')) {
    if (SaveRuntTime::MultiPlayer_Is) {
      return Show_ToastMessage(
          "این رمز در حالت چند نفره قابل اجرا نیست. لطفا در حالت تک نفره این رمز را شماره گیری کنید.");
    }
  } else if (txt.starts_with('2')) {
    code = find_code(any_mode_codes(), txt);
  } else {
    MSGBOX_TAZO::Show_Msg_1(nullptr, "***", "شماره اشتباه هست.", kWrongNumberBox, "", true, true);
  }
  // The order matters: the effect relies on the needs that may_run has just tested, and the buzz
  // and chime follow only if it returns true.
  if (code && may_run(*code) && code->effect(*this)) P_S();
}

void Ra_Maniger::P_S() {
  Vibration::Vibrate(50);
  object().require<AudioSource>().play();
}

Routine Ra_Maniger::SpawnAndAnimateCube(Ref<Object> Target) {
  constexpr int kBlinks = 10;
  // Target must not be null at the start; its place is kept because the body may be gone after the
  // waits.
  const Vec3 place = Target->position();
  const Ref cube = instantiate(fmt::format("{}Target cube", kDialledFolder), {place});
  // Listed before the first wait, so on_disable can already find it.
  blinking_.push_back(cube);
  auto& looks = cube->require<MeshRenderer>();
  double shake = 0.6;
  // Ten steps of 0.08 s take 0.8 s. The shake shrinks by a fifth each time, 0.6, 0.48, 0.384 and
  // so on, so the cube settles towards its place.
  for (int blink = 0; blink < kBlinks; ++blink, shake *= 0.8) {
    looks.set_enabled(!looks.enabled());
    cube->set_position(place + Vec3{rng().real(-shake, shake), rng().real(-shake, shake), rng().real(-shake, shake)});
    co_await seconds(0.08);
  }
  // From here the destroy(2) below sees to the removal, so on_disable no longer has to.
  std::erase(blinking_, cube);
  looks.set_enabled(true);
  cube->set_position(place).destroy(2);

  // Tells where the body is now, which may differ from where the cube blinked; if the body is
  // gone, its starting place is used.
  const Vec3 at = Target ? Target->position() : place;
  MSGBOX_TAZO::Show_Msg_1(
      &object(), "",
      fmt::format("مختصات هدف :\r\n\r\n{0} = X\r\n\r\n{1} = Y\r\n\r\n{2} = Z\r\n\r\nمی باشد.\r\n\r\n"
                  " لطفا اعداد xyz را در سیستم پرتاب موشک یا پهپاد به صورت دقیق وارد کنید تااین نقطه منهدم شود.",
                  round_to_int(at.x), round_to_int(at.y), round_to_int(at.z)),
      kCoordinatesBox, "باشه", false, true);
}

}  // namespace game
