#pragma once

#include <QSize>
#include <QString>
#include <string>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// Labels: the caption in the control's font and fore colour, aligned left, right or
// centred, wrapped at the control's width; the back colour unless the label is see-through.
// A label that sizes itself is as large as its text in its font, measured when the text or
// the font changes.
class LabelBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  void Paint(QPainter& painter) override;

 protected:
  QWidget* CreateWidget() override;
  unsigned PlaceChanges() const override;
  void SyncPlace(ControlBinder* container) override;
  void SyncKind(unsigned changes) override;

 private:
  std::string measuredCaption_;
  Font measuredFont_;
  QSize textSize_;
  bool measured_ = false;
  std::string caption_;
  QString text_;
  uint32_t foreColor_ = 0;
  uint32_t backColor_ = 0;
  bool transparent_ = false;
  int alignment_ = 0;
};

// The Qt alignment of an Alignment value (0 left, 1 right, 2 centre).
Qt::Alignment HorizontalAlignment(int alignment);

}  // namespace varlemo::qt
