/*
 * Draws templates from one or more sides and puts the pictures on one sheet. `run` resolves the
 * paths, chooses the views if none were given, and calls `photograph` for each path. That sets up
 * a stage, prepares the subject, lays a ground under it and captures one picture for each view.
 * All pictures have the size in the request, which the sheet relies on, as it takes its cell size
 * from the first.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content/catalogue.h"
#include "content/kit/model.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "studio/contact_sheet.h"

namespace {

using namespace content;

struct Request {
  std::vector<std::string> paths;
  std::string output = "studio.png";
  std::vector<std::pair<double, double>> views;
  std::pair<int, int> size{640, 400};
  // Zero leaves the choice to `contact_sheet`: five pictures then go in three columns and two
  // rows.
  int columns = 0;
  std::vector<std::string> show, hide;
  std::string focus;
  std::vector<double> eye;
  double zoom = 1;
  double field_of_view = 30;
  double play = 0;
  bool night = false, sunset = false, no_ground = false, list = false, parts = false;
};

void describe_options(CLI::App& command, Request& request) {
  command.add_option("templates", request.paths, "Template paths; one that ends in * stands for all that start so");
  command.add_flag("--list", request.list, "Print every template path");
  command.add_option("-o,--output", request.output, "The PNG or JPEG file to write");
  // One pair for each `--view`, so template paths that follow are not taken for more angles.
  command.add_option("--view", request.views, "YAW,PITCH: 0 is the front, 90 the right side; may be repeated")
      ->delimiter(',')
      ->allow_extra_args(false);
  command.add_option("--eye", request.eye, "X,Y,Z,X,Y,Z: look from one point at another instead")
      ->delimiter(',')
      ->expected(6);
  command.add_option("--size", request.size, "WxH of each view")->delimiter('x');
  command.add_option("--columns", request.columns, "Views in each row of the sheet");
  command.add_option("--show", request.show, "Switch on the descendants with these names")->delimiter(',');
  command.add_option("--hide", request.hide, "Switch off the descendants with these names")->delimiter(',');
  command.add_option("--focus", request.focus, "Frame this descendant");
  command.add_option("--zoom", request.zoom, "Above 1 goes closer");
  command.add_option("--fov", request.field_of_view, "Degrees from top to bottom");
  command.add_option("--play", request.play, "Let this many seconds pass first");
  command.add_flag("--night", request.night);
  command.add_flag("--sunset", request.sunset);
  command.add_flag("--no-ground", request.no_ground);
  command.add_flag("--parts", request.parts, "Print each shown object's meshes: triangles and material");
}

std::vector<std::string> matching_templates(const std::vector<std::string>& patterns) {
  std::vector<std::string> paths;
  for (const std::string& pattern : patterns) {
    const std::size_t before = paths.size();
    for (const std::string& path : template_paths()) {
      if (pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern)
        paths.push_back(path);
    }
    if (paths.size() == before) throw std::runtime_error("no template " + pattern + "; try --list");
  }
  return paths;
}

// Switching on also switches on every parent below the root, since an object under an inactive
// parent would stay hidden. Switching off touches the named object alone. The root itself is left
// as it is.
void switch_named(Object& root, const std::vector<std::string>& names, bool on) {
  for (const std::string& name : names) {
    for (Object* object = &root.descendant(name); object && object != &root; object = on ? object->parent() : nullptr) {
      object->set_active(on);
    }
  }
}

// Leaves out the root's name: for a door in a body in the root it gives `body/door`. The root
// itself gives its own name, as the path would otherwise be empty.
std::string path_within(const Object& object, const Object& root) {
  std::string path = object.name();
  for (const Object* above = object.parent(); above && &object != &root && above != &root; above = above->parent())
    path = above->name() + "/" + path;
  return path;
}

void print_parts(const Object& subject) {
  for_each_renderer(subject, [&](const MeshRenderer& renderer) {
    for (const MeshPart& part : renderer.parts) {
      if (!part.material) continue;
      fmt::print("  {}: {} triangles, {}{}\n", path_within(renderer.object(), subject), part.mesh->triangle_count(),
                 part.material->name.empty() ? "unnamed" : part.material->name,
                 renderer.copies().empty() ? "" : fmt::format(", {} copies", renderer.copies().size()));
    }
  });
}

// The ground is 40 times as wide as the subject's diagonal, or 40 units for a tiny subject. It
// lies a little below the lowest point so that the two surfaces do not flicker through each other:
// a diagonal of 5 gives a reach of 200 and a gap of 0.002.
void lay_ground(const Bounds& subject) {
  const double reach = std::max(length(subject.size()), 1.0) * 40;
  Object& ground = create_object("Ground", {{subject.center().x, subject.min.y - reach * 1e-5, subject.center().z}});
  Model(plane(reach, reach, 8, 8), 0x8a8c8e).attach(ground);
}

void photograph(const std::string& path, const Request& request, std::vector<Image>& pictures) {
  const StageScope stage;
  environment() = request.night ? night_environment() : request.sunset ? sunset_environment() : Environment{};
  // The subjects face +z, and should have the sun on their faces.
  environment().to_sun.z = std::abs(environment().to_sun.z);
  Object& subject = instantiate(path);
  switch_named(subject, request.show, true);
  // Comes after `show`, so a name in both lists ends up hidden.
  switch_named(subject, request.hide, false);
  Camera& camera =
      create_object("Studio camera").add<Camera>(Lens{.field_of_view = request.field_of_view, .near_clip = 0.05});
  // Time passes before the parts are printed and the bounds are taken, so both describe the
  // subject as it then stands.
  run_for(request.play);
  if (request.parts) print_parts(subject);
  // Measured before the ground exists, and used again for the printed size.
  const Bounds bounds = bounds_of(subject);
  if (!request.no_ground && !bounds.empty()) lay_ground(bounds);

  const auto [width, height] = request.size;
  for (const auto& [yaw, pitch] : request.views) {
    const Object& focus = request.focus.empty() ? subject : subject.descendant(request.focus);
    camera.object().set_pose(framing(focus, {width, height, yaw, pitch, request.field_of_view, 0.88 * request.zoom}));
    if (const auto& eye = request.eye; !eye.empty()) {
      // Overrides the place and direction that the framing has just set; yaw, pitch, focus and
      // zoom then have no say in them.
      camera.object().set_position({eye[0], eye[1], eye[2]}).look_at({eye[3], eye[4], eye[5]});
    }
    // Cleared before each capture, so the line printed at the end counts the last view alone and
    // not the sum.
    render_stats() = {};
    pictures.push_back(capture_camera(camera, width, height));
  }
  fmt::print("{}: {:.2f} x {:.2f} x {:.2f}, {} triangles, {} draws\n", path, bounds.size().x, bounds.size().y,
             bounds.size().z, render_stats().triangles, render_stats().draw_calls);
}

// Takes a copy of the request, because it fills in the views.
void run(Request request) {
  register_content();
  if (request.list || request.paths.empty()) {
    for (const std::string& path : template_paths()) fmt::print("{}\n", path);
    return;
  }
  const std::vector<std::string> paths = matching_templates(request.paths);
  // A single template is shown from four sides, while several get one view each. An `--eye` fixes
  // the camera, so it reduces the views to one, even those given with `--view`; more would only
  // repeat the same picture.
  if (request.views.empty() && paths.size() == 1) request.views = {{35, 14}, {215, 20}, {90, 2}, {-50, 50}};
  if (request.views.empty() || !request.eye.empty()) request.views = {{35, 16}};
  std::vector<Image> pictures;
  for (const std::string& path : paths) photograph(path, request, pictures);
  if (!contact_sheet(pictures, request.columns).save(request.output))
    throw std::runtime_error("cannot write " + request.output);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Draws templates to a picture, to look at models without playing.");
  Request request;
  describe_options(command, request);
  CLI11_PARSE(command, argc, argv);
  // Errors from the work, such as an unknown template or a file that cannot be written, end here
  // as one message and exit code 1.
  try {
    run(request);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "studio: {}\n", failure.what());
    return 1;
  }
}
