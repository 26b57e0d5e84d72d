#pragma once

namespace varlemo {

class Client;

// Key codes the table's keys answer to (the shift state that comes with them is not looked at).
constexpr int kKeyF1 = 112;  // the boss key
constexpr int kKeyEsc = 27;  // the quit dialog

// The table picture's keys: F1 is the boss key; Esc opens or closes the quit dialog; Alt then
// C, in either order with nothing but Esc between, opens the chat log. The main loop presses
// F1 itself after too many time-outs in a row. A step that fails is skipped.
void Pic1_KeyDown(Client& client, int keyCode, int shift);
// The chat box's keys: only F1, the boss key; every other key is the box's own.
void Chat_KeyDown(Client& client, int keyCode, int shift);

// The boss key: hides the windows around the table, makes every later own turn time out at
// once, minimises the table window and the lobby window; the program ends when the lobby
// window has gone. Boss mode ends when the table window is restored.
void PressBossKey(Client& client);

// Connects the table picture's and the chat box's key handlers.
void InstallTableKeyEvents(Client& client);

}  // namespace varlemo
