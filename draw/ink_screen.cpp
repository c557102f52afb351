#include "draw/ink_screen.h"

#include <QString>

#include "braille/ink.h"
#include "draw/sheet_drawing.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace kelmo {

namespace {

class ScreenInkSink : public InkSink {
 public:
  explicit ScreenInkSink(Canvas& c) : c_(c) {}
  void InkText(std::u16string_view text, int x, int y) override {
    c_.SetBrush(Qt::white);
    c_.TextOut(x, y, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  }
  void InkDots(const BrailleCell& cell) override {
    c_.SetBrush(Qt::black);
    DrawBrailleCell(c_, cell.x - 6, cell.y - 5, cell.pattern);
  }

 private:
  Canvas& c_;
};

}  // namespace

void DrawInkText(Canvas& c, const Diagram& d, const Settings& s, int display) {
  c.SetFontSize(Clamp(s.InkFontSize, 1, 72));
  c.SetFontColor(Qt::black);
  c.SetFontFace(InkFace());
  if (display != kDisplayKana && display != kDisplayLetters) return;
  ScreenInkSink sink(c);
  TranslateInk(d, display, sink);
}

}  // namespace kelmo
