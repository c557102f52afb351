// プレビュー: a page picture at the printer's resolution, scaled to the
// screen, with zoom and scroll. Nothing is printed from here.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollArea;

namespace kelmo {

class PagePreviewDialog : public QDialog {
  Q_OBJECT
 public:
  // note is shown under the picture (the overlay's offsets, say).
  PagePreviewDialog(const QImage& page, const QString& title, const QString& note,
                    QWidget* parent = nullptr);

  // The share of the page's pixels the screen shows: 1 is one screen pixel
  // per printer pixel.
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);
  // The zoom at which the whole page width fits the view.
  double FitWidthZoom() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QPushButton* zoomInButton_ = nullptr;
  QPushButton* zoomOutButton_ = nullptr;
  QPushButton* fitWidthButton_ = nullptr;
  QLabel* pictureLabel_ = nullptr;
  QScrollArea* pictureScroll_ = nullptr;

  QImage page_;
  double zoom_ = 0;
};

}  // namespace kelmo
