// The undo history of the diagram. Every edit runs one function of model/
// inside Record, which keeps only what the edit changed (the points, the run
// of cells, the margin, the mode and write position it moved) as one step of
// a QUndoStack. Undo and redo put those back; nothing is recomputed.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "model/diagram.h"
#include "model/editing_session.h"

namespace kelmo {

class EditHistory : public QObject {
  Q_OBJECT
 public:
  EditHistory(Diagram& d, EditingSession& session, QObject* parent = nullptr);
  ~EditHistory() override;

  // Runs edit on the diagram and keeps what it changed as one step named
  // text. An edit that changed nothing leaves no step. True when a step was
  // kept. A step of the same mergeId (not -1) right after the last one joins
  // it: the トップ box's clicks in a row undo as one.
  bool Record(const QString& text, const std::function<void()>& edit, int mergeId = -1);

  void Undo();
  void Redo();
  // A new diagram or an opened file: the old steps no longer apply.
  void Clear();
  // The diagram as it is now is the one on disk.
  void MarkClean();
  bool IsClean() const { return stack_.isClean(); }
  QUndoStack& Stack() { return stack_; }

 signals:
  // After an undo or redo changed the diagram (once per step).
  void stepApplied();
  // The stack moved towards or away from its clean state.
  void cleanChanged();

 private:
  Diagram& d_;
  EditingSession& session_;
  QUndoStack stack_;
  // The diagram before the edit being recorded: a member, not a stack copy
  // of 12 kB per edit.
  std::unique_ptr<Diagram> before_;
  bool busy_ = false;  // recording, undoing or redoing: no second one inside
};

// Merge ids of steps that join their predecessor.
constexpr int kTopMarginMerge = 1;

}  // namespace kelmo
