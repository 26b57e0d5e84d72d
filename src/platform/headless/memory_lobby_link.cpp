/*
 * Keeps the link's windows in a registry shared by the link and the endpoints it returns, and an
 * endpoint's caption decides whether lookups reach its window. FindWindow, PostMessage and
 * SendMessage find a window only by a claimed caption. Posted messages run later on the virtual
 * loop and are routed by id. Sent messages run at once, with a slot in replies_ for an early
 * answer. Foreign windows are listeners whose procedure records what arrives.
 */
#include "platform/headless/memory_lobby_link.h"

namespace varlemo::headless {

namespace {
constexpr int32_t kSysCommand = 0x112;
constexpr int32_t kScRestore = 0xF120;
constexpr int32_t kScMinimize = 0xF020;
}  // namespace

struct MemoryLobbyLink::Registry {
  struct Window {
    std::string caption;
    bool claimed = false;  // the window holds its caption and can be found under it
    WindowProc proc;
  };
  std::map<uint64_t, Window> windows;
  uint64_t nextId = 1;

  Window* Find(const std::string& caption) {
    for (auto& [id, w] : windows)
      if (w.claimed && w.caption == caption) return &w;
    return nullptr;
  }
  uint64_t FindId(const std::string& caption) {
    for (auto& [id, w] : windows)
      if (w.claimed && w.caption == caption) return id;
    return 0;
  }
  // A window claims only a non-empty caption that no other claimed window holds, so at most one
  // window per caption is reachable. A refused window stays unreachable after the holder closes,
  // until it sets its caption again.
  void Claim(Window& w) { w.claimed = !w.caption.empty() && Find(w.caption) == nullptr; }
};

namespace {

class MemoryEndpoint : public WindowEndpoint {
 public:
  MemoryEndpoint(std::shared_ptr<MemoryLobbyLink::Registry> registry, uint64_t id)
      : registry_(std::move(registry)), id_(id) {}
  ~MemoryEndpoint() override {
    if (auto r = registry_.lock()) r->windows.erase(id_);
  }
  void SetCaption(const std::string& caption) override {
    caption_ = caption;
    auto r = registry_.lock();
    if (!r) return;
    auto& w = r->windows.at(id_);
    // Setting the same caption keeps the claim. Otherwise the claim is dropped first, so that Find
    // inside Claim does not find this window itself.
    if (w.claimed && w.caption == caption) return;
    w.claimed = false;
    w.caption = caption;
    r->Claim(w);
  }
  const std::string& Caption() const override { return caption_; }
  bool Reachable() const override {
    auto r = registry_.lock();
    return r && r->windows.at(id_).claimed;
  }

 private:
  std::weak_ptr<MemoryLobbyLink::Registry> registry_;
  uint64_t id_;
  std::string caption_;
};

}  // namespace

MemoryLobbyLink::MemoryLobbyLink(VirtualLoop& loop)
    : loop_(loop), registry_(std::make_shared<Registry>()) {}

MemoryLobbyLink::~MemoryLobbyLink() = default;

std::unique_ptr<WindowEndpoint> MemoryLobbyLink::Listen(const std::string& caption,
                                                        WindowProc proc) {
  const uint64_t id = registry_->nextId++;
  registry_->windows[id].proc = std::move(proc);
  auto endpoint = std::make_unique<MemoryEndpoint>(registry_, id);
  endpoint->SetCaption(caption);
  return endpoint;
}

bool MemoryLobbyLink::FindWindow(const std::string& caption) {
  // Counts a lookup for the foreign window under this caption even when another window holds the
  // caption.
  if (ForeignWindow* w = Window(caption)) ++w->lookups;
  return registry_->Find(caption) != nullptr;
}

bool MemoryLobbyLink::PostMessage(const std::string& caption, const WindowMessage& message) {
  const uint64_t id = registry_->FindId(caption);
  if (id == 0) return false;
  std::weak_ptr<Registry> weak = registry_;
  loop_.Post([weak, id, message] {
    auto r = weak.lock();
    if (!r) return;
    auto it = r->windows.find(id);
    if (it == r->windows.end()) return;  // the window closed before its queue ran
    WindowProc proc = it->second.proc;   // the window may close inside its own procedure
    proc(message, MessageDelivery::Posted);
  });
  return true;
}

std::optional<int32_t> MemoryLobbyLink::SendMessage(const std::string& caption,
                                                    const WindowMessage& message) {
  Registry::Window* w = registry_->Find(caption);
  if (!w) return std::nullopt;
  // Copied because the procedure may close its own window and erase this entry.
  WindowProc proc = w->proc;
  replies_.emplace_back();
  struct Pop {
    std::vector<std::optional<int32_t>>& replies;
    ~Pop() { replies.pop_back(); }
  } pop{replies_};
  const int32_t result = proc(message, MessageDelivery::Sent);
  // An early ReplyMessage wins: ReplyMessage(7) followed by returning 0 gives the sender 7.
  return replies_.back() ? *replies_.back() : result;
}

void MemoryLobbyLink::ReplyMessage(int32_t result) {
  // Only the first reply counts; outside a send it does nothing.
  if (!replies_.empty() && !replies_.back()) replies_.back() = result;
}

ForeignWindow& MemoryLobbyLink::AddWindow(const std::string& caption) {
  // Closing first destroys the earlier endpoint, which still holds the caption and would keep the
  // new window from claiming it.
  CloseWindow(caption);
  auto window = std::make_unique<ForeignWindow>();
  ForeignWindow* recorder = window.get();
  auto endpoint = Listen(caption, [recorder](const WindowMessage& m, MessageDelivery d) {
    recorder->received.push_back({d, m});
    if (m.msg == kSysCommand && m.wParam == kScRestore) recorder->minimized = false;
    if (m.msg == kSysCommand && m.wParam == kScMinimize) recorder->minimized = true;
    return int32_t{0};
  });
  foreign_[caption] = {std::move(endpoint), std::move(window)};
  return *recorder;
}

void MemoryLobbyLink::CloseWindow(const std::string& caption) {
  foreign_.erase(caption);
}

ForeignWindow* MemoryLobbyLink::Window(const std::string& caption) {
  auto it = foreign_.find(caption);
  return it == foreign_.end() ? nullptr : it->second.second.get();
}

}  // namespace varlemo::headless
