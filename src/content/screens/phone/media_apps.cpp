/*
 * Builds the phone's media: the camera, music, sayings and news icons, and the car stereo's panel.
 * Sayings and news are pages in the phone, while the camera and music icons act at once. The
 * stereo comes in two parts: an object in the scene that holds the sound source, and a panel built
 * from a template.
 */
#include "content/screens/phone/media_apps.h"

#include "content/screens/phone/phone.h"
#include "content/screens/photo/camera_roll.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "game/phone_media/online/billboard.h"
#include "game/phone_media/sayings.h"
#include "game/phone_media/stereo.h"

namespace content {
namespace {

using namespace screen;

Node saying_page() {
  return card({stack({icon("format-quote", 56).ink(theme::kAccent)}),
               paragraph("").font_size(27).text_align(ui::TextAlign::kCenter).with<Speak_khobe>()})
      .padding(16, 24);
}

Node news_page() {
  // The components are added before the text, because the paragraph is bound into
  // `Load_nazar_pro`. The card starts hidden, so until it is shown the page has just its heading
  // line.
  const Node notice = column().with<DownloadAll>().with<Get_Chek_Version>().with<Load_nazar_pro>();
  const Node text = paragraph("").font_size(21).ref(notice.get<Load_nazar_pro>().Text_Opinon);
  return column({note("تازه‌ترین خبر شهر اینجا می‌آید."),
                 notice.add({card({scroll(300, {text})}).hidden()})});
}

void build_stereo_panel(Object& root) {
  using Panel = Prefab_Panelzabt;
  // Playing, picking and the volume go to static functions of the panel's class, but closing
  // concerns this very panel and is bound to `rules`.
  auto& rules = root.add<Panel>();
  const Node volume =
      slider("", "", 0, 1, 1, Panel::OnchangeSlider).named("StereoVolume").grow().ref(rules.VolomeSlider);
  const Node display =
      chip({icon("music-note", 24), label("آهنگی انتخاب نشده").font_size(19).grow().ref(rules.track_name)});
  const Node face =
      panel({header("radio", "ضبط ماشین", calls(rules, &Panel::Cloze_Panelzabt)),
             display.color(rgb(0x06201c)).ink(rgb(0x5cf0c8)).radius(10),
             row({round_button("play", "", Panel::Play_Click, 60).primary().named("StereoPlay").ref(rules.btnplay),
                  round_button("folder", "آهنگ", Panel::Pic_Click, 60).named("StereoPick"), icon("volume-high", 26),
                  volume})});
  canvas("Stereo panel", theme::kMenuOrder, {face.width(440).padding(16, 10).gap(8).at(kTop, {0, 108})}).into(root);
}

}  // namespace

// Needs `add_screenshots` to have run in the scene, since `take_picture` looks for the component
// it adds.
void install_camera(Phone& phone) { phone.button({"Camera", "camera", "دوربین", 0x6b7488}, take_picture); }

void install_stereo(Phone& phone) {
  phone.button({"Music", "music-note", "موسیقی", 0xe8486a}, [&rules = phone.rules()] {
    picekMuzik::ShowPrefab_Panelzabt_Click();
    rules.Close_Mobile_ClickUi();
  });
}

void install_sayings(Phone& phone) { phone.page({"Sayings", "format-quote", "سخن خوب", 0x18a8a8}, saying_page); }

void install_news(Phone& phone) { phone.page({"News", "newspaper", "خبر", 0x8a5cf0}, news_page); }

void add_stereo() {
  Object& stereo = create_object("Stereo");
  stereo.add<AudioSource>().loop = true;
  stereo.add<picekMuzik>();
}

void register_stereo_panel() { register_template(Prefab_Panelzabt::kTemplate, build_stereo_panel); }

}  // namespace content
