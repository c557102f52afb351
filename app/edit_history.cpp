#include "app/edit_history.h"

#include <QUndoCommand>
#include <algorithm>
#include <vector>

namespace kelmo {

namespace {

bool SameCell(const BrailleCell& a, const BrailleCell& b) {
  return a.x == b.x && a.y == b.y && a.pattern == b.pattern;
}

int CountOf(const Diagram& d) { return std::clamp(d.BrailleCellCount, 0, kCellCapacity); }

struct PointChange {
  int board, column, row, before, after;
};

// A value the step moved: put back on undo, again on redo; untouched when
// the step did not move it.
struct Moved {
  int before, after;
  bool IsMoved() const { return before != after; }
};

// What one edit changed: the points, one run of cells (the cells at..at+n
// before the edit replaced by the run after it; writing appends, erasing
// removes one), and the values it moved.
struct Delta {
  std::vector<PointChange> points;
  int cellsAt = 0;
  std::vector<BrailleCell> cellsBefore, cellsAfter;
  Moved margin{}, mode{}, writeX{}, writeY{};

  bool Empty() const {
    return points.empty() && cellsBefore.empty() && cellsAfter.empty() && !margin.IsMoved() &&
           !mode.IsMoved() && !writeX.IsMoved() && !writeY.IsMoved();
  }
};

Delta Difference(const Diagram& was, const Diagram& is, const EditingSession& wasSession,
                 const EditingSession& isSession) {
  Delta delta;
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < kMaxLines; ++i)
      for (int j = 0; j < kMaxLines; ++j)
        if (was.Grid[b][i][j] != is.Grid[b][i][j])
          delta.points.push_back({b, i, j, was.Grid[b][i][j], is.Grid[b][i][j]});
  const int n0 = CountOf(was), n1 = CountOf(is);
  int prefix = 0;
  while (prefix < n0 && prefix < n1 && SameCell(was.BrailleCells[prefix], is.BrailleCells[prefix])) ++prefix;
  int suffix = 0;
  while (suffix < n0 - prefix && suffix < n1 - prefix &&
         SameCell(was.BrailleCells[n0 - 1 - suffix], is.BrailleCells[n1 - 1 - suffix]))
    ++suffix;
  delta.cellsAt = prefix;
  delta.cellsBefore.assign(was.BrailleCells.begin() + prefix, was.BrailleCells.begin() + n0 - suffix);
  delta.cellsAfter.assign(is.BrailleCells.begin() + prefix, is.BrailleCells.begin() + n1 - suffix);
  delta.margin = {was.TopMargin, is.TopMargin};
  delta.mode = {wasSession.EditMode, isSession.EditMode};
  delta.writeX = {wasSession.WriteX, isSession.WriteX};
  delta.writeY = {wasSession.WriteY, isSession.WriteY};
  return delta;
}

// Replaces the cells at..at+removed with inserted, the later cells moving
// along; the entries past the count stay empty.
void ReplaceCells(Diagram& d, int at, int removed, const std::vector<BrailleCell>& inserted) {
  const int count = CountOf(d);
  at = std::clamp(at, 0, count);
  removed = std::clamp(removed, 0, count - at);
  const std::vector<BrailleCell> tail(d.BrailleCells.begin() + at + removed, d.BrailleCells.begin() + count);
  int k = at;
  for (const BrailleCell& c : inserted)
    if (k < kCellCapacity) d.BrailleCells[k++] = c;
  for (const BrailleCell& c : tail)
    if (k < kCellCapacity) d.BrailleCells[k++] = c;
  if (k < count) std::fill(d.BrailleCells.begin() + k, d.BrailleCells.begin() + count, BrailleCell{});
  d.BrailleCellCount = k;
}

class DiagramStep : public QUndoCommand {
 public:
  DiagramStep(const QString& text, Delta delta, int mergeId, Diagram& d, EditingSession& session,
              std::function<void()> applied)
      : QUndoCommand(text),
        delta_(std::move(delta)),
        mergeId_(mergeId),
        d_(d),
        session_(session),
        applied_(std::move(applied)) {}

  int id() const override { return mergeId_; }

  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const DiagramStep*>(other);
    // Only steps that move the margin alone join (the id says so).
    delta_.margin.after = next->delta_.margin.after;
    setObsolete(!delta_.margin.IsMoved());
    return true;
  }

  // The edit itself made the first redo; QUndoStack::push calls it again.
  void redo() override {
    if (!done_) {
      done_ = true;
      return;
    }
    Apply(true);
  }
  void undo() override { Apply(false); }

 private:
  void Apply(bool forward) {
    for (const PointChange& p : delta_.points)
      d_.Grid[p.board][p.column][p.row] = forward ? p.after : p.before;
    const auto& out = forward ? delta_.cellsBefore : delta_.cellsAfter;
    const auto& in = forward ? delta_.cellsAfter : delta_.cellsBefore;
    if (!out.empty() || !in.empty()) ReplaceCells(d_, delta_.cellsAt, static_cast<int>(out.size()), in);
    auto put = [forward](const Moved& m, int& value) {
      if (m.IsMoved()) value = forward ? m.after : m.before;
    };
    put(delta_.margin, d_.TopMargin);
    put(delta_.mode, session_.EditMode);
    put(delta_.writeX, session_.WriteX);
    put(delta_.writeY, session_.WriteY);
    applied_();
  }

  Delta delta_;
  int mergeId_;
  Diagram& d_;
  EditingSession& session_;
  std::function<void()> applied_;
  bool done_ = false;
};

}  // namespace

EditHistory::EditHistory(Diagram& d, EditingSession& session, QObject* parent)
    : QObject(parent), d_(d), session_(session), before_(std::make_unique<Diagram>()) {
  connect(&stack_, &QUndoStack::cleanChanged, this, &EditHistory::cleanChanged);
}

EditHistory::~EditHistory() = default;

bool EditHistory::Record(const QString& text, const std::function<void()>& edit, int mergeId) {
  if (busy_) return false;
  busy_ = true;
  *before_ = d_;
  const EditingSession sessionBefore = session_;
  edit();
  Delta delta = Difference(*before_, d_, sessionBefore, session_);
  busy_ = false;
  if (delta.Empty()) {
    // The model's functions mark a change by themselves; with nothing
    // changed there is none.
    session_.Changed = sessionBefore.Changed;
    return false;
  }
  stack_.push(new DiagramStep(text, std::move(delta), mergeId, d_, session_, [this] { emit stepApplied(); }));
  return true;
}

void EditHistory::Undo() {
  if (busy_ || !stack_.canUndo()) return;
  busy_ = true;
  stack_.undo();
  busy_ = false;
}

void EditHistory::Redo() {
  if (busy_ || !stack_.canRedo()) return;
  busy_ = true;
  stack_.redo();
  busy_ = false;
}

void EditHistory::Clear() { stack_.clear(); }

void EditHistory::MarkClean() { stack_.setClean(); }

}  // namespace kelmo
