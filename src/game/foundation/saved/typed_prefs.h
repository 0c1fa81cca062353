#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "game/game.h"

/// Values that the preference store cannot hold directly. Writers give false when the store fails. A reader's
/// `fallback` answers for an absent key only: a damaged value is logged and reads as empty, zero or the identity.
namespace game::Mavik_TypedPrefs {

/// The first byte of a stored array.
enum class ArrayType : std::uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

bool SetBool(std::string_view key, bool value);
void SetLong(std::string_view key, std::int64_t value);
bool SetVector2(std::string_view key, Vec2 value);
bool SetVector3(std::string_view key, Vec3 value);
bool SetQuaternion(std::string_view key, Quat value);
bool SetColor(std::string_view key, Color value);

bool GetBool(std::string_view key, bool fallback = false);
std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
Vec2 GetVector2(std::string_view key, Vec2 fallback = {});
Vec3 GetVector3(std::string_view key, Vec3 fallback = {});
Quat GetQuaternion(std::string_view key, Quat fallback = {});
Color GetColor(std::string_view key, Color fallback = kClear);

bool SetIntArray(std::string_view key, const std::vector<int>& values);
bool SetFloatArray(std::string_view key, const std::vector<double>& values);
bool SetVector2Array(std::string_view key, const std::vector<Vec2>& values);
bool SetVector3Array(std::string_view key, const std::vector<Vec3>& values);
bool SetQuaternionArray(std::string_view key, const std::vector<Quat>& values);
bool SetColorArray(std::string_view key, const std::vector<Color>& values);
bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
/// Stores nothing if an entry is longer than 255 units.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

/// An absent key gives `count` copies of `fallback`.
std::vector<int> GetIntArray(std::string_view key, int fallback = 0, std::size_t count = 0);
std::vector<double> GetFloatArray(std::string_view key, double fallback = 0, std::size_t count = 0);
std::vector<Vec2> GetVector2Array(std::string_view key, Vec2 fallback = {}, std::size_t count = 0);
std::vector<Vec3> GetVector3Array(std::string_view key, Vec3 fallback = {}, std::size_t count = 0);
std::vector<Quat> GetQuaternionArray(std::string_view key, Quat fallback = {}, std::size_t count = 0);
std::vector<Color> GetColorArray(std::string_view key, Color fallback = {}, std::size_t count = 0);
std::vector<bool> GetBoolArray(std::string_view key, bool fallback = false, std::size_t count = 0);
std::vector<std::string> GetStringArray(std::string_view key, const std::string& fallback = {}, std::size_t count = 0);

/// Logs which kind of array the key holds.
void ShowArrayType(std::string_view key);

}  // namespace game::Mavik_TypedPrefs
