#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "core/tile_geometry.h"

namespace varlemo::testing {

// A laid-out table reset for a new hand, the own seat at server seat `ownIndex`, every
// seat's SeatBit in its record, every player speaking the standard male voice set, and the
// lobby window open under its caption.
struct PlayTable : LaidOutTable {
  static constexpr const char* kLobby = "Lobby";

  explicit PlayTable(float scale = 1.0f, int ownIndex = 0) : LaidOutTable(scale) {
    ResetHand(*client);
    ResetTable(*client);
    ResetSeats(*client);
    for (long v = 0; v <= 3; ++v) {
      Seat(v).seat = static_cast<uint8_t>(1 << ((ownIndex - v) & 3));
      PlayerInfo& player = state().pinfo[v];
      player.voiceLang = "00";
      player.voiceNo = "10";
      player.sex = 1;
      player.voiceSex = 3;
    }
    state().login.LobbyCaption = kLobby;
    lobby = &platform.Lobby().AddWindow(kLobby);
  }

  SeatHand& Seat(long v) { return state().custom[v]; }
  HandState& Hand() { return state().hand; }
  uint8_t Bit(long v) { return state().custom[v].seat; }
  double Now() { return platform.Loop().Now(); }

  // The tile face an image shows (its picture's resource id mapped back), -1 for none.
  long Face(long image) {
    const int id = TileResource(static_cast<int>(image));
    if (id >= 501 && id <= 545) return id - 501 + kFirstFlowerFace;
    if (id >= 201 && id < 201 + kFirstFlowerFace) return id - 201;
    return -1;
  }
  // The face a seat's slot shows.
  long SlotFace(long v, long slot) { return Face(Seat(v).mj[slot].ind); }
  Control& SlotImage(long v, long slot) { return Tile(Seat(v).mj[slot].ind); }

  // Whether the lobby window was brought back.
  bool LobbyRestored() const { return !lobby->received.empty(); }

  headless::ForeignWindow* lobby;
};

// Runs `body`, which must end the program; false when it returned or threw anything else.
template <typename Body>
bool EndsProgram(Body&& body) {
  try {
    body();
  } catch (const ProgramEnded&) {
    return true;
  }
  return false;
}

}  // namespace varlemo::testing
