/*
 * Builds exhausts from a table of designs, together with the poses from which their blast leaves.
 * For each pipe on the right, pipe_path gives the last stretch, the mouth's outline is swept along
 * it, and the final direction of the path becomes the mouth's facing. Designs that run on both
 * sides are then mirrored, model and poses separately. The result is one part for the metal and
 * one numbered part for each mouth.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

/// Where pipes end, and the way that they lead there.
enum class Run { kRight, kBoth, kMiddle, kSills, kSkywards, kBranches };

struct ExhaustDesign {
  Run run;
  // This counts the pipes on one side, so a kBoth design with 3 has six in all.
  int pipes;
  LensShape mouth;
  // The size also sets the spacing of neighbouring pipes, through the offset in pipe_path.
  double size;
  std::uint32_t tint = 0xf2f5fa;
};

constexpr std::uint32_t kBurnt = 0x6f7cf0, kBrass = 0xffc94d, kBlackChrome = 0x55585f;

ExhaustDesign design_of(int slot) {
  using enum Run;
  using enum LensShape;
  constexpr ExhaustDesign kDesigns[] = {{kRight, 1, kRound, 0.2},
                                        {kRight, 2, kRound, 0.18},
                                        {kRight, 1, kRound, 0.36, kBurnt},
                                        {kRight, 1, kOblong, 0.34},
                                        {kBoth, 1, kRound, 0.22},
                                        {kBoth, 2, kRound, 0.19, kBurnt},
                                        {kBoth, 1, kOval, 0.34, kBrass},
                                        {kBoth, 2, kSquare, 0.22, kBlackChrome},
                                        {kBoth, 3, kRound, 0.15},
                                        {kMiddle, 1, kHexagon, 0.36},
                                        {kMiddle, 3, kRound, 0.2, kBrass},
                                        {kMiddle, 4, kSquare, 0.2, kBurnt},
                                        {kBoth, 1, kHeart, 0.3, kPink},
                                        {kBoth, 1, kStar, 0.32, kBrass},
                                        {kBoth, 2, kTriangle, 0.22, kRed},
                                        {kSills, 3, kRound, 0.15},
                                        {kSkywards, 1, kRound, 0.18},
                                        {kSkywards, 2, kStar, 0.18, kBurnt},
                                        {kBranches, 3, kRound, 0.13, kBrass},
                                        {kMiddle, 6, kRound, 0.15, kBlackChrome}};
  // The index is not checked, so the slot must lie between 1 and 20.
  return kDesigns[slot - 1];
}

/// The last stretch of one right-hand pipe, ending at its mouth.
Path pipe_path(const ExhaustDesign& design, int index) {
  const Vec3 stock = anchor(Anchor::kExhaust);
  // Pipes are centred on their run with a tenth of a size between them. Three of 0.15 get offsets
  // of -0.165, 0 and 0.165.
  const double offset = (index - (design.pipes - 1) / 2.0) * design.size * 1.1;
  const Vec3 end{(design.run == Run::kMiddle ? 0 : stock.x) + offset, stock.y, stock.z - 0.14},
      start = end + kForward * 0.45;
  switch (design.run) {
    // These leave under the sills, so they ignore the stock exhaust's place and the offset. Each
    // further pipe sits 0.24 behind the last.
    case Run::kSills: return {{1.35, -1.08, -0.1 - index * 0.24}, {1.72, -1.08, -0.4 - index * 0.24}};
    // The end point already holds the offset, and adding it again makes the pipes fan apart as
    // they rise. Two at 0.099 either side of their centre finish at 0.198.
    case Run::kSkywards: return {start, end - kForward * 0.15, end + Vec3{0.15 + offset, 2.1, -0.9}};
    // Here the offset counts 3.5 times at the tips, and the innermost branch rises the highest.
    case Run::kBranches: return {start, end - kForward * 0.1, end + Vec3{0.2 + offset * 2.5, 0.6 - offset, -0.45}};
    default: return {start, end};
  }
}

/// "Pipes" holds "Mouth 1" and so on, whose z axes point the way of the blast.
Fitting exhaust(int slot) {
  // The car keeps its own exhaust, since nothing is replaced. An empty "Pipes" and a mouth turned
  // to face backwards still give this slot the same part names as the others.
  if (slot == 1)
    return Fitting().part("Pipes", {}).part("Mouth 1", {anchor(Anchor::kExhaust), euler(0, 180, 0)}, {}, "Pipes");
  const ExhaustDesign design = design_of(slot);
  const Outline mouth = lens_outline(design.mouth, design.size);
  const bool on_both_sides = design.run != Run::kRight && design.run != Run::kMiddle;
  Model pipes;
  std::vector<Pose> mouths;
  for (int i = 0; i < design.pipes; ++i) {
    const Path path = pipe_path(design, i);
    // The direction comes from the last two points, so a path needs at least two that differ.
    const Vec3 blast = normalized(path.back() - path[path.size() - 2]);
    // The dark sheet is smaller than the mouth and lies 0.004 beyond the pipe's end, which keeps
    // it from sharing a plane with it.
    pipes.add(sweep(mouth, path), chrome(design.tint))
        .add(sheet(mouth).scaled(0.78).facing(blast).at(path.back() + blast * 0.004), kCoal);
    mouths.push_back({path.back(), look_rotation(blast)});
    // Mirroring the model does not touch these poses, so the left one is made here. Mouths
    // therefore alternate: 1 and 2 are the right and left of the first pipe, 3 and 4 of the
    // second.
    if (on_both_sides) mouths.push_back({path.back() * Vec3{-1, 1, 1}, look_rotation(blast * Vec3{-1, 1, 1})});
  }
  // This waits until the loop is done, as mirroring inside it would copy the earlier pipes again.
  if (on_both_sides) pipes.mirror_x();
  Fitting fitting = Fitting().replacing("Exhaust").part("Pipes", {}, pipes);
  for (std::size_t i = 0; i < mouths.size(); ++i) fitting.part(fmt::format("Mouth {}", i + 1), mouths[i], {}, "Pipes");
  return fitting;
}

}  // namespace

void register_exhausts() { set_slot_builder("Exps", exhaust); }

}  // namespace content
