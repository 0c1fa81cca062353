#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/model.h"

namespace content {

/// What a piece of an accessory hangs on, and so moves, hides and falls off with.
enum class Mount {
  // Pieces on these are drawn in car space.
  kBody,
  kRoof,  ///< hidden on the open car
  kHood,
  kTrunk,  ///< hidden on a pickup, as are the back doors and the rear glass
  kRearGlass,
  kFrontBumper,
  kRearBumper,
  kTrailer,
  kArmyTrailer,
  // The right-hand one of a pair.
  kFrontDoor,
  kBackDoor,
  kFrontGlass,
  kBackGlass,
  kMirror,
  // Pieces on these are drawn about the part's own origin, and appear on each such part.
  kWheels,  ///< the outer face is towards +x
  kHubs,    ///< the same, but they do not spin
  kSteeringWheel,
  kWipers,
};

enum class Side { kRight, kLeft };

/// What one slot of a selector puts on the car. Copies share their meshes.
class Fitting {
 public:
  struct Piece {
    Mount mount;
    Side side;
    Model model;
  };
  /// A child of the first piece that other code moves or looks for.
  struct Part {
    std::string name, parent;
    Pose pivot;   ///< in its parent's space
    Model model;  ///< about the pivot
  };

  Fitting() = default;
  Fitting(const Model& model, Mount mount = Mount::kBody) { add(model, mount); }

  Fitting& add(const Model& model, Mount mount = Mount::kBody);
  /// A right-hand model and its mirror image. The item's picture shows one.
  Fitting& pair(const Model& right, Mount mount = Mount::kBody);
  /// The same with a left-hand model of its own, for whatever carries writing.
  Fitting& pair(const Model& right, const Model& left, Mount mount = Mount::kBody);
  /// All that another holds.
  Fitting& include(const Fitting& other);
  Fitting& part(std::string name, const Pose& pivot, const Model& model = {}, std::string parent = {});
  /// Hides the stock part of that name (see car_model.h) while this is shown.
  Fitting& replacing(std::string stock_part);
  /// Stands for an object that the car already has, and shows or hides that.
  Fitting& being(std::string stock_part);
  /// Adds to the item's picture alone: the panel that a sticker lies on.
  Fitting& pictured_with(const Model& model);
  /// The item's picture shows this instead.
  Fitting& pictured_as(const Model& model);
  /// Runs on each car, with the first piece's object: for components.
  Fitting& wired(std::function<void(Object&)> wire);

  std::vector<Piece> pieces;
  std::vector<Part> parts;
  std::vector<std::string> replaces;
  std::string stock_object;
  std::vector<std::function<void(Object&)>> wiring;
  Model picture;

 private:
  void put(const Model& model, Mount mount, Side side);
};

/// Builds the slot of that number.
using SlotBuilder = Fitting (*)(int slot);

/// Gives a selector its models.
void set_slot_builder(std::string_view selector, SlotBuilder builder);
/// What a fitting is asked for: to be worn by a car, whose fitting comes without its picture, or for its picture too.
enum class Use { kWorn, kPictured };
/// Empty for a selector that has no builder.
Fitting fitting_of(std::string_view selector, int slot, Use use = Use::kWorn);

/// The car's own paint and glass, whatever the player has made of them.
Finish body_paint();
Finish car_glass();

}  // namespace content
