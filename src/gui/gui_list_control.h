#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/growable_array.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_scroll_bar.h"
#include "platform/rect.h"

namespace vaelmoor {

// One row of a list control: its cell texts, hidden detail texts and the caller's values.
struct ListControlRow {
  std::vector<std::u16string> cells;
  std::vector<std::u16string> details;
  uint32_t key = 0;
  uint32_t readFlag = 0;  // letter rows: 0 until opened
  uint32_t value = 0;
  uint32_t colour = 0xFFFFFFFF;
  Rect rect;
  uint8_t selectedFlag = 0;
  uint32_t checkFlag = 0;
  // Data its dialog attached (the skill learning list keeps an id in the first four bytes).
  std::vector<uint8_t> userData;

  // The text of column n; empty past the row's cells.
  std::u16string GetColumn(size_t n) const;
};

// A record of the two extra record lists (136 bytes as the messages carry it).
#pragma pack(push, 1)
struct ListControlRecord {
  uint32_t number = 0;
  char texts[6][20] = {};   // client code page, NUL-terminated
  uint32_t values[3] = {};  // the third a duration in seconds
};
#pragma pack(pop)
static_assert(sizeof(ListControlRecord) == 136);

// The multi-column list (type 11): rows of cells in columns of fixed pixel widths with an
// embedded scroll bar, single or multiple selection (style bit 0), wheel scrolling and drag
// selection. Raises no event: owners read the selection. Owns its rows and records. Main thread.
class CGUIListControl : public CGUIControl {
 public:
  explicit CGUIListControl(CGUIDialog* owner);
  ~CGUIListControl() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void UpdateRects() override;
  void OnMouseLeave() override;
  void Render() override;
  virtual bool OnInit();

  bool SetColumnCount(int32_t count);
  bool SetColumnWidth(int32_t column, int32_t width);
  HRESULT AddRow(const std::u16string& text, uint32_t colour, uint32_t value, uint8_t checkFlag);
  HRESULT AddRowWithDetail(const std::u16string& text, const std::u16string& detail, uint32_t key,
                           uint32_t readFlag, uint32_t checkFlag, uint32_t colour, uint32_t value);
  HRESULT SetCellText(int32_t row, int32_t column, const std::u16string& text);
  // Null outside [0, row count).
  ListControlRow* GetRow(int32_t index) const;
  int32_t GetRowCount() const { return static_cast<int32_t>(rows.size()); }
  void SelectRow(int32_t index);
  // -1 for `previous` below -1; the selected row in single style; in multiple style the first
  // row after `previous` whose selected flag is set, else -1.
  int32_t GetNextSelectedIndex(int32_t previous) const;
  void RemoveRow(int32_t index);
  // Selected and anchor keep their values; the range becomes (0, 1).
  void RemoveAllRows();

  HRESULT AddRecordA(const uint8_t* record136);
  HRESULT AddRecordB(const uint8_t* record136);
  ListControlRecord* GetRecordA(int32_t index) const { return recordsA.GetAt(index); }
  ListControlRecord* GetRecordB(int32_t index) const { return recordsB.GetAt(index); }
  void RemoveAllRecordsA();
  void RemoveAllRecordsB();

  // The row under a screen y; -1 with a row height of 0.
  int32_t RowAtPoint(int32_t py) const;
  // Whether a row is drawn as selected.
  bool RowShowsSelected(int32_t row) const;

  int32_t clickedRow = -1;
  Rect textRect;
  Rect selectionRect;
  CGUIScrollBar scrollBar;
  int32_t scrollBarWidth = 0;
  int32_t border = 0;
  int32_t margin = 0;
  int32_t rowHeight = 0;
  uint32_t style = 0;
  int32_t selected = -1;
  int32_t anchor = 0;
  int32_t markedRow = -1;
  uint8_t dragging = 0;
  int8_t textOffsetX = 0;
  int8_t textOffsetY = 0;
  int32_t columnCount = 2;
  std::vector<int32_t> columnWidths;
  std::vector<std::unique_ptr<ListControlRow>> rows;
  GrowableArray<ListControlRecord*> recordsA;
  GrowableArray<ListControlRecord*> recordsB;

 private:
  HRESULT Append(std::unique_ptr<ListControlRow> row);
  HRESULT AddRecord(GrowableArray<ListControlRecord*>& list, const uint8_t* record136);
  void RemoveAllRecords(GrowableArray<ListControlRecord*>& list);
  // Lists 14100 and 14102 share list 14102's scroll bar; others use their own.
  const CGUIScrollBar& PositionBar() const;
  CGUIListControl* Partner() const;
  bool HandleButtonDown(uint32_t message, int32_t py);
  // The release: drag range flags and the per-list actions; true when a list's action used it.
  bool HandleButtonUp();
  // Opens the list's popup at (x, y) for a row: the top dialog loses the focus, the popup gets
  // it and the row is stored. False without a popup.
  bool OpenPopup(int32_t x, int32_t y, int32_t row, bool centreVertically);
  // 28007's release: the channel move question or the reason it is refused.
  void AskChannelChange();
  // kMessengerFriendList's right-button release.
  void HandleRightButtonUp();
  void SyncSharedRange();
  // The drawing of Render: the companions, the page size once, the rows or the records.
  void SizePageOnce();
  void UpdateCompanions();
  // The companion buttons of lists 71349, 71355 and 71483, shown where the feature's row flag is.
  void ShowCompanionButtons();
  void DrawRows();
  void DrawRecords(const GrowableArray<ListControlRecord*>& records);
};

// The text buffer the letter lists 71349 and 71355 publish a clicked row's detail into, and its
// sender (the row's first cell, at most 20 characters).
extern std::u16string& LetterText;
extern std::u16string& LetterSender;
// The row list 24342 asked its question for (kind 24343), for the question's answer.
extern int32_t& ListControlQuestionRow;
// Set once the generic lists have sized their page on first drawing.
extern uint8_t& ListControlPageSizedOnce;

}  // namespace vaelmoor
