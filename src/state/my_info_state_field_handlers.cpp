// The own state's field message handlers beyond the character values: copies, the pocket
// extension, the skill marker, the exchange slot picks and the small stored messages.
#include <algorithm>
#include <cstring>

#include "gui/auction_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_message_copies.h"
#include "state/own_pockets.h"
#include "state/own_quest_script_port.h"
#include "state/own_skills.h"
#include "state/own_trade.h"
#include "state/personal_shop_window_port.h"
#include "state/skill_window_port.h"
#include "state/state_message_bytes.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// Applies incoming messages to the own state and then to whichever dialogs show it. The handlers
// that take a size first reject a null pointer or a message shorter than the bytes they read; most
// then decode signed or little fields from byte 12 onwards. State is kept in the shared
// MessageCopies, Pockets, Trade and g_StateState stores, so a closed dialog does not stop a value
// from being saved. GetQuestRewards is the exception that reads no message: it looks through a
// pocket and passes what it finds to the quest scripting.
void Popup(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

// The control is asked for by kind as well as by id, which the cast relies on. Null when the
// dialog or the grid is not found, so callers test the result.
CGUIInvenListBox* InventoryList(uint32_t dialog) {
  CGUIDialog* d = FindDialog(dialog);
  return d != nullptr
             ? static_cast<CGUIInvenListBox*>(d->GetControl(kInventoryGrid, kGuiInvenListBox))
             : nullptr;
}

// The scroll range of a pocket with `count` extension rows (-1: none to show): the list's base
// rows, the extension rows and, while the pocket can still grow, one more.
void SetPocketRange(CGUIInvenListBox& list, int32_t count) {
  // With 2 extension rows the range ends at rows + 3, with 8 at rows + 8, and with -1 at rows.
  list.scrollBar.SetTrackRange(0, list.rows + (count < 8 ? count + 1 : count));
}

// Pocket `index` (0 first) of the five extension counts; -1 outside them.
int32_t PocketCount(const int8_t (&counts)[5], int32_t index) {
  return index >= 0 && index < 5 ? counts[index] : -1;
}

// The exchange dialog's answer to a picked slot of pocket 1 or 5.
void SlotPick(MyInfoState& s, const uint8_t* m, int32_t pocket) {
  // Reads bytes 12 and 13 without a size check; both callers have already required 14 bytes.
  const uint8_t result = m[12];
  const int32_t slot = MsgI8(m, 13);
  CGUIDialog* exchange = FindDialog(kCaptionsDialogId);
  const bool open =
      exchange != nullptr && exchange->visible != 0 && IsDialogVisible(kInventoryDialogId);
  // One refusal notice covers a failed result, a slot out of range and a closed dialog. The range
  // check must come before the slot is used as an index below, and `open` also proves that
  // `exchange` is not null.
  if (result != 1 || slot < 0 || slot >= kPocketSlots || !open) {
    Popup(pocket == 1 ? 1015215 : 1113083);
    return;
  }
  // The first two cells are emptied so that nothing from an earlier exchange stays beside the new
  // pick.
  SetSlotContent(exchange->GetSlot(kCaptionsCell1), -1, -1, -1);
  SetSlotContent(exchange->GetSlot(kCaptionsCell2), -1, -1, -1);
  // An empty slot gives id 0. In pocket 5 a first extra value of 1 or more replaces the item's own
  // id in the cell, while the pocket and slot passed along stay those of the picked item.
  const ItemData* item = s.ItemAt(pocket, slot);
  int32_t id = item != nullptr ? item->itemId : 0;
  if (pocket == 5 && s.Pockets().pocket5Extra[static_cast<size_t>(slot)][0] >= 1)
    id = static_cast<int32_t>(s.Pockets().pocket5Extra[static_cast<size_t>(slot)][0]);
  SetSlotContent(exchange->GetSlot(kCaptionsCell3), id, pocket, slot);
  if (CGUIStatic* text = exchange->GetStatic(kCaptionsHelpLine))
    text->SetTextNoResize(StringText(pocket == 1 ? 1015214 : 1015216));
}

}  // namespace

// Keeps the first 64 bytes from byte 0 on, including those in front of the fields; a longer
// message is cut, a shorter one leaves the previous copy.
void MyInfoState::CopyMsg283(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 64) return;
  std::memcpy(MessageCopies().msg283.data(), m, 64);
}

void MyInfoState::CopyMsg624(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 56) return;
  std::memcpy(MessageCopies().msg624.data(), m, 56);
}

