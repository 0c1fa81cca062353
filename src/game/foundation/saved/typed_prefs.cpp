/*
 * Stores richer types in preferences that hold integers and strings. Numeric arrays pass through
 * `set_array` and `get_array`, which use `fields_of` to take an element apart and put it together
 * again. A single vector, rotation or colour goes the same way as a float array, while bits and
 * strings have layouts of their own. The array readers give `count` copies of the fallback for an
 * absent key, but an empty array for damaged data or another type.
 */
#include "game/foundation/saved/typed_prefs.h"

#include <array>
#include <bit>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/cipher.h"
#include "engine/device/preferences.h"

// An array is stored as Base64 of its type code and its values, four little-endian bytes each.
namespace game::Mavik_TypedPrefs {
namespace {

// Indexed by the type code, so the order must stay that of `ArrayType`.
constexpr std::array kTypeNames{"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};
constexpr std::size_t kWordSize = 4;
// A bool array has its type code, then a four-byte count, so its bits begin at byte 5.
constexpr std::size_t kBitsStart = 1 + kWordSize;
// The largest length that fits in the single byte kept for each string.
constexpr std::size_t kLongestEntry = 255;

std::string block_of(ArrayType type) { return {static_cast<char>(type)}; }

bool SaveBytes(std::string_view key, std::string_view block) { return prefs::set_string(key, to_base64(block)); }

// Shifting puts the low byte first on any machine: 258 is stored as 2, 1, 0, 0.
void append_word(std::string& block, std::uint32_t word) {
  for (std::size_t i = 0; i < kWordSize; ++i) block += static_cast<char>(word >> 8 * i);
}

std::uint32_t word_at(std::string_view block, std::size_t at) {
  std::uint32_t word = 0;
  // Without the step through `uint8_t`, a byte of 128 or more could widen as a negative number and
  // set all the bits above it.
  for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t{static_cast<std::uint8_t>(block[at + i])} << 8 * i;
  return word;
}

std::uint32_t to_word(int value) { return value; }
// Values are kept in single precision, so 0.1 comes back slightly changed.
std::uint32_t to_word(double value) { return std::bit_cast<std::uint32_t>(static_cast<float>(value)); }
void from_word(std::uint32_t word, int& value) { value = static_cast<int>(word); }
void from_word(std::uint32_t word, double& value) { value = std::bit_cast<float>(word); }

/// An element's values, in their stored order.
std::array<int*, 1> fields_of(int& value) { return {&value}; }
// The order of the fields is part of the saved format; changing it would mix up the components of
// data already stored.
std::array<double*, 1> fields_of(double& value) { return {&value}; }
std::array<double*, 2> fields_of(Vec2& v) { return {&v.x, &v.y}; }
std::array<double*, 3> fields_of(Vec3& v) { return {&v.x, &v.y, &v.z}; }
std::array<double*, 4> fields_of(Quat& q) { return {&q.x, &q.y, &q.z, &q.w}; }
std::array<double*, 4> fields_of(Color& c) { return {&c.r, &c.g, &c.b, &c.a}; }

template <class T>
std::vector<T> corrupt(std::string_view key) {
  log_warning("Corrupt preference file for {}", key);
  return {};
}

bool has_type(std::string_view key, std::string_view block, ArrayType type, const char* name) {
  const bool matches = block.starts_with(block_of(type));
  if (!matches) log_warning("{} is not a {} array", key, name);
  return matches;
}

template <class T>
bool set_array(std::string_view key, ArrayType type, const std::vector<T>& values) {
  std::string block = block_of(type);
  // Each element is copied because `fields_of` needs a reference that is not const.
  for (T value : values) {
    for (const auto* field : fields_of(value)) append_word(block, to_word(*field));
  }
  return SaveBytes(key, block);
}

template <class T>
std::vector<T> get_array(std::string_view key, ArrayType type, T fallback, std::size_t count) {
  // `count` matters only here; a stored array comes back in its own length.
  if (!prefs::has(key)) return std::vector<T>(count, fallback);
  const std::string block = from_base64(prefs::get_string(key)).value_or("");
  const std::size_t element_size = kWordSize * fields_of(fallback).size();
  // Beyond the type code there must be whole elements: three `Vec2` take 1 + 3 * 8 = 25 bytes. An
  // array saved empty is one byte long and passes, while undecodable Base64 arrives as an empty
  // block and fails. The size is tested before the type, so one stored `Vec3`, with 12 bytes of
  // values, read as `Vec2` is reported as corrupt.
  if (block.empty() || (block.size() - 1) % element_size != 0) return corrupt<T>(key);
  if (!has_type(key, block, type, kTypeNames[static_cast<int>(type)])) return {};
  std::vector<T> values((block.size() - 1) / element_size);
  std::size_t at = 1;
  for (T& value : values) {
    // `exchange` passes the old offset and moves `at` to the next word: 1, 5, 9 and so on.
    for (auto* field : fields_of(value)) from_word(word_at(block, std::exchange(at, at + kWordSize)), *field);
  }
  return values;
}

/// A single vector, rotation or colour is an array of floats.
template <class T>
bool set_floats(std::string_view key, T value) {
  return set_array(key, ArrayType::Float, std::vector<T>{value});
}

template <class T>
T get_floats(std::string_view key, T fallback, T when_short) {
  if (!prefs::has(key)) return fallback;
  const std::vector<double> floats = GetFloatArray(key);
  T value = when_short;
  const auto fields = fields_of(value);
  // Only a shortage is refused. Extra floats are ignored, so a stored colour read as a `Vec3`
  // gives its red, green and blue.
  if (floats.size() < fields.size()) return when_short;
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = floats[i];
  return value;
}

std::string low_key(std::string_view key) { return std::string(key) + "_lowBits"; }
std::string high_key(std::string_view key) { return std::string(key) + "_highBits"; }

}  // namespace

bool SetBool(std::string_view key, bool value) { return prefs::set_int(key, value); }
// Only a stored 1 is true; any other number reads as false.
bool GetBool(std::string_view key, bool fallback) { return prefs::get_int(key, fallback) == 1; }

// Split into two 32-bit halves: 4294967301 is stored as low 5 and high 1.
void SetLong(std::string_view key, std::int64_t value) {
  prefs::set_int(low_key(key), static_cast<int>(value));
  prefs::set_int(high_key(key), static_cast<int>(value >> 32));
}

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
  const std::int64_t high = prefs::get_int(high_key(key), static_cast<int>(fallback >> 32));
  // The low half must become unsigned before it is joined, or its sign would overwrite the high
  // half. 4294967295 is stored as low −1 and high 0, and comes back whole. A missing half is taken
  // from the same half of the fallback.
  return high << 32 | static_cast<std::uint32_t>(prefs::get_int(low_key(key), static_cast<int>(fallback)));
}

bool SetVector2(std::string_view key, Vec2 value) { return set_floats(key, value); }
bool SetVector3(std::string_view key, Vec3 value) { return set_floats(key, value); }
bool SetQuaternion(std::string_view key, Quat value) { return set_floats(key, value); }
bool SetColor(std::string_view key, Color value) { return set_floats(key, value); }

Vec2 GetVector2(std::string_view key, Vec2 fallback) { return get_floats(key, fallback, Vec2()); }
Vec3 GetVector3(std::string_view key, Vec3 fallback) { return get_floats(key, fallback, Vec3()); }
Quat GetQuaternion(std::string_view key, Quat fallback) { return get_floats(key, fallback, Quat()); }
Color GetColor(std::string_view key, Color fallback) { return get_floats(key, fallback, kClear); }

bool SetIntArray(std::string_view key, const std::vector<int>& values) {
  return set_array(key, ArrayType::Int32, values);
}
std::vector<int> GetIntArray(std::string_view key, int fallback, std::size_t count) {
  return get_array(key, ArrayType::Int32, fallback, count);
}

bool SetFloatArray(std::string_view key, const std::vector<double>& values) {
  return set_array(key, ArrayType::Float, values);
}
std::vector<double> GetFloatArray(std::string_view key, double fallback, std::size_t count) {
  return get_array(key, ArrayType::Float, fallback, count);
}

bool SetVector2Array(std::string_view key, const std::vector<Vec2>& values) {
  return set_array(key, ArrayType::Vector2, values);
}
std::vector<Vec2> GetVector2Array(std::string_view key, Vec2 fallback, std::size_t count) {
  return get_array(key, ArrayType::Vector2, fallback, count);
}

bool SetVector3Array(std::string_view key, const std::vector<Vec3>& values) {
  return set_array(key, ArrayType::Vector3, values);
}
std::vector<Vec3> GetVector3Array(std::string_view key, Vec3 fallback, std::size_t count) {
  return get_array(key, ArrayType::Vector3, fallback, count);
}

bool SetQuaternionArray(std::string_view key, const std::vector<Quat>& values) {
  return set_array(key, ArrayType::Quaternion, values);
}
std::vector<Quat> GetQuaternionArray(std::string_view key, Quat fallback, std::size_t count) {
  return get_array(key, ArrayType::Quaternion, fallback, count);
}

bool SetColorArray(std::string_view key, const std::vector<Color>& values) {
  return set_array(key, ArrayType::Color, values);
}
std::vector<Color> GetColorArray(std::string_view key, Color fallback, std::size_t count) {
  return get_array(key, ArrayType::Color, fallback, count);
}

bool SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  std::string block = block_of(ArrayType::Bool);
  // The bits fill whole bytes, so the number of values has to be stored: 3 and 8 values both take
  // one byte.
  append_word(block, static_cast<std::uint32_t>(values.size()));
  // Rounds up, so 9 values get (9 + 7) / 8 = 2 bytes. The new bytes are zero, which lets the loop
  // set bits with `|=`.
  block.resize(kBitsStart + (values.size() + 7) / 8);
  // Value 10 goes to bit 2 of the second byte, as 10 / 8 is 1 and 10 % 8 is 2.
  for (std::size_t i = 0; i < values.size(); ++i) block[kBitsStart + i / 8] |= static_cast<char>(values[i] << i % 8);
  return SaveBytes(key, block);
}

