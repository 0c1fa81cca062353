/*
 * Builds the zoo and the animal meadow in two halves. The functions that take a Scenery lay down
 * what stands still, such as fences, rocks, the tank and the signs; add_wildlife creates what
 * lives, posed by the same named places, so shared constants like kPens, kTank and kFall keep the
 * two in line. The zoo's life is built only when its object is shown. Free animals come from
 * templates, so register_animals must run before the meadow is stocked.
 */
#include "content/city/zoo/zoo.h"

#include "content/city/props/parts.h"
#include "content/city/props/town_props.h"
#include "content/sounds/animal_calls.h"
#include "content/sounds/town.h"
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"
#include "content/world/plan/places.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/city/props/animators.h"
#include "game/city/zoo/animals.h"
#include "game/city/zoo/zoo_zones.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

using enum Animal;

constexpr Tint kZooGreen = 0x2c7a3c, kRock = 0x9a9084;
constexpr Vec2 kPenSize{38, 44};
constexpr Vec3 kTank{-22, 0, 82}, kTankSize{44, 11, 12}, kFall{26, 0, 92};

constexpr struct Pen {
  Animal kind;
  // In the zoo's own space. The sign of x tells on which side of the middle path the pen lies, so
  // x must not be 0.
  Vec2 middle;
  Tint ground;
} kPens[] = {{kElephant, {-30, -80}, 0xc8a878}, {kGiraffe, {30, -80}, 0xd0bc78}, {kLion, {-30, -26}, 0xc8b068},
             {kZebra, {30, -26}, 0xa8b460},     {kCamel, {-30, 28}, 0xe4cc98},   {kPeacock, {30, 28}, 0x70a848}};

void furnish_pen(Scenery& scenery, const Pen& pen) {
  const Vec3 middle = flat_at(pen.middle), outwards = kRight * sign(pen.middle.x);
  add_paint(scenery, plane(kPenSize.x, kPenSize.y).at(middle), pen.ground);
  Outline fence = moved(rectangle(kPenSize.x, kPenSize.y), pen.middle);
  // The first corner is repeated to close the ring; otherwise one side would stay open.
  fence.push_back(fence.front());
  add_fence(scenery, fence, pen.kind == kLion ? 6 : 3.4, 0x6a4a2c);
  scenery.block(boulder({7, 5, 9}, pen.middle.y).at(middle + outwards * 14 + kForward * 16), Color(kRock));
  scenery.block(pipe(2.2, 1.8, 1, 10).at(middle + outwards * 14 + Vec3{0, 0.5, -17}), Color(kConcrete), Sight::kNear)
      .add(disc(1.9, 10).facing(kUp).at(middle + outwards * 14 + Vec3{0, 0.8, -17}), water(), Sight::kNear);
  scenery.put(plant(Plant::kPlane), middle + outwards * 28);
  // One unit outside the fence on the path's side: for the elephants x is −30 + 20 = −10, just off
  // the path, which is 18 wide.
  const Vec3 sign_foot = middle - outwards * (kPenSize.x / 2 + 1) - kForward * 15;
  scenery.add(sign_board(facts_of(pen.kind).title, 5.6, 2.2, {.background = kZooGreen, .icon = "paw", .depth = 0.2}),
              sign_foot + kUp * 4.6, sign(pen.middle.x) * 50, Sight::kNear);
  scenery.block(post(0.15, 3.5).at(sign_foot), wood(), Sight::kNear);
}

void furnish_aquarium(Scenery& scenery) {
  // The water starts 1 up, inside the base of 1.2, and ends at 12, where the lid begins, so no gap
  // shows.
  const Shape water_body = slab(kTankSize.x, kTankSize.y, kTankSize.z).at(kTank + kUp);
  scenery.block(slab(kTankSize.x + 2, 1.2, kTankSize.z + 2).at(kTank), Color(kSandstone))
      .block(water_body, glass(0x48b8e8, 0.22))
      .block(slab(kTankSize.x + 2, 1, kTankSize.z + 2).at(kTank + kUp * (kTankSize.y + 1)), Color(kZooGreen))
      .add(slab(kTankSize.x - 0.4, kTankSize.y, 0.4).gradient(0x0c4880, 0x38a8d8).at(kTank + Vec3{0, 1, 5.6}),
           lamp(kWhite, 0.6));
  for (int weed = 0; weed < 11; ++weed)
    scenery.add(cone(0.5, 3 + weed * 7 % 5, 4).standing().at(kTank + Vec3{weed * 4 - 20, 1, 4.6}), Color(kZooGreen),
                Sight::kNear);
  add_name(scenery, kTank + Vec3{0, 15, -6}, {20, 4}, "آکواریوم", {.icon = "fish"});
  scenery.shell(boulder({34, 40, 18}, 4).at(kFall + kForward * 7), Color(kRock));
  add_pool(scenery, on_map(kFall) - Vec2{0, 9}, ellipse(30, 20));
}

