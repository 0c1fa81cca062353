/*
 * Gives testers a frame-rate panel and a dialog for tuning the driven car while it runs. The panel
 * is built from a template, so `register_frame_rate_panel` must run before the first toggle.
 * Whether the panel is open is not stored anywhere: the toggle looks for a `testbtn` in the scene.
 * The panel's tester buttons lead to the tuning dialog, a jump to the start and sample messages.
 */
#include "content/screens/settings/debug_screens.h"

#include "content/world/world.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/foundation/debug/frame_rate_panel.h"
#include "game/foundation/debug/tester_aids.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace content {
namespace {

using namespace screen;

void open_live_assists() {
  // `driven_car` is asked only when a car is active. If either check fails, the player gets a
  // message and nothing is built.
  Car* car = Tools_projects::Is_Cars_Active() ? driven_car() : nullptr;
  if (!car) return Tools_projects::Show_ToastMessage("اول سوار ماشین شوید.");
  // The tuner stays on the car, so opening the dialog again shows the values set before.
  const Ref tuner = &car->object().get_or_add<Test_chenge_Behvire>();
  build([&] {
    const Node list = scroll(480).gap(0);
    // The callbacks run long after this loop, so they copy the index and the `Ref` and look the
    // entry up again at each change.
    for (std::size_t i = 0; i < tuner->switches.size(); ++i) {
      list.add({toggle("", tuner->switches[i].name, tuner->switches[i].value,
                       [=](bool on) { tuner->switches[i].value = on; })});
    }
    for (std::size_t i = 0; i < tuner->dials.size(); ++i) {
      const auto& dial = tuner->dials[i];
      list.add({slider("", dial.name, 0, dial.most, dial.value, [=](double value) { tuner->dials[i].value = value; })});
    }
    const Node root = canvas("Live assists", theme::kDialogOrder);
    // Closing destroys the whole canvas, and the next opening builds new controls from the tuner's
    // current values.
    root.add({dialog("tune", "تنظیم زنده", {list}, [shown = Ref(root.object())] { shown->destroy(); })});
  });
}

Node tester_buttons(Object& root) {
  auto& samples = root.add<Exampleusescript>();
  // The jump is triggered by activation, so its object waits inactive. A click sets the body, then
  // switches the object on and straight off again, ready for the next click.
  auto& jump = root.add_child("To the start").set_active(false).add<test_loc>();
  jump.loc = root.add_child("Start", kCityStart + 2 * kUp);
  const auto to_the_start = [jump = Ref(jump)] {
    // The body is fetched at each click because the player may have changed vehicle. With no body,
    // the object stays inactive and nothing moves.
    jump->obj = Tools_projects::_Get_ManagePlayercontroler()->controlled_body();
    if (jump->obj) jump->object().set_active(true).set_active(false);
  };
  return row({round_button("tune", "تنظیم زنده", open_live_assists).named("LiveAssists"),
              round_button("map-marker", "به شروع", to_the_start).named("JumpToStart"),
              round_button("message", "پیام 1", calls(samples, &Exampleusescript::Show_Simple_1_click)),
              round_button("message", "پیام 2", calls(samples, &Exampleusescript::Show_Simple_2_click))});
}

void build_frame_rate_panel(Object& root) {
  auto& rules = root.add<testbtn>();
  rules.Is_Set_FristFps_30 = false;
  root.add<Audio_test>();
  const auto small = [](std::string_view icon_name, std::string_view text, Action action) {
    return round_button(icon_name, text, std::move(action), 48);
  };
  // The fixed widths here and on the current figure keep the buttons from shifting as the digits
  // change.
  const Node figures =
      column({label("").ref(rules.Max_fpsText), label("").ref(rules.min_fpsText)}).gap(0).font_size(15).width(100);
  const Node line =
      row({swatch(kWhite, 16, 16).radius(ui::kRound).ref(rules._image_show_FpsWarning),
           title("").width(52).ref(rules.fpsText), figures, small("", "30", calls(rules, &testbtn::Setframerate, 30)),
           small("", "60", calls(rules, &testbtn::Setframerate, 60)),
           small("refresh", "", calls(rules, &testbtn::Reset_Max_Fps_Click)),
           small("access-point", "", calls(rules, &testbtn::onoff_Multiplayer_ping)).named("Ping"),
           small("close", "", calls(rules, &testbtn::destroy_root_uiclick)).named("CloseFrameRate")})
          .gap(6)
          .left_to_right();
  // The tester buttons are always built and only hidden outside test versions. `into(root)` puts
  // the canvas under the template's instance, so it goes when that is destroyed.
  canvas("Frame rate", theme::kMenuOrder,
         {panel({line, tester_buttons(root).hidden(!settings().test_version),
                 label("").font_size(16).hidden().ref(rules.network_text)})
              .padding(16, 8)
              .gap(2)
              .at(kCenter, {-200, -110})})
      .into(root);
}

}  // namespace

void toggle_frame_rate_panel() {
  // An open panel is closed through the same method as its own close button, so both ways end
  // alike.
  if (testbtn* open = find<testbtn>()) return open->destroy_root_uiclick();
  instantiate(testbtn::kTemplate);
}

// Only stores the builder under the template's key; the panel itself is built when the toggle
// instantiates it.
void register_frame_rate_panel() { register_template(testbtn::kTemplate, build_frame_rate_panel); }

}  // namespace content
