/*
 * Holds the single stage and drives its frames: clock, fixed steps, component hooks, delayed
 * calls, routines, burial, scene loading and drawing, in that order. Components enter through
 * `enlist`, which queues them for `on_start` and for the roster of each phase they take part in.
 * `call_roster` starts the waiting ones, merges the newcomers, calls the hook and then drops
 * entries that no longer belong. A `StageScope` must be alive while any of this is used.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/scene/events.h"
#include "engine/scene/stage_state.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 0.1;  ///< seconds

Stage* current_stage = nullptr;

}  // namespace

Stage& stage() {
  if (!current_stage) throw std::logic_error("the engine is used outside a StageScope");
  return *current_stage;
}

std::uint64_t next_serial() {
  static std::uint64_t last = 0;
  return ++last;
}

StageScope::StageScope() {
  if (current_stage) throw std::logic_error("there is a stage already");
  current_stage = new Stage;
}

StageScope::~StageScope() {
  // The stage must still be reachable while it shuts down. The scene and clock are reset last, so
  // that a later scope begins afresh.
  current_stage->shut_down();
  delete std::exchange(current_stage, nullptr);
  forget_scene();
  game_clock = {};
}

void run_frame(double real_time, Draw draw) { stage().run_frame(real_time, draw); }

void draw_frame() {
  stage().tell_systems(&System::before_drawing, Drawing::kFrame);
  stage().tell_systems(&System::draw);
}

void prepare_picture() { stage().tell_systems(&System::before_drawing, Drawing::kPicture); }

void run_for(double real_time) {
  // Half a second makes 30 frames.
  for (int frames = round_to_int(real_time * 60); frames > 0; --frames) run_frame(1.0 / 60, Draw::kNo);
}

void request_quit() { stage().quitting = true; }

bool quit_requested() { return stage().quitting; }

void detail::add_system(std::unique_ptr<System> system) { stage().add_system(std::move(system)); }

void Stage::add_system(std::unique_ptr<System> system) {
  systems_in_order_.push_back(system.get());
  // Stable, so systems of equal order stay in the order they were added.
  std::ranges::stable_sort(systems_in_order_, {}, &System::order);
  systems_.push_back(std::move(system));
}

void Stage::run_frame(double real_time, Draw draw) {
  Clock& clock = game_clock;
  ++clock.frame;
  // A hitch of three seconds counts as 0.1, which also bounds the steps that the frame must catch
  // up on.
  clock.real_frame_time = clamp(real_time, 0, kLongestFrame);
  clock.real_now += clock.real_frame_time;
  clock.frame_time = clock.real_frame_time * clock.scale;
  clock.now += clock.frame_time;

  tell_systems(&System::begin_frame);
  run_steps();
  tell_systems(&System::after_steps);
  call_roster(Component::kFrame, &Component::on_frame);
  scheduler.run_calls();
  scheduler.run_routines(Scheduler::Moment::kFrame);
  tell_systems(&System::animate);
  call_roster(Component::kAfterFrame, &Component::after_frame);
  bury_doomed();
  advance_scene_load();
  tell_systems(&System::end_frame);
  if (draw == Draw::kYes) draw_frame();
  scheduler.run_routines(Scheduler::Moment::kDrawn);
  // The passes over calls and routines have ended here, so freeing their entries pulls nothing
  // from under a loop.
  scheduler.sweep();
}

void Stage::run_steps() {
  Clock& clock = game_clock;
  const double frame_time = clock.frame_time;
  unstepped_time_ += frame_time;
  // Code that reads the frame time inside a step gets the step's length; the real value is put
  // back after the loop.
  clock.frame_time = kStepTime;
  clock.in_step = true;
  // The tolerance lets a step run when rounding leaves the sum a hair short. The remainder may
  // then be slightly negative, which `clamp01` below absorbs.
  for (; unstepped_time_ >= kStepTime - 1e-9; unstepped_time_ -= kStepTime) {
    tell_systems(&System::before_step);
    call_roster(Component::kStep, &Component::on_step);
    tell_systems(&System::step);
    scheduler.run_routines(Scheduler::Moment::kStep);
  }
  clock.in_step = false;
  clock.frame_time = frame_time;
  clock.step_blend = clamp01(unstepped_time_ / kStepTime);
}

void Stage::enlist(Component& component) {
  if (!component.started_) unstarted_.push_back(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    // The listed bit keeps a component that is switched off and on again from entering a roster
    // twice.
    if ((component.listed_phases_ | component.idle_phases_) & 1 << phase) continue;
    component.listed_phases_ |= 1 << phase;
    // Kept apart from the entries, because a hook may enlist components while `call_roster` loops
    // over them.
    rosters_[phase].newcomers.push_back({component.order(), component.serial_, component});
  }
}

void Stage::start_newcomers() {
  // An `on_start` may enlist more components; they form the next batch, until none are left.
  while (!unstarted_.empty()) {
    auto batch = std::exchange(unstarted_, {});
    // Must come before the sort, which dereferences each component.
    std::erase_if(batch, [](const auto& component) { return !component; });
    std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->order(); });
    for (const auto& component : batch) {
      // A component that is not running keeps `started_` false, so `enlist` can queue it again.
      // One queued twice starts once.
      if (component->running_ && !std::exchange(component->started_, true)) {
        guarded(*component, [&] { component->on_start(); });
      }
    }
  }
}

void Stage::call_roster(Component::Phase phase, void (Component::*hook)()) {
  start_newcomers();
  auto& [entries, newcomers] = rosters_[phase];
  if (!newcomers.empty()) {
    const auto earlier = [](const Entry& a, const Entry& b) {
      // Lower order first, then lower serial. The merge needs both ranges sorted by this same
      // rule.
      return std::pair(a.order, a.serial) < std::pair(b.order, b.serial);
    };
    std::ranges::sort(newcomers, earlier);
    const auto middle = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
    std::inplace_merge(entries.begin(), middle, entries.end(), earlier);
    newcomers.clear();
  }
  for (const Entry& entry : entries) {
    Component* component = entry.component.get();
    // A hook earlier in the loop may have destroyed this component, switched it off, or switched
    // on one that has not started yet.
    if (component && component->running_ && component->started_) guarded(*component, [&] { (component->*hook)(); });
  }
  std::erase_if(entries, [phase](const Entry& entry) {
    Component* component = entry.component.get();
    if (component && component->running_ && !(component->idle_phases_ & 1 << phase)) return false;
    // Without this, `enlist` would take the component for listed and never add it again.
    if (component) component->listed_phases_ &= ~(1 << phase);
    return true;
  });
}

}  // namespace engine
