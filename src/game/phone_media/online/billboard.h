#pragma once

#include "engine/render/image.h"
#include "game/phone_media/online/remote_text.h"
#include "game/phone_media/zones.h"

namespace engine {
class TextMesh;
}
namespace engine::ui {
class Text;
}

namespace game {

/// The city's online billboard ("tablo"): a picture, a text or a film from the content server. Beside it sit the remote
/// text's two components, a video player with its sound, and the trigger in which the film plays.
class load_tablo_roze_share final : public RemoteTextReceiver {
 public:
  Ref<TextMesh> Txt_Tablo;
  Ref<Object> img;  ///< the face for pictures
  Ref<Object> film_face;
  Ref<Object> Detector_open_broser;  ///< active only while there is a link
  Ref<Object> icon_video;
  std::string txt_Action;  ///< the link, if any

  void Run_Action() const;

 private:
  void on_start() override { call_after("Set_Tablo", 1.5, &load_tablo_roze_share::Set_Tablo); }
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void On_Result_Complete(const Result_Task& Result) override;
  void Set_Tablo();
  /// From the cached file, after fetching that address into it if one is given.
  Routine Load_img(std::optional<std::string> address);
  void Set_video_Statuse(bool playing);

  bool is_video = false;
};

/// The spot beside the billboard that opens its link, once for each stay.
class Detector_open_broser final : public PlayerZone {
 public:
  Ref<load_tablo_roze_share> _loadTabloRozeShare;

 private:
  void entered() override;
  void left() override { Is_opend = false; }

  bool Is_opend = false;
};

/// A panel with a notice from the content server. Its children are hidden while there is none.
class Load_nazar_pro final : public RemoteTextReceiver {
 public:
  Ref<ui::Text> Text_Opinon;

 private:
  void on_enable() override;
  void On_Result_Complete(const Result_Task& Result) override;
};

}  // namespace game
