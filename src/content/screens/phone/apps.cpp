/*
 * Puts the apps on the phone's home screen by calling their installers one after another. The
 * order of the calls is the order of the icons, so moving a line moves its icon.
 */
#include "content/games/phone_games.h"
#include "content/screens/links/link_screens.h"
#include "content/screens/phone/basic_apps.h"
#include "content/screens/phone/media_apps.h"
#include "content/screens/phone/phone.h"

namespace content {

void install_apps(Phone& phone) {
  install_navigation(phone);
  install_dialer(phone);
  install_messages(phone);
  install_mission_text(phone);
  install_camera(phone);
  install_stereo(phone);
  install_sayings(phone);
  install_news(phone);
  install_work(phone);
  install_links(phone);
  install_games(phone);
}

}  // namespace content
