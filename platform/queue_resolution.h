// What a print queue itself says about its resolution, read from CUPS. Qt
// names 72 as the only resolution of many queues (cups-pdf's, whose PPD says
// 300dpi), and a job printed at 72 shifts every small shape of the page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kelmo {

struct QueueResolution {
  int defaultDpi = 0;     // printer-resolution-default; 0 when the queue names none
  QList<int> supported;   // printer-resolution-supported, in DPI
};

// The queue's resolutions as its CUPS destination gives them (for a PPD
// queue, CUPS derives them from the PPD's DefaultResolution and Resolution
// choices); empty when there is no such queue or the server cannot be
// reached.
QueueResolution ReadQueueResolution(const QString& printerName);

// The resolution the user chose for the printer in Qt's プロパティ (the PPD's
// Resolution choice, "600dpi" or "600x600dpi"), from the options Qt keeps for
// the job; 0 when none was chosen.
int ChosenResolution(const QStringList& jobOptions);

// The resolution a job uses: the current one when the printer takes it (or
// names none), else the finest it has. Qt's list of the printer's resolutions
// stands unless it is empty or only 72 (what Qt falls back to when it reads
// none); then the one chosen in プロパティ when the queue has it, else the
// queue's own default, or its finest. A list of 72 alone is the printer's
// word only when the queue says so too.
int JobResolution(int current, const QList<int>& qtSupported, const QueueResolution& queue, int chosen = 0);

}  // namespace kelmo
