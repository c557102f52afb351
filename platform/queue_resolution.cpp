#include "platform/queue_resolution.h"

#include <cups/cups.h>

#include <QRegularExpression>
#include <algorithm>

namespace kelmo {

namespace {

constexpr double kCentimetresPerInch = 2.54;

int Dpi(ipp_attribute_t* attribute, int index) {
  int vertical = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int horizontal = ippGetResolution(attribute, index, &vertical, &units);
  return units == IPP_RES_PER_CM ? static_cast<int>(horizontal * kCentimetresPerInch + 0.5) : horizontal;
}

int Finest(const QList<int>& resolutions) { return *std::max_element(resolutions.begin(), resolutions.end()); }

}  // namespace

QueueResolution ReadQueueResolution(const QString& printerName) {
  QueueResolution queue;
  if (printerName.isEmpty()) return queue;
  const QByteArray name = printerName.toUtf8();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
  if (!dest) return queue;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    if (ipp_attribute_t* d = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        d && ippGetValueTag(d) == IPP_TAG_RESOLUTION && ippGetCount(d) > 0)
      queue.defaultDpi = Dpi(d, 0);
    if (ipp_attribute_t* s = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        s && ippGetValueTag(s) == IPP_TAG_RESOLUTION)
      for (int k = 0; k < ippGetCount(s); ++k)
        if (const int dpi = Dpi(s, k); dpi > 0 && !queue.supported.contains(dpi)) queue.supported << dpi;
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, dest);
  return queue;
}

int ChosenResolution(const QStringList& jobOptions) {
  // Name and value in turn.
  for (int k = 0; k + 1 < jobOptions.size(); k += 2) {
    if (jobOptions[k] != QStringLiteral("Resolution")) continue;
    static const QRegularExpression dpi(QStringLiteral("^(\\d+)(?:x\\d+)?dpi$"));
    const QRegularExpressionMatch m = dpi.match(jobOptions[k + 1]);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  }
  return 0;
}

int JobResolution(int current, const QList<int>& qtSupported, const QueueResolution& queue, int chosen) {
  const bool qtNamesNone = qtSupported.isEmpty() || qtSupported == QList<int>{72};
  if (!qtNamesNone) return qtSupported.contains(current) ? current : Finest(qtSupported);
  if (chosen > 0 && queue.supported.contains(chosen)) return chosen;
  if (queue.defaultDpi > 0) return queue.defaultDpi;
  if (!queue.supported.isEmpty()) return queue.supported.contains(current) ? current : Finest(queue.supported);
  return current;
}

}  // namespace kelmo
