/*
 * Serves files out of memory from a thread of its own, while the test changes them and reads
 * request counts under one mutex. Patterns are tried in the order registered, so the catch-all
 * comes last.
 */
#pragma once

#include <httplib.h>

#include <future>
#include <map>
#include <mutex>

/// A real web server on loopback, whose files a test may change. "/endless" never stops sending, "/silent" answers only
/// when the server ends, and "/redirect?to=…" leads there.
class WebServer {
 public:
  WebServer() {
    server_.set_keep_alive_max_count(1);
    server_.set_socket_options([](socket_t) {});
    server_.Get("/endless.*", [](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain",
                                            [block = std::string(1 << 16, 'x')](std::size_t, httplib::DataSink& sink) {
                                              // Fails once the client has gone, which ends the
                                              // response.
                                              return sink.write(block.data(), block.size());
                                            });
    });
    // A shared future, since several requests may wait for the end at once.
    server_.Get("/silent.*",
                [ended = ending_.get_future().share()](const httplib::Request&, httplib::Response&) { ended.wait(); });
    server_.Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex_);
      // Missing files count too; the special paths above do not get here.
      ++requests_[request.path];
      response.status = files_.contains(request.path) ? 200 : 404;
      if (response.status == 200) response.set_content(files_[request.path], "application/octet-stream");
    });
    // Bound before the thread starts, so that the port is known when the constructor returns.
    address = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    listening_ = std::async(std::launch::async, [this] { return server_.listen_after_bind(); });
  }

  ~WebServer() {
    // Waiting handlers are released first, as the server's thread cannot finish while one still
    // runs.
    ending_.set_value();
    do {
      // Has no effect before the server has begun to run, hence the repeats until its thread is
      // done.
      server_.stop();
    } while (listening_.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
  }

  void put(const std::string& path, std::string body) {
    const std::lock_guard lock(mutex_);
    files_[path] = std::move(body);
  }

  int requests_for(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return requests_[path];
  }

  std::string address;

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> requests_;
  std::promise<void> ending_;
  httplib::Server server_;
  std::future<bool> listening_;
};
