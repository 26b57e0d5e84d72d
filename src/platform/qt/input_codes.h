#pragma once

#include <Qt>
#include <optional>

#include "platform/controls.h"

namespace varlemo::qt {

// Key codes as the client's key handlers expect them: Windows virtual-key codes (A = 65,
// F1 = 112, Enter = 13, Left = 37, numeric keypad 0 = 96, ...). 0 for keys without one.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift state bits: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);

// The button that went down or up; None for buttons the client does not know.
MouseButton ToMouseButton(Qt::MouseButton button);

// The buttons held during a move, as a mask of the MouseButton values.
MouseButton HeldButtons(Qt::MouseButtons buttons);

// The character code a key press hands to KeyPress: the Unicode code point of a key that
// types exactly one character (Enter 13, Backspace 8, Esc 27 included); none otherwise.
std::optional<int> TypedCharacter(const QString& text);

}  // namespace varlemo::qt
