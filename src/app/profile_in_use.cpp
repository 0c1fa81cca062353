/*
 * Registers a notice under the start scene's number, so that the usual load of the start scene
 * shows it where the title would be. Session calls it after the content is registered, and that
 * order matters because both use the same number.
 */
#include "app/profile_in_use.h"

#include "content/kit/screen/screen.h"
#include "content/screens/shell/shell.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/tools.h"

namespace app {
namespace {

using namespace content::screen;

void build_notice(const std::filesystem::path& folder) {
  const Action close = [] { engine::request_quit(); };
  canvas("Profile in use", content::theme::kMenuOrder)
      .add(
          {content::backdrop(0),
           dialog(
               "alert", "بازی از پیش باز است",
               {paragraph(
                    "بازی دیگری با همین پوشه‌ی ذخیره باز است. این یکی چیزی ذخیره نمی‌کند تا "
                    "انتخاب‌های آن بازی از دست نرود. همان را ادامه دهید، یا آن را ببندید و این را "
                    "دوباره باز کنید."),
                note(folder.string()), button("power", "بستن", close).danger().named("CloseGame")},
               close, 640)});
}

}  // namespace

void show_profile_in_use(const engine::Profile& profile) {
  // The folder is captured by value: the notice is built when the scene is loaded, long after this
  // call has returned.
  engine::register_scene(game::kStartScene, {.name = std::string(game::kSceneNames[game::kStartScene]),
                                             .build = [folder = profile.data] { build_notice(folder); }});
}

}  // namespace app
