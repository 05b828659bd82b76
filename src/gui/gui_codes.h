#pragma once

#include <cstdint>

namespace vaelmoor {

// Result codes of the toolkit's containers and list adders, with the Windows HRESULT values
// (a result is a failure when it is negative).
using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr bool Failed(HRESULT hr) {
  return hr < 0;
}

// The type code every control carries; lookups go by (id, type code).
enum GUIControlType : uint32_t {
  kGuiButton = 0,
  kGuiSlot = 1,
  kGuiStatic = 2,
  kGuiCheckBox = 3,
  kGuiRadioButton = 4,
  kGuiComboBox = 5,
  kGuiSlider = 6,  // both slider classes
  kGuiIMEEditBox = 8,
  kGuiListBox = 9,
  kGuiListBoxPShop = 10,
  kGuiListControl = 11,
  kGuiInvenListBox = 12,
  kGuiListBoxSCol = 13,
  kGuiListBoxMCol = 14,
  kGuiScrollBar = 15,
  kGuiListBoxTree = 16,
};

// The event codes a dialog's callback receives with (code, control id, control).
enum GUIEventCode : uint32_t {
  kGuiEventClicked = 0x0101,
  kGuiEventComboSelection = 0x0201,
  kGuiEventRadioChanged = 0x0301,
  kGuiEventCheckChanged = 0x0401,
  kGuiEventSliderChanged = 0x0501,
  kGuiEventListActivated = 0x0701,
  kGuiEventEditSubmitted = 0x1000,
};

}  // namespace vaelmoor
