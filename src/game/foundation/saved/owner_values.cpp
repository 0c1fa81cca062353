/*
 * Answers what an object's creator has saved, from the local preferences or from the record
 * carried by that creator's player object. The typed getters all go through `read`, which picks
 * the source, parses the text and gives the caller's fallback when there is no usable value.
 * Sharing is declared apart from reading: `share_key` fills a map of keys and types, and `read`
 * notes each key that is requested without a matching entry there.
 */
#include "game/foundation/saved/owner_values.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"

namespace game {
namespace {

std::map<std::string, GetType, std::less<>> shared;
std::set<std::string> unshared;

/// Reads from the right source. `parse` turns the owner's text into an optional value.
template <class T>
T read(const char* reader, GetType type, std::string_view key, T fallback, std::string_view creator, auto read_local,
       auto parse) {
  // Checked before the source is chosen, so an unshared key is noted in single player too, where
  // the local read still finds its value.
  if (const auto entry = shared.find(key); entry == shared.end() || entry->second != type) unshared.emplace(key);
  if (!SaveRuntTime::MultiPlayer_Is) return read_local(key, fallback);
  const Local_Player_Scene* me = Local_Player_Scene::local();
  // Without a local player there is nobody to compare the creator with, so not even the local
  // store is read.
  if (!me) return fallback;
  if (me->id_text() == creator) return read_local(key, fallback);

  const std::string text = SaveRuntTime::Get_PlayerPerfs_Multi_Player(key, creator);
  if (text == SaveRuntTime::SET_DEFULT_PLAYERPREFS_MULTIPLAYER) return fallback;
  // Empty text is a proper value for a string; for the other types it counts as missing, without a
  // log line.
  if (text.empty() && type != GetType::Get_String) return fallback;
  if (const std::optional<T> value = parse(text)) return *value;
  log_info("error parse in functyion {} value:{} _namesave_f: {}", reader, text, key);
  return fallback;
}

std::optional<Color> parse_color(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t digits = 0;
  // `from_chars` stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, text.data() + text.size(), digits, 16).ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  // With eight digits the last two are the alpha: "#FF000080" gives red with 128 / 255, about 0.5.
  return text.size() == 7 ? rgb(digits) : rgb(digits >> 8, (digits & 255) / 255.0);
}

std::optional<bool> parse_bool(std::string_view text) {
  // " True " is accepted, "1" is not.
  const std::string word = lower_case(trimmed(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

/// The first `count` pieces of "(a, b, c)", or none if there are fewer.
std::vector<std::string> pieces_of(std::string_view text, std::size_t count) {
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
  std::vector<std::string> pieces = split(text, ",");
  // Pieces beyond `count` are cut off, and too few become an empty list, which callers take as
  // failure. For a count of 3, "(1, 2, 3, 4)" gives 1, 2 and 3, while "(1, 2)" gives nothing.
  pieces.resize(pieces.size() < count ? 0 : count);
  return pieces;
}

// Stricter than `numbers_of`, which puts a number in place of a bad piece. The typed getters ask
// this first, so that one bad piece leads to the caller's fallback instead of a half-right vector.
bool holds_numbers(std::string_view text, std::size_t count) {
  const std::vector<std::string> pieces = pieces_of(text, count);
  return !pieces.empty() &&
         std::ranges::all_of(pieces, [](const std::string& piece) { return parse_decimal(piece).has_value(); });
}

std::optional<glm::dvec4> numbers_of(std::string_view text, std::size_t count, const char* caller) {
  const std::vector<std::string> pieces = pieces_of(text, count);
  if (pieces.empty()) {
    log_info("errro in fuc: {} in saveruntime class{}", caller, "too few numbers");
    return std::nullopt;
  }
  glm::dvec4 numbers;
  for (std::size_t i = 0; i < count; ++i) numbers[i] = Tools_projects::Convert_STD_StringToFloat(pieces[i]);
  return numbers;
}

}  // namespace

// Sharing a key again replaces its type.
void share_key(std::string_view key, GetType type) { shared[std::string(key)] = type; }

const std::map<std::string, GetType, std::less<>>& List_PlayerPerefs() { return shared; }

const std::set<std::string>& unshared_keys_read() { return unshared; }

namespace SaveRuntTime {

int Get_PlayerPrefs_Multi_And_Single_INT(std::string_view key, int fallback, std::string_view creator) {
  // `__func__` is taken here and not in `read`, so that a parse error names the getter that was
  // called.
  return read(__func__, GetType::Get_Int, key, fallback, creator, prefs::get_int, parse_int);
}

double Get_PlayerPrefs_Multi_And_Single_FLOAT(std::string_view key, double fallback, std::string_view creator) {
  return read(__func__, GetType::Get_Float, key, fallback, creator, prefs::get_float, parse_decimal);
}

std::string Get_PlayerPrefs_Multi_And_Single_STRING(std::string_view key, std::string_view fallback,
                                                    std::string_view creator) {
  // `identity` accepts whatever text arrives, so only the marker of a missing value leads to the
  // fallback.
  return read(__func__, GetType::Get_String, key, std::string(fallback), creator, prefs::get_string, std::identity{});
}

Color Get_TypedPrefs_Multi_And_Single_COLOR(std::string_view key, Color fallback, std::string_view creator) {
  return read(__func__, GetType::Get_Color_TypedPrefs, key, fallback, creator, Mavik_TypedPrefs::GetColor, parse_color);
}

bool Get_TypedPrefs_Multi_And_Single_BOLL(std::string_view key, bool fallback, std::string_view creator) {
  return read(__func__, GetType::Get_Boll_TypedPrefs, key, fallback, creator, Mavik_TypedPrefs::GetBool, parse_bool);
}

Vec3 Get_TypedPrefs_Multi_And_Single_Vector3(std::string_view key, Vec3 fallback, std::string_view creator) {
  const auto parse = [](std::string_view text) {
    return holds_numbers(text, 3) ? std::optional(StringToVector3(text)) : std::nullopt;
  };
  return read(__func__, GetType::Get_Vector3_TypedPrefs, key, fallback, creator, Mavik_TypedPrefs::GetVector3, parse);
}

Quat Get_TypedPrefs_Multi_And_Single_Quaternion(std::string_view key, Quat fallback, std::string_view creator) {
  const auto parse = [](std::string_view text) {
    return holds_numbers(text, 4) ? std::optional(StringToQuaternion(text)) : std::nullopt;
  };
  return read(__func__, GetType::Get_Quaternion_TypedPrefs, key, fallback, creator, Mavik_TypedPrefs::GetQuaternion,
              parse);
}

std::string Get_PlayerPerfs_Multi_Player(std::string_view key, std::string_view creator) {
  // This case only logs and then goes on to the common end, which returns the marker.
  if (!MultiPlayer_Is) {
    log_info("error called function Get_PlayerPerfs_Multi_Player in single player , is _namesave_f = {}", key);
  } else if (creator.empty() || creator == "-1") {
    log_error(
        "Error in script: SaveRuntTime func: Get_PlayerPerfs_Multi_Player Error msg: NetId_Cerated_Obj is invalid {}"
        " _namesave_f is: {}",
        creator, key);
    return std::string(SET_DEFULT_PLAYERPREFS_MULTIPLAYER);
  } else {
    for (const Local_Player_Scene* player : find_all<Local_Player_Scene>()) {
      const Player_prefs_Move_Class& record = player->PlayerPrefes_LocalPlayer_RunTime;
      if (record.Net_id_Local != creator) continue;
      const auto item = std::ranges::find(record.Player_perfs, key, &itemsave::Name_player_prefs);
      // A matching record without the key does not end the search; another player object may carry
      // the same id.
      if (item != record.Player_perfs.end()) return item->Value;
    }
  }
  log_info("no player object has a value registered for {}", key);
  return std::string(SET_DEFULT_PLAYERPREFS_MULTIPLAYER);
}

Vec3 StringToVector3(std::string_view text) { return Vec3(numbers_of(text, 3, __func__).value_or(glm::dvec4{})); }

Quat StringToQuaternion(std::string_view text) {
  const auto numbers = numbers_of(text, 4, __func__);
  // The text has w last, but the constructor takes it first: "(0, 0, 0, 1)" becomes `Quat(1, 0, 0,
  // 0)`.
  return numbers ? Quat(numbers->w, numbers->x, numbers->y, numbers->z) : Quat();
}

}  // namespace SaveRuntTime
}  // namespace game