std::vector<bool> GetBoolArray(std::string_view key, bool fallback, std::size_t count) {
  if (!prefs::has(key)) return std::vector<bool>(count, fallback);
  const std::string block = from_base64(prefs::get_string(key)).value_or("");
  if (block.size() < kBitsStart) return corrupt<bool>(key);
  if (!has_type(key, block, ArrayType::Bool, "boolean")) return {};
  const std::size_t stored = word_at(block, 1);
  // Unused bits in the last byte are normal, but a count beyond the bits present would take the
  // loop past the end of the block.
  if (stored > (block.size() - kBitsStart) * 8) return corrupt<bool>(key);
  std::vector<bool> values(stored);
  for (std::size_t i = 0; i < stored; ++i) values[i] = block[kBitsStart + i / 8] >> i % 8 & 1;
  return values;
}

// Stores Base64 of the type code and the lengths, then a bar, then the strings joined as they are:
// "ab" and "c" give lengths 2 and 1, followed by "|abc". One entry that is too long stops the
// whole save, and the old value stays.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  std::string lengths = block_of(ArrayType::String), joined;
  for (const std::string& value : values) {
    if (text_length(value) > kLongestEntry) {
      log_error("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    // The unit is that of `text_length`, not bytes, and the reader has to count in the same way.
    lengths += static_cast<char>(text_length(value));
    joined += value;
  }
  return prefs::set_string(key, to_base64(lengths) + "|" + joined);
}

std::vector<std::string> GetStringArray(std::string_view key, const std::string& fallback, std::size_t count) {
  if (!prefs::has(key)) return std::vector<std::string>(count, fallback);
  const std::string text = prefs::get_string(key);
  // Base64 contains no bar, so the first one ends the lengths, and bars inside the strings do no
  // harm.
  const std::size_t bar = text.find('|');
  const std::string lengths = from_base64(text.substr(0, bar)).value_or("");
  if (bar == text.npos || lengths.empty()) return corrupt<std::string>(key);
  if (!has_type(key, lengths, ArrayType::String, "string")) return {};

  const std::vector<std::string_view> characters = characters_of(std::string_view(text).substr(bar + 1));
  auto next = characters.begin();
  std::vector<std::string> values;
  for (const std::uint8_t units : lengths.substr(1)) {
    std::string& value = values.emplace_back();
    // A character may count as more than one unit, so `taken` grows by its `text_length`. Running
    // out of characters before a length is filled means damaged data; characters left over after
    // the last string are ignored.
    for (std::size_t taken = 0; taken < units; taken += text_length(*next++)) {
      if (next == characters.end()) return corrupt<std::string>(key);
      value += *next;
    }
  }
  return values;
}

void ShowArrayType(std::string_view key) {
  // Taking the part before the bar serves string arrays, and text without a bar is used whole. A
  // single vector or colour is reported as a Float array, since that is how it is stored.
  const std::string block = from_base64(split(prefs::get_string(key), "|").front()).value_or("");
  if (block.empty() || static_cast<std::uint8_t>(block[0]) >= kTypeNames.size()) return;
  log_info("{} is a {} array", key, kTypeNames[block[0]]);
}

}  // namespace game::Mavik_TypedPrefs
