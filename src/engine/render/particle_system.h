#pragma once

#include <vector>

#include "engine/render/listed.h"
#include "engine/render/sprites.h"
#include "engine/scene/object.h"

namespace engine {

/// What a particle system gives off. Every field may change at any time; particles keep the speed, size, colour and
/// lifetime that they were born with.
struct ParticleStyle {
  Sprite sprite = Sprite::kPuff;
  bool additive = false;  ///< fire and sparks add light; the rest is dimmed at night

  double rate = 20;  ///< particles a second
  int burst = 0;     ///< particles at each `play`
  bool looping = true;
  double duration = 1;  ///< seconds that it emits for when not looping
  bool play_on_enable = true;
  int max_particles = 200;

  double lifetime = 1.5;  ///< seconds
  double speed = 3;       ///< units/s along its object's forward axis
  double size = 1;        ///< across
  double variety = 0.3;   ///< the share by which those three vary
  double spread = 15;     ///< degrees off the axis; 180 is every way
  Vec3 area;              ///< the box, in its object's axes, that they are born in

  Color color = kWhite;
  Color end_tint = kWhite;  ///< multiplies the colour by the end of a life
  double growth = 1;        ///< the size at the end of a life, as a factor
  double gravity = 0;       ///< as a factor; negative rises
  double drag = 0;          ///< 1/s
  Vec3 wind;                ///< units/s
  double streak = 0;        ///< seconds of its motion that each is stretched over: sparks, rain
  bool local = false;       ///< they move along with the object: jets of flame
  /// For rain and snow: `max_particles` of them always fill a box of size `area` ahead of whichever camera looks.
  bool weather = false;
};

/// Smoke, fire, sparks, rain. Particles are born and placed only when a frame is drawn, from the time that has passed.
class ParticleSystem final : public Listed<ParticleSystem>, public ParticleStyle {
 public:
  explicit ParticleSystem(const ParticleStyle& style = {}) : ParticleStyle(style) {}

  /// Switches the steady stream without stopping the system.
  bool emitting = true;

  /// These three act on the systems of active children too. `play` leaves a playing system alone.
  void play();
  /// Those that are alive live on.
  void stop();
  void clear();
  /// Gives off that many now.
  void emit(int count);
  /// Started, and neither stopped nor run out.
  bool playing() const;
  /// Playing, or its last particles may still be alive.
  bool alive() const;

  /// For the renderer.
  void add_sprites(SpriteBatch& batch);

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    double born, lifetime, size, roll;
  };

  void on_enable() override;
  void on_disable() override;
  void begin();
  void end();
  double stream_end() const;
  void give_birth(Vec3 place, double time);
  void catch_up();
  void add_weather(SpriteBatch& batch, Color light) const;

  std::vector<Particle> particles_;
  bool started_playing_ = false;
  double play_time_ = 0;  ///< seconds on the game's clock, as are the next two
  double last_birth_ = -1e30;
  double emitted_until_ = 0;
  double owed_ = 0;  ///< the fraction of a particle that is still due
  Vec3 last_place_;
};

}  // namespace engine
