/*
 * Takes pictures of the scene and shows a card to share them. `take_picture` is a free function
 * that icons and buttons can call with no object at hand: it looks up the `TakeScreenshot` that
 * `add_screenshots` places in the scene, so that has to run first. The share card is a template
 * with a builder of its own.
 */
#include "content/screens/photo/camera_roll.h"

#include "content/kit/synth.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/phone_media/photo/screenshot.h"
#include "game/phone_media/zones.h"

namespace content {
namespace {

using namespace screen;

AudioClipPtr shutter_sound() {
  return synth::clip("shutter", [] {
    return synth::noise(0.05).band_pass(2600).decay(0.01).mix(synth::noise(0.08, 2).band_pass(1500).decay(0.018), 1,
                                                              0.08);
  });
}

void build_share_card(Object& root) {
  auto& rules = root.add<share_img_to_frends>();
  // Plays on enable, so the shutter is heard when the card appears, with no call from here.
  root.add<AudioSource>(shutter_sound()).play_on_enable = true;
  root.add<Set_Rnd_Pitch_Onenable_self>();
  const Node card =
      panel({picture(nullptr, 320, 180).ref(rules._RawImage), note("عکس در پوشه تصاویر شما ذخیره شد."),
             button("share-variant", "ارسال به دوستان", share_img_to_frends::Share).primary().named("SharePicture")});
  canvas("Share", theme::kDialogOrder, {card.padding(14, 14).gap(8).at(kCenter, {0, -60}).ref(rules.card)}).into(root);
}

}  // namespace

void add_screenshots() {
  Object& root = create_object("Screenshots");
  root.add<AA>().screenShotResolution = AA::SelectResolution::_1080P;
  const Node brand = chip({icon("steering", 34).ink(theme::kAccent), title("ولمورا")}).at(kBottomRight);
  // The brand starts hidden. `TakeScreenshot` is given its canvas, so that it can bring it up for
  // a picture.
  canvas("Brand", theme::kHudOrder, {brand}).hidden().ref(root.add<TakeScreenshot>().Show_brand_and_icon);
}

void take_picture() { Ref(find<TakeScreenshot>())->TakeAShot(); }

void register_share_card() { register_template(share_img_to_frends::kTemplate, build_share_card); }

}  // namespace content
