/*
 * Builds the dashboard of a driving screen. A dial is a face painted once into a texture with a
 * needle object laid over it, and both the large dials and the small gauges are made that way.
 * While the parts are laid out, references to them are stored in the display and in the needle
 * component beside it, which is how the game code reaches them.
 */
#include "content/screens/driving/dials.h"

#include "content/kit/painter.h"
#include "game/vehicle/dashboard/dashboard.h"

namespace content {
namespace {

using namespace screen;

constexpr int kFacePixels = 256;
constexpr double kDialSize = 164;

void paint_face(Painter& face, const DialScale& scale) {
  const Vec2 center = face.whole().center();
  const auto point = [&](double step, double radius) {
    // Steps become degrees clockwise from the top, with y growing downwards. On the speedometer,
    // with a sweep of 240 over 6 steps, step 0 lies at -120, step 3 at 0 and step 6 at 120.
    const double angle = scale.sweep * (step / scale.steps - 0.5);
    return center + Vec2{sin_degrees(angle), -cos_degrees(angle)} * radius;
  };
  face.circle(center, 126, theme::kPanel.with_alpha(0.74)).ring(center, 124, 4, kWhite.with_alpha(0.3));
  // There are two marks to a step, so 6 steps give 13 marks. Odd marks are half steps: shorter,
  // thinner and without a number. Mark 10 of the speedometer is step 5, which reads 200 and is the
  // first red one.
  for (int mark = 0; mark <= scale.steps * 2; ++mark) {
    const double step = mark / 2.0;
    const Color ink = step >= scale.red_from ? rgb(0xff5a4e) : theme::kText;
    face.line({point(step, mark % 2 ? 109 : 102), point(step, 116)}, mark % 2 ? 2.5 : 4.5, ink);
    if (mark % 2 || scale.step_value == 0) continue;
    const Vec2 place = point(step, 79);
    face.text(std::to_string(mark / 2 * scale.step_value), {place.x - 21, place.y - 16, 42, 32}, ink);
  }
}

/// Shown only for a car that has the thing.
Node small_gauge(Node sign, Ref<Object>& gauge, Ref<Object>& needle) {
  return dial({270, 4, 0, 3.5}, 64, needle).add({sign}).hidden().ref(gauge);
}

Node warning_lamp(std::string_view name, Ref<ui::Icon>& lamp) { return icon(name, 24).ref(lamp); }

}  // namespace

Node dial(const DialScale& scale, double size, Ref<Object>& needle) {
  const Node pointer = swatch(theme::kAccent, 4.5, size * 0.24).radius(2).at(kTop, {0, size * 0.06});
  const Node rest = stack({stack({pointer}).size(size, size).ref(needle)}).size(size, size);
  // The outer stack holds the resting turn and `needle` refers to the inner one, which therefore
  // starts at zero. A sweep of 240 rests the needle 120 degrees to the left.
  rest.object().set_local_euler({0, 0, scale.sweep / 2});
  const auto face = painted_texture(kFacePixels, kFacePixels, [scale](Painter& made) { paint_face(made, scale); });
  // The display box finds the faces by the name "Face" to tint them, so a new name here would
  // leave its sliders without effect.
  return stack({picture(face, size, size).named("Face"), rest}).size(size, size);
}

Node dials(Mavik_UIDashboardDisplay& display) {
  auto& needles = display.object().add<Mavik_DashboardInputs>();
  const Node speedometer =
      dial({240, 6, 40, 5}, kDialSize, needles.KMHNeedle)
          .add({label("0").font_size(36).bold().named("Speed").ref(display.KMHLabel),
                label("").font_size(14).ink(theme::kMutedText).at(kBottom, {0, 22}).ref(display.unit_label)});
  // The sweep is the angle that 9000 rpm takes up at the needle's own rate, so the ninth mark
  // falls where the needle points at 9000. Change the 9000 and the 9 steps together, or the needle
  // and the figures drift apart.
  const Node rev_counter =
      dial({9000 / Mavik_DashboardInputs::kRpmPerDegree, 9, 1, 7}, kDialSize, needles.RPMNeedle)
          .add({label("N").font_size(36).bold().ink(theme::kAccent).named("Gear").ref(display.GearLabel),
                label("0").font_size(14).ink(theme::kMutedText).at(kBottom, {0, 22}).ref(display.RPMLabel)});
  const Node small_gauges =
      row({small_gauge(icon("fan", 20), needles.turboGauge, needles.turboNeedle),
           small_gauge(icon("gas-cylinder", 20), needles.NOSGauge, needles.NoSNeedle),
           small_gauge(warning_lamp("thermometer", display.heatIndicator), needles.heatGauge, needles.heatNeedle),
           small_gauge(warning_lamp("gas-station", display.fuelIndicator), needles.fuelGauge, needles.fuelNeedle)});
  const Node lamps =
      chip({warning_lamp("arrow-right-bold", display.rightIndicator),
            warning_lamp("spotlight-beam", display.Headlights), warning_lamp("parking", display.Park),
            warning_lamp("disk-alert", display.ABS), warning_lamp("sign-caution", display.ESP),
            warning_lamp("gauge", display.rpmIndicator), warning_lamp("arrow-left-bold", display.leftIndicator)});
  const Node recording = title("").shadowed().hidden().ref(display.recordingLabel);
  return layer("Dials", {recording.at(kBottom, {0, 56}), speedometer.at(kBottomRight, {304, 12}),
                         rev_counter.at(kBottomLeft, {304, 12}), small_gauges.gap(4).at(kBottomLeft, {280, 180}),
                         lamps.padding(14, 5).at(kBottom, {0, 12})})
      .pass_through();
}

}  // namespace content
