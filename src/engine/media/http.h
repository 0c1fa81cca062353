#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>

namespace engine {

struct DownloadLimits {
  std::size_t bytes;
  int seconds;
};

inline constexpr DownloadLimits kTextLimits{256 << 10, 20};
inline constexpr DownloadLimits kPictureLimits{16 << 20, 60};
inline constexpr DownloadLimits kMusicLimits{32 << 20, 180};
inline constexpr DownloadLimits kFilmLimits{128 << 20, 600};

/// An http or https address.
bool is_web_address(std::string_view address);

/// The body at a web address; redirects too lead only to such. It blocks, so call it in a `Task`. Throws `MediaError`.
std::string http_get(const std::string& address, DownloadLimits limits, const std::stop_token& stop = {});

/// Serves files to this machine alone, on a free port.
class LoopbackServer {
 public:
  /// By path. Each is made when it is first asked for, on one of the server's threads.
  using Files = std::map<std::string, std::function<std::string()>>;

  explicit LoopbackServer(const Files& files);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT"
  const std::string& address() const { return address_; }

 private:
  struct State;

  std::unique_ptr<State> state_;
  std::string address_;
};

}  // namespace engine
