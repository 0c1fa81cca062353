#include "content/vehicles/models/car_parts.h"

#include <map>

#include "content/vehicles/models/car_dressing.h"
#include "content/vehicles/models/car_interior.h"
#include "content/vehicles/models/car_panels.h"

namespace content {
namespace {

constexpr std::uint32_t kUnderside = 0x121316, kHeadlining = 0xe6e2d8;

/// Paint darkens towards the road, where little light reaches it.
Model painted(const Shape& sheet) {
  // The shade goes by height above the road: 0.72 at y = 0.3, 0.86 at 0.65 and full at 1. The
  // sheet must therefore still be in design space, before `add` shifts it to its hinge.
  return {sheet.colored_by([](Vec3 at) { return kWhite.shaded(lerp(0.72, 1, inverse_lerp(0.3, 1, at.y))); }),
          paint_stand_in()};
}

/// Adds a part whose model is drawn in the design's space.
void add(CarParts& car, std::string name, const Model& model, Vec3 hinge = {}, std::string parent = "Body") {
  // The mesh moves back by the hinge and the object will stand at the hinge, so the part appears
  // where it was drawn but turns about that point.
  car.parts.push_back({.name = std::move(name),
                       .parent = std::move(parent),
                       .model = Model().add(model, -hinge),
                       .hinge = {hinge, {}}});
}

/// Adds a part whose model is drawn about its own hinge.
void place(CarParts& car, std::string name, const Model& model, const Pose& hinge, std::string parent = "Body") {
  car.parts.push_back({.name = std::move(name), .parent = std::move(parent), .model = model, .hinge = hinge});
}

/// Adds a right-hand part and its mirror image; "{}" in a name stands for the side.
void add_pair(CarParts& car, std::string_view name, const Model& right, Vec3 hinge, std::string_view parent) {
  // The parent's name is filled in too: "{} mirror" under "Front {}" gives "Left mirror" under
  // "Front Left". A parent without braces, such as "Body", serves both sides.
  for (const double way : {-1, 1}) {
    const auto sided = [&](std::string_view text) {
      return fmt::format(fmt::runtime(text), way < 0 ? "Left" : "Right");
    };
    const Vec3 mirror{way, 1, 1};
    add(car, sided(name), Model().add(right, Pose{}, mirror), hinge * mirror, sided(parent));
  }
}

void add_door(CarParts& car, const std::string& name, const Shape& panel, const Shape& window,
              const std::string& parent) {
  const Bounds box = panel.bounds();
  const double waist = car.design.waist();
  const auto outside = [&](double y, double z) {
    // Looks from far out on the right towards the panel, to find its outer skin at that height and
    // length. A miss yields a default point.
    return first_hit(panel, {10, y, z}, -kRight).value_or(SurfacePoint{}).position;
  };
  const Vec3 handle = outside(waist - 0.27, box.min.z + 0.42), middle = outside(waist - 0.5, box.center().z - 0.05);

  Model door = lined_panel(panel, 0.1);
  // A dark jamb a little larger than the door, behind it, so that the cabin does not show through the shut line.
  const Vec3 centre = box.center();
  // `scaled` works about the origin, so the panel is centred there first. A door 1 high gains 0.02
  // at the top and bottom, more than the shut line of 0.014.
  door.add(panel.at(-centre).scaled(1, 1.04, 1.03).at(centre).inflated(-0.04), matte(kUnderside));
  door.add(rounded_box(0.07, 0.06, 0.3, 0.025, 1).at(handle).at(0.015, 0, 0), chrome());
  // The armrest ends short of the dashboard's end, which the front door shuts against.
  door.add(bevel_box(0.14, 0.1, box.size().z * 0.4, 0.03).at(middle).at(-0.15, 0, 0), matte(0xa9713f));
  // Hinged at the front edge, just inside the skin. The glass is a child of the door and swings
  // with it, so the door goes in first.
  add_pair(car, name, door, {box.max.x - 0.06, box.center().y, box.max.z}, parent);
  add_pair(car, name + " Glass", glass_pane(window), window.bounds().center(), name);
}

void add_mirrors(CarParts& car) {
  const double size = car.design.hull.half_width / 1.5;
  const Vec3 foot = mirror_foot(car);
  // Scaling comes after the offset and before the foot, so the arm's reach shrinks with the
  // housing while the foot stays on the door. A half width of 1.2 gives 0.8 of full size.
  const auto placed = [&](const Shape& shape) { return shape.at(0.25, 0.11, 0).scaled(size).at(foot); };
  Model mirror(placed(rounded_box(0.34, 0.2, 0.15, 0.07, 2)), paint_stand_in());
  mirror.add(rod(foot - kUp * 0.05, foot + Vec3{0.16, 0.06, 0} * size, 0.04, 6), plastic());
  // The housing is 0.15 deep, so its back lies at -0.075 and the glass shows 0.002 behind it.
  mirror.add(placed(sheet(rounded_rect(0.27, 0.14, 0.04, 2)).at(0, 0, -0.077)), chrome(0xaebfd0));
  add_pair(car, "{} mirror", mirror, foot, "Front {}");
}

void add_wipers(CarParts& car) {
  const double reach = car.design.hull.half_width * 0.56;
  const Model wiper(box(reach, 0.022, 0.025).at(reach / 2, 0, 0.02) +
                        box(reach * 0.7, 0.03, 0.02).at(reach * 0.7, 0.025, 0) + cylinder(0.035, 0.07, 6).along_z(),
                    plastic(0x101114));
  const double y = car.design.belt_at(car.design.cabin.front) + 0.12;
  // The left blade ends at 1.05 of the reach from a pivot at -1.1, so it stops just short of the
  // right wiper's pivot at 0.
  for (const auto& [name, x] : {std::pair("Left wiper", -reach * 1.1), std::pair("Right wiper", 0.0)}) {
    const auto glass_at = [&](double at) {
      // Aims at the uncut cabin shell, since the windscreen has been taken out of the panels'
      // roof.
      return first_hit(car.shells.cabin, {at, y, 100}, -kForward).value_or(SurfacePoint{});
    };
    // The glass is curved, so the normal is read halfway along the wiper. It lifts the pivot off
    // the glass and becomes the axis of the sweep.
    const Vec3 normal = glass_at(x + reach / 2).normal;
    place(car, name, wiper, {glass_at(x).position + normal * 0.04, look_rotation(normal)});
  }
}

void add_lamps(CarParts& car) {
  const CarFace& face = car.face;
  add(car, "Headlamps", face.headlamps);
  add(car, "Tail lamps", face.tail_lamps);
  // Front and rear together make one part for each side, so the indicators of a side light as one.
  const Shape indicators = face.front_indicator + face.rear_indicator;
  const struct {
    const char* name;
    Shape faces;
    Tint color;
  } glows[] = {{"Low beam glow", face.low_beam.mirror_x(), 0xfffbf0},
               {"High beam glow", face.high_beam.mirror_x(), 0xf2f8ff},
               {"Fog glow", face.fog.mirror_x(), 0xfff0b8},
               {"Tail glow", face.tail.mirror_x(), 0xf01818},
               {"Brake glow", face.brake.inflated(0.003).mirror_x(), 0xff3324},
               {"Reverse glow", face.reverse.mirror_x(), 0xffffff},
               {"Left indicator glow", indicators.flipped_x(), 0xffb52b},
               {"Right indicator glow", indicators, 0xffb52b}};
  for (const auto& [name, faces, color] : glows) {
    // Lit faces lie just over the unlit lamps. The brake glow was already raised by 0.003, so it
    // stays in front of the tail glow when both are on. The " glow" ending matters:
    // `add_car_model` gives such parts a material for each car.
    add(car, name, {faces.inflated(0.006), material_of(lamp(color, 1.1), name)});
    car.parts.back().shown = false;
  }
}

void add_ends(CarParts& car, const std::string& rear_parent) {
  const CarDesign& design = car.design;
  const CarPanels& panels = car.panels;
  add(car, "Front bumper", painted(panels.front_bumper).add(car.face.front_trim),
      panels.front_bumper.bounds().center());
  // This hinge comes from the design and not from the panel's bounds, because the panel is empty
  // on kinds with a load.
  add(car, "Rear bumper", painted(panels.rear_bumper).add(car.face.rear_trim),
      {0, rear_bumper_top(design), design.rear_end()});
  // The half turn faces the plate forwards. As a child of the bumper it moves along with it, so it
  // must follow the bumper in the list.
  place(car, "Front plate", plate_model(), {car.face.front_plate, euler(0, 180, 0)}, "Front bumper");
  place(car, "Rear plate", plate_model(), {car.face.rear_plate, {}});
  place(car, "Exhaust",
        // Short enough to end before the rear arch's lip, which would show in its bore.
        Model(pipe(0.1, 0.08, 0.24, 10).along_z().at(0, 0, 0.12), chrome())
            .add(disc(0.085, 10).at(0, 0, 0.05), kUnderside),
        {car.face.exhaust, {}});
  if (design.hood) {
    const Bounds hood = panels.hood.bounds();
    // The hood turns about its rear edge by the windscreen, and the trunk lid below about its
    // front edge, so both open upwards.
    add(car, "Hood", lined_panel(panels.hood, 0.03), {0, hood.max.y - 0.04, design.cabin.front - 0.1});
    place(car, "Engine", engine_model(), {{0, design.belt_at(design.front_axle) - 0.42, hood.center().z + 0.1}, {}});
    car.parts.back().shown = false;
  }
  if (design.trunk) {
    const Bounds trunk = panels.trunk.bounds();
    add(car, "Trunk", lined_panel(panels.trunk, 0.03), {0, trunk.max.y, trunk.max.z}, rear_parent);
  }
}

/// All that never moves, of a car that has only one form.
Model whole_shell(const CarParts& car) {
  const CarDesign& design = car.design;
  Model shell =
      wings_model(design, car.panels.wings).add(roof_model(car.panels)).add(glass_pane(car.panels.rear_window));
  // The first pane belongs to the front door and the second to the back door, if there is one; the
  // others are fixed. Three panes and back doors leave only the last one here.
  for (std::size_t i = design.back_doors ? 2 : 1; i < car.panels.side_windows.size(); ++i) {
    shell.add(glass_pane(car.panels.side_windows[i].mirror_x()));
  }
  shell.add(rear_cabin(design));
  if (design.trunk) shell.add(trunk_well(design));
  if (design.load_bed) shell.add(load_bed(design, design.cabin.rear - 0.1));
  if (design.dress) design.dress(design, car.shells, shell);
  return shell;
}

}  // namespace

Vec3 mirror_foot(const CarParts& car) {
  // Reads the front door's panel, which `car_parts` empties for kinds other than the saloon, so
  // for those it holds only while the parts are being built.
  return {car.design.hull.half_width - 0.14, car.design.waist() + 0.03, car.panels.front_door.bounds().max.z - 0.28};
}

const MaterialPtr& paint_stand_in() {
  // One object for the whole program, since cars find the parts to repaint by comparing with this
  // pointer. It is white so as not to tint the shading in the mesh.
  static const MaterialPtr material = [] {
    MaterialPtr paint_work = material_of(paint(kWhite), "car paint");
    paint_work->weathered = true;
    return paint_work;
  }();
  return material;
}

const MaterialPtr& glass_stand_in() {
  static const MaterialPtr material = material_of(glass(0x16242f, 0.34), "car glass");
  return material;
}

Model lined_panel(const Shape& sheet, double thickness, Tint lining) {
  // The edges of a thin panel are never seen, and would double its triangles.
  const bool thin = thickness < 0.05;
  // A thin panel gets its own skin again, pushed inwards and turned to face the cabin. Hoods at
  // 0.03 go this way, doors at 0.1 get a full backing.
  return painted(sheet).add(thin ? sheet.inflated(-thickness).inside_out() : backing(sheet, thickness), matte(lining));
}

Model glass_pane(const Shape& sheet) { return {sheet.inflated(-0.012), glass_stand_in()}; }

Model roof_model(const CarPanels& panels, const Region& region) {
  const Shape frames = region.of(panels.window_frames);
  return lined_panel(region.of(panels.roof), 0.015, kHeadlining)
      .add(frames, paint(0x101114))
      .add(frames.inflated(-0.015).inside_out(), matte(0x1b1c20));
}

Model wings_model(const CarDesign& design, const Shape& wings, const Region& region) {
  const HullShape& hull = design.hull;
  // The inner wall of the wheel wells, 0.08 clear of the tyre: a track of 1.2 and a width of 0.4
  // give 0.92.
  const double radius = design.arch_radius(), inner = design.track() - design.wheel_width / 2 - 0.08;
  const Shape sides = region.of(wings);
  Model model = painted(sides);
  const Region cabin = Region().ahead_of(design.cabin.rear).behind(design.cabin.front);
  // Only the stretch between the cabin's ends gets an inner face.
  model.add(cabin.of(sides).inflated(-0.03).inside_out(), matte(0x1b1c20));
  model.add(region.of(box_between({-inner, hull.sill, hull.rear + 0.5}, {inner, hull.sill + 0.08, hull.front - 0.5})),
            kUnderside);

  const double from = std::max(design.rear_axle + radius, hull.rear + 0.2), to = design.front_axle - radius;
  const Shape sill =
      bevel_box(0.5, 0.13, to - from, 0.03).at(hull.half_width * 0.965 - 0.24, hull.sill + 0.04, (from + to) / 2);
  model.add(region.of(sill.mirror_x()), plastic());

  for (const double axle : {design.front_axle, design.rear_axle}) {
    // An axle behind the end of the hull has no arch to edge.
    if (axle < hull.rear) continue;
    Outline arch = wheel_arch(design, axle);
    // Extends the arc downwards by a leg at either end, both to the same height. The second reads
    // its height from the first, so the front one must go in before it.
    arch.insert(arch.begin(), {axle + radius, std::min(hull.sill, design.wheel_radius - 0.1)});
    arch.push_back({axle - radius, arch.front().y});
    Path lip;
    for (const Vec2& point : arch) {
      // The hull is already cut away inside the arch, so the probe goes 3% farther from the
      // wheel's centre to meet metal. Where it still misses, the lip falls back to a fixed
      // distance inside the hull's side.
      const Vec2 just_outside = Vec2{axle, design.wheel_radius} + (point - Vec2{axle, design.wheel_radius}) * 1.03;
      const auto side = first_hit(wings, {10, std::max(just_outside.y, hull.sill + 0.08), just_outside.x}, -kRight);
      lip.push_back({side ? side->position.x - 0.01 : hull.half_width - 0.07, point.y, point.x});
    }
    const double depth = hull.half_width - 0.08 - inner;
    // Drops the cap facing outwards and the faces looking down, so that the well is open to the
    // wheel and the road.
    const Shape wheel_well =
        extrude_x(arch, depth).where([](Vec3, Vec3 normal) { return normal.x < 0.5 && normal.y > -0.5; });
    // The tail sweeps up behind the rear wheel.
    if (axle == design.rear_axle) lip.pop_back();
    model.add(region.of(tube(lip, 0.045, 4).mirror_x()), paint_stand_in());
    model.add(region.of(wheel_well.two_sided().at(inner + depth / 2, 0, 0).mirror_x()), kUnderside);
  }
  return model;
}

CarParts::CarParts(CarKind kind)
    : design(car_design(kind)),
      shells(design, CarShells::Detail::kFine),
      panels(design, shells),
      face(design, shells, CarShells::Detail::kFine),
      tyre(tyre_model(design.wheel_radius, design.wheel_width)),
      rim(rim_model(design.wheel_radius, design.wheel_width)) {
  const bool has_forms = kind == CarKind::kSaloon;
  // The saloon's shell holds just what lies ahead of the joint and the windscreen's frame;
  // `add_body_forms` deals with the rest.
  Model shell = has_forms ? wings_model(design, panels.wings, Region().ahead_of(body_form_joint(design)))
                                .add(roof_model(panels, windscreen_frame(design)))
                          : whole_shell(*this);
  shell.add(face.grille);
  if (design.hood) shell.add(engine_bay(design));
  add(*this, "Shell", shell);
  add(*this, "Windscreen", glass_pane(panels.windscreen));
  add(*this, "Interior", front_cabin(design));
  place(*this, "Steering wheel", steering_wheel_model(), {CabinPlan(design).steering_wheel, euler(20, 0, 0)});
  place(*this, "Left needle", needle_model(), {CabinPlan(design).dials - kToRightDial, {}});
  place(*this, "Right needle", needle_model(), {CabinPlan(design).dials + kToRightDial, {}});
  // Must come before the back doors and the trunk, which name "Saloon rear" as their parent.
  if (has_forms) add_body_forms(*this);

  const std::string rear_parent = has_forms ? "Saloon rear" : "Body";
  add_door(*this, "Front {}", panels.front_door, panels.side_windows[0], "Body");
  if (design.back_doors) add_door(*this, "Back {}", panels.back_door, panels.side_windows[1], rear_parent);
  add_mirrors(*this);
  add_wipers(*this);
  add_lamps(*this);
  add_ends(*this, rear_parent);
}

const CarParts& car_parts(CarKind kind) {
  static std::map<CarKind, CarParts> made;
  // The first `kind` is the key and the second goes to the constructor, which runs only if the
  // kind is new. Entries of a map do not move, so the returned reference stays valid.
  const auto [entry, fresh] = made.try_emplace(kind, kind);
  // Only the saloon's accessories go back to the shapes that its meshes were cut from; other kinds let them go.
  if (fresh && kind != CarKind::kSaloon) {
    // The finished parts hold their own meshes, so clearing the drafts changes nothing that is
    // drawn. From here on, these shells and panels are empty for the kind.
    CarParts& parts = entry->second;
    for (Shape* draft :
         {&parts.shells.hull, &parts.shells.cabin, &parts.panels.wings, &parts.panels.hood, &parts.panels.trunk,
          &parts.panels.front_door, &parts.panels.back_door, &parts.panels.front_bumper, &parts.panels.rear_bumper,
          &parts.panels.roof, &parts.panels.window_frames, &parts.panels.windscreen, &parts.panels.rear_window})
      *draft = Shape();
    parts.panels.side_windows = {};
  }
  return entry->second;
}

}  // namespace content
