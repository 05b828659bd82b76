/*
 * Draws the reward cells of the quest dialog, the item-quest dialog and the quest journal, and
 * records which reward a click chooses. The two dialogs' script data are copied into one common
 * list form, so a single routine draws both. A click stores ChosenRewardIndex in the scripting
 * state, and a later draw reads it to place the selection frame. The journal cells work from
 * QuestTrees.rewardItems instead, which the hover handler can overwrite, so hovering may change
 * what is drawn next.
 */
#include "ui/inventory/reward_cells.h"

#include <array>
#include <cstddef>

#include "gamedata/item_id_rules.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/item_drag_state.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "scripting/item_quest_window.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/scripting_state.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr size_t kRewards = 4;

struct RewardShown {
  int32_t id = -1;
  int32_t count = -1;
};

// Entry i belongs to cell firstCell + i, so the entries must keep the order of the cell ids.
struct RewardList {
  std::array<RewardShown, kRewards> entries{};
  uint32_t dialogId = 0;
  uint32_t firstCell = 0;
  bool takesBand = false;  // the 1100000-1199999 band is drawn as an item too
};

RewardList QuestRewards() {
  RewardList list{{}, kNpcDialogId, 432, true};
  const auto& slots = GetScriptingState().QuestRewardSlots;
  for (size_t i = 0; i < kRewards; ++i) list.entries[i] = {slots[i].rewardId, slots[i].count};
  return list;
}

// With takesBand false, an id such as 1150000 is skipped here, though the quest list draws it.
RewardList ItemQuestRewards() {
  RewardList list{{}, kItemQuestDialogId, kItemQuestFirstRewardCell, false};
  const auto& rewards = GetScriptingState().UseItemQuestReward;
  for (size_t i = 0; i < kRewards; ++i)
    list.entries[i] = {rewards[i].rewardId, rewards[i].rewardCount};
  return list;
}

// The reward cell i of the list's own dialog, whose place every showing dialog uses.
CGUISlot* RewardCell(const RewardList& list, size_t i) {
  // Null covers both a dialog that is not found and a cell it lacks; callers test for it before
  // drawing.
  CGUIDialog* d = FindDialog(list.dialogId);
  return d != nullptr ? d->GetSlot(list.firstCell + static_cast<uint32_t>(i)) : nullptr;
}

struct RewardCentre {
  int32_t x = 0;
  int32_t y = 0;
};

// Sixteen-bit arithmetic, as the lists' places are kept.
RewardCentre CentreOf(const CGUISlot& cell) {
  // The casts wrap large values: a centre at 40000 becomes -25536.
  const SlotPlace p = PlaceOf(cell);
  return {static_cast<int16_t>(p.cx), static_cast<int16_t>(p.cy)};
}

