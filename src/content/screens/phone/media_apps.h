#pragma once

namespace content {

class Phone;

void install_camera(Phone& phone);
void install_stereo(Phone& phone);
void install_sayings(Phone& phone);
/// The notice from the content server.
void install_news(Phone& phone);

/// The scene's stereo, which plays on without its panel.
void add_stereo();
void register_stereo_panel();

}  // namespace content
