/*
 * Replaces each neighbour hook on the client with a lambda that appends a readable line to calls,
 * such as "PlayWave a.wav 1". A few hooks also keep their data: dispatched server messages, posted
 * lobby message numbers, and the answer findLobbyWindow gives from lobbyWindowExists. Count and
 * Matching then query the lines recorded. Every lambda captures this, so the recorder must outlive
 * any use of the hooks.
 */
#include "support/neighbour_recorder.h"

#include <algorithm>

namespace varlemo::testing {

void NeighbourRecorder::Install(Client& client) {
  NeighbourHooks& h = client.hooks;
  auto record = [this](std::string call) { calls.push_back(std::move(call)); };
  // Builds a hook that records only its name, for hooks whose arguments are just the client.
  auto plain = [record](const char* name) { return [record, name](Client&) { record(name); }; };

  // Keeps the whole MsgInfo so tests can check fields beyond the itype written in the line.
  h.dispatchServerCommand = [this, record](Client&, MsgInfo& info) {
    dispatched.push_back(info);
    record("DispatchServerCommand " + std::to_string(info.itype));
  };
  h.autoPassAndDiscard = plain("AutoPassAndDiscard");
  h.pic1KeyDown = [record](Client&, int key, int shift) {
    record("Pic1_KeyDown " + std::to_string(key) + " " + std::to_string(shift));
  };
  h.findLobbyWindow = [this, record](Client&) {
    record("FindLobbyWindow");
    return lobbyWindowExists;
  };
  h.restoreLobbyWindow = plain("RestoreLobbyWindow");
  h.postLobbyMessage = [this, record](Client&, int32_t msg) {
    lobbyMessages.push_back(msg);
    record("PostLobbyMessage " + std::to_string(msg));
  };
  h.resetSession = plain("ResetSession");
  h.handleProxyReply = plain("HandleProxyReply");
  h.loadReconnectWindow = plain("LoadReconnectWindow");
  h.resetHand = plain("ResetHand");
  h.resetSeats = plain("ResetSeats");
  h.resetSeatsAndBuffers = plain("ResetSeatsAndBuffers");
  h.resetTable = plain("ResetTable");
  h.playWave = [record](Client&, const std::string& file, int16_t looping) {
    record("PlayWave " + file + " " + std::to_string(looping));
  };
  h.setWaveVolume = [record](Client&, int32_t v) { record("SetWaveVolume " + std::to_string(v)); };
  h.playSeatVoice = [record](Client&, const std::string& file, int16_t pos) {
    record("PlaySeatVoice " + file + " " + std::to_string(pos));
  };
  h.createSpeakBox = [record](Client&, int16_t seat) {
    record("CreateSpeakBox " + std::to_string(seat));
  };
  h.showSpeakBox = [record](Client&, int16_t seat, const std::string& phrase, int16_t perc,
                            int16_t fadeIn, int16_t fadeOut, int32_t showTime) {
    record("ShowSpeakBox " + std::to_string(seat) + " " + phrase + " " + std::to_string(perc) +
           " " + std::to_string(fadeIn) + " " + std::to_string(fadeOut) + " " +
           std::to_string(showTime));
  };
}

// Counts only lines that match the text exactly, so "ResetSeats" does not count
// "ResetSeatsAndBuffers".
size_t NeighbourRecorder::Count(const std::string& call) const {
  return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

std::vector<std::string> NeighbourRecorder::Matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.starts_with(prefix)) out.push_back(c);
  return out;
}

}  // namespace varlemo::testing
