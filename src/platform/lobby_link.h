#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace varlemo {

// One window message: a message number and its two parameters, each a 32-bit value.
struct WindowMessage {
  int32_t msg = 0;
  int32_t wParam = 0;
  int32_t lParam = 0;
  bool operator==(const WindowMessage&) const = default;
};

// How a message reached a window: posted (nobody waits) or sent (the sender waits for the
// window's result).
enum class MessageDelivery { Posted, Sent };

// A window's procedure for the messages other programs give it. The result goes back to a
// sender; for a posted message it is dropped.
using WindowProc = std::function<int32_t(const WindowMessage&, MessageDelivery)>;

// A window that other programs find by its caption and give messages to. Destroying it
// makes the window unreachable.
class WindowEndpoint {
 public:
  virtual ~WindowEndpoint() = default;
  // The window's caption changed: it is found under the new one from now on. An empty
  // caption (or one too long for the transport) leaves the window unreachable.
  virtual void SetCaption(const std::string& caption) = 0;
  virtual const std::string& Caption() const = 0;
  // Whether other programs can find the window under its caption now.
  virtual bool Reachable() const = 0;
};

// Messages between the top-level windows of different programs, addressed by caption. Every
// call looks the window up afresh; no handle survives from one call to the next.
class LobbyLink {
 public:
  virtual ~LobbyLink() = default;
  // Makes a window of this program reachable under the caption; proc runs on the event loop.
  virtual std::unique_ptr<WindowEndpoint> Listen(const std::string& caption, WindowProc proc) = 0;
  // Whether a window with exactly this caption exists now.
  virtual bool FindWindow(const std::string& caption) = 0;
  // Queues the message for the window and returns at once; false when there is no window.
  virtual bool PostMessage(const std::string& caption, const WindowMessage& message) = 0;
  // Has the window handle the message and returns its result; nothing when there is no
  // window or it gave no answer in time.
  virtual std::optional<int32_t> SendMessage(const std::string& caption,
                                             const WindowMessage& message) = 0;
  // Answers the sent message that a window of this program is handling now, before its
  // procedure returns, so that its sender goes on while the procedure does what may block
  // (a modal box, a wait, a send of its own); what the procedure returns later is dropped.
  // Nothing happens when no sent message is in hand or it was answered already.
  virtual void ReplyMessage(int32_t /*result*/) {}
};

}  // namespace varlemo
