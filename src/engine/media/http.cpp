/*
 * Fetches a web address into memory with libcurl, blocking the calling thread until the transfer
 * ends. `http_get` checks the address, sets up one request and runs it; meanwhile libcurl calls
 * `on_data` with what arrives and `on_progress` to learn whether to give up. Both work on a
 * `Transfer` on `http_get`'s stack, so requests on several threads do not share a body.
 */
#include "engine/media/http.h"

#include <curl/curl.h>

#include "engine/core/text.h"
#include "engine/media/task.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5, kConnectSeconds = 10, kSilentSeconds = 20;

struct Transfer {
  std::string body;
  std::size_t most;
  std::stop_token stop;
};

std::size_t on_data(char* data, std::size_t, std::size_t size, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  // `body` never exceeds `most`, so the subtraction cannot wrap. With 100 bytes allowed and 90
  // held, a piece of 11 is refused whole: taking fewer bytes than were offered makes libcurl stop
  // with `CURLE_WRITE_ERROR`.
  if (size > transfer.most - transfer.body.size()) return 0;
  transfer.body.append(data, size);
  return size;
}

int on_progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Anything but zero makes libcurl abort the transfer.
  return static_cast<Transfer*>(context)->stop.stop_requested();
}

// Before any thread exists, which also has the libraries behind it outlive the tasks at the program's end.
const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);

}  // namespace

bool is_web_address(std::string_view address) {
  const std::string start = lower_case(address.substr(0, 8));
  // As plain `char`, the bytes of UTF-8 above 127 could be negative and be refused as control
  // characters.
  return (start.starts_with("http://") || start == "https://") &&
         std::ranges::none_of(address, [](unsigned char letter) { return letter < ' '; });
}

std::string http_get(const std::string& address, DownloadLimits limits, const std::stop_token& stop) {
  if (!is_web_address(address)) throw MediaError("not a web address");
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
  if (kStarted != CURLE_OK || !request) throw MediaError("cannot make a web request");
  Transfer transfer{.most = limits.bytes, .stop = stop};
  char reason[CURL_ERROR_SIZE] = "";
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  set(CURLOPT_TIMEOUT, static_cast<long>(limits.seconds));
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
  set(CURLOPT_ERRORBUFFER, reason);
  set(CURLOPT_WRITEFUNCTION, on_data);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, on_progress);
  set(CURLOPT_XFERINFODATA, &transfer);
  if (address.starts_with("http://127.0.0.1:")) set(CURLOPT_NOPROXY, "127.0.0.1");

  const CURLcode result = curl_easy_perform(request.get());
  // Only `on_data` refuses data, so this error means that the limit was passed.
  if (result == CURLE_WRITE_ERROR) throw MediaError(fmt::format("larger than {} bytes", limits.bytes));
  if (result != CURLE_OK) throw MediaError(*reason ? reason : curl_easy_strerror(result));
  return std::move(transfer.body);
}

}  // namespace engine
