#pragma once

#include <string_view>

#include "platform/client_error.h"
#include "protocol/commands.h"
#include "protocol/frame_layout.h"
#include "protocol/msg_info.h"

namespace varlemo {

// Packs a message into a frame: the header, value(0..3), the chat text of a chat (UTF-8 in,
// GBK on the wire, at most 100 characters) and the session bytes. A chat with no text gives
// no frame (false).
bool EncodeFrame(const MsgInfo& info, std::string_view chatText,
                 const Checked<uint8_t, 0, 1>& sessionBytes, Frame& out);

// Decodes the header and values of a frame into a record, the inverse of EncodeFrame (the
// tests read the client's frames with it). value(4..11) and extra keep their old contents
// except for a deal.
void DecodeFrame(const Frame& frame, MsgInfo& info);

}  // namespace varlemo
