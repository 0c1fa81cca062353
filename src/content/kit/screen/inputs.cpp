/*
 * Builds the controls a user changes, each a node with a `ui` component set up in a lambda. The
 * starting value goes in through a silent setter before `listen` connects the caller's function,
 * so building a control does not report a change. `slider`, `dropdown` and `text_field` end in
 * `beside_caption`, which returns either the control or a row around it, so the node a caller gets
 * is not always the one with the component.
 */
#include "content/kit/screen/parts.h"

namespace content::screen {
namespace {

using namespace theme;

constexpr ui::ControlLook kLook{.track = rgb(0x4a556c), .fill = kAccent, .knob = kText};
constexpr double kCaptionWidth = 150;

/// The control alone, or at the left of a row that names it.
Node beside_caption(std::string_view icon_name, std::string_view text, Node control) {
  if (icon_name.empty() && text.empty()) return control;
  const Node line = captioned(row(), icon_name, 28, text).named("Setting").add({control.grow()});
  // `captioned` adds a Label only when there is text, so a row with just an icon skips this. The
  // fixed width lines up the controls of rows placed under each other.
  if (Object* caption = line.object().find_child("Label"))
    Node(*caption).width(kCaptionWidth).text_align(ui::TextAlign::kRight);
  return line;
}

Node sunken(Node node) { return backed(node, kSunken, kControlRadius).height(kControlHeight - 4).padding(16, 4); }

// Builds a new panel from the dropdown's options at each call, so the mark fits the value at that
// moment; a value that matches no option marks none.
Object& option_list(ui::Dropdown& dropdown) {
  const Node list = scroll(kFit).gap(6);
  for (int i = 0; i < std::ssize(dropdown.options()); ++i) {
    const Node option = button("", dropdown.options()[i], calls(dropdown, &ui::Dropdown::choose, i));
    // `into` hands back the option, not the list, so it is the option that gets marked.
    set_marked(option.named(fmt::format("Option {}", i)).height(52).into(list.object()).object(),
               i == dropdown.value());
  }
  return panel({list}).color(kPanel.with_alpha(1)).padding(kGap, kGap).object();
}

template <class... Args>
void listen(Signal<Args...>& signal, std::function<void(Args...)>& listener) {
  // An empty listener is left out, because calling an empty `std::function` throws. `Args` is
  // deduced from both parameters, so their types must agree exactly: `void(const std::string&)`
  // needs a `Signal<const std::string&>`. The listener is moved from and must not be used
  // afterwards.
  if (listener) signal.connect(std::move(listener));
}

}  // namespace

Node toggle(std::string_view icon_name, std::string_view text, bool on, std::function<void(bool)> on_change) {
  const Node line =
      captioned(row(), icon_name, 28, text).named("Toggle").height(kControlHeight - 8).justify(Align::kStart);
  if (Object* caption = line.object().find_child("Label")) Node(*caption).grow().text_align(ui::TextAlign::kRight);
  // The blank only keeps room at the end of the row for the switch, plus a gap; the Toggle itself
  // sits on the whole row.
  return line.add({blank("Switch").size(ui::Toggle::kSwitchSize.x + kGap, 1)}).with<ui::Toggle>([&](ui::Toggle& made) {
    made.look = kLook;
    made.set_on_silently(on);
    listen(made.changed, on_change);
  });
}

Node slider(std::string_view icon_name, std::string_view text, double min, double max, double value,
            std::function<void(double)> on_change) {
  // The blank inside gives it a useful length where nothing stretches it.
  const Node track = stack({blank("Length").size(220, 1)}).named("Slider").height(kControlHeight - 8);
  return beside_caption(icon_name, text, track.with<ui::Slider>([&](ui::Slider& made) {
    made.look = kLook;
    // The range is set ahead of the value that belongs in it.
    made.min = min;
    made.max = max;
    made.set_value_silently(value);
    listen(made.changed, on_change);
  }));
}

Node sideways(Node slider) {
  // Acts on the object that holds the Slider, which may lie inside a captioned row, yet returns
  // the node it was given so that chaining goes on from there.
  Node(slider.get<ui::Slider>().object()).left_to_right();
  return slider;
}

Node dropdown(std::string_view icon_name, std::string_view text, std::vector<std::string> options, int value,
              std::function<void(int)> on_change) {
  // Made with `label` directly, since `captioned` would skip an empty text and leave the Dropdown
  // no Text to use as its caption.
  const Node caption = label("").named("Choice").text_align(ui::TextAlign::kRight).grow();
  const Node box = sunken(row({caption, icon("chevron-down").color(kAccent)})).named("Dropdown");
  return beside_caption(icon_name, text, box.with<ui::Dropdown>([&](ui::Dropdown& made) {
    made.caption = caption.get<ui::Text>();
    made.build_list = option_list;
    // `value` is a position in the options, so they go in first.
    made.set_options(std::move(options));
    made.set_value_silently(value);
    listen(made.changed, on_change);
  }));
}

Node text_field(std::string_view icon_name, std::string_view text, std::string_view placeholder,
                std::function<void(const std::string&)> on_change) {
  const Node typed = paragraph("").named("Typed").fill();
  const Node hint = paragraph(placeholder).named("Placeholder").color(kMutedText.with_alpha(0.7)).fill();
  // Both texts fill the same stack and so lie over each other, the hint added first.
  const Node box = sunken(stack({hint, typed})).named("Field");
  return beside_caption(icon_name, text, box.with<ui::TextField>([&](ui::TextField& made) {
    made.display = typed.get<ui::Text>();
    made.placeholder = hint.object();
    listen(made.changed, on_change);
  }));
}

Node color_picker(Color color, std::function<void(Color)> on_change) {
  return blank("Color picker").size(340, 260).with<ui::ColorPicker>([&](ui::ColorPicker& made) {
    made.set_color_silently(color);
    listen(made.changed, on_change);
  });
}

Node joystick(std::string_view horizontal_axis, std::string_view vertical_axis, double size) {
  return blank("Joystick").size(size, size).with<ui::Joystick>([&](ui::Joystick& made) {
    // Has a look of its own instead of `kLook`, with a track that lets the scene show through.
    made.look = {.track = kHud.with_alpha(0.45), .fill = kAccent, .knob = kText};
    made.horizontal_axis = horizontal_axis;
    made.vertical_axis = vertical_axis;
  });
}

Node touch_area() { return layer("Touch area").with<ui::TouchArea>(); }

}  // namespace content::screen
