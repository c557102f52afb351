/*
 * Finds the resolution a job should print at, asking CUPS where Qt's answer is of no use.
 * ReadQueueResolution collects what the queue reports, ChosenResolution parses the user's choice
 * out of the job options, and JobResolution weighs both against Qt's own list. A step that fails
 * yields 0 or an empty list, which JobResolution takes as no answer and moves on to the next
 * source.
 */
#include "platform/queue_resolution.h"

#include <cups/cups.h>

#include <QRegularExpression>
#include <algorithm>

#include "model/shared_library.h"

namespace kelmo {

namespace {

constexpr double kCentimetresPerInch = 2.54;

// The part of CUPS's interface read here, from libcups opened for the call:
// the print system's library and the many it needs (TLS, Kerberos, Avahi)
// are loaded when a printer is chosen, not at every start of the editor.
// Qt's own print support has it loaded by then anyway.
class CupsLibrary {
 public:
  CupsLibrary() {
    const auto find = [this](auto& function, const char* name) { return library_.Find(function, name); };
    // The chain stops at the first function not found and leaves the later pointers null, so
    // Complete() must be asked before any of them is called.
    complete_ = find(getNamedDest, "cupsGetNamedDest") && find(copyDestInfo, "cupsCopyDestInfo") &&
                find(findDestDefault, "cupsFindDestDefault") && find(findDestSupported, "cupsFindDestSupported") &&
                find(freeDestInfo, "cupsFreeDestInfo") && find(freeDests, "cupsFreeDests") &&
                find(getValueTag, "ippGetValueTag") && find(getCount, "ippGetCount") &&
                find(getResolution, "ippGetResolution");
  }
  // False when libcups or one of its functions is missing.
  bool Complete() const { return complete_; }

  // decltype takes each signature from cups.h without using the function itself, so calls are
  // type-checked but need no linking to libcups.
  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
  decltype(&cupsFindDestDefault) findDestDefault = nullptr;
  decltype(&cupsFindDestSupported) findDestSupported = nullptr;
  decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&ippGetValueTag) getValueTag = nullptr;
  decltype(&ippGetCount) getCount = nullptr;
  decltype(&ippGetResolution) getResolution = nullptr;

 private:
  SharedLibrary library_{"libcups.so.2"};
  bool complete_ = false;
};

// One resolution value in dots per inch, by its horizontal figure alone: 600x1200 counts as 600.
// Values per centimetre are converted and rounded, so 118 gives 299.72 and then 300.
int Dpi(const CupsLibrary& cups, ipp_attribute_t* attribute, int index) {
  int vertical = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int horizontal = cups.getResolution(attribute, index, &vertical, &units);
  return units == IPP_RES_PER_CM ? static_cast<int>(horizontal * kCentimetresPerInch + 0.5) : horizontal;
}

// The list must not be empty, as the result of max_element is dereferenced; JobResolution makes
// sure of that before both calls.
int Finest(const QList<int>& resolutions) { return *std::max_element(resolutions.begin(), resolutions.end()); }

}  // namespace

QueueResolution ReadQueueResolution(const QString& printerName) {
  QueueResolution queue;
  if (printerName.isEmpty()) return queue;
  const CupsLibrary cups;
  if (!cups.Complete()) return queue;
  const QByteArray name = printerName.toUtf8();
  cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
  if (!dest) return queue;
  if (cups_dinfo_t* info = cups.copyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    // The attributes belong to info, so they are read before it is freed. One of another type is
    // passed over, which leaves the default at 0.
    if (ipp_attribute_t* d = cups.findDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        d && cups.getValueTag(d) == IPP_TAG_RESOLUTION && cups.getCount(d) > 0)
      queue.defaultDpi = Dpi(cups, d, 0);
    // Values that differ only vertically come out as the same number and are kept once.
    if (ipp_attribute_t* s = cups.findDestSupported(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        s && cups.getValueTag(s) == IPP_TAG_RESOLUTION)
      for (int k = 0; k < cups.getCount(s); ++k)
        if (const int dpi = Dpi(cups, s, k); dpi > 0 && !queue.supported.contains(dpi)) queue.supported << dpi;
    cups.freeDestInfo(info);
  }
  cups.freeDests(1, dest);
  return queue;
}

// The first Resolution entry decides, even when its value cannot be read; a last name without a
// value is ignored.
int ChosenResolution(const QStringList& jobOptions) {
  // Name and value in turn.
  for (int k = 0; k + 1 < jobOptions.size(); k += 2) {
    if (jobOptions[k] != QStringLiteral("Resolution")) continue;
    // "600dpi" and "600x1200dpi" both give 600; a value without the dpi ending gives 0.
    static const QRegularExpression dpi(QStringLiteral("^(\\d+)(?:x\\d+)?dpi$"));
    const QRegularExpressionMatch m = dpi.match(jobOptions[k + 1]);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  }
  return 0;
}

// With Qt naming only 72 and a queue of 300 and 600 whose default is 300, a choice of 600 gives
// 600 and no choice gives 300. Without a default, a current 1200 becomes 600.
int JobResolution(int current, const QList<int>& qtSupported, const QueueResolution& queue, int chosen) {
  const bool qtNamesNone = qtSupported.isEmpty() || qtSupported == QList<int>{72};
  if (!qtNamesNone) return qtSupported.contains(current) ? current : Finest(qtSupported);
  // A choice the queue does not list is dropped, as it may be when the queue could not be read.
  if (chosen > 0 && queue.supported.contains(chosen)) return chosen;
  if (queue.defaultDpi > 0) return queue.defaultDpi;
  if (!queue.supported.isEmpty()) return queue.supported.contains(current) ? current : Finest(queue.supported);
  return current;
}

}  // namespace kelmo