// The first entry decides the form. An id up to 90000 or one in 6800000-6999999 draws in cell 0
// alone and ends the list; otherwise the selection frame and up to four items are drawn.
void DrawRewardList(const RewardList& list) {
  const RewardShown& first = list.entries[0];
  CGUISlot* cell0 = RewardCell(list, 0);
  if (cell0 == nullptr) return;
  const RewardCentre c0 = CentreOf(*cell0);
  // The unsigned cast checks both ends at once: an unset id of -1 turns into 4294967295 and fails,
  // while 0 to 90000 pass.
  if (static_cast<uint32_t>(first.id) <= 90000) {
    cell0->SetContent(-1, -1, -1);
    if (const jSpriteFrame* frame = GetBuiltinIdTable().GetLinkedEntry(first.id))
      const_cast<jSpriteFrame*>(frame)->DrawEx2(c0.x, c0.y, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
    return;
  }
  if (first.id >= 6800000 && first.id <= 6999999) {
    cell0->SetContent(-1, -1, -1);
    DrawSlotItemIcon(first.id, c0.x, c0.y);
    return;
  }
  // The frame is drawn before the icons so that they lie on top of it. The index is range checked
  // before use, and a chosen entry whose id is -1 gets no frame.
  const int32_t selected = GetScriptingState().ChosenRewardIndex;
  if (selected >= 0 && selected < static_cast<int32_t>(kRewards) &&
      list.entries[static_cast<size_t>(selected)].id > -1)
    if (CGUISlot* chosen = RewardCell(list, static_cast<size_t>(selected)))
      if (jSprite* frame = GetInventorySprites().selection.get()) {
        const RewardCentre c = CentreOf(*chosen);
        frame->DrawFrameCentered(0, c.x, c.y);
      }
  for (size_t i = 0; i < kRewards; ++i) {
    const RewardShown& e = list.entries[i];
    // An entry that is no item is skipped without ending the loop, so a gap in the list does not
    // hide later rewards.
    const bool item = e.id >= 7000000 || (list.takesBand && e.id >= 1100000 && e.id <= 1199999);
    CGUISlot* cell = RewardCell(list, i);
    if (!item || cell == nullptr) continue;
    cell->SetContent(-1, -1, -1);
    SelectStaticFont(1);
    const RewardCentre c = CentreOf(*cell);
    DrawSlotItemIcon(e.id, c.x, c.y);
    // The count starts one pixel inside the cell's top-left corner: for a cell 32 wide centred at
    // x 100, that is 100 - 16 + 1 = 85. A single item shows no number.
    if (e.count > 1)
      DrawSlotCount(e.count, c.x - cell->width / 2 + 1, c.y - cell->height / 2 + 1, 0.54f);
  }
}

// A missing dialog or button counts as not shown, so clicks that depend on it are ignored.
bool RewardButtonShown(uint32_t dialogId, uint32_t buttonId) {
  CGUIDialog* d = FindDialog(dialogId);
  const CGUIButton* b = d != nullptr ? d->GetButton(buttonId) : nullptr;
  return b != nullptr && b->visible != 0;
}

// A reward with an item chosen; an entry without one is marked empty and leaves the choice.
template <typename Entry, typename IdOf>
void ChooseReward(Entry& entries, int32_t k, IdOf&& id) {
  // Cells outside 0 to 3 are ignored. The id callback must return a reference, since the entry may
  // be rewritten here, and it lets two entry types share this code.
  if (k < 0 || k >= static_cast<int32_t>(kRewards)) return;
  int32_t& item = id(entries[static_cast<size_t>(k)]);
  if (item > 0)
    GetScriptingState().ChosenRewardIndex = k;
  else
    item = -1;
}

bool RadioChecked(const CGUIDialog& d, uint32_t id) {
  const CGUIRadioButton* r = d.GetRadioButton(id);
  return r != nullptr && r->checked != 0;
}

// A frame's top-left that centres its image in the journal's first reward cell's size, placed
// from `cell`'s own left and top.
struct FramePoint {
  int32_t x = 0;
  int32_t y = 0;
};
// The first cell's size is used for every cell. With left 100, a first cell 40 wide and an image
// 32 wide, x is 100 + 20 - 16 - 2 = 102. A frame without an image counts as size 0.
FramePoint EventRewardPoint(const CGUISlot& cell, const CGUISlot& first, const jSpriteFrame& f) {
  const SlotPlace p = PlaceOf(cell);
  const int32_t w = f.image != nullptr ? f.image->width : 0;
  const int32_t h = f.image != nullptr ? f.image->height : 0;
  return {p.left + first.width / 2 - w / 2 - 2, p.top + first.height / 2 - h / 2 - 5};
}

jSpriteFrame* ItemIconFrame(int32_t itemId) {
  return itemId > 0 ? SpriteSet::GetFrame(GetItemIconSprite(itemId), 0) : nullptr;
}

// The daily mission window's one reward: its slot frame and the mission reward item.
void DrawDailyMissionReward(const CGUIDialog& daily) {
  // The slot frame goes first, so the icon lands on top; it is placed from the window's corner,
  // the icon from the reward cell's centre.
  if (jSprite* slot = GetInventorySprites().eventRewardSlot.get())
    slot->DrawFrame(0, daily.x + 110, daily.y + 202);
  const CGUISlot* cell = daily.GetSlot(kQuestJournalRewardCell1);
  // The item is fixed and does not depend on the journal's reward list.
  jSpriteFrame* icon = ItemIconFrame(8990157);
  if (cell == nullptr || icon == nullptr || icon->image == nullptr) return;
  const SlotPlace p = PlaceOf(*cell);
  icon->Draw(p.cx - icon->image->width / 2, p.cy - icon->image->height / 2);
}

}  // namespace

// The cell passed in is ignored: each call draws the whole list.
void RenderQuestRewardCell(CGUISlot&) {
  DrawRewardList(QuestRewards());
}

void RenderItemQuestRewardCell(CGUISlot&) {
  DrawRewardList(ItemQuestRewards());
}