// Byte 12, read as signed, selects the case: 0 or more is the pocket that grew, -10 a plain
// refresh, and other negatives are refusals. Bytes 13 to 17 are the five pockets' counts.
void MyInfoState::OnPocketExtension(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 18) return;
  const int32_t r = MsgI8(m, 12);
  int8_t counts[5];
  // A pocket has at most 72 cells: counts outside 0..8 are clamped before anything uses them.
  for (size_t i = 0; i < 5; ++i)
    counts[i] = static_cast<int8_t>(std::clamp<int32_t>(MsgI8(m, 13 + i), 0, 8));
  CGUIInvenListBox* lists[2] = {InventoryList(kInventoryDialogId),
                                InventoryList(kAuctionSellDialogId)};
  int32_t selected = 0;
  if (lists[0] != nullptr) {
    // A tab outside the five pockets falls back to pocket 0, so `selected` can index `counts`.
    const uint8_t tab = lists[0]->GetSelectedBagTab();
    selected = tab < 5 ? tab : 0;
  }
  // Run only in the two accepted cases, so a refusal leaves the lists' earlier counts as they
  // were.
  const auto store = [&] {
    for (CGUIInvenListBox* list : lists)
      if (list != nullptr)
        for (int32_t i = 0; i < 5; ++i) list->SetPocketExtension(i, counts[i]);
  };
  if (r >= 0) {
    store();
    for (CGUIInvenListBox* list : lists)
      if (list != nullptr) SetPocketRange(*list, PocketCount(counts, r));
    // Pocket names are consecutive strings: r = 2 takes 110902. For r of 5 or more the counts are
    // still stored, but there is no name to show and PocketCount gives -1.
    if (r < 5) {
      const std::u16string text = FormatW(StringText(110010), StringText(110900 + r));
      ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
    }
    selected = r;
  } else if (r == -10) {  // 246
    store();
    // The inventory keeps the range of its open tab, while the auction list is given that of
    // pocket 0.
    if (lists[0] != nullptr) SetPocketRange(*lists[0], PocketCount(counts, selected));
    if (lists[1] != nullptr) SetPocketRange(*lists[1], PocketCount(counts, 0));
  } else if (r == -1) {  // 255
    Popup(1071016);
    return;
  } else {
    Popup(1016070);
    return;
  }
  // The marker moves down 23 pixels a row: 3 rows put it at 3 * 23 + 155 = 224. At 8 rows the
  // pocket is full and the marker is hidden.
  const int32_t c = PocketCount(counts, selected);
  if (CGUIDialog* gauge = FindDialog(kInventoryExpandDialogId))
    if (CGUIControl* marker = gauge->GetControlById(kInventoryExpandMarker)) {
      marker->SetY(c * 23 + 155);
      marker->visible = c > 7 ? 0 : 1;
    }
}

void MyInfoState::OnSkillMarker(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 18) return;
  StateState& g = g_StateState;
  const int32_t skill = MsgI32(m, 12);
  const uint8_t flag_a = m[16];
  const uint8_t flag_b = m[17];
  g.skillMarkerByte = flag_a;
  // The loop walks the ids from the first button to the bar inclusive, so those ids must stay
  // consecutive.
  if (CGUIDialog* window = FindDialog(kSkillDialogId))
    for (uint32_t id = kSkillFirstToggleButton; id <= kSkillToggleBar; ++id)
      if (CGUIControl* control = window->GetControlById(id)) control->visible = flag_b != 0;
  // The marker stores a tab and a row as bytes. The search does not stop at a match, so with
  // duplicate ids the last row wins, and an id not in the list leaves the old marker.
  for (size_t i = 0; i < Skills().skillTab1.size(); ++i) {
    if (Skills().skillTab1[i].id == skill && flag_a != 0) {
      g.skillMarker = {static_cast<uint8_t>(FindSkillTab13(skill)), static_cast<uint8_t>(i)};
      g.skillMarkerSet = 1;
    }
  }
  // Only skill -1 together with a zero flag clears the marker; 255, 255 then means no position.
  if (skill == -1 && flag_a == 0) {
    g.skillMarker = {255, 255};
    g.skillMarkerSet = 0;
  }
  GetSkillWindowPort().RefreshSkillSlots();
}

void MyInfoState::OnPocket1SlotPick(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 14) return;
  SlotPick(*this, m, 1);
}

void MyInfoState::OnPocket5SlotPick(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 14) return;
  SlotPick(*this, m, 5);
}

// Value i lies at 12 + 4 * i, so the 40 bytes required cover indices 0 to 6. A larger array needs
// a larger size check.
void MyInfoState::StoreMsg968(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 40) return;
  Pockets().msg968Values.fill(0);
  for (size_t i = 0; i < Pockets().msg968Values.size(); ++i)
    Pockets().msg968Values[i] = MsgU32(m, 12 + 4 * i);
}

