/*
 * Holds the phone's destinations in a static table, built on the first call and shared by
 * reference from then on.
 */
#include "content/city/destinations.h"

namespace content {

const std::vector<DestinationGroup>& destination_groups() {
  static const std::vector<DestinationGroup> groups = {
      {"در شهر", {{12, "نمایشگاه ماشین", "car", {{-1587.7, 59.3, -202.5}}}}},
      {"بیرون شهر",
       {{9, "روستا", "home-variant", {{-1702.2, 59.2, -287.1}, {-1702.2, 59.2, -4400}, {-1842.7, 59.2, -4629.9}}}}},
  };
  return groups;
}

}  // namespace content
