/*
 * Swaps materials, textures and finishes on single parts of a car. MaterialSlots notes which slots
 * wear a material, so that they can be found again after it is replaced; the pickers and SavedLook
 * then choose by a stored number. SavedLook checks that number against count() before it calls the
 * virtual put, which may therefore index its list directly.
 */
#include "game/vehicle_features/paint/part_materials.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "game/accessories/selector.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/owner_choices.h"
#include "game/vehicle_features/paint/body_paint.h"

namespace game {

// Compares pointers, so it must run while the slots still wear the material. A mesh is listed once
// for each matching slot, and inactive ones are included.
void MaterialSlots::add(const Object& root, const MaterialPtr& material) {
  for (MeshRenderer* mesh : root.all_in_children<MeshRenderer>(Inactive::kInclude)) {
    for (int slot = 0; slot < std::ssize(mesh->parts); ++slot) {
      if (mesh->material(slot) == material) slots_.emplace_back(mesh, slot);
    }
  }
}

void MaterialSlots::put(const MaterialPtr& material) const {
  for (const auto& [mesh, slot] : slots_) {
    if (mesh) mesh->set_material(material, slot);
  }
}

void MaterialPicker::on_enable() { pick(prefs::get_int(key)); }

void MaterialPicker::pick(int number) {
  number_ = number;
  if (number >= 0 && number < std::ssize(Bady)) slots.put(Bady[number]);
}

void MaterialPicker::Save() const { Save_Manage::Save_Apshen(key, number_); }

bool SavedLook::shows_creators() const {
  return SaveRuntTime::MultiPlayer_Is && Is_Synce_MultiPlayer_When_Trued_MultiPlayer_Is;
}

void SavedLook::on_enable() {
  shows_creators() ? call_after("Refresh_State", multiplayer_delay_, &SavedLook::Refresh_State) : Refresh_State();
  Tools_projects::Destroy_ScriptsAfterWork(*this, lifetime_);
}

void SavedLook::Get_Change(int number) {
  if (number < 0 || number >= count()) return log_info("Mqdare_dorlastic_sahih nist");
  prefs::set_int(Name_Save, number);
  // Reads the choice back from storage; where the creator's look is shown, that one is put on and
  // not the number just stored.
  Refresh_State();
}

void SavedLook::Refresh_State() {
  const int number = shows_creators() ? OwnerChoices(*this).whole(Name_Save) : prefs::get_int(Name_Save);
  if (number >= 0 && number < count()) return put(number);
  log_warning("Error in script {} : there is no choice {}", object().name(), number);
}

void SG_MatrialsAtMatrial_Script_Self::put(int number) {
  // With the flag set, 0 swaps nothing, so a change from 2 to 0 leaves material 2 in place.
  if (number != 0 || !Dont_Set_Save_0) slots.put(Materials[number]);
}

void SG_TextureAtMatrial_Script_Self::put(int number) {
  object().require<MeshRenderer>().own_material().texture = Textures[number];
  if (auto* paint = object().get_in_parents<fristcolorcar>()) paint->Refresh_AllMatrilas_2();
}

void MatrealRim::NextColor() {
  MeshRenderer& rend = object().require<MeshRenderer>();
  rend.set_enabled(true);
  // at() throws on an x outside the list; x itself is not moved on here.
  rend.set_material(Rim.at(x));
}

void Colorsh::on_start() {
  // Covers the colour that the picker already has, as the signal only brings later changes.
  Car->color = colorPicker->color();
  colorPicker->changed.connect(*this, [this](Color color) { Car->color = color; });
}

void Replace__Metallic_Glossiness::on_start() {
  call_after("timer", 3, [this] {
    Material& material = object().require<MeshRenderer>().own_material(Nubmer_Change_Matrial);
    material.gloss = Glossiness;
    material.metal = Metallic;
    Tools_projects::Destroy_ScriptsAfterWork(*this, -1);
  });
}

}  // namespace game
