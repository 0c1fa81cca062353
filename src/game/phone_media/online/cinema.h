#pragma once

#include "engine/render/material.h"
#include "game/phone_media/online/remote_text.h"

namespace engine {
class TextMesh;
class VideoPlayer;
}  // namespace engine

namespace game {

/// The cinema: plays the content server's films while the player is in its trigger. A video player, its sound and a
/// `DownloadAll` sit beside it.
class Sinama_Script final : public RemoteTextReceiver {
 public:
  MaterialPtr Material_Theater_Floor;
  std::vector<Ref<Object>> Obj_Btn_ControlSinama;
  Ref<TextMesh> Txt_Number_Cinama, Txt_Statuse_Cinama;
  int Max_Rang_Video = -1;  ///< the number of films, once it is known
  int curent_play_number = -1;

  void Next_Video_Click();
  void Preview_Video_Click();
  /// The next button winds forward while it is held for long.
  void Jelobordan_video_Down_Click();
  void SetDefultspeed_video_up_Click();

 private:
  enum class Status { kOffline, kWaiting, kFailed };

  void on_start() override;
  void on_disable() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void OnDownloadComplete(const Result_Download& Result) override;

  VideoPlayer& video() const;
  void playAudio();
  void play_1(int highest);
  void play_With_number(int number);
  void Set_Statuse_loading_obj(std::optional<Status> status);
  void Statuse_Pnl_ControlSinama(bool shown);
  /// True if the cinema is off.
  bool Chek_Cinam_work_btn();
  void Start_Rnd_Color();

  RoutineId fade_{};
  bool Is_Contine_next = true;  ///< false after winding, whose closing click keeps the film
};

}  // namespace game
