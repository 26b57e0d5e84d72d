#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace varlemo::testing {

// A small HTTP server on 127.0.0.1 for tests, answering on a thread of its own, one request
// per connection, from a table of paths set by the test. A path not in the table is a 404;
// a path marked to hang gets no answer while the server lives.
class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string contentType = "text/html";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hang = false;
  };

  // Binding to port 0 lets the kernel choose a free port, and getsockname reads it back. If bind,
  // listen or getsockname fails, port_ stays 0 and no thread starts.
  LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The thread sees stop_ within one 50 ms poll and is joined before any descriptor closes.
  // Hanging connections stay open until this point.
  ~LoopbackHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : hanging_) close(fd);
    close(listener_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void Route(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(answer);
  }
  // A redirect to the address.
  void Redirect(const std::string& path, const std::string& to) {
    Answer answer;
    answer.status = 302;
    answer.headers = {{"Location", to}};
    Route(path, answer);
  }
  // The paths asked for so far, in order.
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  // The 50 ms poll timeout bounds how long the destructor waits for this loop to notice stop_.
  void Serve() {
    while (!stop_) {
      pollfd ready{listener_, POLLIN, 0};
      if (poll(&ready, 1, 50) <= 0) continue;
      const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection >= 0) Answer1(connection);
    }
  }

  // Serves a single request and then closes the connection, unless its route hangs.
  void Answer1(int connection) {
    std::string request;
    char buffer[2048];
    // Reads until the blank line that ends the headers, 16384 bytes, a 2 s silence, or the peer
    // closes. Any request body is not read.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
      pollfd ready{connection, POLLIN, 0};
      if (poll(&ready, 1, 2000) <= 0) break;
      const ssize_t got = read(connection, buffer, sizeof buffer);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    const size_t start = request.find(' ');
    const size_t end = request.find(' ', start + 1);
    // The path is the text between the first two spaces, so "GET /a?b HTTP/1.1" gives "/a?b". Text
    // with no space gives "", which is still logged.
    const std::string path =
        start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    Answer answer;
    answer.status = 404;
    answer.body = "<p>not here</p>";
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(path);
      if (auto it = routes_.find(path); it != routes_.end()) answer = it->second;
    }
    // A hanging connection is kept without a reply so that the client's own timeout is what ends
    // its wait.
    if (answer.hang) {
      hanging_.push_back(connection);
      return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\n" +
                       "Content-Type: " + answer.contentType + "\r\n" +
                       "Content-Length: " + std::to_string(answer.body.size()) + "\r\n" +
                       "Connection: close\r\n";
    for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
    const std::string whole = head + "\r\n" + answer.body;
    size_t sent = 0;
    while (sent < whole.size()) {
      // MSG_NOSIGNAL turns a write to a peer that has gone into a failed send instead of a
      // SIGPIPE.
      const ssize_t put = send(connection, whole.data() + sent, whole.size() - sent, MSG_NOSIGNAL);
      if (put <= 0) break;
      sent += static_cast<size_t>(put);
    }
    close(connection);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::vector<std::string> requests_;
  std::vector<int> hanging_;
};

}  // namespace varlemo::testing