// No size is passed: the caller must supply 128 readable bytes. The window is rebuilt after the
// copy so that it shows the new entry.
void MyInfoState::StoreMessageValues(int32_t index, const uint8_t* entry128) {
  if (entry128 == nullptr || index < 0 || index >= static_cast<int32_t>(Trade().msg421Table.size()))
    return;
  std::memcpy(Trade().msg421Table[static_cast<size_t>(index)].data(), entry128, 128);
  GetPersonalShopWindowPort().RebuildPersonalShopWindow();
}

// The layout holds four items: ids at 12 to 27, ten-byte parts from 32 and twenty-byte parts from
// 72, ending at 152, the size required above.
void MyInfoState::StoreMsg982(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 152) return;
  for (size_t i = 0; i < Pockets().msg982Items.size(); ++i) {
    ItemData& item = Pockets().msg982Items[i];
    // Resetting first keeps bytes that the message does not carry from surviving from an earlier
    // item.
    item = ItemData{};
    item.itemId = MsgI32(m, 12 + 4 * i);
    // Byte 28 has no item index: one value is shared by all the items.
    PutRecordBytes(item, 4, m + 28, 1);
    PutRecordBytes(item, 5, m + 32 + 10 * i, 10);
    PutRecordBytes(item, 15, m + 72 + 20 * i, 20);
  }
}

void OnMsg685(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 13) return;
  // A negative result only shows its notice and keeps the current pick; otherwise the pick is also
  // cleared.
  if (MsgI8(m, 12) >= 0) {
    MainNoticeLines.AddLine(StringText(1010109), 255, 255, 255, 1000);
    g_StateState.pickValue = -1;
    g_StateState.pickBytes = {255, 255};
  } else {
    MainNoticeLines.AddLine(StringText(1010127), 255, 255, 255, 1000);
  }
}

void OnLocationReply(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 44) return;
  const std::u16string name = MsgText(m, 12, 20);
  const int32_t state = MsgI32(m, 32);
  const int32_t theme = MsgI32(m, 36);
  const int32_t stage = MsgI32(m, 40);
  std::u16string text;
  const char16_t* map = nullptr;
  if (theme > 0 && stage > 0 && g_pMapTbl != nullptr)
    map = g_pMapTbl->GetMapName(theme, static_cast<uint32_t>(stage));
  // The order decides the text. Both exact negative patterns come first, then a positive state,
  // which wins even if a map name was found, then the map. A missing name or the table's "NonData"
  // falls to the last text, which carries only the player's name.
  if (state == -1 && theme < 0 && stage < 0)
    text = StringText(1150058);
  else if (state == -2 && theme == -2 && stage == -2)
    text = StringText(1044063);
  else if (state > 0)
    text = FormatW(StringText(1044004), name, state);
  else if (map != nullptr && std::u16string_view(map) != u"NonData")
    text = FormatW(StringText(1044005), name, std::u16string_view(map));
  else
    text = FormatW(StringText(1044006), name);
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  auto* list = chat != nullptr ? static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox))
                               : nullptr;
  if (list == nullptr) return;
  // Drops one blank line from the top per reply, but never the list's only item.
  if (list->GetItemCount() > 1 && list->GetItem(0) != nullptr && list->GetItem(0)->text[0] == 0)
    list->RemoveItem(0);
  list->AddItem(text.c_str(), 0xFFFFFF00u, 0);
  list->scrollBar.ScrollToEnd();
}

void OnMsg971(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 24) return;
  StateState& g = g_StateState;
  // Stored before the dialog is looked up, so the values are kept while it is closed.
  g.msg971A = MsgU32(m, 12);
  g.msg971B = MsgU32(m, 16);
  g.msg971F = MsgF32(m, 20);
  // The control's dialog is not named; its ids number from the dialog's own (73900).
  if (CGUIDialog* d = FindDialog(73900))
    if (CGUIControl* control = d->GetControl(kEventDonationPicture, 2)) control->value = g.msg971A;
}

void OnMsg979(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 13) return;
  if (m[12] == 2) Popup(110021);
  if (m[12] == 3) Popup(1022011);
}

int32_t MyInfoState::GetQuestRewards() {
  int32_t q = 0;
  // The first matching item with a nonzero ValueA decides. Without one q stays 0, and the reward
  // table is still filled for 0.
  for (const ItemData& item : Pockets().pockets[2])
    if (item.itemId == 8890155 && item.ValueA != 0) {
      q = item.ValueA;
      break;
    }
  // The reward table is the scripting's, shared with the NPC dialogue's quest functions.
  GetOwnQuestScriptPort().FillQuestRewards(q);
  return q;
}

}  // namespace vaelmoor
