#pragma once

#include <string>
#include <vector>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// List boxes on QListWidget: the items, the selected row and the first row in view follow the
// model, item by item as the list is edited; a row the user selects becomes ListIndex and runs
// the click event, as a change of selection does.
class ListBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  bool ConsumesInput() const override { return false; }
  bool ClickOnRelease() const override { return false; }
  bool ActsOnPressFirst() const override { return true; }
  std::vector<QWidget*> InputSources() const override;

 protected:
  QWidget* CreateWidget() override;
  void SyncKind(unsigned changes) override;
  void Forget() override { Model().items.TakeEdits(); }

 private:
  void UserSelected(int row);
  // Applies the edits of the items; true when there were any.
  bool ApplyItems();

  int listIndex_ = -1;
  int topIndex_ = 0;
  uint32_t foreColor_ = 0;
  uint32_t backColor_ = 0;
};

}  // namespace varlemo::qt
