#pragma once

namespace engine {

/// Whether a frame is drawn. The rules run the same either way.
enum class Draw { kNo, kYes };

/// Plays one frame that lasts `real_time` seconds; a long stall counts as a tenth of a second.
void run_frame(double real_time, Draw draw);
/// Draws the scene as it stands, without letting time pass.
void draw_frame();
/// Makes all that the cameras will show, at once: for a picture drawn without a frame, or before one.
void prepare_picture();
/// Plays undrawn frames at 60 a second.
void run_for(double real_time);

/// Asks whoever runs the frames to stop.
void request_quit();
bool quit_requested();

/// While it lives the engine can be used. Its end destroys every object, then every system, and resets the clock.
class StageScope {
 public:
  StageScope();
  StageScope(const StageScope&) = delete;
  StageScope& operator=(const StageScope&) = delete;
  ~StageScope();
};

}  // namespace engine
