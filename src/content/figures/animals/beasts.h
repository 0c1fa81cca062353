#pragma once

#include "content/figures/quadruped.h"

// The looks of the four-legged animals.
namespace content {

QuadrupedPlan cow_plan();
QuadrupedPlan sheep_plan();
QuadrupedPlan donkey_plan();
QuadrupedPlan zebra_plan();
QuadrupedPlan camel_plan();
QuadrupedPlan giraffe_plan();
QuadrupedPlan elephant_plan();
QuadrupedPlan lion_plan();

}  // namespace content
