#pragma once

#include "content/kit/screen/screen.h"

namespace content {

class Phone;

/// The garage's dialogs for sharing and for support, which those buttons open, and its rate prompt.
void add_link_dialogs(screen::Node share_button, screen::Node help_button);
/// The same links on the phone.
void install_links(Phone& phone);

}  // namespace content
