/*
 * Makes the QPushButton for a command button and forwards its clicked signal to the mirror as the
 * control's click event.
 */
#include "platform/qt/button_binder.h"

#include <QPushButton>

#include "platform/qt/control_mirror.h"

namespace varlemo::qt {

QWidget* ButtonBinder::CreateWidget() {
  auto* button = new QPushButton();
  button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(button, &QPushButton::clicked, button, [this, life = Life()] {
    // The click can arrive after the binder is gone; an expired life stops the handler before it
    // uses this.
    if (life.expired()) return;
    ControlMirror* mirror = Mirror();
    auto click = Model().events.click;
    if (mirror && click) mirror->Deliver(life, click);
  });
  return button;
}

void ButtonBinder::SyncKind(unsigned changes) {
  if ((changes & kChangeText) && Take(caption_, Model().Caption))
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(caption_));
}

}  // namespace varlemo::qt
