// The reward choice window's slots and texts, and the recipe window's refresh after message 763.

#include "stage/my_stage_reward_choice.h"

#include <array>
#include <string>

#include "gamedata/item_database.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kRewardWindow = kRecommendCashDialogId;
constexpr uint32_t kFirstSlot = kRecommendCashFirstCell;
constexpr uint32_t kTakeButton = kRecommendCashThirdBuyButton;
// Name statics 800019, 800021, 800023; text statics 800020, 800022, 800024.
constexpr uint32_t kFirstName = kRecommendCashFirstName;
constexpr int32_t kRewardCount = 9999;
constexpr uint32_t kRecipeWindow = kRecycleDialogId;
constexpr uint32_t kRecipeList = kRecycleRecipeList;
constexpr uint32_t kCategoryCombo = kRecycleCategoryCombo;

// The two arrays are read by the same index: entry i goes to slot kFirstSlot + i, its name to
// static kFirstName + 2i and its text to the static after that. An item of 0 empties the slot and
// skips both statics, so its text entry is never read.
struct RewardKind {
  std::array<int32_t, 3> items;  // 0: no third reward
  std::array<int32_t, 3> texts;
};

// Each slot shows the item its buy button sells (kind 2's first is 8844031, the item the window's
// first button buys in that kind).
constexpr RewardKind kKinds[] = {
    {{8844028, 8844029, 8844101}, {1133001, 1133002, 1133003}},
    {{8844031, 8844102, 0}, {1133004, 1133005, 0}},
    {{8844030, 8844101, 0}, {1133006, 1133003, 0}},
};

// Kinds count from 1 and rows from 0, so kind 3 reads row 2. The upper bound is written out here
// and has to grow along with kKinds.
const RewardKind* Kind(int32_t kind) {
  return kind >= 1 && kind <= 3 ? &kKinds[kind - 1] : nullptr;
}

void SetText(CGUIDialog& window, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = window.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

void ClearTexts(CGUIDialog& window) {
  // Names and texts alternate, so six consecutive ids from 800019 to 800024 cover all three slots.
  for (uint32_t id = kFirstName; id < kFirstName + 6; ++id) SetText(window, id, u"");
}

}  // namespace

void SetRewardChoiceSlots(MyStage&, int32_t kind) {
  CGUIDialog* window = FindDialog(kRewardWindow);
  const RewardKind* k = Kind(kind);
  if (window == nullptr || k == nullptr) return;
  for (uint32_t i = 0; i < 3; ++i) {
    CGUISlot* slot = window->GetSlot(kFirstSlot + i);
    if (slot == nullptr) continue;
    // A missing reward has to be written as empty: going from kind 1 to kind 2 would otherwise
    // leave 8844101 in the third slot.
    if (k->items[i] != 0)
      slot->SetContentEx(k->items[i], -1, -1, kRewardCount);
    else
      slot->SetContent(-1, -1, -1);
  }
  // Set in both directions, so the button shown for kind 1 disappears again when kind 2 or 3
  // follows.
  if (CGUIButton* take = window->GetButton(kTakeButton)) take->visible = kind == 1 ? 1 : 0;
}

void SetRewardChoiceTexts(MyStage&, int32_t kind) {
  CGUIDialog* window = FindDialog(kRewardWindow);
  if (window == nullptr) return;
  // Cleared before the kind is looked up, so a kind with two rewards does not keep the third name
  // and text of an earlier one.
  ClearTexts(*window);
  const RewardKind* k = Kind(kind);
  if (k == nullptr) return;
  for (uint32_t i = 0; i < 3; ++i) {
    if (k->items[i] == 0) continue;
    const char16_t* name = GetItemDatabase().GetItemName(k->items[i]);
    // For i = 2 the name goes to 800023 and the text to 800024. An item without a name gets an
    // empty string, not a null pointer.
    SetText(*window, kFirstName + 2 * i, name != nullptr ? name : u"");
    SetText(*window, kFirstName + 2 * i + 1, std::u16string(StringText(k->texts[i])));
  }
}

// Only slots and texts are reset; the visibility of the take button stays as SetRewardChoiceSlots
// last left it.
void ClearRewardChoiceSlots(MyStage&) {
  CGUIDialog* window = FindDialog(kRewardWindow);
  if (window == nullptr) return;
  for (uint32_t i = 0; i < 3; ++i)
    if (CGUISlot* slot = window->GetSlot(kFirstSlot + i)) slot->SetContent(-1, -1, -1);
  ClearTexts(*window);
}

void RefreshTreeSelection(MyStage&) {
  CGUIDialog* window = FindDialog(kRecipeWindow);
  if (window == nullptr) return;
  auto* list = static_cast<CGUIListBox*>(window->GetControl(kRecipeList, kGuiListBox));
  if (list == nullptr) return;
  // The combo box may be missing; that is handled below as if no category were picked.
  const auto* combo =
      static_cast<const CGUIComboBox*>(window->GetControl(kCategoryCombo, kGuiComboBox));
  MaterialListItem* entry = nullptr;
  // The list keeps one selection over both arrays: the one the user picked in the shown array.
  if (combo == nullptr || combo->selected <= 0) {
    // A negative index means no selection here; the entry then stays null and the other array is
    // tried.
    const int32_t at = list->GetSelectedIndexB(-1);
    if (at >= 0) entry = list->GetItemB(at);
  }
  // With a category above 0 this is the first array asked; without one it is the fallback when the
  // first gave no entry.
  if (entry == nullptr) {
    const int32_t at = list->GetSelectedIndexC(-1);
    if (at >= 0) entry = list->GetItemC(at);
  }
  if (entry != nullptr) CheckMaterialCounts(*entry);
}

void OnTreeSelectionResult(MyStage& stage, const uint8_t* record, size_t size) {
  // The result is the four little-endian bytes at offset 12, hence the minimum of 16 bytes. A null
  // or short record is dropped before it is read.
  if (record == nullptr || size < 16 || static_cast<int32_t>(GetLe32(record + 12)) != 1) return;
  RefreshTreeSelection(stage);
}

}  // namespace vaelmoor
