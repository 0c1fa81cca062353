#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "game/foundation/saved/run_time.h"

namespace game {

/// How a shared key is stored, and so how it travels as text.
enum class GetType : std::int32_t {
  Get_Int,
  Get_Float,
  Get_String,
  Get_Color_TypedPrefs,
  Get_Boll_TypedPrefs,
  Get_Vector3_TypedPrefs,
  Get_Quaternion_TypedPrefs,
};

/// Puts a key into the record that other players get. Whatever reads a key for a car's creator shares it, from its
/// folder's `register_xxx()`: the record is sent before any car exists.
void share_key(std::string_view key, GetType type = GetType::Get_Int);
/// Every shared key, with the type in which it is read.
const std::map<std::string, GetType, std::less<>>& List_PlayerPerefs();
/// The keys that a reader below was asked for although nobody shares them with that type.
const std::set<std::string>& unshared_keys_read();

/// Readers of what an object's creator has saved: the local store in single player and for the local player's own
/// objects, and otherwise the record that the creator sent. `creator` is a network id as text, "-1" for none.
namespace SaveRuntTime {

inline constexpr std::string_view SET_DEFULT_PLAYERPREFS_MULTIPLAYER = "set_defult -1";

int Get_PlayerPrefs_Multi_And_Single_INT(std::string_view key, int fallback, std::string_view creator);
double Get_PlayerPrefs_Multi_And_Single_FLOAT(std::string_view key, double fallback, std::string_view creator);
std::string Get_PlayerPrefs_Multi_And_Single_STRING(std::string_view key, std::string_view fallback,
                                                    std::string_view creator);
Color Get_TypedPrefs_Multi_And_Single_COLOR(std::string_view key, Color fallback, std::string_view creator);
bool Get_TypedPrefs_Multi_And_Single_BOLL(std::string_view key, bool fallback, std::string_view creator);
Vec3 Get_TypedPrefs_Multi_And_Single_Vector3(std::string_view key, Vec3 fallback, std::string_view creator);
Quat Get_TypedPrefs_Multi_And_Single_Quaternion(std::string_view key, Quat fallback, std::string_view creator);

/// The text in the creator's record, or the marker of a missing value.
std::string Get_PlayerPerfs_Multi_Player(std::string_view key, std::string_view creator);

/// From "(1.5, 2, 3)". A piece that is no number reads −1; too few pieces give zero, or the identity.
Vec3 StringToVector3(std::string_view text);
Quat StringToQuaternion(std::string_view text);

}  // namespace SaveRuntTime
}  // namespace game
