/*
 * Builds the start screen with its terms, the loading screen and a small waiting panel. The
 * loading screen is only registered as a template and built on demand, while the other two are
 * built directly. In each case a game component is added first and then given the nodes it drives.
 */
#include "content/screens/shell/posters.h"
#include "content/screens/shell/shell.h"
#include "engine/scene/templates.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/scenes/terms.h"
#include "game/foundation/settings.h"

namespace content {
namespace {

using namespace screen;

constexpr std::string_view kPleaseWait = "لطفا صبر کنید";

// clang-format off: the formatter splits these Persian lines at new places on every pass.
constexpr std::string_view kTerms[] = {
    "۱. این فقط یک بازی است. هیچ‌کدام از حرکت‌های آن را در خیابان واقعی (حتی با سرعت ۲۰ کیلومتر) تکرار نکنید.",
    "۲. پیشرفت، تنظیمات و عکس‌های شما روی همین دستگاه می‌ماند.",
    "۳. در بازی چند نفره (Wi-Fi یا LAN) نام و ظاهر ماشین شما را هم‌بازی‌ها می‌بینند. با آن‌ها محترمانه رفتار کنید.",
    "۴. مسئولیت عکس و نوشته‌ای که روی ماشین می‌گذارید با خود شماست.",
};
// clang-format on

Node logo(double size) {
  // The Latin line is scaled from the main one: at size 128 it is about 33 units, at 72 about 19.
  return column({label("ولمورا").font_size(size).bold().shadowed(),
                 label("V E L M O R A").font_size(size * 0.26).bold().ink(theme::kAccent).shadowed()})
      .gap(0);
}

void build_loading_screen(Object& root) {
  auto& loading = root.add<PNLCHANGESCENE>();
  // Every poster is added hidden, in index order, so no picture shows until one of the layer's
  // children is revealed.
  const Node pictures = layer("Pictures").ref(loading.pnlallimg);
  for (int index = 0; index < kPosterCount; ++index) pictures.add({backdrop(index).hidden()});
  const Node status = panel({label(kPleaseWait).text_align(ui::TextAlign::kRight).ref(loading.TextLoading),
                             progress_bar(0.05).ref(loading.progressBar)});
  canvas(
      "Loading", theme::kLoadingOrder,
      {pictures, logo(72).at(kTopRight, {56, 24}), status.width(620).padding(theme::kMargin, 10).at(kBottom, {0, 20})})
      .into(root);
}

}  // namespace

Node backdrop(int index) {
  const Node shown = picture(poster(index), kFill, kFill).radius(0);
  // Cover fills the whole parent and crops what overhangs, so the picture is not distorted on
  // screens of another shape.
  shown.get<ui::Image>().fit = ui::Image::Fit::kCover;
  shown.get<ui::Image>().touchable = true;
  return shown;
}

// A temporary `scenemanigerbest` is made just to read the template's name, which keeps the
// registered name equal to the component's default.
void register_loading_screen() { register_template(scenemanigerbest().PNLCHANGESCENE_Canovas, build_loading_screen); }

void add_scene_switch() { create_object("Scene switch").add<scenemanigerbest>(); }

Node waiting_panel() {
  const Node veil = modal(panel().width(320)).named("Waiting").hidden();
  auto& waiting = veil.object().add<LoadingUi>();
  // The last child of the veil is the panel given to `modal`, so the spinner and text land inside
  // it. `LoadingUi` stays on the veil itself, the node that callers show and hide.
  Node(*veil.object().children().back())
      .add({stack({progress_ring(120).ref(waiting.Spiner_Loading),
                   icon("steering", 72).ink(theme::kAccent).ref(waiting.Image_Loading)}),
            label(kPleaseWait).ref(waiting.Text_Loading)});
  return veil;
}

void add_start_screen() {
  const Node root = canvas("Start", theme::kMenuOrder);
  auto& rules = root.object().add<Loading_scene>();

  const Node terms = panel({header("script", "قوانین بازی")}).width(560).padding(26, 22);
  for (const std::string_view term : kTerms) terms.add({paragraph(term).font_size(21)});
  terms.add({row({button("check", "قبول دارم", calls(rules, &Loading_scene::Btn_accpt))
                      .primary()
                      .grow()
                      .named("AcceptTerms")
                      .key("Return"),
                  button("exit-to-app", "خروج", calls(rules, &Loading_scene::Btn_Exit)).named("RefuseTerms")})});
  // The poster takes longer to paint than the title shows without the terms.
  const Node night = swatch(rgb(0x24325c), kFill, kFill).radius(0), poster = backdrop(0).hidden();
  night.get<ui::Image>().bottom_color = rgb(0x0b0e18);
  // The terms and the poster are handed over together, and both start hidden; until they are
  // revealed, only the plain gradient lies behind the title.
  rules.Roles = {terms.object(), poster.object()};

  // The order is the stacking order: gradient, poster over it, then the logo, version and terms on
  // top.
  root.add({night, poster, logo(128).at(kTopRight, {110, 30}),
            label(fmt::format("نسخه {}", game_version())).font_size(theme::kNoteSize).shadowed().at(kBottomRight),
            terms.at(kLeftEdge, {40, 0}).hidden()});
}

}  // namespace content