/// A box round the animal as it stands, its head out before its chest, which goes wherever the animal walks.
void make_solid_as_drawn(Object& animal) {
  // Bounds are taken with the animal at the origin and unturned, since a turned one would give too
  // wide a box; then it is put back. The result includes the animal's scale, which the collider
  // applies again, hence the division: 5.5 at scale 1.1 becomes 5. The animal must already have
  // its meshes, so add_animal comes first.
  const Pose placed = animal.pose();
  animal.set_pose({});
  const Bounds drawn = bounds_of(animal);
  animal.set_pose(placed);
  const Vec3 scale = animal.scale();
  animal.add<BoxCollider>(drawn.size() / scale, drawn.center() / scale);
}

Object& add_kept_animal(Object& pen, Animal kind, Vec3 spot, double scale) {
  Object& animal = pen.add_child(facts_of(kind).name, spot, {0, spot.z * 30, 0}).set_local_scale(scale);
  add_animal(animal, kind);
  make_solid_as_drawn(animal);
  auto& roaming = animal.add<Roaming>();
  roaming.range = 7;
  roaming.pace = facts_of(kind).pace * scale;
  return animal;
}

/// A pair that moves while it is seen, and a young one that wakes when a visitor comes to the fence.
void stock_pen(Object& life, const Pen& plan) {
  Object& pen = life.add_child("Pen", flat_at(plan.middle));
  auto& pair = pen.add<optimze_ani_Zoo_Ac>();
  pen.add<Visibility>().radius = length(kPenSize) / 2;
  Object& singer = add_kept_animal(pen, plan.kind, {-2, 0, -11}, 1.1);
  singer.add<SphereCollider>(26).set_trigger();
  singer.add<SZoo_1>().Frist_avtion = plan.kind == kElephant;
  pair._animator1 = singer.require<Animator>();
  pair._animator2 = add_kept_animal(pen, plan.kind, {-3, 0, 11}, 1).require<Animator>();

  // Stands 13 from the middle on the path's side; its range of 3 leaves it short of the fence at
  // 19.
  Object& young = add_kept_animal(pen, plan.kind, {-sign(plan.middle.x) * 13, 0, 0}, 0.55);
  young.require<Roaming>().range = 3;
  make_zone(pen.add_child("Visitors"), {110, 30, 90}).add<op_colider_zoo>()._animator = young.require<Animator>();
}

void stock_aquarium(Object& life) {
  constexpr int kFish = 14;
  Object& tank = life.add_child("Aquarium", kTank);
  Object& shoal = tank.add_child("Fish");
  AnimationClip swim{.name = "Swim", .length = 36, .loop = true};
  for (int i = 0; i < kFish; ++i) {
    const std::string name = fmt::format("Fish {}", i);
    fish_model(i).attach_child(shoal, name, kUp * (3 + i * 5 % 8));
    // Reaches are 11, 14 or 17, within the tank's half width of 22. Laps are whole numbers from 1
    // to 3, negative for odd fish, so that a fish is back at its start when the clip repeats. Fish
    // 5 gets 17 and −3.
    const double reach = 11 + i * 3 % 9, laps = (i % 2 ? 1 : -1) * (1 + i % 3);
    const auto angle = [&](double phase) { return phase * 360 * laps + i * 77; };
    swim.move(name, swim.cycle(
                        [&](double phase) {
                          return Vec3{reach * sin_degrees(angle(phase)), 0, 3.5 * cos_degrees(angle(phase))};
                        },
                        48));
    // It faces along its oval, which differs from a circle's heading by less than a right angle.
    const auto yaw = [&](double phase) {
      // turn changes steadily over the laps, and only the small difference to the oval's heading
      // is added, so yaw never jumps at 360. Fish with negative laps swim the other way and are
      // turned by 180.
      const double turn = angle(phase);
      const double along = yaw_along({reach * cos_degrees(turn), -3.5 * sin_degrees(turn)});
      return kUp * (turn + 90 + delta_angle(turn + 90, along) + (laps < 0 ? 180 : 0));
    };
    std::vector<Keyframe> turns;
    // 97 keys over 36 s; at three laps the angle moves 11.25 degrees between two keys, small
    // enough for linear steps.
    for (double key = 0; key <= 96; ++key) turns.push_back({swim.length * key / 96, yaw(key / 96)});
    swim.turn(name, turns, Easing::kLinear);
  }
  // The clip refers to the fish by name, so the Animator goes on the shoal, their parent.
  shoal.add<Animator>().states = {{"Swim", {{0, share(swim)}}}};
  tank.add<Visibility>().radius = kTankSize.x / 2;
  auto& zone = make_zone(tank, {200, 60, 260}).add<op_zoo_fishe>();
  zone._optimizeZooView1 = tank.add<optimize_zoo_view1>();
  zone.Fish = zone._optimizeZooView1->G1 = shoal;
}

