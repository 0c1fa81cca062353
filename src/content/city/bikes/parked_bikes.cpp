/*
 * Registers the bikes and the horse and sets them out, both from one table. register_city_bikes()
 * ties each name to a builder, and add_city_bikes() places the same names, so a new row needs no
 * other change.
 */
#include "content/city/bikes/parked_bikes.h"

#include "content/city/player/boardable.h"
#include "content/world/plan/places.h"

namespace content {
namespace {

constexpr struct {
  std::string_view name;
  BikeKind kind;
  Color color;
  std::string_view place;
  Vec3 spot;
} kBikes[] = {
    {"Motorbike", BikeKind::kMotorbike, rgb(0xc8242b), "start square", {45, 0, -20}},
    {"Bicycle", BikeKind::kBicycle, rgb(0x1f9ad6), "start square", {59, 0, -20}},
    {"Horse", BikeKind::kHorse, rgb(0x8a4a24), "start square", {73, 0, -20}},
    {"Sports bike", BikeKind::kSportsBike, rgb(0x35c24a), "two-wheeler showroom", {-28, 0, -25}},
    {"Black motorbike", BikeKind::kMotorbike, rgb(0x17181b), "two-wheeler showroom", {-14, 0, -25}},
    {"Blue sports bike", BikeKind::kSportsBike, rgb(0x1f5cd6), "two-wheeler showroom", {14, 0, -25}},
    {"Yellow bicycle", BikeKind::kBicycle, rgb(0xf2b71c), "two-wheeler showroom", {28, 0, -25}},
};

}  // namespace

void register_bike(std::string_view name, BikeKind kind, Color color) {
  // Kind and color are copied into the builder, which may run after the caller's values are gone.
  register_boardable(PlayerTypeSelected::motorcycle, name, [=](Object& root) { build_bike(root, kind, color); });
}

// The caller gives the ground; the bike's origin is put kBikeHeight above it.
Object& add_bike(std::string_view name, const Pose& on_ground) {
  return add_boardable(PlayerTypeSelected::motorcycle, name,
                       {on_ground.position + kUp * kBikeHeight, on_ground.rotation});
}

void register_city_bikes() {
  for (const auto& bike : kBikes) register_bike(bike.name, bike.kind, bike.color);
}

void add_city_bikes() {
  constexpr double kSight = 350;
  for (const auto& bike : kBikes) {
    // The lift goes into the spot here, before the place turns it into a pose, since add_bike() is
    // not used. Each one is turned by 180 at its place.
    add_placeholder(PlayerTypeSelected::motorcycle, bike.name,
                    place(bike.place).pose_at(bike.spot + kUp * kBikeHeight, 180), kSight);
  }
}

}  // namespace content
