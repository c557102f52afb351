// SheetView: the visible sheet picture inside the scroll box (and the palettes'
// pictures). It shows its owner's picture, hands mouse and key events back
// to it and, on the main sheet, draws the keyboard's point cursor over the
// picture: on the screen only, never in the picture that is exported or
// printed. A screen reader hears it through a child that takes the focus
// with every change (see FocusSpeech).
#pragma once

#include <QImage>

class QAccessibleInterface;
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace kelmo {

class SheetView : public QWidget {
  Q_OBJECT
 public:
  SheetView(const QImage& picture, QWidget* parent);

  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseDown;
  std::function<void(Qt::KeyboardModifiers, int, int)> onMouseMove;
  // A key while the view has the focus: true when it was taken.
  std::function<bool(const QKeyEvent&)> onKeyPress;
  // Tab (next) or Shift+Tab: true when taken, and the focus stays.
  std::function<bool(bool next)> onTab;
  // What a screen reader says of the view now (its accessible description).
  std::function<QString()> onDescribe;
  // The view is on a screen of a pixel ratio other than its sharp picture's
  // (or other than 1 and it has none): the owner draws that picture anew.
  std::function<void()> onPixelRatio;

  // The sheet as drawn for this screen's pixel ratio (875·r pixels a side,
  // its devicePixelRatio r), shown in place of the picture while its ratio
  // is the screen's; none at a ratio of 1, where the picture itself is shown.
  void ShowSharp(const QImage* sharp) { sharp_ = sharp; }

  // The point cursor's ring around centre, or none; repaints only the two
  // rings' squares.
  void SetRing(std::optional<QPoint> centre);
  std::optional<QPoint> Ring() const { return ring_; }
  // The square a ring around centre covers.
  static QRect RingBox(QPoint centre);

  QString Description() const;
  // The description changed: a screen reader is told (and speaks it while
  // the view has the focus), once the repaint is done.
  void DescriptionChanged();
  // Says text once instead of the description (a board read aloud, a mode
  // chosen, an undo); the description is the point again afterwards.
  void Announce(const QString& text);
  // The child a screen reader has the focus on: what was said last.
  QAccessibleInterface* SpokenChild();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // Posted behind the repaint, so a move is on the screen before it is
  // spoken; changes in a row are spoken once, as they stand.
  void Notify();
  void Speak();

  const QImage& picture_;
  const QImage* sharp_ = nullptr;
  std::optional<QPoint> ring_;
  QString announced_;
  bool speechPosted_ = false;
};

}  // namespace kelmo
