/*
 * Reads this player's saved preferences into one record of plain texts. The keys and their types
 * come from a shared list, each value is fetched by the getter of its type, and the entries keep
 * the order of that list.
 */
#include "game/multiplayer/player_record.h"

#include "engine/device/preferences.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/saved/typed_prefs.h"

namespace game {
namespace {

std::string saved_as_text(const std::string& key, GetType type) {
  // A key that was never saved yields one shared constant whatever its type, so the getters below
  // run only for keys that exist.
  if (!prefs::has(key)) return std::string(SaveRuntTime::SET_DEFULT_PLAYERPREFS_MULTIPLAYER);
  switch (type) {
    case GetType::Get_Int: return std::to_string(prefs::get_int(key));
    case GetType::Get_Float: return fmt::to_string(static_cast<float>(prefs::get_float(key)));
    case GetType::Get_String: return prefs::get_string(key);
    case GetType::Get_Boll_TypedPrefs: return Mavik_TypedPrefs::GetBool(key) ? "True" : "False";
    case GetType::Get_Color_TypedPrefs: {
      const Color color = Mavik_TypedPrefs::GetColor(key);
      // Clamped before scaling, so that a channel stays within 0 to 255 and fills exactly two hex
      // digits: 0.2 gives 51, written 33, and 1.4 gives FF.
      const auto byte = [](double share) { return round_to_int(clamp01(share) * 255); };
      return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    }
    case GetType::Get_Vector3_TypedPrefs: {
      const Vec3 v = Mavik_TypedPrefs::GetVector3(key);
      return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
    }
    case GetType::Get_Quaternion_TypedPrefs: {
      const Quat q = Mavik_TypedPrefs::GetQuaternion(key);
      return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", q.x, q.y, q.z, q.w);
    }
  }
  return {};
}

}  // namespace

Player_prefs_Move_Class Cerate_list_local_player_prefs(std::string player_id) {
  Player_prefs_Move_Class record{.Net_id_Local = std::move(player_id)};
  for (const auto& [key, type] : List_PlayerPerefs()) record.Player_perfs.push_back({key, saved_as_text(key, type)});
  return record;
}

}  // namespace game
