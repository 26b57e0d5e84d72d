#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <Qt>
#include <optional>
#include <string>

#include "platform/qt/control_binder.h"
#include "platform/qt/picture_binder.h"
#include "platform/qt/window_echoes.h"

namespace varlemo::qt {

// Forms as borderless top-level windows: place and size in twips on the screen, caption,
// icon, window state, stay-on-top, taskbar entry, opacity, back colour, picture and persistent
// image. What the window system does to the window (moves, sizes, minimises, closes it) goes back
// into the form: a new size or state runs the resize event, a close request the form's unload path.
// The window's answers to the form's own changes are not taken for news.
class FormBinder : public ControlBinder {
 public:
  FormBinder(ControlMirror& mirror, Form& form);
  bool HandleWindowEvent(QEvent* event) override;
  void Paint(QPainter& painter) override;

 protected:
  QWidget* CreateWidget() override;
  void SyncPlace(ControlBinder* container) override;
  void SyncKind(unsigned changes) override;
  void SyncVisibility() override;

 private:
  void StateReported(WindowState state);
  void GeometryReported(const QRect& rect);

  Form& form_;
  QPointer<QWindow> window_;
  QElapsedTimer clock_;
  WindowEchoes<WindowState> stateEchoes_;
  WindowEchoes<QRect> geometryEchoes_;
  bool topMost_ = false;
  bool showInTaskbar_ = true;
  std::string caption_;
  int alpha_ = 255;
  std::optional<WindowShape> shape_;
  Qt::WindowStates state_;
  bool visible_ = false;
  ShownPicture picture_;
  PaintedImage painted_;
  PictureBytes icon_;
  bool stretch_ = false;
  uint32_t backColor_ = 0;
  unsigned raiseRequests_;
  unsigned moveRequests_;
};

Qt::WindowStates ToQtWindowState(WindowState state);
WindowState FromQtWindowState(Qt::WindowStates state);

}  // namespace varlemo::qt
