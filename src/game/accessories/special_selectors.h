#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/accessories/selector.h"

// The selectors that do a little more than their row says.
namespace game {

/// The exhaust.
class Exps final : public Selector {
 public:
  using Selector::Selector;

  /// This car's own exhaust, by which its flames and smoke are chosen; 0 before the read. It may be any number.
  int Save = 0;

 private:
  void apply_saved() override;
  void after_pick(int) override { Save = item(); }
};

/// The decoration of the back glass. Its last item is the player's own picture, which other devices do not have.
class Religious final : public Selector {
 public:
  using Selector::Selector;

 private:
  void apply_saved() override;
};

/// The badge on the nose. The large one takes the place of the ring round the stock one, and resets the grille's badge.
class Logs final : public Selector {
 public:
  using Selector::Selector;

  Ref<Object> dovrel;

 private:
  void after_pick(int item) override;
};

/// The body form. Becoming a pickup broadcasts `kResetBackDoors` to the car.
class Sandrof final : public Selector {
 public:
  using Selector::Selector;

  static constexpr std::string_view kResetBackDoors = "Reset_Back_Doors";

  static int Get_save(std::string_view creator) { return saved_item("Sandrof", creator); }
  static bool is_pickup(int item) { return item == 3 || item == 4; }

 private:
  void after_pick(int item) override;
};

/// The rear wing. Each car keeps its own number.
class Spoiler_Car final : public Selector {
 public:
  using Selector::Selector;

 private:
  int& number() override { return Spoilernuber; }
  void on_disable() override { cancel_reading(); }

  int Spoilernuber = 0;
};

/// A selector whose choice shows on every car by the next frame, for the rest of the run.
class EveryFrameSelector final : public Selector {
 public:
  using Selector::Selector;

 private:
  void on_frame() override;

  int shown_ = 0;
};

/// The flag on the hood. It stores 1 for shown and 0 for hidden, at once.
class FlagHood final : public Selector {
 public:
  using Selector::Selector;

  bool stores_at_once() const override { return true; }
  /// Anything but 1 hides the flag, and −2 stores nothing.
  void set_save(int adad);

 private:
  void apply_saved() override { show(stored_value() == 1 ? 2 : 1); }
  void after_pick(int) override { store(); }
  void store() override { set_save(item() - 1); }
};

/// The pattern on the tyres' sidewalls. It stores the texture's place in its list, from 0, at once.
class dorlasticswtting final : public Selector {
 public:
  using Selector::Selector;

  MaterialPtr Tire;  ///< this car's own, so that each car shows its owner's choice
  std::vector<std::shared_ptr<Texture>> Texture_tire;

  bool stores_at_once() const override { return true; }
  void Get_DoreTire(int adad);
  /// Takes this kind of selector off every car.
  static void Remove_all_obj();

 private:
  bool wear(int adad);
  void apply_saved() override { wear(stored_value()); }
  void after_pick(int item) override { Get_DoreTire(item - 1); }
  void store() override { Get_DoreTire(item() - 1); }
};

/// Adds the right kind of selector for those slots, beside them.
Selector& add_selector(AccessorySlots& slots);

}  // namespace game
