#include "platform/qt/list_binder.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <climits>

#include "platform/qt/control_mirror.h"
#include "platform/qt/model_values.h"

namespace varlemo::qt {
namespace {
constexpr int kLongList = 500;

bool MovedByThePlayer(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// A list shows its focus frame only once the player has moved the focus into it. When a
// window comes up and hands its list the focus, the view makes the first row current, which
// draws the frame on a row nobody chose; such a row is given back at once.
class PlayerFocusList : public QListWidget {
 protected:
  void focusInEvent(QFocusEvent* event) override {
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && !MovedByThePlayer(event->reason())) selectionModel()->clearCurrentIndex();
  }
};
}  // namespace

QWidget* ListBinder::CreateWidget() {
  auto* list = new PlayerFocusList();
  list->setFocusPolicy(Qt::StrongFocus);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows wider than the list are cut at its edge, as list boxes do; only rows scroll.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setTextElideMode(Qt::ElideNone);
  // Programmatic changes run with signals blocked, so this hears only the user. It listens
  // to the selection: focus alone makes a row current without selecting it, no choice.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list, life = Life()] {
    const QList<QListWidgetItem*> picked = list->selectedItems();
    if (!life.expired() && !picked.isEmpty()) UserSelected(list->row(picked.front()));
  });
  return list;
}

std::vector<QWidget*> ListBinder::InputSources() const {
  auto* list = static_cast<QListWidget*>(Widget());
  return {list, list->viewport()};
}

void ListBinder::UserSelected(int row) {
  listIndex_ = row;
  ControlMirror* mirror = Mirror();
  if (!mirror) return;
  Control& control = Model();
  auto click = control.events.click;
  mirror->Deliver(Life(), [&control, row, click] {
    control.ListIndex = row;
    if (click) click();
  });
}

bool ListBinder::ApplyItems() {
  Control& control = Model();
  auto* list = static_cast<QListWidget*>(Widget());
  std::vector<ItemEdit> edits = control.items.TakeEdits();
  if (edits.empty() && !Fresh()) return false;
  const bool reload = Fresh() || (!edits.empty() && edits.front().kind == ItemEdit::Kind::Reload);
  if (reload) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(control.items.size()));
    for (const std::string& item : control.items) texts.push_back(QString::fromStdString(item));
    list->clear();
    list->addItems(texts);
  } else {
    for (const ItemEdit& edit : edits) {
      const int row = static_cast<int>(std::min<size_t>(edit.index, INT_MAX));
      if (edit.kind == ItemEdit::Kind::Insert)
        list->insertItem(row, QString::fromStdString(edit.text));
      else
        delete list->takeItem(row);
    }
  }
  // Each row added measures every row again, unless all rows take the height of the first:
  // a long list (the chat log) lays its rows out so, and a row then costs the same at any
  // length; a short one keeps each row's own height.
  const bool uniform = list->count() > kLongList;
  if (uniform != list->uniformItemSizes()) list->setUniformItemSizes(uniform);
  return true;
}

void ListBinder::SyncKind(unsigned changes) {
  const Control& control = Model();
  auto* list = static_cast<QListWidget*>(Widget());
  const QSignalBlocker quiet(list);
  if (changes & kChangeItems) {
    if (ApplyItems()) {
      listIndex_ = -2;  // the selected row and the scrolling may have moved with the items
      topIndex_ = -1;
    }
    const int wanted =
        control.ListIndex >= 0 && control.ListIndex < list->count() ? control.ListIndex : -1;
    if (Take(listIndex_, wanted)) {
      if (wanted < 0) list->clearSelection();
      list->setCurrentRow(wanted);
    }
    // The first row in view; a row the list lacks scrolls nothing.
    if (Take(topIndex_, control.TopIndex)) {
      if (QListWidgetItem* top = list->item(topIndex_))
        list->scrollToItem(top, QAbstractItemView::PositionAtTop);
    }
  }
  if (!(changes & kChangeLook)) return;
  const bool fore = Take(foreColor_, control.ForeColor);
  const bool back = Take(backColor_, control.BackColor);
  if (fore || back) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, ToQColor(foreColor_));
    palette.setColor(QPalette::Base, ToQColor(backColor_));
    list->setPalette(palette);
  }
}

}  // namespace varlemo::qt
