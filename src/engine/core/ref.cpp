/*
 * Counts the holders of a shared flag and frees it with the last.
 */
#include "engine/core/ref.h"

namespace engine::detail {

Life Life::begin() {
  Life life;
  life.state_ = new State;
  return life;
}

void Life::release() {
  if (--state_->holders == 0) delete state_;
}

void throw_empty_ref() { throw EmptyRef(); }

}  // namespace engine::detail
