/*
 * Holds the players back behind a tip and a slowly filling bar. Two timers race on the host: one
 * polls the seats until all have reported the city, the other fills the bar and so limits the
 * wait. Whichever finishes first cancels the other and leads to one start call, which has each
 * phone ask for its own player's walker. On a guest the bar is decoration, and the start comes
 * from the host.
 */
#include "game/multiplayer/lobby/wait_screen.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/multiplayer/lobby/room_player.h"
#include "game/multiplayer/local_player_scene.h"

namespace game {
namespace {

// A comma ends a tip. Neighbouring literals without one are joined into a single tip, so a lost
// comma would merge two of them.
constexpr std::string_view kTips[] = {
    "میدونستی اگر فیلترشکن روشن باشه بخش چند نفره کار نمیکنه ؟",
    "میدونستی باید کسی که گروه رو ایجاد میکنه قوی ترین گوشی باشه تا بازی بدون تاخیر و لگ در سایر گوشی ها اجرا بشه؟",
    "نکته: هنگام بازی کردن بخش چند نفره گوشی ها نزدیک هم باشند تا اتصال وای فای ضعیف نشود و بازی دچار لگ و کندی نشود.",
    "نکته: اگر به مشکلی در قسمت چند نفره بر خوردید حتما قسمت آموزش چند نفره را مشاهده کنید.",
    "میدونستی بیشترین تعداد افرادی که در حالت چند نفره در یک گروه می توانند باهم بازی کنند 6 نفر است البته می توانید "
    "یک گروه دیگر اضافه کنید و به صورت جدا بازی کنید.",
    "نکته: در هنگام اجرا بخش چند نفره اینترنت ایجاد کننده گروه روشن نباشد و از اینترنت استفاده نکنید چون باعث کند شدن "
    "بازی میشود.",
    "میدونستی اگر گوشیتون ضعیف بود و بازی براتون در قسمت چند نفره نیاورد یا هنگ داشت میتونید در صفحه انتخاب آب و هوا "
    "تیک گزینه 'آوردن ماشین اصلی در شهر' را بردارید تا بازی سبک تر اجرا شود.",
    "میدونستی تو صفحه انتخاب آب و هوا اگر تیک گزینه 'آوردن ماشین اصلی در شهر' را بردارید بازی سبک تر و بهینه تر اجرا "
    "میشود؟",
    "نکته: سعی کنید در قسمت چند نفره روی ماشین اصلی شخصی سازی کمتری انجام بدین تا بازی بهینه تر اجرا شود مخصوصا اگر "
    "گوشی شما ضعیف است حتما این کار را انجام بدین.",
    "نکته: در هنگام بازی کردن در بخش چند نفره اصلا از بازی خارج نشوید چون بازی قطع میشود یا دچار مشکل.",
    "میدونستی در صورتی بازی با تعداد گوشی 6 نفر به خوبی اجرا میشود که گوشی ها ضعیف نباشند و بهینه ترین حالت بازی کردن "
    "با تعداد 2 تا 4 نفر هست. و اگر تیک گزینه آوردن ماشین اصلی در شهر را بردارید بازی خیلی سبک تر اجرا میشود.",
    "نکته: اگر در حالت چند نفره در صفحه انتخاب آب و هوا تیک گزینه آوردن ماشینی اصلی در شهر را بردارید بازی خیلی سبک تر "
    "و بهینه تر اجرا میشود اگر گوشی شما ضعیف هست حتما این کار را انجام بدید.",
    "نکته: اگر بازی خیلی لگ داشت میتوانید یکبار در همه گوشی ها بازی رو ببندید و باز کنید اگر باز هم مشکل حل نشد یکبار "
    "همه گوشی ها را خاموش و روشن کنید.",
    "نکته: اگر بازی در حالت چند نفره لگ داشت و کند بود میتوانید همه گوشی ها را یکبار خاموش و روشن کنید.تا مشکل حل شود.",
    "نکته: اگر در چند نفره زیاد لگ دارید کافیه برید قسمت شخصی سازی ماشین و گزینه قرمز رنگ یعنی برداشتن همه شخصی سازی "
    "ها رو بزنید توی همه گوشی ها.",
    "نکته: هر چه قدر شخصی سازی ماشین های اصلی کمتر باشد بازی لگ کمتری دارد.",
    "نکته: میخواهی بازی در چند نفره لگ نداشته باشه ؟ فقط کافیه در صفحه انتخاب آب وهوا گزینه آوردن ماشین اصلی در شهر رو "
    "برداری.",
    "نکته: دوست داری بازی در چند نفره لگ نداشته باشه؟ روی ماشین اصلی شخصی سازی کمتری انجام بده.",
};

}  // namespace

void Wait_for_all_scen_load::on_start() {
  // The draw is made on each phone by itself, so players may see different tips.
  Number_text->text = rng().pick(kTips);
  call_every("incrase_progresbar", 0.1, 0.4, &Self::incrase_progresbar);
}

void Wait_for_all_scen_load::incrase_progresbar() {
  // The counter is read before it goes up: 0, 1, 2, 3 give one, two, three and again one dot.
  Text_loading->text = "لطفا صبر کنید" + std::string(dots_++ % 3 + 1, '.');
  Progres_bar_imag->fill_amount += 0.0013;
  // From an empty bar, 0.0013 a step reaches 0.99 at step 762. Changing the step or the timer's
  // interval therefore changes how long the host waits for a slow phone.
  if (Progres_bar_imag->fill_amount < 0.99) return;
  // On the host this also ends the polling of the seats, so that a late report can't start the
  // game a second time.
  cancel_calls();
  if (is_server()) Start_game();
}

void Wait_for_all_scen_load::Start_Chek_Loadallscene() {
  call_every("Chek_All_Clinet_Load_Scene_1", 0.5, 0.5, &Self::Chek_All_Clinet_Load_Scene_1);
}

void Wait_for_all_scen_load::Chek_All_Clinet_Load_Scene_1() {
  const auto has_loaded = [](const NetworkRoomPlayerExt* player) { return player->Is_Load_Scene.get(); };
  // One seat that has not reported keeps the poll going. With no seats at all, the test counts as
  // passed.
  if (!std::ranges::all_of(find_all<NetworkRoomPlayerExt>(), has_loaded)) return;
  // Cancelling has to come before the delayed start is set up, or it would drop that start too. It
  // stops the bar as well, whose end would otherwise start the game again.
  cancel_calls();
  call_after("Start_game", 2, &Self::Start_game);
}

void Wait_for_all_scen_load::Start_game() {
  log_info("All Scene loaded 333");
  // The call travels through this object, so it goes out before the removal, which is put off to
  // give it time to arrive.
  RpcSend_all_LocalPlayer_Isload_Scene();
  object().destroy(5);
}

void Wait_for_all_scen_load::start_players() {
  // A phone without a player object of its own yet has nothing to start, and the call passes
  // without effect.
  if (Local_Player_Scene* me = Local_Player_Scene::local()) me->Is_Load_All_Scene_player();
}

}  // namespace game
