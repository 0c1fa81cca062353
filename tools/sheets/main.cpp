/*
 * Draws the items of accessory selectors, one by one, into a single captioned sheet. `main` fills
 * a `Request` from the command line and `run` calls `photograph` for each selector, which builds a
 * fresh car, picks item after item and adds a picture of each to a shared list. The list becomes
 * the sheet once all selectors are done, so its order is that of the selectors and then of their
 * items.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content/accessories/accessories.h"
#include "content/accessories/frame/view_points.h"
#include "content/catalogue.h"
#include "content/kit/painter.h"
#include "content/vehicles/models/car_model.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/scene/stage.h"
#include "game/accessories/selector.h"
#include "studio/contact_sheet.h"

namespace {
using namespace content;

struct Request {
  std::vector<std::string> selectors;
  std::string output = "sheet.png";
  // The upper bound is only a ceiling: `photograph` stops at the last item that the selector has.
  std::pair<int, int> size{240, 160}, items{1, 1000};
  int columns = 8;
  std::vector<double> eye;
  std::vector<std::pair<std::string, int>> with;
  bool buttons = false, night = false;
};

// Replaces the whole environment, so changes to the light must come after this call. The
// accessories go on before the selectors are looked up, and the ground lies `kCarOriginHeight`
// below the car's origin.
Object& car_in_the_sun(const Request& request) {
  environment() = request.night ? night_environment() : Environment{};
  Object& car = create_object("Car");
  build([&] {
    add_car_model(car, CarKind::kSaloon, rgb(0xdfe3e8));
    add_accessories(car);
  });
  for (const auto& [selector, item] : request.with) game::selector_on(car, selector)->pick(item);
  Model(plane(300, 300, 8, 8).at(0, -kCarOriginHeight, 0), 0x74777b).attach(create_object("Ground"));
  return car;
}

// The dark strip grows with the text, 8 pixels for each byte and 6 more: the caption "12" gets one
// 22 wide.
Image captioned(const Image& picture, const std::string& caption) {
  Painter painter(picture.width, picture.height, 0x2b2f38);
  const Patch corner{0, 0, 8.0 * std::ssize(caption) + 6, 15};
  return painter.picture(picture, painter.whole()).rect(corner, rgb(0, 0.6)).text(caption, corner, kWhite).image();
}

void photograph(const std::string& name, const Request& request, std::vector<Image>& pictures) {
  const StageScope stage;
  game::Selector& selector = *game::selector_on(car_in_the_sun(request), game::selector_row(name).name);
  ViewPoint view = view_point(accessory(name).view);
  // The first three numbers are the point looked at, then come yaw, pitch and distance.
  if (const auto& eye = request.eye; !eye.empty()) view = {{eye[0], eye[1], eye[2]}, eye[3], eye[4], eye[5]};
  // The first part of the direction turns with the eye, so the light falls into the picture from
  // the same side whichever way the view faces. The part along `kUp` stays upright.
  environment().to_sun = view.eye().rotation * Vec3{-0.3, 0.2, -0.6} + kUp * 0.6;
  const Camera& camera =
      create_object("Camera", view.eye()).add<Camera>(Lens{.field_of_view = view.field_of_view, .near_clip = 0.05});

  const auto [width, height] = request.size;
  int most_triangles = 0;
  // With `--items 3-5`, a selector of four items gives pictures 3 and 4.
  for (int item = request.items.first; item <= std::min(request.items.second, selector.row.items); ++item) {
    selector.pick(item);
    const Image picture =
        request.buttons ? item_picture(name, item, width, height) : capture_camera(camera, width, height);
    // Only the first picture names the selector, which marks where its run begins in the sheet.
    pictures.push_back(
        captioned(picture, item == request.items.first ? fmt::format("{} {}", name, item) : std::to_string(item)));
    // Counts the item's own model, not the car around it.
    most_triangles = std::max(most_triangles, item_model(name, item).triangle_count());
  }
  fmt::print("{}: at most {} triangles\n", name, most_triangles);
}

void run(const Request& request) {
  set_log_level(LogLevel::kWarning);
  register_content();
  std::vector<Image> pictures;
  for (const std::string& name : request.selectors) photograph(name, request, pictures);
  if (!contact_sheet(pictures, request.columns).save(request.output)) {
    throw std::runtime_error("cannot write " + request.output);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Draws each item of some accessory selectors on the car, as its panel in the garage sees it.");
  Request request;
  command.add_option("selectors", request.selectors, "Selectors, by name")->required();
  command.add_option("-o,--output", request.output, "The PNG or JPEG file to write");
  command.add_option("--size", request.size, "WxH of each picture")->delimiter('x');
  command.add_option("--columns", request.columns, "Pictures in each row");
  command.add_option("--items", request.items, "FIRST-LAST")->delimiter('-');
  command.add_option("--eye", request.eye, "X,Y,Z,YAW,PITCH,DISTANCE: look at that point from there instead")
      ->delimiter(',')
      ->expected(6);
  // Each `--with` takes one pair only, so selector names that follow it are still read as
  // selectors.
  command.add_option("--with", request.with, "SELECTOR=ITEM: fit that too")->delimiter('=')->allow_extra_args(false);
  command.add_flag("--buttons", request.buttons, "Draw the pictures of the item buttons instead");
  command.add_flag("--night", request.night);
  // On a bad option or `--help` this macro returns from `main` by itself.
  CLI11_PARSE(command, argc, argv);
  try {
    run(request);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "sheets: {}\n", failure.what());
    return 1;
  }
}
