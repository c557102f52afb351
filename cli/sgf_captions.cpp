/*
 * Settles which caption each problem gets before it is converted. ReadCaptionOptions fills the
 * import options and the request from which a CaptionReading is built; Open must then succeed once
 * before Import runs for each problem. Open replaces the fixed caption text with its reading, so a
 * second call would read converted text again.
 */
#include "cli/sgf_captions.h"

#include <string_view>
#include <utility>

#include "braille/dropped_characters.h"
#include "cli/messages.h"
#include "cli/text_lines.h"
#include "io/sgf_caption.h"
#include "io/shown_text.h"

namespace kelmo::cli {

namespace {

constexpr Phrase kBothCaptions{"--caption, --caption-from-sgf and --no-caption exclude each other",
                               "--caption、--caption-from-sgf、--no-caption は一緒に使えません"};
constexpr Phrase kCaptionNotRead{"the caption %1 cannot be read as braille (%2); who plays first is written instead",
                                 "説明「%1」は点字に読めません（%2）。代わりに手番を書きました"};
constexpr Phrase kNothingRead{"nothing to read", "読める文字がありません"};

}  // namespace

int ReadCaptionOptions(const Invocation& inv, SgfImportOptions& options, CaptionRequest& request) {
  if (inv.Has(kCaptionOption.name) + inv.Has(kCaptionFromSgfOption.name) + inv.Has(kNoCaptionOption.name) > 1)
    return inv.UsageError(inv.Texts()(kBothCaptions));
  if (inv.Has(kNoCaptionOption.name)) {
    options.caption = CaptionChoice::None;
  } else if (inv.Has(kCaptionOption.name)) {
    options.caption = CaptionChoice::Text;
    options.captionText = inv.Value(kCaptionOption.name);
  }
  // options.caption is not touched for this choice; Import sets it problem by problem.
  request.fromSgf = inv.Has(kCaptionFromSgfOption.name);
  request.dictionary = inv.Value(kDictionaryOption.name, kDefaultDictionaryDir);
  return 0;
}

bool CaptionReading::Open() {
  if (!fromSgf_ && options_.caption != CaptionChoice::Text) return true;
  // Read only for its error, so that a dictionary failure ends the run before any problem is
  // converted.
  const Reading check = reader_.Read("");
  if (!check.error.empty()) {
    inv_.Warn(inv_.Texts()(check.error));
    return false;
  }
  if (options_.caption == CaptionChoice::Text) {
    const Reading r = reader_.Read(options_.captionText);
    options_.captionText = r.text;
    // Dropped characters only warn here and the rest of the text is kept, whereas Import gives up
    // a file's caption that loses any.
    if (!r.dropped.empty()) {
      DroppedCharacters list;
      list.AddAll(r.dropped);
      inv_.Warn(inv_.Texts().Format(phrases::kDropped, {list.List()}));
    }
  }
  return true;
}

void CaptionReading::Import(const SgfProblem& p, std::vector<SgfImported>& parts) {
  Message notRead;
  if (fromSgf_) {
    const std::string source = CaptionSource(p);
    // options_ outlives the call, so without this reset a problem lacking a caption would get the
    // previous problem's text.
    options_.caption = CaptionChoice::Side;
    if (!source.empty()) {
      Reading r = reader_.Read(source);
      if (r.dropped.empty() && !r.text.empty()) {
        options_.caption = CaptionChoice::Text;
        options_.captionText = std::move(r.text);
      } else {
        DroppedCharacters list;
        list.AddAll(r.dropped);
        notRead = Message(kCaptionNotRead, {ShownValue(source), r.dropped.empty() ? Message(kNothingRead) : list.List()});
      }
    }
  }
  // Marks where this problem's parts begin: with 2 parts present and 3 added, the warning goes to
  // indexes 2 to 4 only.
  const std::size_t first = parts.size();
  ImportSgfProblem(p, options_, parts);
  if (notRead.empty()) return;
  for (std::size_t k = first; k < parts.size(); ++k) parts[k].report.warnings.push_back(notRead);
}

}  // namespace kelmo::cli
