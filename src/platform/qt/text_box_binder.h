#pragma once

#include <QLineEdit>
#include <QRect>
#include <string>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// The widget of a text box: a line edit that tells how much room its frame leaves the text.
class TextBoxEdit : public QLineEdit {
 public:
  QRect TextRoom() const;
};

// Text boxes on QLineEdit: the caption is the text and SelStart the caret. What the user
// types goes back into the text, through the text box's change event, and where the user puts
// the caret into SelStart; a focus request gives the box the keyboard. A box too low for its
// font shows its line in the largest size that fits it whole.
class TextBoxBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  bool ConsumesInput() const override { return false; }

 protected:
  QWidget* CreateWidget() override;
  void SyncKind(unsigned changes) override;

 private:
  void UserMovedCaret();
  void FitFont(TextBoxEdit& edit);

  std::string text_;
  int caret_ = 0;
  unsigned focusRequests_ = 0;
  uint32_t foreColor_ = 0;
  uint32_t backColor_ = 0;
  int alignment_ = 0;
  Font wantedFont_;
  QRect room_;
};

// A caret position in characters (code points) as a QString position (UTF-16 units) of the
// text, and back.
int Utf16Position(const QString& text, int characters);
int CharacterPosition(const QString& text, int utf16Position);

}  // namespace varlemo::qt
