/*
 * Adds a hidden side box with the picture quality switches and three sliders for the colour of the
 * dials, and a settings button that shows it. The dial faces are looked up by name, so the dials
 * have to be on the screen before this runs.
 */
#include "content/screens/driving/display_box.h"

#include "content/screens/driving/switches.h"
#include "game/vehicle/dashboard/dashboard_widgets.h"

namespace content {
namespace {

using namespace screen;

Node color_slider(std::string_view name, std::string_view text, Color color, Ref<ui::Slider>& made) {
  const Node line = slider("", text, 0, 1, 1).height(46).ref(made);
  // `made` can be used from here on because `ref` has just filled it with the new slider.
  made->object().set_name(name);
  made->look.fill = color;
  const Node figure = label("").font_size(theme::kNoteSize).width(34);
  figure.object().add<Mavik_UISliderTextReader>().slider = made;
  return line.add({figure});
}

}  // namespace

void add_display_box(DrivingScreen& screen) {
  Object& root = screen.root.object();
  auto& tint = root.add<Mavik_DashboardColors>();
  // Large dials and small gauges share the name "Face", so one tint covers them all. `require`
  // expects an image on each part of that name.
  root.descendant("Dials").for_each_in_subtree([&](Object& part) {
    if (part.name() == "Face") tint.huds.emplace_back(part.require<ui::Image>());
  });
  const Node content =
      column({row({label("کیفیت").grow(), car_switch(ButtonType::Low, "LowQuality", "blur", "کم"),
                   car_switch(ButtonType::Med, "MediumQuality", "grid", "متوسط"),
                   car_switch(ButtonType::High, "HighQuality", "quality-high", "زیاد")}),
              note("رنگ صفحه کیلومتر"), color_slider("DialRed", "قرمز", theme::kDanger, tint.hudColor_R),
              color_slider("DialGreen", "سبز", theme::kGood, tint.hudColor_G),
              color_slider("DialBlue", "آبی", rgb(0x3c82f0), tint.hudColor_B)})
          .gap(4);
  const Node box = screen.add_side_box("monitor", "نمایش", content);
  screen.add(Tray::kSettings, round_button("monitor", "نمایش").named("Display").shows(box.object()));
}

}  // namespace content
