// What the other windows ask of the editor. The main window implements it,
// so a palette, the options, the print dialogs and the braille writing
// window know this much of the editor and nothing more.
#pragma once

#include <functional>

class QString;

namespace kelmo {

struct KeepClear;

// The mode buttons a window clears when it closes.
enum class ModeChoice { Numbered, Braille };

class EditorLink {
 public:
  // Draws the sheet again from the diagram.
  virtual void Redraw() = 0;
  // Changes the diagram by edit as one undo step named text (the braille
  // window's writing); false when the edit changed nothing.
  virtual bool RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId = -1) = 0;
  // Gives the keys back to the sheet.
  virtual void FocusSheet() = 0;
  // Clears a mode button without running its handler.
  virtual void ClearModeButton(ModeChoice button) = 0;

  // 表示: 0 かな, 1 アルファベット, 2 点字.
  virtual int DisplayChoice() const = 0;
  // Chooses 表示 as if the user had, with the redraw that follows.
  virtual void ChooseDisplay(int index) = 0;

  // 白石に黒い周を付ける of the options, read by every drawing of stones.
  virtual bool WhiteRim() const = 0;
  virtual void SetWhiteRim(bool on) = 0;

  // Shows cells as the red preview of what the braille window is about to
  // write: cells[k] in the (firstPlace + k)-th box right of the write
  // position. The next redraw takes them away.
  virtual void ShowPendingCells(int firstPlace, const unsigned char* cells, int count) = 0;

  // What a tool window opening beside the editor should leave uncovered.
  virtual KeepClear AreasToKeepClear() const = 0;

 protected:
  ~EditorLink() = default;
};

}  // namespace kelmo
