#include <malloc.h>

#include "content/vehicles/models/car_model.h"

namespace {

using namespace content;

double in_use() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Traffic asks where every kind's lamps and wheels are. A kind that only passes by has no whole model made for that:
/// the town kept some megabytes of models for kinds that nobody could get into.
TEST(CarLayouts, CostNoWholeModelOfTheKind) {
  const double before = in_use();
  for (int kind = 0; kind < kCarKindCount; ++kind) car_layout(static_cast<CarKind>(kind));
  EXPECT_LT(in_use() - before, 0.5e6) << "bytes kept for the layouts of all kinds";
}

}  // namespace
