#include "print/page_preview_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kelmo {

namespace {
constexpr double kZoomStep = 1.5;
constexpr double kSmallestZoom = 0.02;
constexpr double kLargestZoom = 4.0;
}  // namespace

PagePreviewDialog::PagePreviewDialog(const QImage& page, const QString& title,
                                     const QString& note, QWidget* parent)
    : QDialog(parent), page_(page) {
  setObjectName(QStringLiteral("PagePreviewDialog"));
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);

  auto* zoomRow = new QHBoxLayout;
  zoomInButton_ = new QPushButton(QStringLiteral("拡大(&+)"), this);
  zoomInButton_->setObjectName(QStringLiteral("ZoomIn"));
  zoomInButton_->setShortcut(QKeySequence::ZoomIn);
  zoomOutButton_ = new QPushButton(QStringLiteral("縮小(&-)"), this);
  zoomOutButton_->setObjectName(QStringLiteral("ZoomOut"));
  zoomOutButton_->setShortcut(QKeySequence::ZoomOut);
  fitWidthButton_ = new QPushButton(QStringLiteral("幅に合わせる(&W)"), this);
  fitWidthButton_->setObjectName(QStringLiteral("FitWidth"));
  for (QPushButton* b : {zoomInButton_, zoomOutButton_, fitWidthButton_}) {
    b->setAutoDefault(false);
    zoomRow->addWidget(b);
  }
  zoomRow->addStretch();
  layout->addLayout(zoomRow);

  pictureLabel_ = new QLabel;
  pictureLabel_->setObjectName(QStringLiteral("PreviewPicture"));
  pictureLabel_->setAccessibleName(title);
  pictureScroll_ = new QScrollArea(this);
  pictureScroll_->setObjectName(QStringLiteral("PreviewScroll"));
  pictureScroll_->setWidget(pictureLabel_);
  pictureScroll_->setAlignment(Qt::AlignCenter);
  pictureScroll_->setFocusPolicy(Qt::StrongFocus);  // arrow keys scroll
  pictureScroll_->setAccessibleName(QStringLiteral("ページ"));
  layout->addWidget(pictureScroll_, 1);

  if (!note.isEmpty()) {
    auto* noteLabel = new QLabel(note, this);
    noteLabel->setObjectName(QStringLiteral("PreviewNote"));
    noteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    noteLabel->setFocusPolicy(Qt::StrongFocus);
    noteLabel->setAccessibleName(QStringLiteral("補足"));
    layout->addWidget(noteLabel);
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(zoomInButton_, &QPushButton::clicked, this, [this] { SetZoom(zoom_ * kZoomStep); });
  connect(zoomOutButton_, &QPushButton::clicked, this, [this] { SetZoom(zoom_ / kZoomStep); });
  connect(fitWidthButton_, &QPushButton::clicked, this, [this] { SetZoom(FitWidthZoom()); });

  // Most of the screen: a page is tall.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    resize(std::min(area.width() * 3 / 4, 1000), area.height() * 9 / 10);
  }
}

void PagePreviewDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (zoom_ == 0) SetZoom(FitWidthZoom());
}

double PagePreviewDialog::FitWidthZoom() const {
  if (page_.isNull() || page_.width() == 0) return 1;
  const int room = pictureScroll_->viewport()->width() - pictureScroll_->verticalScrollBar()->sizeHint().width();
  return std::clamp(static_cast<double>(std::max(room, 50)) / page_.width(), kSmallestZoom,
                    kLargestZoom);
}

void PagePreviewDialog::SetZoom(double zoom) {
  zoom_ = std::clamp(zoom, kSmallestZoom, kLargestZoom);
  if (page_.isNull()) {
    pictureLabel_->setText(QStringLiteral("ページが大きすぎて表示できません。"));
    pictureLabel_->adjustSize();
    return;
  }
  const QSize size(std::max(1, static_cast<int>(page_.width() * zoom_ + 0.5)),
                   std::max(1, static_cast<int>(page_.height() * zoom_ + 0.5)));
  pictureLabel_->setPixmap(QPixmap::fromImage(
      page_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  pictureLabel_->resize(size);
  zoomInButton_->setEnabled(zoom_ < kLargestZoom);
  zoomOutButton_->setEnabled(zoom_ > kSmallestZoom);
}

}  // namespace kelmo
