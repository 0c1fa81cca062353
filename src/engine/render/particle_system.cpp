#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/random.h"

namespace engine {
namespace {

/// Seconds. After a longer gap between drawings nobody knows which way the emitter came.
constexpr double kLongestTrackedGap = 0.25;

/// Radians across, for a flake or drop of the style's own size. Beside the eye it is drawn no wider, so that it stays a
/// crisp speck and never a large blurred disc: about 6 pixels on 720 lines with a 60° view.
constexpr double kWidestWeather = 0.009;
/// Radians across. Far off a flake is drawn no narrower, so that the air stays full of specks: about 3 pixels. Drops
/// are streaked along their fall and read by their length.
constexpr double kNarrowestFlake = 0.0055;

/// Apart from the rules' generator, so that drawing never changes how a game goes.
Random& dice() {
  static Random own(0x5eed);
  return own;
}

Vec3 point_in_box(Random& random, Vec3 size) {
  return Vec3{random.value() - 0.5, random.value() - 0.5, random.value() - 0.5} * size;
}

}  // namespace

void ParticleSystem::on_enable() {
  Listed::on_enable();
  if (play_on_enable) begin();
}

void ParticleSystem::on_disable() {
  Listed::on_disable();
  started_playing_ = false;
  particles_.clear();
}

void ParticleSystem::begin() {
  if (playing() || !running()) return;
  started_playing_ = true;
  play_time_ = emitted_until_ = now();
  last_place_ = object().position();
  owed_ = 0.99;
  emit(burst);
}

void ParticleSystem::end() {
  if (started_playing_) last_birth_ = std::max(last_birth_, std::min(now(), stream_end()));
  started_playing_ = false;
}

void ParticleSystem::play() {
  for (ParticleSystem* system : object().all_in_children<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
  for (ParticleSystem* system : object().all_in_children<ParticleSystem>()) system->end();
}

void ParticleSystem::clear() {
  for (ParticleSystem* system : object().all_in_children<ParticleSystem>()) {
    system->particles_.clear();
    system->emitted_until_ = now();
    system->last_birth_ = -1e30;
  }
}

void ParticleSystem::emit(int count) {
  std::erase_if(particles_, [](const Particle& p) { return now() >= p.born + p.lifetime; });
  for (int i = 0; i < count; ++i) give_birth(object().position(), now());
}

double ParticleSystem::stream_end() const { return looping ? 1e30 : play_time_ + duration; }

bool ParticleSystem::playing() const { return started_playing_ && now() < stream_end(); }

bool ParticleSystem::alive() const {
  return now() < (started_playing_ ? std::max(stream_end(), last_birth_) : last_birth_) + lifetime * (1 + variety);
}

void ParticleSystem::give_birth(Vec3 place, double time) {
  if (std::ssize(particles_) >= max_particles) return;
  Random& random = dice();
  const auto varied = [&](double value) { return value * (1 + random.real(-variety, variety)); };
  const double ahead = random.real(cos_degrees(spread), 1), around = random.real(0, 2 * kPi);
  const double aside = std::sqrt(1 - ahead * ahead);
  const Quat facing = local ? Quat{} : object().rotation();
  particles_.push_back(
      {.position = (local ? Vec3{} : place) + facing * point_in_box(random, area),
       .velocity = facing * Vec3{aside * std::cos(around), aside * std::sin(around), ahead} * varied(speed),
       .color = color,
       .born = time,
       .lifetime = varied(lifetime),
       .size = varied(size),
       .roll = random.real(0, 360)});
  last_birth_ = std::max(last_birth_, time);
}

void ParticleSystem::catch_up() {
  std::erase_if(particles_, [](const Particle& p) { return now() >= p.born + p.lifetime; });
  const Vec3 place = object().position();
  const double from = std::max(emitted_until_, now() - lifetime), to = std::min(now(), stream_end());
  if (now() - emitted_until_ > kLongestTrackedGap) last_place_ = place;
  if (started_playing_ && emitting && to > from && rate > 0) {
    owed_ += (to - from) * rate;
    const int count = static_cast<int>(std::min<double>(owed_, max_particles));
    owed_ -= std::floor(owed_);
    for (int i = 1; i <= count; ++i) {
      const double share = static_cast<double>(i) / count;
      give_birth(lerp(last_place_, place, share), lerp(from, to, share));
    }
  }
  emitted_until_ = now();
  last_place_ = place;
}

void ParticleSystem::add_weather(SpriteBatch& batch, Color light) const {
  const Vec3 middle = batch.eye().position + batch.eye().rotation * kForward * (area.z * 0.4);
  Random random(7);
  for (int i = 0; i < max_particles; ++i) {
    const Vec3 velocity = wind + normalized(random.direction() * sin_degrees(spread) - kUp) * speed *
                                     (1 + random.real(-variety, variety));
    const Vec3 share = glm::fract((point_in_box(random, area) + velocity * now() - middle) / area) - 0.5;
    const Vec3 position = middle + share * area;
    // Flakes beside the eye would fill the view with large blurred discs, so they shrink to a speck, the larger keeping
    // their lead; the far ones never dwindle to nothing.
    const double largeness = 1 + random.real(-variety, variety), away = distance(position, batch.eye().position);
    const double narrowest = streak > 0 ? 0 : kNarrowestFlake;
    const double width =
        std::clamp(size * largeness, narrowest * away, std::max(kWidestWeather * largeness, narrowest) * away);
    // Those inside the eye's near reach would flicker as they cross it.
    const double fade = smooth_step(0.3, 0.8, away);
    batch.add({.sprite = sprite,
               .position = position,
               .size = width,
               .color = (color * light).with_alpha(color.a * fade),
               .tail = -velocity * streak});
  }
}

void ParticleSystem::add_sprites(SpriteBatch& batch) {
  const Color light = additive ? kWhite : batch.light();
  if (weather) {
    if (playing() && emitting) add_weather(batch, light);
    return;
  }
  catch_up();
  const Vec3 pull = -kUp * (kGravity * gravity);
  for (const Particle& p : particles_) {
    const double age = now() - p.born, share = age / p.lifetime, slowing = std::exp(-drag * age);
    Vec3 position = p.position + p.velocity * (drag > 0 ? (1 - slowing) / drag : age), velocity = p.velocity * slowing;
    if (local) {
      position = object().position() + object().direction_to_world(position);
      velocity = object().direction_to_world(velocity);
    }
    Color shown = p.color * lerp(kWhite, end_tint, share) * light;
    shown.a *= (1 - smooth_step(0.3, 1, share)) * (additive ? 1 : smooth_step(-0.03, 0.08, share));
    batch.add({.sprite = sprite,
               .position = position + wind * age + pull * (age * age / 2),
               .size = p.size * lerp(1, growth, share * (2 - share)),
               .color = shown,
               .additive = additive,
               .roll = p.roll + (p.roll - 180) * age * 0.3,
               .tail = -(velocity + wind + pull * age) * streak});
  }
}

}  // namespace engine
