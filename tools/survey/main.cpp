/*
 * Renders one or more views of the generated world into a single contact sheet image. The command
 * line fills a Request, then the world is built once and one camera is moved from view to view, so
 * all pictures share the same sky, lens and size. Errors thrown on the way end in main as a
 * message and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content/city/weather.h"
#include "content/world/plan/places.h"
#include "content/world/plan/relief.h"
#include "content/world/world.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "studio/contact_sheet.h"

namespace {

using namespace content;

struct Request {
  std::vector<std::string> views;
  std::string output = "survey.png";
  std::pair<int, int> size{800, 450};
  int columns = 0;
  double map_height = 0;
  bool night = false, sunset = false;
};

/// "X,Z,YAW[,HEIGHT[,PITCH]]", or the name of a place.
Pose pose_of(const std::string& view) {
  double x = 0, z = 0, yaw = 0, height = 5, pitch = 2;
  // Height counts from the ground at that spot, not from zero. Text with fewer than three leading
  // numbers is looked up as a place name.
  if (std::sscanf(view.c_str(), "%lf,%lf,%lf,%lf,%lf", &x, &z, &yaw, &height, &pitch) >= 3)
    return {at_level({x, z}, ground_height({x, z}) + height), euler(pitch, yaw, 0)};
  const Place& subject = place(view);
  // Each side is capped at 600 so that a huge place is seen from near its edge. A 1000 by 1000
  // place puts the eye at z -680 and the target at z -200; up to 600 deep, the target is the
  // middle, z 0.
  const Vec2 size = glm::min(subject.size, 600.0);
  const Vec3 eye = subject.point({size.x * 0.28, 6 + size.x * 0.1, -subject.size.y / 2 - size.x * 0.3});
  return {eye, look_rotation(subject.point({0, 12, (size.y - subject.size.y) / 2}) - eye)};
}

void run(const Request& request) {
  const StageScope stage;
  build([] {
    add_weather();
    add_world();
  });
  Camera& camera = create_object("Camera").add<Camera>(Lens{.orthographic_size = request.map_height / 2});
  // Night wins if both flags are given.
  const TimeOfDay time = request.night    ? TimeOfDay::Play_Night
                         : request.sunset ? TimeOfDay::Play_Qorobe
                                          : TimeOfDay::Play_Sobeh;
  TypeSkybox look = sky_look(time);
  look.fog.on = request.map_height == 0;
  // Every slot gets the same look, so whichever one is picked shows the requested time.
  std::ranges::fill(find<WhatherManiger>()->_TypeSkyboxes, look);
  SaveRuntTime::IsOnLightNight = request.night || request.sunset;

  const auto [width, height] = request.size;
  std::vector<Image> pictures;
  for (const std::string& view : request.views) {
    camera.object().set_pose(pose_of(view));
    run_for(0.1);
    // Reset after the settling run, so the printed counts leave it out.
    render_stats() = {};
    pictures.push_back(capture_camera(camera, width, height));
    fmt::print("{}: {} triangles, {} draws\n", view, render_stats().triangles, render_stats().draw_calls);
  }
  if (!contact_sheet(pictures, request.columns).save(request.output))
    throw std::runtime_error("cannot write " + request.output);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Draws views of the world to a picture, to look at it without driving there.");
  Request request;
  // The -- keeps a negative X from being read as an option.
  command.add_option("views", request.views, "After --: X,Z,YAW[,HEIGHT[,PITCH]], or the name of a place")->required();
  command.add_option("-o,--output", request.output, "The PNG or JPEG file to write");
  command.add_option("--size", request.size, "WxH of each view")->delimiter('x');
  command.add_option("--columns", request.columns, "Views in each row of the sheet");
  command.add_option("--map", request.map_height, "Without perspective or haze, so many units from top to bottom");
  command.add_flag("--night", request.night);
  command.add_flag("--sunset", request.sunset);
  CLI11_PARSE(command, argc, argv);
  try {
    run(request);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "survey: {}\n", failure.what());
    return 1;
  }
}
