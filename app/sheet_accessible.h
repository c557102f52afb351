// The sheet as a screen reader sees it: its name says what it is ("碁盤
// 九路盤"), its description and value what the point cursor is on.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <utility>

#include "model/diagram.h"
#include "model/editing_session.h"

namespace kelmo {

// "碁盤" and the layout: "碁盤 九路盤"; "碁盤" alone before there is a board.
QString SheetName(int boardKind);
// The point cursor's point and what is on it ("盤1 3の4 黒石"); in braille
// mode also where the write position is.
QString SheetDescription(const Diagram& d, const EditingSession& session);
// The point cursor's board row by row, for the reading key.
QString BoardReadingWords(const Diagram& d, const EditingSession& session);
// The braille on the sheet read as kana, in reading order.
QString BrailleReadingWords(const Diagram& d);

class SheetView;

class SheetAccessible : public QAccessibleWidget {
 public:
  explicit SheetAccessible(SheetView* view);
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
};

// What the sheet says now, as a child that takes the focus: a new one for
// every change, so a screen reader hears each as a focus moved.
class SpokenPoint : public QAccessibleInterface {
 public:
  SpokenPoint(QWidget* view, QString words) : view_(view), words_(std::move(words)) {}
  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;

 private:
  QPointer<QWidget> view_;
  QString words_;
};

// Registers the interface for every SheetView; once is enough.
void InstallSheetAccessible();

}  // namespace kelmo
