#include "platform/qt/text_box_binder.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/qt/control_mirror.h"
#include "platform/qt/label_binder.h"
#include "platform/qt/model_values.h"

namespace varlemo::qt {

QWidget* TextBoxBinder::CreateWidget() {
  auto* edit = new QLineEdit();
  edit->setFrame(true);
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this, life = Life()](const QString& text) {
    if (life.expired()) return;
    text_ = text.toStdString();
    if (ControlMirror* mirror = Mirror()) {
      Control& control = Model();
      mirror->Deliver(life, [&control, typed = text_] { control.Caption = typed; });
    }
  });
  return edit;
}

void TextBoxBinder::SyncKind(unsigned changes) {
  const Control& control = Model();
  auto* edit = static_cast<QLineEdit*>(Widget());
  if ((changes & kChangeText) && Take(text_, control.Caption)) {
    const QSignalBlocker quiet(edit);
    edit->setText(QString::fromStdString(text_));
  }
  if (!(changes & kChangeLook)) return;
  if (Take(alignment_, control.Alignment))
    edit->setAlignment(HorizontalAlignment(alignment_) | Qt::AlignVCenter);
  const bool fore = Take(foreColor_, control.ForeColor);
  const bool back = Take(backColor_, control.BackColor);
  if (fore || back) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ToQColor(foreColor_));
    palette.setColor(QPalette::Base, ToQColor(backColor_));
    edit->setPalette(palette);
  }
}

}  // namespace varlemo::qt
