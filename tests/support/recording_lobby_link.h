#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lobby_link.h"

namespace varlemo::testing {

// A window link for tests on a real event loop: one lobby window that is always there and
// records what reaches it; the client's own window is listened for but nobody calls it.
class RecordingLobbyLink : public LobbyLink {
 public:
  struct Record {
    std::string caption;
    WindowMessage message;
    MessageDelivery delivery;
  };

  std::unique_ptr<WindowEndpoint> Listen(const std::string& caption, WindowProc) override {
    return std::make_unique<Endpoint>(caption);
  }
  bool FindWindow(const std::string&) override { return lobbyExists; }
  bool PostMessage(const std::string& caption, const WindowMessage& message) override {
    if (!lobbyExists) return false;
    received.push_back({caption, message, MessageDelivery::Posted});
    return true;
  }
  std::optional<int32_t> SendMessage(const std::string& caption,
                                     const WindowMessage& message) override {
    if (!lobbyExists) return std::nullopt;
    received.push_back({caption, message, MessageDelivery::Sent});
    return 0;
  }

  // The message numbers posted to the lobby, in order.
  std::vector<int32_t> Posted() const {
    std::vector<int32_t> out;
    for (const Record& r : received)
      if (r.delivery == MessageDelivery::Posted) out.push_back(r.message.msg);
    return out;
  }

  bool lobbyExists = true;
  std::vector<Record> received;

 private:
  class Endpoint : public WindowEndpoint {
   public:
    explicit Endpoint(std::string caption) : caption_(std::move(caption)) {}
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    const std::string& Caption() const override { return caption_; }
    bool Reachable() const override { return !caption_.empty(); }

   private:
    std::string caption_;
  };
};

}  // namespace varlemo::testing
