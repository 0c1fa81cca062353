/*
 * Holds the table of towns, whose grid lines place the side streets in roads.cpp and whose areas
 * keep hills away in relief.cpp.
 */
#include "content/world/plan/towns.h"

namespace content {

// Lines must be in ascending order and neither list may be empty: area() takes the first and last
// as the extremes, and side_streets() joins neighbours. The home town's area thus runs from
// {-3072.3, -550} to {1480, 1830}, its outer lines plus 80.
const std::vector<Town>& towns() {
  using enum Architecture;
  // clang-format off
  static const std::vector<Town> all{
      {"home town", kBrickAndPlaster, 2, 6,
       {-2992.3, -2800, -2610, -2258.4, -2030, -1810, -1480, -1258, -925, -615, -330, -100, 170, 423, 800, 1100, 1400},
       {-470, -212, 52, 270, 440, 659, 845, 1032, 1395, 1750}},
      {"north road", kBrickAndPlaster, 2, 5, {-1258, -925, -560}, {1990, 2400, 2780, 3160, 3536, 3900, 4300}},
      {"township", kBrickAndPlaster, 2, 4,
       {-180, 112, 473, 750, 1031, 1194, 1520, 1843, 2148, 2500}, {4800, 5150, 5410, 5750, 6000, 6250, 6560}},
      {"capital", kCapital, 4, 13,
       {0, 330, 700, 1000, 1300, 1600, 1930, 2243, 2600},
       {-7300, -7000, -6700, -6400, -6100, -5800, -5500, -5200, -4920, -4625, -4300, -4050}},
      {"colourful city", kColourful, 2, 5, {10500, 10760, 11040, 11300, 11560}, {6500, 6720, 6940, 7160, 7400, 7620}},
      {"snowy city", kAlpine, 2, 3, {6400, 6650, 6900, 7150, 7400}, {5100, 5300, 5510, 5720, 5930}},
      {"eastern city", kCapital, 3, 9, {6700, 7000, 7300.7, 7650, 8000}, {1500, 1750, 2000, 2260, 2520}},
      {"provincial town", kAdobe, 1, 2, {-7720, -7460, -7200, -6940, -6680}, {-13300, -13100, -12882, -12650, -12420, -12200}},
      {"industrial zone", kIndustrial, 2, 3, {-5150, -4886.7, -4560, -4240}, {4400, 4680, 4950, 5223.9}},
  };
  // clang-format on
  return all;
}

}  // namespace content
