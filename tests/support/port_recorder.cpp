/*
 * Wraps the client's link, table and speech bubble ports so that each call adds a line to calls.
 * Server messages are decoded and kept before they go on to the dispatcher that was wired earlier.
 * The other ports only record. When the platform's lobby link is the in-memory one, Install also
 * opens a lobby window, and Lobby, LobbyMessages and CloseLobby work on that window.
 */
#include "support/port_recorder.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/frame_codec.h"

namespace varlemo::testing {

void PortRecorder::Install(Client& client) {
  // The cast gives null on any other lobby link, so no window is opened and Lobby() throws.
  link_ = dynamic_cast<headless::MemoryLobbyLink*>(&client.platform.Lobby());
  if (link_ && client.state.login.LobbyCaption.empty()) {
    client.state.login.LobbyCaption = kLobbyCaption;
    link_->AddWindow(kLobbyCaption);
  }
  auto record = [this](std::string call) { calls.push_back(std::move(call)); };
  LinkPorts& ports = client.linkPorts;
  // Messages are recorded on their way to the dispatcher the client is wired with.
  ports.serverMessage = [this, record, dispatch = ports.serverMessage](const Frame& frame) {
    MsgInfo info;
    DecodeFrame(frame, info);
    dispatched.push_back(info);
    record("DispatchServerCommand " + std::to_string(info.itype));
    dispatch(frame);
  };
  TablePorts& table = client.tablePorts;
  table.turnTimedOut = [record] { record("AutoPassAndDiscard"); };
  // The boss key is recorded as the key-down of key 112 with no shift, the line a test checks for.
  table.bossKey = [record] { record("Pic1_KeyDown 112 0"); };
  SpeechBubblePorts& bubbles = client.bubbles;
  bubbles.create = [record](int16_t seat) { record("CreateSpeakBox " + std::to_string(seat)); };
  bubbles.show = [record](int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn,
                          int16_t fadeOut, int32_t showTime) {
    record("ShowSpeakBox " + std::to_string(seat) + " " + phrase + " " + std::to_string(perc) +
           " " + std::to_string(fadeIn) + " " + std::to_string(fadeOut) + " " +
           std::to_string(showTime));
  };
  bubbles.closeAll = [record] { record("CloseSpeakBoxes"); };
}

headless::ForeignWindow& PortRecorder::Lobby() {
  headless::ForeignWindow* w = link_ ? link_->Window(kLobbyCaption) : nullptr;
  if (!w) throw std::logic_error("the recorder's lobby window is not open");
  return *w;
}

// Keeps posted messages only, so messages that were sent with an answer are left out.
std::vector<int32_t> PortRecorder::LobbyMessages() {
  std::vector<int32_t> out;
  for (const headless::ReceivedMessage& r : Lobby().received)
    if (r.delivery == MessageDelivery::Posted) out.push_back(r.message.msg);
  return out;
}

void PortRecorder::CloseLobby() {
  if (link_) link_->CloseWindow(kLobbyCaption);
}

size_t PortRecorder::Count(const std::string& call) const {
  return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

std::vector<std::string> PortRecorder::Matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.starts_with(prefix)) out.push_back(c);
  return out;
}

}  // namespace varlemo::testing
