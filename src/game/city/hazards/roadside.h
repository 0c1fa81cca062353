#pragma once

#include <vector>

#include "game/phone_media/zones.h"

// Things by the road and on it that answer the player.
namespace game {

class Mavik_CarControllerV3;

/// A board (`Tablo`) whose sound loops while a car stands before it, and ends with its tail.
class Tablo_Cataf final : public Component {
 public:
  static constexpr double kTailStart = 8;  ///< seconds into the clip

 private:
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

/// A board whose strip of ground shakes the phone.
class Tablo_VibReh final : public PlayerZone {
  void entered() override;
  void left() override;
};

/// A warning lamp that blinks its first child while it is seen, and is cleared away after it was knocked over.
class Lighonoroff final : public Component {
 public:
  static constexpr double Time_onoroff = 1;  ///< seconds

 private:
  void on_visible() override { call_every("offoron", 0.1, Time_onoroff, &Lighonoroff::offoron); }
  void on_invisible() override;
  void on_collision_enter(const Collision& collision) override;
  void on_collision_exit(const Collision& collision) override;
  void offoron() { lamp().set_active(!lamp().active_self()); }
  Object& lamp() const { return *object().children().at(0); }

  bool played1 = false;
};

/// A parked car's alarm (`Dozedgir`).
class Dozedgir_car final : public Component {
  void on_collision_enter(const Collision& collision) override;
};

/// The edge of the world, which sends a walker or the own car back to the home town.
class Manage_City_Exit_Range final : public Component {
 public:
  static constexpr Vec3 kReturnPoint{-1691.4, 85.1, 201.3};

  bool Work_with_IsTrigger = true;
  bool Is_Detect_MainCar_andMove = true;

 private:
  void on_trigger_enter(Collider& other) override;
  void on_collision_enter(const Collision& collision) override;
  void send_back(const Collider& collider) const;
};

/// A road that plays its tune as far as the car has come.
class MusicSeekRoad final : public Component {
 public:
  std::vector<Ref<Object>> points;
  Ref<AudioSource> music;

 private:
  void on_start() override { CalculatePathLength(); }
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void CalculatePathLength();
  /// 0..1; 1 for a car that is beside no stretch.
  double GetCarProgress() const;
  void keep_in_step();

  Ref<Mavik_CarControllerV3> car;
  std::vector<double> segmentLengths;
  double totalLength = 0;
};

/// Sparks (`jaraqe`): a trigger round a car's body, for when that scrapes the ground.
class jaraqe final : public Component {
 public:
  Ref<Object> obj_jaraqe;
  Ref<AudioSource> sound;
  Ref<Mavik_CarControllerV3> _Mavik_CarControllerV3;

 private:
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider&) override { obj_jaraqe->set_active(false); }
};

}  // namespace game
