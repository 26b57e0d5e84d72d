/*
 * Binds a text box control to a QLineEdit in both directions. CreateWidget wires the edit's user
 * signals so that typed text and caret moves reach the model through the mirror. SyncKind pushes
 * model changes into the widget under a signal blocker, so they are not heard back as user input.
 * Carets cross between the model's code-point count and QLineEdit's UTF-16 positions through
 * Utf16Position and CharacterPosition, and FitFont refits the font to the edit's text room.
 */
#include "platform/qt/text_box_binder.h"

#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/qt/control_mirror.h"
#include "platform/qt/label_binder.h"
#include "platform/qt/line_fit.h"
#include "platform/qt/model_values.h"

namespace varlemo::qt {

// The style's contents rectangle for this frame, less the extra text margins, is the space the
// line's glyphs actually get; FitFont measures against it.
QRect TextBoxEdit::TextRoom() const {
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &frame, this)
      .marginsRemoved(textMargins());
}

// Steps one code point at a time, taking two units for a high surrogate that has a unit after it.
// For a, U+1F600, b and 2 characters this gives 1 + 2 = 3; a count past the end stops at
// text.size().
int Utf16Position(const QString& text, int characters) {
  int position = 0;
  for (int k = 0; k < characters && position < text.size(); ++k)
    position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
  return position;
}

// Counts the code points in the first utf16Position units; for a, U+1F600, b, position 3 gives 2.
int CharacterPosition(const QString& text, int utf16Position) {
  return static_cast<int>(text.left(utf16Position).toUcs4().size());
}

QWidget* TextBoxBinder::CreateWidget() {
  auto* edit = new TextBoxEdit();
  edit->setFrame(true);
  // Programmatic changes run with signals blocked, so these hear only the user.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this, life = Life()](const QString& text) {
    if (life.expired()) return;
    text_ = text.toStdString();
    if (ControlMirror* mirror = Mirror()) {
      Control& control = Model();
      mirror->Deliver(life, [&control, typed = text_] { control.SetText(typed); });
    }
  });
  QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this, life = Life()] {
    if (!life.expired()) UserMovedCaret();
  });
  QObject::connect(edit, &QLineEdit::selectionChanged, edit, [this, life = Life()] {
    if (!life.expired()) UserMovedCaret();
  });
  return edit;
}

void TextBoxBinder::UserMovedCaret() {
  auto* edit = static_cast<QLineEdit*>(Widget());
  ControlMirror* mirror = Mirror();
  if (!edit || !mirror) return;
  // With a selection the caret counts from its start.
  const int position = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  // QLineEdit counts UTF-16 units while SelStart counts code points, so the position is converted
  // before it is kept and delivered.
  caret_ = CharacterPosition(edit->text(), position);
  Control& control = Model();
  mirror->Deliver(Life(), [&control, caret = caret_] { control.SelStart = caret; });
}

void TextBoxBinder::SyncKind(unsigned changes) {
  const Control& control = Model();
  auto* edit = static_cast<TextBoxEdit*>(Widget());
  const QSignalBlocker quiet(edit);
  if (changes & kChangeText) {
    const bool newText = Take(text_, control.Caption);
    if (newText) edit->setText(QString::fromStdString(text_));
    // Setting the text moves the caret to its end: the model's caret goes back in.
    if (Take(caret_, control.SelStart) || newText)
      edit->setCursorPosition(Utf16Position(edit->text(), caret_));
    // focusRequests is a counter, and any change is a new request. The kept count moves on even
    // while the box is hidden, so a request made then is not acted on later.
    if (focusRequests_ != control.focusRequests) {
      focusRequests_ = control.focusRequests;
      if (edit->isVisible()) {
        edit->activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
      }
    }
  }
  // Place changes can resize the text room, so the font is refit on them as well as on look
  // changes; FitFont does nothing when neither the font nor the room differs.
  if (changes & (kChangeLook | PlaceChanges())) FitFont(*edit);
  if (!(changes & kChangeLook)) return;
  if (Take(alignment_, control.Alignment))
    edit->setAlignment(HorizontalAlignment(alignment_) | Qt::AlignVCenter);
  const bool fore = Take(foreColor_, control.ForeColor);
  const bool back = Take(backColor_, control.BackColor);
  // Both colours are written together because one palette holds them: Text is the typed text and
  // Base is the field behind it.
  if (fore || back) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ToQColor(foreColor_));
    palette.setColor(QPalette::Base, ToQColor(backColor_));
    edit->setPalette(palette);
  }
}

void TextBoxBinder::FitFont(TextBoxEdit& edit) {
  // A box lower than its font's line would cut the letters' tails: its line is drawn in the
  // largest size that the box shows whole.
  const bool newFont = Take(wantedFont_, Font(Model().font));
  const bool newRoom = Take(room_, edit.TextRoom());
  if (newFont || newRoom) edit.setFont(FontThatFits(ToQFont(wantedFont_), room_));
}

}  // namespace varlemo::qt