void add_waterfall(Object& life) {
  static const MaterialPtr foam =
      textured(painted_texture(64, 64, [](Painter& sheet) { sheet.fill(Brush::mottled(0x3898d8, 0xb8e0f4, 8, 64)); }));
  // u runs across and v down: the sheet widens from 5 to 9 while it falls from 17 to 0. Halfway,
  // at v 0.5, it is 7 wide, 12.75 high and at z −1.5.
  const Shape stream =
      surface(1, 6, [](double u, double v) { return Vec3{(u - 0.5) * (5 + 4 * v), 17 * (1 - v * v), 3.5 - 10 * v}; });
  Object& fall = Model(stream.uv_rect({}, {1, 1.5}), foam).attach_child(life, "Waterfall", kFall);
  auto& flow = fall.add<RotateMaterial_offsetandtiling>();
  // The very material the sheet is drawn with; scrolling another would leave the water still.
  flow.targetMaterial = foam;
  flow.rotateOffsetY = true;
  flow.rotationSpeed = -0.9;
  add_loop_at(fall, sounds::waterfall(), 15, 90);
  make_zone(fall, {120, 40, 120}).add<SoundPlayerZoo1>();
  Model(box(3, 1.8, 0.15).at(0, 1.2, 0).ring(7, kRight) + cylinder(0.25, 5, 6).along_x(), wood())
      .attach_child(fall, "Water wheel", {0, 2.4, -8})
      .add<NewBehaviourScript>();
  // Still while the wheel turns, round every place that a paddle comes to.
  fall.add<BoxCollider>(Vec3{5, 4.4, 4.4}, Vec3{0, 2.4, -8});
}

void add_zoo() {
  // The zoo object takes the place's pose, so the positions used for the scenery hold for its
  // children too.
  Object& zoo = make_zone(create_object("Zoo", place("zoo").pose()), {620, 300, 660});
  auto& grounds = zoo.add<OP_Parent_Zoo>();
  grounds.G2_off = add_opening_sign(zoo, {-24, 9, -117});
  grounds.G1 = zoo.add_child("Life").set_active(false);
  grounds.G1->add<BuildWhenShown>([](Object& life) {
    for (const Pen& pen : kPens) stock_pen(life, pen);
    stock_aquarium(life);
    add_waterfall(life);
  });
}

void build_free_animal(Object& root, Animal kind) {
  const AnimalFacts& facts = facts_of(kind);
  add_animal(root.set_layer(kPropLayer), kind);
  root.require<Animator>().set_enabled(false);
  // Without frozen rotation a push could tip the animal over.
  root.add<Rigidbody>(facts.mass).set_freeze(kFreezeRotation);
  make_solid_as_drawn(root);
  root.add<Roaming>().pace = facts.pace;
  root.add<Mohafezat_az_animal>();
}

