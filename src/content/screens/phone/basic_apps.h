#pragma once

namespace content {

class Phone;

void install_navigation(Phone& phone);
void install_dialer(Phone& phone);
void install_messages(Phone& phone);
void install_work(Phone& phone);
/// Only during a mission.
void install_mission_text(Phone& phone);

}  // namespace content
