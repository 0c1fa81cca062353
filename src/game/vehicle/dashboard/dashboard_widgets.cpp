/*
 * Small widgets that join sliders, texts and pictures, two of them by copying values across every
 * frame.
 */
#include "game/vehicle/dashboard/dashboard_widgets.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/text/unicode.h"

namespace game {

void Mavik_DashboardColors::on_start() {
  // The sliders take the set colour first; otherwise the first frame would overwrite it with
  // wherever they stood.
  hudColor_R->set_value_silently(hudColor.r);
  hudColor_G->set_value_silently(hudColor.g);
  hudColor_B->set_value_silently(hudColor.b);
}

void Mavik_DashboardColors::on_frame() {
  hudColor = {hudColor_R->value(), hudColor_G->value(), hudColor_B->value()};
  for (const Ref<ui::Image>& hud : huds) hud->color = hudColor.with_alpha(hud->color.a);
}

void Mavik_InfoLabel::ShowInfo(std::string_view info, double duration) {
  ui::Text& text = object().require<ui::Text>();
  text.text = info;
  text.set_enabled(true);
  // An earlier notice's pending hide would cut this one short.
  cancel_calls();
  call_after("hide", duration, [&text] { text.set_enabled(false); });
}

void Mavik_UISliderTextReader::on_frame() {
  object().require<ui::Text>().text = persian_digits(fmt::format("{:.1f}", slider->value()));
}

}  // namespace game
