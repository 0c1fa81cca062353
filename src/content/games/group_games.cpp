/*
 * Registers the picker and a canvas template for each group game, and equips a shared ride with
 * the manager, the arenas and the button that opens the picker. A game's template creates its form
 * first, then the screen that gives the form its round, then the result box and the way out, wired
 * to that same form. Car games add only a thin layer over the city, while the two quizzes and the
 * two-car game bring whole screens of their own. The picker looks the manager up when it is built,
 * so add_group_games must have run by then.
 */
#include "content/games/group_games.h"

#include "content/games/arenas/arenas.h"
#include "content/games/game_screens.h"
#include "content/sounds/games.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/foundation/saved/run_time.h"
#include "game/group_games/group_canvas.h"
#include "game/group_games/rounds/car_round.h"
#include "game/player/mode_controller.h"

namespace content {
namespace {

using namespace screen;
using Manager = MultiPlayer_maniger_City;

constexpr int kGameOrder = theme::kMenuOrder + 5;
/// Over the message boxes, since the rules box has no way out of its own.
constexpr int kCloseButtonOrder = theme::kLoadingOrder + 2;

struct Poster {
  std::string_view game, icon;
  std::uint32_t color;
};

// The order here is the order of the cells within each of the picker's two grids. Each name must
// be one that find_group_game knows, because build_picker dereferences what it returns.
constexpr Poster kPosters[] = {
    {Koshti_Car_GAME, "trophy", 0xd8402c},
    {ROAD_CHALLENGE_Car_GAME, "road-variant", 0xe08a14},
    {RACING_Car_GAME, "flag-checkered", 0x1f9d6b},
    {DITECT_COLOR_GAME, "palette", 0xd63a8c},
    {SUM_AND_SUBTRACTION_GAME, "calculator", 0x3568e0},
    {RACE2CAR_GAME, "car", 0x7a45d8},
};

void build_picker(Object& root) {
  Manager& manager = *Ref(find<Manager>());
  const Node with_cars = grid(3), on_screen = grid(3);
  for (const Poster& poster : kPosters) {
    const GroupGame& game = *find_group_game(poster.game);
    const Node cell = column({stack({icon(poster.icon, 80)}), label(game.title).bold()});
    cell.with<ui::Image>().color(rgb(poster.color)).radius(20).get<ui::Image>().bottom_color =
        rgb(poster.color).shaded(0.6);
    // The game's own with_cars flag picks the grid, not the poster, so moving a game between the
    // halves is done in the game list. The click hands the manager the game's id.
    cell.named(game.id).height(170).padding(12, 8).justify(Align::kCenter);
    (game.with_cars ? with_cars : on_screen)
        .add({cell.on_click(calls(manager, &Manager::Ask_Cerate_Game_Server_ClickUi, game.id))});
  }
  canvas("Picker", theme::kDialogOrder,
         {dialog("gamepad-variant", "بازی‌های گروهی",
                 {note("با ماشین خودتان: همه باید سوار ماشین باشند"), with_cars, note("روی صفحه"), on_screen},
                 calls(manager, &Manager::Disable_Prefab_Canvas_Select_Games), 1000)})
      .into(root);
}

// The round and its music are common to the car games. The wrestling game adds its two shove
// buttons and the race its gate counter, while ROAD_CHALLENGE_Car_GAME matches neither branch and
// keeps the bare layer.
Node car_game_screen(GameForm& form, std::string_view game) {
  const Node root = layer("Car game");
  root.object().add<AudioSource>(sounds::checkpoint_chime());
  auto& round = root.object().add<CarRound>();
  form.round = round;
  add_music(round, game);
  if (game == Koshti_Car_GAME) {
    // Both buttons call the same method of the round, told apart by the letter in `way`: "f" for
    // the ram and "u" for the hop.
    const auto shove = [&](std::string_view icon, std::string_view label, std::string_view way) {
      return round_button(icon, label, calls(round, &CarRound::Force_Car_koshti_ui_click, way))
          .color(rgb(0xe07410, 0.9));
    };
    // The close button holds the same corner in another canvas, so the row sits 112 units down to
    // leave it room.
    root.add({row({shove("flash", "ضربه", "f").named("Ram").key("Q"),
                   shove("arrow-up-bold", "پرش", "u").named("Hop").key("E")})
                  .gap(8)
                  .at(kTopRight, {theme::kMargin, 112})});
  } else if (game == RACING_Car_GAME) {
    root.add({chip({icon("flag", 32).color(theme::kGood), label("دروازه‌ها"),
                    title("").ref(round.checkpoints_passed)})
                  .at(kTopRight, {112, 28})});
  }
  return root;
}

// Whatever is not one of the three on-screen games falls through to the car layer, so a new
// on-screen game needs its own line here. The false means not alone.
Node screen_of(GroupGameCanvas& form) {
  const std::string_view game = form.game().id;
  if (game == DITECT_COLOR_GAME) return color_screen(form, false);
  if (game == SUM_AND_SUBTRACTION_GAME) return arithmetic_screen(form, false);
  return game == RACE2CAR_GAME ? two_cars_screen(form, false) : car_game_screen(form, game);
}

void build_canvas(Object& root, const GroupGame& game) {
  auto& form = root.add<GroupGameCanvas>(game);
  canvas("Game", kGameOrder,
         {screen_of(form), result_screen(form, calls(form, &GroupGameCanvas::Regame_InServer_uiclick))})
      .into(root);
  // Order belongs to a canvas, so the way out needs one of its own to lie higher than the game.
  canvas("Way out", kCloseButtonOrder, {close_game_button(calls(form, &GroupGameCanvas::Close_Game_Mainui_clickui))})
      .into(root);
}

}  // namespace

void register_group_games() {
  register_template(Manager::kPickerTemplate, build_picker);
  // The builder keeps a reference to the game, so the list from group_games() has to outlive the
  // registered templates.
  for (const GroupGame& game : group_games())
    register_template(game.canvas, [&game](Object& root) { build_canvas(root, game); });
  register_spinners();
}

void add_group_games(const ManagePlayercontroler& modes) {
  if (!SaveRuntTime::MultiPlayer_Is) return;
  auto& manager = create_object("Group games").add<Manager>();
  manager.arenas = {{Koshti_Car_GAME, add_wrestling_ring()},
                    {ROAD_CHALLENGE_Car_GAME, add_challenge_course()},
                    {RACING_Car_GAME, add_race_gates()}};

  // The city's buttons must exist already, with at least one child, since the games button goes
  // into the first.
  Object& city_buttons = *Ref(find_named("City buttons"));
  const Node games =
      round_button("gamepad-variant", "بازی‌ها", calls(manager, &Manager::Show_Prefab_Canvas_Select_Games));
  games.primary().named("GroupGames").hidden().into(*city_buttons.children().front());
  manager.Btn_ON_in_Just_Server_MultiPlayer = {games.object()};
  // The games button lies under the first entry of this list, so hiding the city's buttons hides
  // it as well.
  manager.Btn_off_When_plays_games = {city_buttons, modes.MavikCanvas->descendant("Leave"),
                                      modes.MavikCanvas_Driving->descendant("Leave")};
}

}  // namespace content
