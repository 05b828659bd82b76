#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// The reward choice window 800018, filled by the GUI event handler. Kinds 1-3 put their items
// (count 9999) into slots 800025-800027 and their names and texts beside them; kind 1 alone shows
// button 800030. Any other kind leaves the slots and clears the texts.
void SetRewardChoiceSlots(MyStage& stage, int32_t kind);
void SetRewardChoiceTexts(MyStage& stage, int32_t kind);
// Empties the three slots (-1) and the texts.
void ClearRewardChoiceSlots(MyStage& stage);

// After a successful message 763: the recipe window's selected entry of list 70759 counts its
// materials again (the filtered list's entry while combo box 70760 picks a category).
void RefreshTreeSelection(MyStage& stage);
// Message 763: result 1 refreshes the selection; the dispatcher shows the result's box itself.
void OnTreeSelectionResult(MyStage& stage, const uint8_t* record, size_t size);

}  // namespace vaelmoor
