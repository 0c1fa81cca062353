/*
 * Builds the pages that lead out of the game: sharing and rating, support, the other games, and a
 * prompt that asks for a rating. The sharing and support buttons are made by functions that take a
 * number of columns, so the same sets serve the dialogs with two columns and the phone with one.
 * The dialogs open from buttons that the caller passes in, while the rating prompt is left to its
 * own component.
 */
#include "content/screens/links/link_screens.h"

#include <fmt/format.h>

#include "content/screens/phone/phone.h"
#include "content/screens/shell/posters.h"
#include "game/phone_media/links/links.h"
#include "game/phone_media/links/prompts.h"

namespace content {
namespace {

using namespace screen;

Node sharing_buttons(int columns) {
  return grid(columns,
              {button("share-variant", "معرفی به دوستان", Go::Share_Game).primary().named("ShareGame"),
               button("star", "ثبت نظر", Go::Send_rate).named("RateGame"),
               button("account-multiple", "شبکه‌های اجتماعی", Go::Open_All_Social_media_uiclick_Static)
                   .named("Channels"),
               button("shopping", "همه بازی‌های ما", Go::Get_other_programe).named("AllGames")});
}

Node support_buttons(int columns) {
  // Go is put on the grid before the buttons are made, because the support code button calls a
  // member on that object. The other three call functions that need no object.
  const Node buttons = grid(columns).with<Go>();
  return buttons.add(
      {button("help-circle", "پرسش‌های پرتکرار", Go::Open_Support_FAQ_ClickUi).named("Questions"),
       button("barcode", "کد پیگیری", calls(buttons.get<Go>(), &Go::Show_Code_PIgiri_Ui_Click)).named("SupportCode"),
       button("send", "پیام در تلگرام", Go::Send_tel).named("Telegram"),
       button("message-text", "پیام در واتساپ", Go::Send_whatsup).named("WhatsApp")});
}

Node other_games() {
  const Node games = row().with<Pnl_Other_Game>();
  auto& rules = games.get<Pnl_Other_Game>();
  // The titles run in the order of the posters. If kPosterCount grows without new titles here, the
  // build still passes and the last ones are empty.
  constexpr std::string_view kTitles[kPosterCount] = {"راننده جاده", "سفر دور ایران", "رالی بزرگ", "مسافر تنها"};
  for (int i = 0; i < kPosterCount; ++i) {
    // The package name ends in the index plus 2, so the first poster belongs to ".game2" and the
    // second to ".game3".
    rules.Items_p.push_back({poster(i), std::string(kTitles[i]), fmt::format("{}.game{}", Go::pkg_game, i + 2)});
  }
  // The cards are slots and not the items themselves. Each starts with a poster and an empty
  // title, and its references let the component fill in both. A click passes the number of the
  // slot, counted from 0, though the card's name counts from 1.
  for (int i = 0; Pnl_Other_Game::Slot & slot : rules.slots) {
    games.add({card({picture(poster(i), 190, 107).ref(slot.image), label("").font_size(20).ref(slot.title)})
                   .padding(8, 8)
                   .gap(4)
                   .grow()
                   .named(fmt::format("Other game {}", i + 1))
                   .on_click(calls(rules, &Pnl_Other_Game::click, i))});
    ++i;
  }
  return games;
}

Node rate_prompt() {
  const Node holder = layer("Rate prompt").with<Auto_Rate_Script>();
  auto& rules = holder.get<Auto_Rate_Script>();
  // The later button and the dialog's own closing share this action, so closing the prompt counts
  // as putting it off.
  const Action later = calls(rules, &Auto_Rate_Script::Badan_Click);
  const Node stars = row().justify(Align::kCenter).gap(4);
  for (int i = 0; i < 5; ++i) stars.add({icon("star", 56).color(theme::kAccent)});
  // Only the dialog is hidden. The layer with the component stays active, so the component can
  // still bring the dialog up.
  return holder.add(
      {dialog("heart", "از بازی راضی هستید؟",
              {stars,
               paragraph("نظر و امتیاز شما به بهتر شدن بازی کمک می‌کند.")
                   .text_align(ui::TextAlign::kCenter),
               row({button("star", "ثبت نظر", calls(rules, &Auto_Rate_Script::Sabte_Nazar_click))
                        .primary()
                        .grow()
                        .named("RateNow"),
                    button("clock", "بعدا", later).grow().named("RateLater")})},
              later, 560)
           .hidden()});
}

/// Lower buttons, so that four fit on a page of the phone.
Node phone_list(Node buttons) {
  // A Node is a handle to its object, so the height set on this temporary one stays. In one column
  // four buttons of 48 with three gaps of 6 take 210.
  for (Object* each : buttons.object().children()) Node(*each).height(48);
  return buttons.gap(6);
}

}  // namespace

void add_link_dialogs(Node share_button, Node help_button) {
  const Node sharing = dialog("share-variant", "معرفی بازی",
                              {sharing_buttons(2), note("بازی‌های دیگر ما"), other_games()}, {}, 700)
                           .hidden();
  const Node support =
      dialog("help-circle", "راهنما و پشتیبانی",
             {paragraph("اگر مشکلی دارید، کد پیگیری را همراه پیام خود برای ما بفرستید."), support_buttons(2)}, {}, 660)
          .hidden();
  // The dialogs are put in one canvas at the dialogs' order, and only then tied to the two buttons
  // that show them.
  canvas("Links", theme::kDialogOrder, {sharing, support, rate_prompt()});
  share_button.shows(sharing.object());
  help_button.shows(support.object());
}

void install_links(Phone& phone) {
  // The phone gets a function that builds the page, not a finished page, so these buttons are
  // separate from those in the dialogs.
  phone.page({"Sharing", "share-variant", "معرفی", 0x2f8fe8}, [] { return phone_list(sharing_buttons(1)); });
  phone.page({"Support", "help-circle", "پشتیبانی", 0xe0852a}, [] { return phone_list(support_buttons(1)); });
}

}  // namespace content
