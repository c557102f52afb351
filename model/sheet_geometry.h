// Where the layouts put their boards and how large their sheets are, in
// board units (one unit a pixel of the on-screen sheet).
#pragma once

namespace kelmo {

constexpr int kSheetShortSide = 620;
constexpr int kSheetLongSide = 875;
// The boards of an upright sheet are centred on this column.
constexpr int kBoardCentreX = 310;
// A lower board mirrors the top margin up from this row...
constexpr int kLowerBoardMirrorRow = 874;
// ...except in 五路盤×２縦, whose lower board ends here.
constexpr int kTallPairLowerBoardEnd = 760;
// 五路盤×２横: the two boards side by side.
constexpr int kSideBySideLeftX = 78;
constexpr int kSideBySideRightX = 570;

constexpr int kTallPairKind = 52;     // 五路盤×２縦
constexpr int kSideBySideKind = 53;   // 五路盤×２横
constexpr int kFixedMarginKind = 62;  // 六路盤×２

// 五路盤×２横 lies on its side: its sheet is wider than high.
constexpr bool IsLandscapeLayout(int kind) { return kind == kSideBySideKind; }
// 六路盤×２ fills its sheet: its top margin is fixed and the トップ box is off.
constexpr bool HasFixedTopMargin(int kind) { return kind == kFixedMarginKind; }
constexpr int SheetWidthOf(int kind) {
  return IsLandscapeLayout(kind) ? kSheetLongSide : kSheetShortSide;
}
constexpr int SheetHeightOf(int kind) {
  return IsLandscapeLayout(kind) ? kSheetShortSide : kSheetLongSide;
}

}  // namespace kelmo
