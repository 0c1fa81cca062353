#include <httplib.h>

#include <future>

#include "engine/media/http.h"

namespace engine {

struct LoopbackServer::State {
  httplib::Server server;
  std::map<std::string, std::shared_future<std::string>> files;
  std::future<bool> listening;
};

LoopbackServer::LoopbackServer(const Files& files) : state_(std::make_unique<State>()) {
  constexpr const char* kHost = "127.0.0.1";
  constexpr int kThreads = 3, kNotFound = 404;
  for (const auto& [path, make] : files) state_->files[path] = std::async(std::launch::deferred, make);

  httplib::Server& server = state_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_keep_alive_max_count(1);
  // By default the port could be shared, and another running game would then answer for this one.
  server.set_socket_options([](socket_t) {});
  server.Get(".*", [&known = state_->files](const httplib::Request& request, httplib::Response& response) {
    const auto file = known.find(request.path);
    if (file == known.end()) {
      response.status = kNotFound;
    } else {
      response.set_content(std::shared_future(file->second).get(), "application/octet-stream");
    }
  });
  address_ = fmt::format("http://{}:{}", kHost, server.bind_to_any_port(kHost));
  state_->listening = std::async(std::launch::async, [&server] { return server.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
  // A stop is lost on a server that has not begun to listen yet.
  do {
    state_->server.stop();
  } while (state_->listening.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
}

}  // namespace engine
