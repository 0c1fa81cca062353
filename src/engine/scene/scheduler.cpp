/*
 * Keeps delayed calls and routines in two lists and runs those that are due. An entry is over once
 * its `owner` is empty, whether it ended, was cancelled or lost its owner. It stays in the list
 * until `sweep`, so a running call or routine may cancel itself or others without upsetting the
 * loop that runs it.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/events.h"
#include "engine/scene/stage_state.h"

namespace engine {
namespace {

/// Sixty frames of a sixtieth add up to a hair under one second.
constexpr double kSlack = 1e-7;

}  // namespace

void Scheduler::add_call(Component& owner, std::string_view name, double delay, std::optional<double> interval,
                         std::function<void()> call) {
  calls_.push_back(std::make_unique<Call>(
      Call{owner, &owner, std::string(name), now() + delay, interval, game_clock.frame, std::move(call)}));
}

void Scheduler::call_anonymously(const Tracked& owner, double delay, std::function<void()> call) {
  calls_.push_back(
      std::make_unique<Call>(Call{owner, nullptr, {}, now() + delay, {}, game_clock.frame, std::move(call)}));
}

bool Scheduler::has_call(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(
      calls_, [&](const auto& call) { return call->component == &owner && call->owner && call->name == name; });
}

void Scheduler::cancel_calls(const Component& owner, std::optional<std::string_view> name) {
  for (const auto& call : calls_) {
    if (call->component == &owner && (!name || call->name == *name)) call->owner = nullptr;
  }
}

void Scheduler::run_calls() {
  std::vector<Call*> due;
  for (const auto& call : calls_) {
    // Even a call with no delay waits for a later frame than the one that made it.
    if (call->due <= now() + kSlack && call->made_in_frame != game_clock.frame) due.push_back(call.get());
  }
  std::ranges::stable_sort(due, {}, &Call::due);
  for (Call* call : due) {
    // A call that ran earlier in this pass may have cancelled this one or destroyed its owner.
    if (!call->owner) continue;
    if (call->interval) {
      // Counting from the due time keeps the beat: due at 5 with interval 1, run at 5.02, it is
      // next due at 6. With interval 0.01, due at 5 and run at 5.05, it is next due at 5.05, not
      // 5.01.
      call->due = std::max(call->due + *call->interval, now());  // at most once a frame, and no backlog
    } else {
      // Over before it runs, so `has_call` is already false inside it and it can queue itself
      // again by name.
      call->owner = nullptr;
    }
    if (call->component) {
      guarded(*call->component, call->run);
    } else {
      call->run();
    }
  }
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
  const RoutineId id{next_serial()};
  ++owner.routine_count_;
  // Runs the routine up to its first wait before the caller has the id; one that never waits is
  // already over by then.
  advance(*routines_.emplace_back(std::make_unique<Running>(Running{id, owner, std::move(routine), {}})));
  return id;
}

bool Scheduler::is_running(RoutineId id) const {
  return std::ranges::any_of(routines_, [&](const auto& running) { return running->id == id && running->owner; });
}

void Scheduler::stop(Component& owner, std::optional<RoutineId> id) {
  for (const auto& running : routines_) {
    if (running->owner.get() == &owner && (!id || running->id == *id)) finish(*running);
  }
}

void Scheduler::run_routines(Moment moment) {
  // The vector may grow during the pass, hence indices. Routines started meanwhile have just run
  // to their first wait and are left for a later pass.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->owner && is_due(*routines_[i], moment)) advance(*routines_[i]);
  }
}

void Scheduler::sweep() {
  std::erase_if(calls_, [](const auto& call) { return !call->owner; });
  std::erase_if(routines_, [](const auto& running) { return !running->owner; });
}

bool Scheduler::is_due(const Running& running, Moment moment) {
  const bool later_frame = moment == Moment::kFrame && running.waiting_since_frame != game_clock.frame;
  switch (running.wait.kind) {
    case Wait::Kind::kFrame: return later_frame;
    case Wait::Kind::kTime: return later_frame && running.wait.until <= now() + kSlack;
    case Wait::Kind::kRealTime: return later_frame && running.wait.until <= real_now() + kSlack;
    case Wait::Kind::kStep: return moment == Moment::kStep;
    case Wait::Kind::kDrawn: return moment == Moment::kDrawn;
  }
  return false;
}

void Scheduler::advance(Running& running) {
  // Stays false if the routine throws, so a failed one is finished and not resumed.
  bool waiting = false;
  guarded(*running.owner, [&] {
    running.wait = running.routine.advance();
    waiting = !running.routine.done();
  });
  running.waiting_since_frame = game_clock.frame;
  if (!waiting) finish(running);
}

void Scheduler::finish(Running& running) {
  // A routine that stops itself and then ends comes here twice; the check keeps it from being
  // counted off twice.
  if (running.owner) --running.owner->routine_count_;
  running.owner = nullptr;
}

}  // namespace engine
