#pragma once

#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;

/// Draws the scene as it stands, screens and all, at the window's size and with smooth edges.
Image capture_frame();
/// What one camera sees, without screens, at any size: it is drawn in tiles. The camera need not be running.
Image capture_camera(const Camera& camera, int width, int height);

/// From where, and how large, a thing is pictured.
struct Portrait {
  int width = 128, height = 128;
  double yaw = 35;    ///< degrees round from its front (+z) towards its right (+x)
  double pitch = 20;  ///< degrees above it
  double field_of_view = 25;
  double fill = 0.92;  ///< the share of the picture that it takes up
};

/// The camera pose from which a subtree fills such a picture.
Pose framing(const Object& root, const Portrait& portrait);
/// A subtree alone, by daylight, on a clear background. `root` itself may be inactive. Takes a few milliseconds: wrap
/// it in a lazily painted texture.
Image picture_of(Object& root, const Portrait& portrait = {});
Image picture_of(const MeshParts& parts, const Portrait& portrait = {});
/// The same picture, drawn by the GPU into a texture when it is first drawn with and kept only there. The game's thread
/// only hands it over, as for any draw; the renderer's own threads paint it, beside the rest of the frame.
TexturePtr picture_texture(MeshParts parts, const Portrait& portrait = {});
/// Whether pictures have been handed over that are still to be drawn.
bool pictures_wait();
/// Draws the pictures that wait for the GPU, to be finished when they are first drawn with: before the world, so that
/// the renderer paints them while the world is handed over, and they are ready by the time the screens need them.
void start_pictures();

}  // namespace engine
