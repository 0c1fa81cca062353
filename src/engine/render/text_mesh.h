#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

struct TextMeshStyle {
  double size = 1;  ///< the em, in its object's units
  Color color = kWhite;
  bool bold = true;
  ui::TextAlign align = ui::TextAlign::kCenter;  ///< which side of the text is at its object
  Vec2 box{ui::kUnlimited};                      ///< it wraps and shrinks to fit this
  bool unlit = true;
  bool solid = false;  ///< hard-edged, so that glass behind it is never drawn over it
};

/// Text in the world that can change: name tags, plates, displays. It stands in its object's xy plane and reads from
/// −z.
class TextMesh final : public Component {
 public:
  explicit TextMesh(std::string text = {}, const TextMeshStyle& style = {});

  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  Color color() const { return style_.color; }
  void set_color(Color color);

 private:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void carry_over(const Component& source) override;
  void rebuild();

  std::string text_;
  TextMeshStyle style_;
  Ref<MeshRenderer> renderer_;
  MaterialPtr material_;  ///< with the picture of the text
  glm::ivec2 pixels_{};   ///< the picture's size
};

}  // namespace engine
