#pragma once

#include <list>
#include <string>
#include <variant>

#include "game/game.h"

namespace game {

/// One line of settings.toml.
struct Setting {
  const char* key;  ///< "section.name"
  std::variant<bool, int, std::string> value;
  int low = 0, high = 0;  ///< the range of a number, or of a text's length
};

/// What the player may set in settings.toml, and its defaults. A field's line is all that a new setting needs.
struct Settings {
  Settings() = default;
  Settings(const Settings&) = delete;

  std::list<Setting> all;

  int& width = number("window.width", 1280, 320, 7680);  ///< pixels
  int& height = number("window.height", 720, 240, 4320);
  bool& fullscreen = flag("window.fullscreen", false);

  int& port = number("network.port", 47777, 1024, 65534);  ///< UDP; games are found on the next one

  std::string& content_server = text("content.server");  ///< empty: the built-in samples

  std::string& site = text("links.site");                  ///< with the questions and the social-media page under it
  std::string& store_page = text("links.store_page");      ///< the store on the web, for the download link
  std::string& store_scheme = text("links.store_scheme");  ///< what the store's own links begin with: "store://"
  std::string& store_name = text("links.store_name");      ///< for the support code
  std::string& support_telegram = text("links.support_telegram");
  std::string& whatsapp = text("links.whatsapp");            ///< that messenger's web address
  std::string& support_phone = text("links.support_phone");  ///< in international form
  std::string& channels_page = text("links.channels");
  std::string& multiplayer_trailer = text("links.multiplayer_trailer");
  std::string& multiplayer_tutorial = text("links.multiplayer_tutorial");

  /// Greets testers in the garage, and adds their tools to the frame-rate panel.
  bool& test_version = flag("game.test_version", false);

  /// Changing either makes the stored mission progress unreadable.
  std::string& cipher_key = text("cipher.key", "velmora-keeps-its-missions-here!", 32, 32);
  std::string& cipher_vector = text("cipher.vector", "7305918264401357", 16, 16);

 private:
  bool& flag(const char* key, bool value) { return std::get<bool>(all.emplace_back(Setting{key, value}).value); }
  int& number(const char* key, int value, int low, int high) {
    return std::get<int>(all.emplace_back(Setting{key, value, low, high}).value);
  }
  std::string& text(const char* key, std::string value = {}, int shortest = 0, int longest = 2000) {
    return std::get<std::string>(all.emplace_back(Setting{key, std::move(value), shortest, longest}).value);
  }
};

Settings& settings();
/// "1.0.0"
const char* game_version();

}  // namespace game