void stock_meadow(Object& meadow) {
  constexpr struct {
    Animal kind;
    int count;
    Vec2 middle;
  } kHerds[] = {{kCow, 4, {-60, -90}},
                {kSheep, 6, {50, -80}},
                {kDonkey, 2, {0, -30}},
                {kChicken, 4, {-5, -115}},
                {kCamel, 2, {-70, 0}}};
  for (const auto& [kind, count, middle] : kHerds) {
    for (int i = 0; i < count; ++i) {
      // The ring grows with the herd and the animal: four cows stand 90 degrees apart, at 12 plus
      // a cow's length from the middle.
      const Vec2 spot = middle + heading(i * 360.0 / count) * (3 * count + facts_of(kind).size.z);
      instantiate(animal_template(kind), meadow, {flat_at(spot), euler(0, i * 137, 0)});
    }
  }
}

/// It starts south of that point, and flies over it.
void add_crows(Vec3 over) {
  Object& chance = create_object("Crows", {over + Vec3{0, 34, -220}});
  chance.add<Crow_maniger>();
  Object& flock = chance.add_child("Flock").set_active(false);
  add_loop_at(flock, sounds::cawing(), 60, 400);
  flock.add<Select_Rnd_Crow>();
  auto& flight = flock.add<MoveOtherObject>();
  flight.target = flock;
  flight.speed = 14;
  // 61 s at 14 units/s is 854 units: the flock passes the point after about 16 s and goes on some
  // 634 beyond it.
  flight.stopAfterSeconds = 61;
  for (int i = 0; i < 7; ++i) {
    // The offset is multiplied by i, which puts the birds in a V behind the first: bird 2 at (−4,
    // 1.2, −5), bird 3 at (6, 0, −7.5).
    Object& crow = flock.add_child("Crow", Vec3{i % 2 ? 2 : -2, 0.3 * (i % 3), -2.5} * i).set_active(false);
    crow.add<BuildWhenShown>([i](Object& bird) {
      add_crow(bird);
      bird.add<tagturnonaniscript>().TimeOnAni = 0.07 * i;
    });
  }
}

}  // namespace

void build_zoo(Scenery& scenery) {
  // The gap of 30 matches the gateway's width, and the gateway's z of −115 is half the depth of
  // 230.
  add_fence(scenery, enclosure({192, 230}, 30), 7, kZooGreen);
  add_gateway(scenery, {0, -115}, 30, "باغ وحش", {.background = kZooGreen, .icon = "paw"});
  add_paint(scenery, plane(18, 190).at(0, 0, -25) + plane(100, 16).at(0, 0, 64), kPavingBeige, 2);
  for (const Pen& pen : kPens) furnish_pen(scenery, pen);
  furnish_aquarium(scenery);
  for (const double side : {-1, 1}) {
    add_row(scenery, park_lamp(), {side * 10, -107}, {side * 10, 55}, 4);
    add_row(scenery, plant(Plant::kPlane), {side * 82, -100}, {side * 82, 100}, 7, 30, 1.2);
  }
  add_row(scenery, bench(), {-30, 58}, {30, 58}, 2, 180);
}

void build_zoo_meadow(Scenery& scenery) {
  add_gateway(scenery, {0, -150}, 40, "مراقب حیوانات باش", {.background = kZooGreen, .icon = "cow"});
  add_hall(scenery, {40, 20}, {40, 14, 26}, {16, 10}, 0xa83828, 0x686c70);
  for (int bale = 0; bale < 5; ++bale)
    scenery.block(cylinder(2, 3.4, 10).along_z().at(66 + bale * 4.4, 2, 4), 0xe0c060, Sight::kMiddle);
  add_row(scenery, plant(Plant::kPlane), {-140, 80}, {140, 110}, 7, 20, 1.3);
}

// Registration and the meadow both get the name here, so facts_of must give a different name to
// each kind.
std::string animal_template(Animal kind) { return fmt::format("Animals/{}", facts_of(kind).name); }

void register_animals() {
  for (int i = 0; i < kAnimalCount; ++i) {
    const auto kind = static_cast<Animal>(i);
    register_template(animal_template(kind), [kind](Object& root) { build_free_animal(root, kind); });
  }
}

void add_wildlife() {
  add_zoo();
  add_content_zone("Meadow", place("zoo meadow").pose(), 440, stock_meadow);
  for (const char* name :
       {"start square", "start pad", "fountain park", "cinema", "central showroom", "city park", "zoo"})
    add_crows(place(name).point());
}

}  // namespace content
