#pragma once

#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "relay_hub.h"

namespace stub {

// An account of the relay without a client: it logs in at once, takes every link it is
// asked for, asks for links when told, says what its camera does, sends test-pattern frames (10 a
// second, while its peer keeps up) and prints each INFO, MODE and FRAME it gets.
class SimulatedPeer : public RelayEndpoint {
 public:
  SimulatedPeer(RelayHub& hub, std::string name, int index,
                std::function<void(const std::string&)> print);
  // Asks the relay for a link with the account on its first free channel.
  void Ask(const std::string& target);
  const std::string& Name() const { return name_; }
  void Deliver(const varlemo::RelayMessage& message) override;
  size_t Queued() const override { return 0; }
  void Disconnect() override;

 private:
  void SendFrames();
  void Print(uint8_t channel, const std::string& what);

  RelayHub& hub_;
  std::string name_;
  int index_;
  std::function<void(const std::string&)> print_;
  int id_ = 0;
  std::array<uint8_t, varlemo::kRelayChannels + 1> states_{};
  QTimer timer_;
  long tick_ = 0;
};

}  // namespace stub
