#pragma once

#include <array>
#include <cstdint>

#include "gui/caption_entry_list.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The item service window (800000) and its mode records. One record type under three names:
// the event cases call a record `CaptionsMode` and the list `CaptionsModeList`, the dialog
// builder `ItemOperationRecord` and `ItemOperationRecords`; both are gui's `CaptionEntry` and
// `CaptionEntryList`, where the stage and the handlers read the active mode.
using CaptionsMode = CaptionEntry;
using ItemOperationRecord = CaptionEntry;

// The record id of a record whose window lacked a control when it was set up.
inline constexpr uint32_t kUnbuiltCaptionsMode = 0xFFFFFFFFu;

struct CaptionsPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// A caption's place in a layout: its y counts from the window's y at the layout's time when
// fromWindowY is set.
struct CaptionsCaptionPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool fromWindowY = false;
};

// Where a layout kind (1 to 13) puts the window's controls; a control the kind does not place
// keeps its position (its `placed` bit is clear).
struct CaptionsLayout {
  std::array<CaptionsPoint, 3> buttons{};          // 800014, 800015, 800016
  std::array<CaptionsPoint, 7> slots{};            // 800001 to 800007
  std::array<CaptionsCaptionPoint, 7> captions{};  // 800009 on (the y is what the opening uses)
  CaptionsPoint combo{};                           // 800017
  uint8_t buttonsPlaced = 0;                       // bit n: buttons[n]
  uint8_t slotsPlaced = 0;                         // bit n: slots[n]
  uint8_t captionsPlaced = 0;                      // bit n: captions[n]
  bool comboPlaced = false;
};

// The y of a layout's caption k when the window stood at windowY as the layout was made. A caption
// the kind does not place keeps the record's untouched y, 0 (the openings that show one more
// caption than their kind places show it without a text).
int32_t CaptionsCaptionY(const CaptionsLayout& layout, int32_t k, int32_t windowY);

// The layout of a kind; kinds outside 1 to 13 place nothing.
const CaptionsLayout& CaptionsLayoutOf(int32_t kind);
// The layout kind the listed record with the id was set up with; 0 when no record has the id.
int32_t CaptionsModeKind(uint32_t modeId);
// The listed record with the id, or null.
CaptionsMode* FindCaptionsMode(uint32_t modeId);

CGUIDialog& CaptionsDialog();
// Builds dialog 800000 and the first run of its mode records (58); the second run (28) follows
// the cash storage window's build. Main thread, inside the game dialogs' build.
void BuildCaptionsDialog();
void BuildCaptionsModesSecondRun();
// ItemOperationRecord::Init: sets up a record for (id, kind) and moves the window's controls to
// the kind's places, then appends it to the list; without every control of the window the
// record keeps its unbuilt values but is appended all the same.
void InitCaptionsMode(uint32_t modeId, int32_t kind);

}  // namespace vaelmoor
