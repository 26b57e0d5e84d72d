/*
 * Builds what the client sends from plain values. The login, reconnect and leave frames are
 * written byte by byte at frame_layout positions and start zeroed, so unused bytes read as end of
 * text. The messages are MsgInfo records stamped by OwnMessage with the command and own seat bit,
 * then given per-command values for the encoder to pack.
 */
#include "protocol/client_frames.h"

namespace varlemo {
namespace {

namespace at = frame_layout;

// Writes a text of single-byte characters into the frame, refusing what does not fit.
void PutSingleByteText(Frame& frame, size_t offset, size_t room, const std::string& text,
                       const char* what) {
  // The length check comes first, so an over-long text throws before any byte is written.
  if (text.size() > room) throw ClientError(std::string(what) + " too long for the login frame");
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A byte of 0x80 or more throws part way through; the partly written frame is a local that the
    // throw discards.
    if (byte >= 0x80) throw ClientError(std::string(what) + " holds a double-byte character");
    frame[offset + i] = byte;
  }
}

MsgInfo OwnMessage(Cmd command, uint8_t ownSeatBit) {
  MsgInfo info;
  info.itype = command;
  info.seat = ownSeatBit;
  return info;
}

}  // namespace

Frame BuildLoginPacket(const std::string& account, const std::string& credential) {
  Frame frame{};
  frame[at::kCommand] = CmdLogin;
  PutSingleByteText(frame, at::kAccount, at::kAccountBytes, account, "account name");
  PutSingleByteText(frame, at::kCredential, at::kCredentialBytes, credential, "credential");
  return frame;
}

// The copy keeps the account and credential of the login; only the command and the session bytes
// change.
Frame BuildReconnectPacket(const Frame& login, const Checked<uint8_t, 0, 1>& sessionBytes) {
  Frame frame = login;
  frame[at::kCommand] = CmdReconnect;
  frame[at::kSession] = sessionBytes[0];
  frame[at::kSession + 1] = sessionBytes[1];
  return frame;
}

// Value bytes and session bytes stay zero.
Frame BuildLeavePacket(uint8_t ownSeatBit) {
  Frame frame{};
  frame[at::kCommand] = CmdGameStatus;
  frame[at::kSeat] = ownSeatBit;
  return frame;
}

MsgInfo KeepAliveMessage(uint8_t ownSeatBit) {
  return OwnMessage(CmdKeepAlive, ownSeatBit);
}

MsgInfo ReadyMessage(uint8_t ownSeatBit) {
  MsgInfo info = OwnMessage(CmdGameStatus, ownSeatBit);
  info.value[3] = 1;
  return info;
}

MsgInfo SideBetMessage(uint8_t ownSeatBit, int16_t bid) {
  MsgInfo info = OwnMessage(CmdSideBet, ownSeatBit);
  info.value[1] = bid;
  return info;
}

MsgInfo ClaimMessage(uint8_t ownSeatBit, ActionCode action, int16_t tile1, int16_t tile2,
                     int16_t tile3) {
  MsgInfo info = OwnMessage(CmdClaim, ownSeatBit);
  info.value[0] = action;
  info.value[1] = tile1;
  info.value[2] = tile2;
  info.value[3] = tile3;
  return info;
}

MsgInfo DiscardMessage(uint8_t ownSeatBit, int16_t tile) {
  MsgInfo info = OwnMessage(CmdDiscard, ownSeatBit);
  // Only the low 12 bits of the tile survive, then the discard flag is set. 0x2015, carrying the
  // claim flag, goes out as 0x4015.
  info.value[3] = static_cast<int16_t>((tile & TileMask) | TileDiscard);
  return info;
}

}  // namespace varlemo
