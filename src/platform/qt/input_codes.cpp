/*
 * Translates Qt keys, modifiers and mouse buttons into the Windows-style codes that the controls'
 * key and mouse events use. VirtualKeyCode tries the keypad first, then maps shifted symbols back
 * to the key beneath, then letters and digits, function keys and a table of named keys; a key it
 * does not know gives 0. ShiftState and HeldButtons pack modifiers and buttons into masks, and
 * TypedCharacter yields a character only when the text is exactly one code point.
 */
#include "platform/qt/input_codes.h"

#include <QList>
#include <QString>

namespace varlemo::qt {
namespace {

// Keys that type a symbol with Shift report the symbol; the key handlers want the key
// under it (the US layout's, which the Windows codes name).
int UnshiftedKey(int key) {
  // Only the US layout's shifted symbols are listed; any other key passes through unchanged.
  switch (key) {
    case Qt::Key_Exclam:
      return Qt::Key_1;
    case Qt::Key_At:
      return Qt::Key_2;
    case Qt::Key_NumberSign:
      return Qt::Key_3;
    case Qt::Key_Dollar:
      return Qt::Key_4;
    case Qt::Key_Percent:
      return Qt::Key_5;
    case Qt::Key_AsciiCircum:
      return Qt::Key_6;
    case Qt::Key_Ampersand:
      return Qt::Key_7;
    case Qt::Key_Asterisk:
      return Qt::Key_8;
    case Qt::Key_ParenLeft:
      return Qt::Key_9;
    case Qt::Key_ParenRight:
      return Qt::Key_0;
    case Qt::Key_Colon:
      return Qt::Key_Semicolon;
    case Qt::Key_Plus:
      return Qt::Key_Equal;
    case Qt::Key_Less:
      return Qt::Key_Comma;
    case Qt::Key_Underscore:
      return Qt::Key_Minus;
    case Qt::Key_Greater:
      return Qt::Key_Period;
    case Qt::Key_Question:
      return Qt::Key_Slash;
    case Qt::Key_AsciiTilde:
      return Qt::Key_QuoteLeft;
    case Qt::Key_BraceLeft:
      return Qt::Key_BracketLeft;
    case Qt::Key_Bar:
      return Qt::Key_Backslash;
    case Qt::Key_BraceRight:
      return Qt::Key_BracketRight;
    case Qt::Key_QuoteDbl:
      return Qt::Key_Apostrophe;
    default:
      return key;
  }
}

int KeypadCode(int key) {
  // Keypad digits map onto a run starting at 96, so keypad 7 gives 96 + 7 = 103.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk:
      return 106;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Comma:
      return 108;
    case Qt::Key_Minus:
      return 109;
    case Qt::Key_Period:
      return 110;
    case Qt::Key_Slash:
      return 111;
    case Qt::Key_Enter:
      return 13;
    // A keypad key not listed, such as Home with Num Lock off, returns 0, and VirtualKeyCode then
    // maps it as a main key (Home gives 36).
    default:
      return 0;
  }
}

}  // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  // The keypad check comes before UnshiftedKey: keypad * returns 106 here, whereas UnshiftedKey
  // would turn it into Key_8 and the code 56.
  if (modifiers & Qt::KeypadModifier) {
    if (int code = KeypadCode(qtKey)) return code;
  }
  const int key = UnshiftedKey(qtKey);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return key;  // the Windows codes of letters and digits are their ASCII codes
  // F1 gives 112 and F12 gives 112 + 11 = 123.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and gets the Tab code; ShiftState reports the Shift.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Meta:
      return 91;
    case Qt::Key_Menu:
      return 93;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    // Shifted punctuation arrives here already unshifted: Shift+; reports Key_Colon, which becomes
    // Key_Semicolon and then 186.
    case Qt::Key_Semicolon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Minus:
      return 189;
    case Qt::Key_Period:
      return 190;
    case Qt::Key_Slash:
      return 191;
    case Qt::Key_QuoteLeft:
      return 192;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_Apostrophe:
      return 222;
    default:
      return 0;
  }
}

// Shift is bit 1, Control bit 2 and Alt bit 4, so Ctrl+Shift gives 3; no other modifier is
// counted.
int ShiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

// Only left, right and middle map to a button; any other gives None.
MouseButton ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::None;
  }
}

// ORs the MouseButton values of the left, right and middle buttons held into one value; other
// buttons are left out.
MouseButton HeldButtons(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= static_cast<int>(MouseButton::Left);
  if (buttons & Qt::RightButton) mask |= static_cast<int>(MouseButton::Right);
  if (buttons & Qt::MiddleButton) mask |= static_cast<int>(MouseButton::Middle);
  return static_cast<MouseButton>(mask);
}

std::optional<int> TypedCharacter(const QString& text) {
  // Counting UCS-4 code points makes a surrogate pair one character; empty text or text of several
  // characters gives no character.
  const QList<uint> codePoints = text.toUcs4();
  if (codePoints.size() != 1) return std::nullopt;
  return static_cast<int>(codePoints.front());
}

}  // namespace varlemo::qt
