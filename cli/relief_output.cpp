/*
 * Turns a diagram into a printable solid in one pass. The command line is checked first and
 * gathered into ReliefOptions, so a usage error returns before the diagram is loaded. The mesh is
 * then built in memory and turned into STL or 3MF bytes, and SaveOutput is reached only if the
 * build succeeded.
 */
#include "cli/relief_output.h"

#include <QPageLayout>
#include <charconv>

#include "cli/cli_common.h"
#include "cli/messages.h"
#include "cli/page_output.h"
#include "io/stl_file.h"
#include "io/three_mf_file.h"
#include "model/relief_solid.h"

namespace kelmo::cli {

namespace {

constexpr Phrase kMillimetreRange{"%1 takes millimetres from %2 to %3",
                                  "%1 には %2 から %3 までのミリメートルを指定してください"};

// --option as millimetres in [lo, hi] into out (left as it is when not
// given); 2 after a usage error, else 0.
int Millimetres(const Invocation& inv, const char* option, double lo, double hi, double& out) {
  if (!inv.Has(option)) return 0;
  const std::string value = inv.Value(option);
  double v = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
  // from_chars stops at the first character it cannot use, so end is compared to refuse "1.2mm".
  // The range test is a negated "inside" because from_chars accepts "nan", which fails both
  // comparisons and is thus refused.
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || !(v >= lo && v <= hi)) {
    auto shown = [](double x) {
      std::string s = std::to_string(x);
      // to_string gives six decimals: 0.15 goes from "0.150000" to "0.15", and 10 from "10.000000"
      // to "10.", then "10". The point stops the erasing before a whole number's own zeros.
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
      return s;
    };
    return inv.UsageError(inv.Texts().Format(kMillimetreRange, {std::string("--") + option, shown(lo), shown(hi)}));
  }
  out = v;
  return 0;
}

}  // namespace

bool HasReliefOptions(const Invocation& inv) {
  return inv.Has(kBaseOption.name) || inv.Has(kLevelHeightOption.name) || inv.Has(kAreaOption.name);
}

int WriteRelief(const Invocation& inv, const std::string& input, const std::string& output) {
  if (const int status = RefuseSameFile(inv, input, output)) return status;
  FileFormat format;
  if (const int usage = ChooseFormat(inv, output, {FileFormat::kStl, FileFormat::kThreeMf}, format)) return usage;
  ReliefOptions options;
  if (const int usage = Millimetres(inv, kBaseOption.name, kReliefBaseMin, kReliefBaseMax, options.baseMm)) return usage;
  if (const int usage =
          Millimetres(inv, kLevelHeightOption.name, kReliefLevelMin, kReliefLevelMax, options.mmPerLevel))
    return usage;
  // "content" assigns nothing and relies on the initial value of options.area.
  if (inv.Has(kAreaOption.name)) {
    if (inv.Value(kAreaOption.name) == "page")
      options.area = ReliefArea::kPage;
    else if (inv.Value(kAreaOption.name) != "content")
      return inv.UsageError(inv.Texts().Format(phrases::kOneOf, {"--area", "content, page"}));
  }
  // ChoosePaper leaves paper alone when the option is missing, so the default must be set before
  // the call.
  QPageSize::PageSizeId paper = QPageSize::A4;
  if (const int usage = ChoosePaper(inv, paper)) return usage;
  const QSizeF paperMm = FullPage(QPageSize(paper), inv.Has("landscape")).fullRect(QPageLayout::Millimeter).size();
  options.paperWidthMm = paperMm.width();
  options.paperHeightMm = paperMm.height();

  Settings settings;
  Diagram diagram;
  if (const int status = LoadInputs(inv, input, diagram, settings)) return status;
  ReliefMesh mesh;
  if (!BuildReliefMesh(diagram, settings, options, mesh))
    return inv.Failure(
        inv.Texts().Format(phrases::kCannotSavePrint, {inv.OutputName(output), inv.Texts()(phrases::kSolidNotBuilt)}));
  return SaveOutput(inv, output, format == FileFormat::kThreeMf ? ThreeMfBytes(mesh) : StlBytes(mesh),
                    phrases::kCannotSavePrint);
}

}  // namespace kelmo::cli
