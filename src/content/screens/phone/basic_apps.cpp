/*
 * Builds the phone's plain apps: choosing a destination, sending a message, earning wages and
 * reading the mission text. An installer adds an icon through `Phone` and, where the app has a
 * page, passes a function that builds it when it is first shown. Clicks go to `Mobile_Maniger` or,
 * on the work page, to a `work_script` on the page itself.
 */
#include "content/screens/phone/basic_apps.h"

#include "content/screens/phone/phone.h"
#include "content/world/plan/routes.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/widgets/scroll_hint.h"
#include "game/foundation/widgets/work_counter.h"

namespace content {
namespace {

using namespace screen;

Node destination_list(Mobile_Maniger& phone) {
  const Node list = scroll(kFill).gap(6);
  for (const DestinationGroup& group : destination_groups()) {
    list.add({note(group.title)});
    for (const Destination& place : group.places) {
      // The action keeps a reference to the place, so the list from `destination_groups` has to
      // outlive the button. It passes the name before the id, because the second call starts the
      // route and the name should be set by then.
      const auto choose = [&phone, &place] {
        phone.Set_Name_Locate_Clickui(place.name);
        phone.Set_Locate_and_Start_Q_Clickui(place.id);
      };
      const Node entry = button(place.icon, place.name, choose).named(fmt::format("Destination {}", place.id));
      entry.get<ui::Icon>().color = theme::kAccent;
      list.add({entry.justify(Align::kStart).font_size(20).height(52).padding(14, 2)});
    }
  }
  const Node hint = layer("Scroll hint").with<Auto_ScrollView>([](Auto_ScrollView& made) {
    made.Name_Save = "destination_list_hint";
  });
  return list.add({hint});
}

Node message_form(Mobile_Maniger& phone) {
  return column(
      {note("در بازی چند نفره، پیام شما را همه اعضای گروه می‌بینند."),
       text_field("", "", "پیام خود را بنویسید").named("MessageText").ref(phone.message_input),
       button("send", "ارسال", calls(phone, &Mobile_Maniger::Send_pm)).primary().named("SendMessage")});
}

Node work_page() {
  const Node amount = title("").font_size(64).ink(theme::kAccent);
  auto& rules = amount.object().add<work_script>();
  const auto on_hold = [work = Ref(rules)](bool held) { held ? work->Prees_Down() : work->Prees_Up(); };
  // The wages stand beside the button, so that the page is no taller than the phone's others.
  return column({note("دکمه را نگه دارید: هر ۴۵ ثانیه کار، یک دستمزد دارد."),
                 row({stack({hold_button("worker", "کار کن", on_hold, 110).color(theme::kRaised).named("HoldToWork")}),
                      amount.grow()}),
                 progress_bar().ref(rules.progress)});
}

}  // namespace

void install_navigation(Phone& phone) {
  Mobile_Maniger& rules = phone.rules();
  // `Phone::page` is not used, since its icon would show the page directly. Here the icon calls
  // `Open_List_Locate_UiClick`, and the page is left in `Pnl_Map` for the rules.
  rules.Pnl_Map = phone.inner_page("کجا برویم؟", [&rules] { return destination_list(rules); });
  phone.button({"Navigation", "map-marker", "مسیریاب", 0x22b573},
               calls(rules, &Mobile_Maniger::Open_List_Locate_UiClick));
}

void install_messages(Phone& phone) {
  phone.page({"Messages", "message-text", "پیام", 0x2f8cf0}, [&rules = phone.rules()] { return message_form(rules); });
}

void install_work(Phone& phone) { phone.page({"Work", "briefcase", "کار", 0xa9743c}, work_page); }

void install_mission_text(Phone& phone) {
  // Checked once, while the phone is being put together: a mission that starts later adds no icon
  // to a phone already built.
  if (!SaveRuntTime::Is_Level_Run) return;
  phone.button({"MissionText", "flag-checkered", "ماموریت", 0xf0902f},
               calls(phone.rules(), &Mobile_Maniger::Set_Text_Level));
}

}  // namespace content
