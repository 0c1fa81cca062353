/*
 * Puts together the player's walking figure and registers it as a template, along with a snowman
 * costume and a full-screen veil. build_walker adds the physics and control components first, then
 * the person, and then the animator, wardrobe and salute. The person has to exist before the
 * wardrobe, which looks up its joints by name. The control and the wardrobe share one hat
 * material, so a change of its colour shows on whatever is worn with it.
 */
#include "content/figures/walker.h"

#include "content/figures/person_clips.h"
#include "content/figures/wardrobe.h"
#include "content/kit/screen/screen.h"
#include "content/sounds/walking.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/net/pose_sync.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "game/foundation/widgets/ground_shadow.h"
#include "game/multiplayer/name_tag.h"
#include "game/player/body_markers.h"
#include "game/player/walker/foot_kicker.h"
#include "game/player/walker/gait_sync.h"
#include "game/player/walker/salute.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walker_motor.h"
#include "game/player/walker/wearables.h"

namespace content {
namespace {

constexpr std::string_view kSnowmanTemplate = "Walker/Snowman";

void add_animator(Object& walker) {
  const std::string grounded(ThirdPersonCharacter::kGrounded);
  const auto is = [](const char* flag, bool value) {
    return [=](const Animator& a) { return a.get_bool(flag) == value; };
  };
  auto& animator = walker.add<Animator>();
  // Set at the start so that the first check doesn't find the walker in the air.
  animator.set_bool("OnGround", true);
  // The number before each clip is its place on the state's parameter. A "Forward" of 0.45 is a
  // pure walk, and values in between blend neighbours; in the air, "Jump" leads from falling at -8
  // to rising at 5.
  animator.states = {
      {grounded, {{0, share(idle_clip())}, {0.45, share(walk_clip())}, {1, share(run_clip())}}, "Forward"},
      {"Crouching", {{0, share(crouch_clip())}, {1, share(sneak_clip())}}, "Forward"},
      {"Airborne", {{-8, share(fall_clip())}, {5, share(rise_clip())}}, "Jump"}};
  animator.transitions = {{"", "Airborne", is("OnGround", false)},
                          {"Airborne", grounded, is("OnGround", true), 0.12},
                          {grounded, "Crouching", is("Crouch", true)},
                          {"Crouching", grounded, is("Crouch", false)}};
  // Each trick becomes a state of its own name with a way back to the ground state. One that plays
  // once keeps that transition without a condition, while a looping one has to wait for walking.
  for (const Trick& trick : tricks()) {
    const AnimationClipPtr clip = share(trick.clip(trick.name));
    animator.states.push_back({clip->name, {{0, clip}}});
    // Walking on ends one that would go on for ever.
    const auto walks = [](const Animator& a) { return a.get_float("Forward") > 0.3; };
    animator.transitions.push_back({clip->name, grounded});
    if (clip->loop) animator.transitions.back().when = walks;
  }
}

void add_wearables(Object& walker, const MaterialPtr& dye) {
  auto& worn = walker.add<option_customize_withSave>();
  for (const WardrobeSlot& slot : wardrobe()) {
    Object& holder = walker.descendant(slot.joint).add_child(slot.name, slot.place);
    for (const Wearable& item : slot.items) {
      // Models are built when an item is first shown, not for the whole wardrobe at once. The item
      // is captured by reference, so what wardrobe() returns has to outlive the walker; the dye is
      // captured by value, which keeps the material alive.
      holder.add_child(item.label).set_active(false).add<BuildWhenShown>([&item, dye](Object& shown) {
        item.model(dye).attach(shown);
      });
    }
    worn._option.push_back(
        {.Save_Name = std::string(slot.name), ._Parent_GameObject = holder, .Defult_Number = slot.usual});
  }
}

void add_salute(Object& walker) {
  auto& salute = walker.add<Detect_Tag>();
  // The component, its Animation and the camera below all start switched off. The Animator moves
  // the same joints, so the two should not run together.
  salute.set_enabled(false);
  // The event falls between the arm coming down at 7.5 s and the end of the clip at 8.5.
  walker.add<Animation>().add(salute_clip(Detect_Tag::kClip).event(7.6, Detect_Tag::kEndEvent)).set_enabled(false);
  salute._audioSource = walker.add_child("Bugle").add<AudioSource>(bugle_call());
  // Low and from the side, so that both the salute and the flag are in the picture.
  Object& view = walker.add_child("Salute camera", {2.1, 0.8, -1.9}, {-16, -27, 0}).set_active(false);
  view.set_tag(kMainCameraTag).add<Camera>(Lens{.field_of_view = 58});
  salute.Camera_Internal_person = view;
}

void build_walker(Object& walker) {
  walker.set_tag(kPlayerTag).set_layer(kWalkerLayer).set_local_scale(ThirdPersonUserControl::kNormalSize);
  walker.add<playertypeobj>(PlayerTypeSelected::human);
  walker.add<Rigidbody>(1);
  using Control = ThirdPersonUserControl;
  // Raised by half its height, so that the capsule's bottom is at the origin, where the figure
  // stands.
  walker.add<CapsuleCollider>(Control::kCapsuleRadius, Control::kCapsuleHeight, kUp * Control::kCapsuleHeight / 2);
  walker.add<net::PoseSync>(net::PoseSync::kFollowsOwner);
  walker.add<GaitSync>();
  walker.add<AudioSource>().volume = 0.5;

  auto& motor = walker.add<ThirdPersonCharacter>();
  motor.m_GroundCheckDistance = 0.3;
  motor.m_StepInterval = 0.27;
  motor.m_FootstepSounds = footsteps();

  auto& control = walker.add<ThirdPersonUserControl>();
  // Keeps the jacket's material, which belongs to this person alone, so that it can be recoloured
  // without touching others.
  control.clothes = add_person(walker).jacket;
  control.Change_Color_Colahe = material_of(kUsualHatColor, "Hat");
  control.snowman_ramz_prefab = kSnowmanTemplate;
  control.Player_Text_Name = walker.add_child("Name", {0, 1.95, 0}).set_active(false);
  control.Player_Text_Name->add<TextMesh>("", TextMeshStyle{.size = 0.26, .color = theme::kAccent});
  control.Player_Text_Name->add<FacesCamera>();

  add_animator(walker);
  // Has to follow the line that makes the hat material, or the wardrobe would get an empty
  // pointer.
  add_wearables(walker, control.Change_Color_Colahe);
  add_salute(walker);
  auto& shadow = blob_shadow(0.6, 0.6, 0.5).attach_child(walker, "Shadow").add<ShadowMove>();
  // It goes up hills, stairs and roofs with the walker.
  shadow.Shib_Action = std::numeric_limits<double>::infinity();
  shadow.Is_Shadowe_SetJust_PosY_Tag_land = false;

  Object& feet = walker.add_child("Feet", {0, 0.25, 0.2});
  // A trigger, so the feet notice props without being stopped by them. The kicker's mask limits it
  // to the prop layer.
  feet.add<SphereCollider>(0.35).set_trigger();
  feet.add<TriggerFootKicker>().hitLayers = mask_of(kPropLayer);
}

// Starts out clear and lets input through, so the veil covers the whole screen without being
// noticed until Canovas_Effect, which gets a reference to it, changes it.
void build_veil(Object& root) {
  const screen::Node veil = screen::swatch(kClear, ui::kFill, ui::kFill).radius(0).pass_through();
  screen::canvas("Veil", theme::kMessageOrder, {veil}).into(root);
  veil.ref(root.add<Canovas_Effect>().Effect_offoron);
}

}  // namespace

void register_walker() {
  register_template(ThirdPersonUserControl::kTemplate, build_walker);
  // The control holds just this name for the costume, so both have to use the same constant.
  register_template(kSnowmanTemplate, [](Object& costume) { snowman_costume().attach(costume); });
  register_template(Canovas_Effect::kTemplate, build_veil);
}

}  // namespace content
