#pragma once

#include "content/kit/screen/screen.h"
#include "game/phone_media/phone.h"

namespace content {

/// An icon of the phone's home screen.
struct AppIcon {
  std::string_view name;  ///< of its button
  std::string_view icon, label;
  std::uint32_t color;
};

/// A phone that is being put together.
class Phone {
 public:
  /// What it returns is built when it is first shown.
  using Page = std::function<screen::Node()>;

  /// Canvas units. Four rows of icons fill a page, and the case around them ends above the pedals and the look stick
  /// even where the screen is only as tall as the design.
  static constexpr double kIconRow = 66, kIconGap = 2;
  static constexpr double kPageWidth = 352, kPageHeight = 4 * kIconRow + 3 * kIconGap;

  /// Fills the template's root.
  explicit Phone(Object& root);

  Mobile_Maniger& rules() const { return *rules_; }

  /// An icon that does something at once.
  void button(const AppIcon& app, screen::Action action);
  /// An icon that opens a page in the phone, under a title and a way back.
  Object& page(const AppIcon& app, Page content);
  /// An icon that opens something over the whole screen, which hides its parent to close.
  void full_screen(const AppIcon& app, Page content);
  /// The same, after the game's own question; the content then gets `Mobile_Maniger::kStartGame`.
  void game(const AppIcon& app, PhoneGame which, Page content);
  /// A page with no icon of its own.
  Object& inner_page(std::string_view title, Page content);

 private:
  Ref<Mobile_Maniger> rules_;
  Ref<Object> pages_, icons_;
};

/// Every app, in the order of the home screen.
void install_apps(Phone& phone);
void register_phone();

}  // namespace content
