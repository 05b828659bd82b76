#pragma once

#include <cstdint>

#include "gui/growable_array.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_scroll_bar.h"

namespace vaelmoor {

// The steps every list box takes first with a mouse message: a hidden list refuses it, a left
// press takes the focus for the list, and the embedded scroll bar gets the message. True when
// these steps end the handling; `*answer` is then the handler's result. Main thread.
bool ListMouseFirstSteps(CGUIControl& list, CGUIScrollBar& bar, uint32_t message, int32_t px,
                         int32_t py, uint64_t wParam, int64_t lParam, bool* answer);

// The wheel: the system's lines per notch, a positive delta scrolls up.
void ScrollListByWheel(CGUIScrollBar& bar, uint64_t wParam);

// Inserts an owned row at `at` (the list takes it over; null: out of memory) and sizes the
// scroll range to the rows; a row the array refuses is deleted.
template <typename T>
HRESULT InsertOwnedRow(GrowableArray<T*>& rows, int32_t at, T* row, CGUIScrollBar& bar) {
  if (row == nullptr) return E_OUTOFMEMORY;
  const HRESULT hr = rows.Insert(at, row);
  if (Failed(hr)) {
    delete row;
    return hr;
  }
  bar.SetTrackRange(0, rows.GetSize());
  return S_OK;
}

// Appends an owned row, as InsertOwnedRow does at the end.
template <typename T>
HRESULT AppendOwnedRow(GrowableArray<T*>& rows, T* row, CGUIScrollBar& bar) {
  return InsertOwnedRow(rows, rows.GetSize(), row, bar);
}

// Deletes row `at` (nothing outside the rows), sizes the scroll range and keeps the selection
// on a row.
template <typename T>
void RemoveOwnedRow(GrowableArray<T*>& rows, int32_t at, CGUIScrollBar& bar, int32_t& selected) {
  if (at < 0 || at >= rows.GetSize()) return;
  delete rows.GetAt(at);
  rows.Remove(at);
  const int32_t n = rows.GetSize();
  bar.SetTrackRange(0, n);
  if (selected >= n) selected = n - 1;
}

}  // namespace vaelmoor