// Draws one journal cell per call, unlike the two renderers above. The id ranges are tested in
// order, and the first that fits ends the call.
void RenderEventRewardCell(CGUISlot& slot) {
  CGUIDialog* journal = FindDialog(kQuestJournalDialogId);
  if (journal == nullptr || (!RadioChecked(*journal, kQuestJournalUnderWayTab) &&
                             !RadioChecked(*journal, kQuestJournalCompletedTab)))
    return;
  CGUISlot* first = journal->GetSlot(kQuestJournalRewardCell1);
  const int32_t k = static_cast<int32_t>(slot.id) - kQuestJournalRewardCell1;
  if (first == nullptr || k < 0 || k >= static_cast<int32_t>(kRewards)) return;
  const QuestRewardItem& e = QuestTrees.rewardItems[static_cast<size_t>(k)];
  // The frame is fetched only to measure the icon. The content of the first cell is reset, not
  // that of the drawn one.
  if (e.itemId >= 0 && e.itemId <= 90000) {
    first->SetContent(-1, -1, -1);
    if (const jSpriteFrame* f = GetBuiltinIdTable().GetLinkedEntry(e.itemId)) {
      const FramePoint at = EventRewardPoint(slot, *first, *f);
      DrawSlotSkillIcon(e.itemId, at.x, at.y);
    }
    return;
  }
  if (e.itemId >= 6800000 && e.itemId <= 6999999) {
    first->SetContent(-1, -1, -1);
    if (jSpriteFrame* f = ItemIconFrame(e.itemId)) {
      const FramePoint at = EventRewardPoint(slot, *first, *f);
      f->Draw(at.x, at.y);
    }
    return;
  }
  // This test stands after the two low ranges, so those rewards are still drawn while the daily
  // window is visible; any other entry gives way to the mission reward.
  if (const CGUIDialog* daily = FindDialog(kEventDialogId); daily != nullptr && daily->visible != 0)
    return DrawDailyMissionReward(*daily);
  if (e.itemId < 7000000 && (e.itemId < 1100000 || e.itemId > 1199999)) return;
  slot.SetContent(-1, -1, -1);
  SelectStaticFont(7);
  jSpriteFrame* f = ItemIconFrame(e.itemId);
  if (f == nullptr) return;
  FramePoint at = EventRewardPoint(slot, *first, *f);
  // The nudge also moves the count, which is drawn at the icon's corner.
  if (GetQuestWindowState().QuestRewardDisplayOffset == 1) {
    at.x += 1;
    at.y += 2;
  }
  f->Draw(at.x, at.y);
  if (e.count > 1) DrawSlotCount(e.count, at.x, at.y, 0.54f);
}

void EventRewardHover(CGUISlot& slot) {
  const CGUIDialog* journal = FindDialog(kQuestJournalDialogId);
  if (journal == nullptr || (!RadioChecked(*journal, kQuestJournalUnderWayTab) &&
                             !RadioChecked(*journal, kQuestJournalCompletedTab)))
    return;
  const int32_t k = static_cast<int32_t>(slot.id) - kQuestJournalRewardCell1;
  if (k < 0 || k >= static_cast<int32_t>(kRewards)) return;
  auto& rewards = QuestTrees.rewardItems;
  // Without the offset the list stays untouched and the cell reports its index under kind 29. Only
  // the first cell also passes its id to the tooltip, and only for ids 0 to 90000.
  if (GetQuestWindowState().QuestRewardDisplayOffset == 0) {
    HoverItemPos.kind = 29;
    HoverItemPos.index = static_cast<int16_t>(k);
    if (k == 0 && rewards[0].itemId >= 0 && rewards[0].itemId <= 90000)
      HoverContent.id = rewards[0].itemId;
    return;
  }
  // Resetting the whole list first keeps old rewards from lingering in the third and fourth
  // entries.
  rewards = {};
  rewards[0].itemId = 8891006;
  rewards[1].itemId = 8990157;
  if (k <= 1) HoverItemPos.index = static_cast<int16_t>(k);
}

// A choice counts only while the complete button is visible. Cell 434 gives index 2.
void QuestRewardCellLeftClick(CGUISlot& slot) {
  if (!RewardButtonShown(kNpcDialogId, kNpcSayCompleteButton)) return;
  ChooseReward(GetScriptingState().QuestRewardSlots, static_cast<int32_t>(slot.id) - 432,
               [](QuestRewardSlot& e) -> int32_t& { return e.rewardId; });
}

// Follows the same rule with the item-quest dialog's own button, cells and reward entries.
void ItemQuestRewardCellLeftClick(CGUISlot& slot) {
  if (!RewardButtonShown(kItemQuestDialogId, kItemQuestCompleteButton)) return;
  ChooseReward(GetScriptingState().UseItemQuestReward,
               static_cast<int32_t>(slot.id) - kItemQuestFirstRewardCell,
               [](UseItemQuestRewardEntry& e) -> int32_t& { return e.rewardId; });
}

}  // namespace vaelmoor
