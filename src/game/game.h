#pragma once

namespace engine {}

/// The rules. They speak the engine's vocabulary without a prefix.
namespace game {
using namespace engine;
}
