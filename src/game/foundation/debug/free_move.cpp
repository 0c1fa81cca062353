/*
 * Flies the body it sits on with buttons that it builds on a shown canvas. on_start holds the body
 * still and creates the buttons, on_frame turns held ones into motion, and on_disable lets the
 * body go, removes the buttons and gives the walker its controls back. The first entries of
 * createdButtons match kMoves index by index, so the move buttons must be created before the
 * others.
 */
#include "game/foundation/debug/free_move.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/ui/ui.h"
#include "game/foundation/tools.h"
#include "game/phone_media/phone.h"
#include "game/player/walker/walker_control.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

struct MoveButton {
  std::string_view label;
  Vec2 place;
  Vec3 move;  ///< along the body's own axes
  double turn = 0;
};

constexpr MoveButton kMoves[] = {
    {"Forward", {0, 1}, kForward}, {"Backward", {0, -1}, {0, 0, -1}}, {"Left", {-1, 0}, {}, -1},
    {"Right", {1, 0}, {}, 1},      {"Move Up", {-2, 1}, kUp},         {"Move Down", {-2, -1}, {0, -1, 0}},
};

Object* get_curentcanovas() {
  const std::vector<ui::Canvas*> shown = find_all<ui::Canvas>();
  for (const ui::Canvas* canvas : shown) {
    // Comparing only the start of the name also catches copies with a suffix. Such a canvas is
    // used only if no other is shown.
    if (!canvas->object().name().starts_with(Show_Mobile_Btn::kTemplate)) return &canvas->object();
  }
  return shown.empty() ? nullptr : &shown.front()->object();
}

}  // namespace

void FreeMoveController::on_start() {
  set_isKinematic(true);
  Object* canvas = get_curentcanovas();
  if (!canvas) return log_error("Canvas not found. Please ensure there is a Canvas in the scene.");
  for (const MoveButton& each : kMoves)
    AddButton(*canvas, each.label, each.place, kWhite.with_alpha(each.move.y ? 0.4 : 0.5));
  AddButton(*canvas, "Clear Controllers", {2, 0}, {1, 0, 0, 0.3}, 40).clicked.connect([] {
    // Inactive tools are included, so one left on a body that is switched off goes too.
    for (FreeMoveController* tool : find_all<FreeMoveController>(Inactive::kInclude)) tool->destroy();
  });
  AddButton(*canvas, "is Kinimatic", {2, 1}, kWhite.with_alpha(0.4)).clicked.connect(*this, [this] {
    log_info("Opening settings...");
    set_isKinematic(!is_held_still());
  });
}

ui::Button& FreeMoveController::AddButton(Object& canvas, std::string_view label, Vec2 place, Color color,
                                          double size) {
  Object& face = canvas.add_child(label);
  auto& element = face.add<ui::Element>();
  element.size = Vec2(size);
  // Negating y turns the pad's upward axis into the canvas's downward one, and the -1 shifts the
  // pad one step left and up. Forward at {0, 1} lands at (-150, -200), and Backward at {0, -1} at
  // (-150, 0).
  element.offset = Vec2(place.x - 1, -place.y - 1) * buttonOffset;
  auto& back = face.add<ui::Image>();
  back.color = color;
  back.radius = size / 5;
  auto& text = face.add_child("Text").add<ui::Text>();
  text.text = label;
  text.color = kBlack;
  text.style.align = ui::TextAlign::kCenter;
  text.element().size = Vec2(ui::kFill);
  // Kept as a Ref, because the canvas may be destroyed with its buttons before the tool is.
  return *createdButtons.emplace_back(face.add<ui::Button>());
}

void FreeMoveController::on_frame() {
  // The list is empty if on_start found no canvas, and the buttons beyond kMoves act through their
  // signals instead.
  for (std::size_t i = 0; i < std::min(std::size(kMoves), createdButtons.size()); ++i) {
    if (!createdButtons[i] || !createdButtons[i]->held()) continue;
    // In a frame of 0.02 s, Forward moves 1200 * 0.02 = 24 units and Move Up 60 * 0.02 = 1.2. The
    // x factor is 0, as Left and Right turn the body.
    object().translate(kMoves[i].move * Vec3(0, verticalSpeed, moveSpeed) * frame_time());
    object().rotate({0, kMoves[i].turn * rotationSpeed * frame_time(), 0});
  }
}

void FreeMoveController::on_disable() {
  set_isKinematic(false);
  for (const Ref<ui::Button>& button : std::exchange(createdButtons, {})) {
    if (button) button->object().destroy();
  }
  set_walker_control(true);
}

bool FreeMoveController::is_held_still() const {
  const Rigidbody* rb = object().get<Rigidbody>();
  // Either hold counts, because set_isKinematic freezes a car but makes any other body kinematic.
  // Without a body the answer is false.
  return rb && (rb->kinematic() || rb->freeze() == kFreezeAll);
}

void FreeMoveController::set_isKinematic(bool isKinematic) {
  Rigidbody* rb = object().get<Rigidbody>();
  if (!rb) return;
  // By the body and not by the mode, which may have changed by the time that the tool goes.
  if (object().get<Car>()) {
    rb->set_freeze(isKinematic ? kFreezeAll : kFreezeNone);
  } else {
    rb->set_kinematic(isKinematic);
  }
}

void FreeMoveController::set_walker_control(bool on) {
  if (auto* control = object().get<ThirdPersonUserControl>()) control->set_enabled(on);
}

}  // namespace game
