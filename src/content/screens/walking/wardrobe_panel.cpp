#include "content/figures/wardrobe.h"
#include "content/screens/walking/walking_screen.h"
#include "engine/render/capture.h"
#include "engine/render/texture.h"
#include "game/player/walker/walking_buttons.h"
#include "game/player/walker/wearables.h"

namespace content {
namespace {

using namespace screen;
using Wardrobe = Pnl_OPTION_PERSOPN_Find_person;

TexturePtr thumbnail(const WardrobeSlot& slot, const Wearable& item) {
  const double yaw = slot.joint == "Head" ? 25 : 160;
  return make_texture(
      [&item, yaw] { return picture_of(item.model(kUsualHatColor).parts(), {.yaw = yaw, .pitch = 12}); });
}

Node item_page(Wardrobe& rules, const WardrobeSlot& slot) {
  const auto choice = [&](Node face, std::string_view text, int number) {
    const std::string request = fmt::format("{}={}", slot.name, number);
    return tile("", "", calls(rules, &Wardrobe::Select_Option_ClickUi, request))
        .add({stack({face}).height(72), label(text).font_size(16)})
        .padding(2, 4)
        .height(108)
        .named(request);
  };
  const Node page = grid(5, {choice(icon("close-circle-outline", 48).ink(theme::kMutedText), "هیچ", -1)}).gap(5);
  for (int number = 0; const Wearable& item : slot.items)
    page.add({choice(picture(thumbnail(slot, item), 72, 72), item.label, number++)});
  return page;
}

}  // namespace

Node wardrobe_panel() {
  const Node root = panel().named("WardrobePanel").width(460).hidden();
  auto& rules = root.object().add<Wardrobe>();
  const Node tabs = row().gap(10);
  root.add({header("tshirt-crew", "لباس", [shown = Ref(root.object())] { shown->set_active(false); }), tabs});
  const auto add_page = [&](std::string_view name, std::string_view sign, std::string_view text, Node page) {
    tabs.add({round_button(sign, text, calls(rules, &Wardrobe::Open_pnl_Show_Item, std::string(name))).named(name)});
    root.add({page.hidden(!rules._option.empty())});
    rules._option.push_back({.Save_Name = std::string(name), .Pnl_Show_Items = page.object()});
  };
  for (const WardrobeSlot& slot : wardrobe()) add_page(slot.name, slot.icon, slot.label, item_page(rules, slot));
  add_page("HatColor", "palette", "رنگ کلاه",
           color_picker(kUsualHatColor).height(220).named("HatColorPicker").with<Detector_Color_With_Matrial>());
  return root;
}

}  // namespace content
