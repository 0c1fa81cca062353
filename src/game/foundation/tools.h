#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/foundation/layers_and_tags.h"

namespace game {

class ManagePlayercontroler;
class Mavik_Camera;

inline constexpr int kStartScene = 0, kGarageScene = 1, kCityScene = 2, kPhotoScene = 3, kRoomScene = 4;
inline constexpr const char* kSceneNames[] = {"Start", "Mnue", "Citys", "Similar AR", "RoomScene"};

inline constexpr int kShortToast = 0, kLongToast = 1;

/// A finite number whose decimal point may be any that a Persian or English keyboard writes.
std::optional<double> parse_decimal(std::string_view text);

/// From now on, a choice that cannot be written to the disk is told to the player, who keeps it while the game runs.
/// When the store is already kept in memory alone, says so at once, and why.
void warn_when_saving_fails();

/// The utilities that every part of the game shares. The day gates are in saved/day_gates.h.
namespace Tools_projects {

inline constexpr std::string_view TAG_Player = kPlayerTag;
inline constexpr std::string_view TAG_obj_not_me_multimode_MULTIPLAYER = kOtherPlayerTag;
inline constexpr std::string_view Split_chre_item = "&i";    ///< between the items of a text
inline constexpr std::string_view Split_chr_data = "&d";     ///< between the parts of an item
inline constexpr std::string_view Split_Txt_Host = "&igd&";  ///< between the fields of the content server's texts

void Show_ToastMessage(std::string_view message, int longTime = kShortToast);
/// Says so in a toast when the address is not set or cannot be opened.
void OpenBroser(std::string_view address);
void Video_Tizer_MultiPlayer();
void Video_Amozesh_MultiPlayer();
/// The object that plays the stream, one for each id; null when offline. Its owner destroys it.
Object* Play_Audio_Online(std::string_view address, int id, bool loop, double volume);

/// A use counter in the preference store; gives the count, this use included.
int adad_use(std::string_view key, bool count_this_use);
/// True on every `multiple`-th use.
bool adad_use_mazrab(std::string_view key, int multiple, bool count_this_use);

/// `parse_decimal`, with −1 for no number.
double Convert_STD_StringToFloat(std::string_view text);
std::string GetRandomCharacter(std::string_view characters);
constexpr Color Transparant() { return kClear; }

/// Base64 cipher text. Characters outside ASCII come back as question marks.
std::string AESEncryption(std::string_view text);
/// Throws on damaged text.
std::string AESDecryption(std::string_view cipher_text);

bool IS_MENU_SCENE();
bool IS_City_SCENE();
bool IS_Similar_AR_SCENE();
bool IS_Room_SCENE();
/// In the background.
void Restart_Scene();
/// At this frame's end.
void Get_Reatsrt_Game();
void Get_Garaje();
/// Shows a box that outlives the scene, then restarts the scene or goes back to the garage.
void Game_over(std::string_view title, std::string_view text, std::string_view button, bool Is_Just_RestartGame);

/// Destroys it after `delay` seconds (−1: now), except in the garage, where it may be needed again.
void Destroy_ScriptsAfterWork(auto& component_or_object, double delay) {
  if (!IS_MENU_SCENE()) component_or_object.destroy(delay > 0 ? delay : 0);
}

/// Cached; null when the scene has none.
Mavik_Camera* _Get_MavikCamera();
ManagePlayercontroler* _Get_ManagePlayercontroler();
void on_force_null();

/// Which body the player controls; all are false in a scene without a mode controller.
bool Is_Person_Active();
bool Is_Cars_Active();
bool Is_Just_MainCar_Active();
bool Is_helecopter_Active();
bool Is_airplane_Active();
bool Is_Motor_and_animals_Active();

bool Test_Net();
/// "t" or "f". Any network interface stands in for Wi-Fi; there is no hotspot.
std::string is_Wifi_Enabled();
std::string is_Hotspot_Enabled();
/// The desktop's network is not ours to switch: true when it already is as asked.
bool setWifiEnabled(bool enabled);
int getSDKInt();

}  // namespace Tools_projects
}  // namespace game
