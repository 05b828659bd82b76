#pragma once

#include <cstdint>

#include "gamedata/item_data.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIButton;
class CGUIDialog;
class CGUISlot;

// The vocabulary the start button's mode rules share. Main thread.

// A captions slot's content: filled when its slot index is 0 or more, placed when its item id,
// slot index and pocket all are.
struct CaptionsSlot {
  CGUISlot* control = nullptr;
  int32_t item = -1;
  int32_t pocket = -1;
  int32_t index = -1;
  bool Exists() const { return control != nullptr; }
  bool Filled() const { return control != nullptr && index >= 0; }
  bool Placed() const { return control != nullptr && item >= 0 && index >= 0 && pocket >= 0; }
  // The own state's record of the slot's item (all zero when there is none).
  ItemData Record() const;
};

// Slot n (1 to 7) of the window.
CaptionsSlot CaptionsSlotAt(int32_t n);
// Buttons 800014 (start), 800015 (cancel), 800016 (close); null when missing.
CGUIButton* CaptionsButton(uint32_t id);
// Whether the start and close buttons (and the cancel button with `cancel`) all exist.
bool HasCaptionsButtons(bool cancel);
// Clears their visible flags: start and close, and cancel with `cancel`.
void HideCaptionsButtons(bool cancel);

// The refusal forms: a red line (255, 50, 50) for 2000, a yellow line (255, 255, 0) for 1600, a
// plain box and a question box of a kind.
void CaptionsRedLine(int32_t textId);
void CaptionsYellowLine(int32_t textId);
void CaptionsPlainBox(int32_t textId);
void CaptionsQuestion(int32_t textId, int32_t kind);

// Starts the common work with a step code, or a mode's own work record.
void StartCommonItemWork(int32_t step);
void StartModeWork(uint32_t modeId);
bool CommonItemWorkRuns();

// The own money and level; 0 without an own state.
int64_t CaptionsMoney();
int32_t CaptionsLevel();
// The item id of the ticket that opened the window (0 or less: none).
int32_t CaptionsUsedItem();
// Whether the first GetPocketSlotCount records of the pocket include one with item id 0 (or,
// with `orBelow`, 0 or less).
bool PocketHasEmptySlot(int32_t pocket, bool orBelow = false);
// Whether one of the pocket's 72 records holds the item.
bool PocketHoldsItem(int32_t pocket, int32_t itemId);

// Which family of rules a mode (500001 to 500087) follows.
enum class CaptionsRuleFamily : uint8_t { kCommonWork, kChecked, kUpgrade, kRequest };
CaptionsRuleFamily CaptionsRuleFamilyOf(uint32_t modeId);

// The rules of the families; each answers whether the case ends through the common exit
// (true) or leaves without the refresh (false).
bool RunCommonWorkMode(uint32_t modeId);
bool RunCheckedMode(uint32_t modeId);
bool RunRequestMode(uint32_t modeId);
bool RunUpgradeMode(uint32_t modeId);

}  // namespace vaelmoor
