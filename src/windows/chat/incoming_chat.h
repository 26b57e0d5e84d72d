#pragma once

#include "protocol/server_messages.h"
#include "windows/chat/chat_controls.h"
#include "windows/speech_bubbles/speech_bubble_controls.h"

namespace varlemo {

class TableCore;

// Shows an incoming chat message (its handler calls it): the chat log, the bubble and the
// phrase voice.
void ShowIncomingChat(TableCore& core, ChatWindows& chatWindows, const SpeechBubblePorts& bubbles,
                      const incoming::Chat& chat);

}  // namespace varlemo
