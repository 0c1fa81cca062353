/*
 * Builds the photo mode: the dialog for choosing a backdrop, the studio where the car is posed in
 * front of it, and a tuning panel for the wheel angle. In the studio one material ties things
 * together: the backdrop is drawn with it, and both `SetImgAr` and the picker hold it, so a change
 * to it shows behind the car. The pads and the size slider drive a `SetCarPos`, which is given a
 * pivot to move. Components are created before the widgets that bind to them.
 */
#include "content/screens/photo/photo_screens.h"

#include "content/garage/menu/menu_map.h"
#include "content/kit/model.h"
#include "content/media/backdrops.h"
#include "content/screens/driving/driving_screen.h"
#include "content/screens/photo/camera_roll.h"
#include "content/sounds/narrator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/foundation/options/sound_options.h"
#include "game/foundation/tools.h"
#include "game/foundation/widgets/switches.h"
#include "game/phone_media/photo/backdrop.h"
#include "game/phone_media/photo/car_pose.h"
#include "game/phone_media/zones.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/buttons/car_panels.h"

namespace content {
namespace {

using namespace screen;

constexpr double kBackdropDistance = 150;  // units
constexpr double kPadButton = 62;

/// Keeps the backdrop just large enough to fill the view, in its picture's own shape.
class FillView final : public Component {
  // Runs after each frame, so a new picture or window shape is followed. At a field of view of 32
  // the view is 2 × 150 × tan(16°) = 86.0 high at the backdrop. For a 16:9 picture in a view of
  // shape 2, the factor is 2 / 1.78 = 1.125, which gives 172.0 by 96.8 and fills the width. In a
  // 4:3 view the factor stays 1, and the picture, 152.9 by 86.0, overhangs at the sides.
  void after_frame() override {
    const TexturePtr& picture = object().require<MeshRenderer>().material()->texture;
    // Without a picture there is no shape to follow, and the scale stays as it was.
    if (!picture) return;
    const Camera& camera = object().parent()->require<Camera>();
    const double shape = static_cast<double>(picture->width()) / picture->height();
    const double height =
        2 * kBackdropDistance * std::tan(radians(camera.field_of_view / 2)) * std::max(1.0, camera.aspect() / shape);
    object().set_local_scale({height * shape, height, 1});
  }
};

Node backdrop_choices(getchosepickAr& picker) {
  const Node choices = grid(3);
  for (const Backdrop& each : photo_backdrops()) {
    // Read before the push, so it is the position the picture is about to take: 0 for the first
    // one. The tile passes it to `SetImgProposal_Click`, so the tiles and `Proposal_Images` must
    // stay in step.
    const int index = static_cast<int>(picker.Proposal_Images.size());
    picker.Proposal_Images.push_back(each.picture);
    choices.add({tile("", "", calls(picker, &getchosepickAr::SetImgProposal_Click, index))
                     .add({picture(each.thumbnail, 192, 108), label(each.label).font_size(19)})
                     .named(fmt::format("Backdrop {}", index))
                     .height(156)
                     .padding(6, 6)});
  }
  return choices;
}

Node gallery_button(getchosepickAr& picker) {
  return button("folder-image", "عکس از گالری", calls(picker, &getchosepickAr::PickImage))
      .primary()
      .grow()
      .named("Gallery");
}

/// A narrator mumbles along, as in a cartoon.
Node photo_help() {
  // Made first because it goes into the dialog, but given its action at the end, because the
  // `audiohuman` it calls sits on that dialog.
  const Node voice_button = button("volume-high", "صدای راهنما").named("Narrator");
  const Node help =
      dialog(
          "help-circle", "راهنمای عکاسی",
          {paragraph(
               "یک پس‌زمینه انتخاب کنید تا ماشین شما با همه لوازمش جلوی آن بایستد. بعد ماشین را جابجا کنید، "
               "بچرخانید، درهایش را باز کنید و عکس بگیرید."),
           voice_button})
          .hidden();
  help.object().add<AudioSource>(sounds::narrator()).volume = 0.5;
  auto& narrator = help.object().add<audiohuman>();
  if (const Mudsic* music = find<Mudsic>()) narrator.audiosorcemuzikgame = music->Spoiler1_Obj->get<AudioSource>();
  voice_button.on_click(calls(narrator, &audiohuman::ONOROffSoundPersent_Click));
  return help;
}

MaterialPtr add_camera_and_backdrop() {
  Object& camera = create_object("Camera", {{0, 3.4, -17}, euler(3, 0, 0)}).set_tag(kMainCameraTag);
  camera.add<Camera>(Lens{.field_of_view = 32, .clear = Lens::Clear::kColor});
  // At the sliders' usual values it shows the whole picture.
  constexpr Vec2 kOffset = getchosepickAr::kUsualOffset, kScale = getchosepickAr::kUsualScale;
  // Unlit and without fog, so that the picture keeps its own colours at 150 units from the camera.
  const MaterialPtr material = make_material({.unlit = true, .fog = 0});
  // These corners undo the usual scale and offset, so that uv × scale + offset runs from 0 to 1.
  // With an offset of 0.2 and a scale of 2 they would be -0.1 and 0.4, which lead back to 0 and 1.
  // The quad is 1 by 1, so the scale `FillView` sets is its size in units.
  Object& backdrop = Model(quad(1, 1).uv_rect(-kOffset / kScale, (1.0 - kOffset) / kScale), material)
                         .attach_child(camera, "Backdrop", kForward * kBackdropDistance);
  backdrop.add<FillView>();
  auto& saved = backdrop.add<SetImgAr>();
  saved._Material = material;
  saved._Texture_Velmoragame = photo_backdrops().front().picture;
  return material;
}

Node picture_sliders(getchosepickAr& picker) {
  using enum getchosepickAr::Adjustment;
  const auto line = [&](getchosepickAr::Adjustment which, std::string_view sign, std::string_view text, double least,
                        double most) {
    return slider(sign, text, least, most, least, calls(picker, &getchosepickAr::adjust, which))
        .ref(picker.sliders[which]);
  };
  // At the left, under the trays and over the pad, where it leaves the car in view at any shape of screen.
  const Node box = panel().width(380).gap(2).padding(18, 10).font_size(19).at(kTopLeft, {theme::kMargin, 104}).hidden();
  return box.add(
      {header("crop", "تنظیم پس‌زمینه", calls(box.object().add<closeui>(), &closeui::CloseUi_Click)),
       sideways(line(Slider_Xtiling, "swap-horizontal", "چپ و راست", 0, 0.8)),
       line(Slider_Ytiling, "swap-vertical", "بالا و پایین", 0, 0.9),
       line(Slider_XScaling, "arrow-expand", "پهنا", 0.7, 3),
       line(Slider_YScaling, "arrow-expand-all", "بلندی", 1.4, 6),
       button("reload", "مثل اول", calls(picker, &getchosepickAr::Reset_value)).height(50)});
}

struct PadButton {
  Pos direction;
  std::string_view name, icon, label;
};

/// The pivot moves along its own axes, so these are named as the car's driver would.
constexpr PadButton kMovePad[] = {
    {Pos::Up, "MoveUp", "chevron-double-up", "بالا"},        {Pos::Forwared, "MoveForward", "arrow-up-bold", "جلو"},
    {Pos::Down, "MoveDown", "chevron-double-down", "پایین"}, {Pos::Left, "MoveLeft", "arrow-left-bold", "چپ"},
    {Pos::Back, "MoveBack", "arrow-down-bold", "عقب"},       {Pos::Right, "MoveRight", "arrow-right-bold", "راست"}};
// Filled three to a row, so the order here is the layout: the rolls at the upper corners with nose
// up between them, the turns at the lower ones with nose down between. The directions are those of
// the move pad, but here they stand for rotations.
constexpr PadButton kTurnPad[] = {
    {Pos::Forwared, "RollLeft", "undo", "کج"},        {Pos::Down, "NoseUp", "chevron-up", "سربالا"},
    {Pos::Back, "RollRight", "redo", "کج"},           {Pos::Left, "TurnLeft", "rotate-right", "چرخش"},
    {Pos::Up, "NoseDown", "chevron-down", "سرپایین"}, {Pos::Right, "TurnRight", "rotate-left", "چرخش"}};

// `held_direction` picks the field of the pose that the pad writes, so one function serves moving
// and turning. The field holds one direction at a time: a key sets it while held, and letting go
// sets it to None.
Node pad(std::span<const PadButton> buttons, SetCarPos& pose, Pos SetCarPos::* held_direction) {
  const Node keys = grid(3).gap(6).left_to_right();
  for (const PadButton& each : buttons) {
    // `each` is kept by reference, so the buttons must be in an array that outlives the pad, as
    // the two constants do. The pose is kept as a `Ref` and checked, so a release that comes after
    // it is gone does nothing.
    const auto on_hold = [rules = Ref(pose), held_direction, &each](bool held) {
      if (rules) (*rules).*held_direction = held ? each.direction : Pos::None;
    };
    keys.add({hold_button(each.icon, each.label, on_hold, kPadButton).named(each.name)});
  }
  return keys;
}

Node car_sliders(SetCarPos& pose) {
  auto& wheels = pose.object().add<Door_ar_Withobj>();
  const Node size =
      slider("arrow-expand-all", "اندازه", 0.3, 2, 1, calls(pose, &SetCarPos::SetScale)).ref(pose._SliderChangeScale);
  const Node angle = sideways(
      slider("steering", "چرخ‌های جلو", -40, 40, 0, calls(wheels, &Door_ar_Withobj::onChegeSliderDoorCar)));
  size.get<ui::Slider>().object().set_name("CarSize");
  angle.get<ui::Slider>().object().set_name("WheelAngle");
  return panel({size, angle}).color(theme::kHud).width(500).gap(0).padding(18, 2).font_size(19);
}

}  // namespace

void add_photo_dialog(Node button) {
  auto& picker = create_object("Backdrop picker").add<getchosepickAr>();
  // Sets this picker apart from the studio's, which leaves the flag alone and is given a material
  // instead.
  picker.LoadScenAr = true;
  const Node help = photo_help();
  const Node ways = row({gallery_button(picker),
                         screen::button("history", "پس‌زمینه قبلی", btngetlastimg::LoadScene)
                             .grow()
                             .named("LastBackdrop")
                             .with<btngetlastimg>(),
                         screen::button("help-circle", "راهنما").named("PhotoHelp").shows(help.object())});
  const Node choice =
      dialog("camera", "پس‌زمینه عکس را انتخاب کنید", {backdrop_choices(picker), ways}, {}, 720)
          .hidden();
  canvas("Photo dialog", theme::kDialogOrder, {choice, help});
  button.shows(choice.object());
}

void add_photo_studio() {
  Object& studio = create_object("Studio");
  auto& picker = studio.add<getchosepickAr>();
  picker._Material = add_camera_and_backdrop();
  auto& pose = studio.add<SetCarPos>();
  // An empty object, turned by 138 degrees about the upright axis, so that what hangs on it stands
  // at an angle to the camera.
  pose.Sari_Car = create_object("Pivot", {{-0.6, 1.6, 0}, euler(0, 138, 0)});
  pose.Speed_pos = 4;

  auto& panels = studio.add<ArUiManiger>();
  const Node choice =
      dialog("image", "پس‌زمینه", {backdrop_choices(picker), row({gallery_button(picker)})}, {}, 720)
          .hidden()
          .ref(panels.PnlSelectImage);
  // Makes the dialog's own buttons close it as well, so choosing a picture leads back to the car.
  // The dialog is hidden at this point, so the search has to include inactive objects. It runs
  // once the dialog is complete, because a button added later would be missed.
  for (ui::Button* each : choice.object().all_in_children<ui::Button>(Inactive::kInclude))
    Node(each->object()).hides(choice.object());
  canvas("Backdrop dialog", theme::kDialogOrder, {choice});

  const Node sliders = car_sliders(pose).at(kBottom);
  const Node adjustments = picture_sliders(picker).ref(panels.PnlTransformImage);
  adjustments.object().add<NN_truefalse_otherobj>().OBJECTS = {sliders.object()};
  const Node root = canvas("Photo controls", theme::kHudOrder).ref(pose.Canvas).with<Ui_CarMain_Controler>();
  root.add({pad(kMovePad, pose, &SetCarPos::_Pos).at(kBottomLeft),
            pad(kTurnPad, pose, &SetCarPos::_Rotate).at(kBottomRight), sliders, adjustments,
            round_button("camera", "عکس بگیر", take_picture, 104).primary().named("TakePicture").at(kRightEdge),
            row({round_button("home", "گاراژ", [] { load_scene_in_background(kGarageScene); }).named("Garage"),
                 round_button("image", "پس‌زمینه", calls(panels, &ArUiManiger::Show_PnlSelectImage_Click))
                     .named("ChooseBackdrop"),
                 round_button("crop", "تنظیم", calls(panels, &ArUiManiger::Show_PnlTransformImage_Click))
                     .named("AdjustBackdrop"),
                 round_button("reload", "مثل اول", calls(pose, &SetCarPos::Reset_Click)).named("ResetPose")})
                .gap(8)
                .at(kTopRight)});
  add_posing_trays(root);
}

void register_wheel_angle_panel() {
  const auto build = [](Object& car) {
    const Node page = column({note("فرمان را بچرخانید تا چرخ‌ها را بهتر ببینید.")});
    auto& rules = page.object().add<DoorCarAr>();
    // The builder is handed the car's object, which must carry a `Car` for `require` to find.
    rules._carController = car.require<Car>();
    return page.add({sideways(slider("steering", "فرمان", -1, 1, 0, calls(rules, &DoorCarAr::onChegeSliderDoorCar)))});
  };
  add_tuning_panel({.name = "WheelAngle",
                    .label = "زاویه چرخ‌ها",
                    .icon = "steering",
                    .category = TuningCategory::kWheels,
                    .view = CarView::kWheel,
                    .build = build});
}

}  // namespace content
