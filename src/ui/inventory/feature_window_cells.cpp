/*
 * Decides what a left click with a held item does on the cells of the auction, donation, whisper
 * and look-change windows. The handlers start from HeldItemRef, test the item or its bag record,
 * and then either put the item into the cell or refuse it. A refusal clears HeldItemRef, while an
 * auction stack stays held until its count is confirmed. The look-change handler also rebuilds
 * LookChangeCandidates in the shared service reply state and fits the scroll range of its list to
 * them.
 */
#include "ui/inventory/feature_window_cells.h"

#include <cstdint>
#include <vector>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/number_entry_item_moves.h"
#include "ui/inventory/service_reply_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWhisperToken = 8980118;
// The CW_ATT window's dialog: the table finds it only while the window exists.
constexpr uint32_t kCwAttRankingDialog = 71987;
constexpr int32_t kLookListPerRow = 4;
constexpr int64_t kLookWalkLevelCap = 185;
// Where a section-7 record keeps the progress that charges its item in full.

// The looks that may stand for a section-0 weapon or a section-1 armour piece.
bool LookWeaponBand(int32_t id) {
  // The bands include both ends. The id tested is that of the item in the source cell, and a match
  // sends the candidate search to section 0.
  return InAnyBand(id, {{8010000, 8099999},
                        {9300000, 9399999},
                        {7930000, 7949999},
                        {8000001, 8009999},
                        {8100000, 8109999},
                        {18010000, 18089999},
                        {17930000, 17949999},
                        {7910000, 7929999},
                        {17950000, 17959999}});
}

bool LookArmourBand(int32_t id) {
  return InAnyBand(id, {{8110000, 8209999}, {18110000, 18209999}});
}

// The section's records of look group `group` other than `worn`, in table order, up to the
// first of a level above the cap (which is left out).
template <int S>
void CollectLookCandidates(int32_t group, int32_t worn, std::vector<int32_t>& out) {
  // The level test comes after the group and worn-look tests, so a high-level record of another
  // group is passed over and does not end the walk. Stopping at the first match above the cap
  // relies on the order of the table: later records of the group are not looked at, whatever their
  // level.
  const auto& records = GetItemDatabase().Section<S>();
  for (uint32_t i = 0; i < records.count(); ++i) {
    const uint8_t* bytes = records[i].bytes;
    if (ReadItemField(S, bytes, 18) != group) continue;
    const auto id = static_cast<int32_t>(ReadItemField(S, bytes, 1));
    if (id == worn) continue;
    if (ReadItemField(S, bytes, 5) > kLookWalkLevelCap) break;
    out.push_back(id);
  }
}

bool LookItemRestricted(int32_t id) {
  // Restriction is checked on two records, the bag cell that is held and the one GetStoredItem
  // fills in for the id; a value above 0 in either refuses the item. Without g_pMyInfoState the
  // second stays value-initialised.
  const ItemData record = BagRecord(HeldItemRef.container, HeldItemRef.cell);
  ItemData stored{};
  if (g_pMyInfoState != nullptr) g_pMyInfoState->GetStoredItem(stored, id);
  return GetItemPocket(id, HeldItemRef.container) != 1 || GetItemDatabase().CheckItemUse(id) > 0 ||
         record.Restriction > 0 || stored.Restriction > 0;
}

// The first refusal of the auction's sell cell, 0 when the held item may be offered.
int32_t AuctionSellRefusal(const ItemData& record) {
  // The tests run in order and the first that fails picks the message, so an item in pocket 0 gets
  // 1074273 even when it is also restricted.
  const int32_t id = HeldItemRef.itemId;
  const ItemDatabase& items = GetItemDatabase();
  if (HeldItemRef.container == 0) return 1074273;
  if (record.Restriction == 1) return 1074145;
  if (InBand(id, 8843801, 8843804) || InBand(id, 8843901, 8843904)) return 1074145;
  if (!items.IsItemFlag2(id) && record.Locked == 0) return 1074145;
  if (items.CheckItemUse2(id)) return 1074145;
  if (record.LockCounter > 0) return 1075007;
  if (const auto* r = items.FindSection19(id)) {
    // A field number of 0 or less means that the layout has no kind field; the kind then counts as
    // 0, which is not refused.
    const int field = GetItemSectionLayout(19).roleField[static_cast<size_t>(ItemRole::kKind)];
    const int64_t kind = field > 0 ? ReadItemField(19, r->bytes, field) : 0;
    if (kind == 1 || kind == 2) return 1034022;
  }
  return 0;
}

// The count box for a stack on the sell cell, beside the cell, with the default count.
void OpenAuctionCountBox(const CGUISlot& cell, int32_t count) {
  // Without the box nothing has been changed yet: no answer is registered and the item stays held.
  CGUIDialog* box = FindDialog(kCountBoxDialogId);
  if (box == nullptr) return;
  AnswerNumberEntry(14, CountAnswer(&ChooseAuctionCount));
  if (CGUIStatic* prompt = box->GetStatic(kCountBoxPrompt))
    prompt->SetTextNoResize(StringText(1074308));
  CGUIIMEEditBox* edit = box->GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    // The limits are kept twice, in the edit box and in its buffer, and both are set so that they
    // agree.
    edit->maxBytes = edit->buffer.maxBytes = 11;
    edit->maxWidth = edit->buffer.maxWidth = 88;
  }
  box->SetVisible(1);
  box->SetLocation(cell.GetX() + 100, cell.GetY());
  // The last entry of the dialog list loses its focus before the count box takes it below.
  const int32_t last = GUIManager.dialogList.GetSize() - 1;
  if (CGUIDialog* top = last >= 0 ? GUIManager.dialogList.GetAt(last) : nullptr) top->OnFocusOut();
  if (edit != nullptr) {
    const std::u16string text = FormatW(u"%d", count);
    edit->buffer.Clear();
    edit->buffer.InsertRange(text.data(), text.data() + text.size());
    edit->OnFocusIn();
    edit->OnFocusOut();
  }
  box->focus = 1;
  box->Refresh();
  Inventory().QuantityPending = 0;
}

}  // namespace

void AuctionSellCellLeftClick(CGUISlot& slot) {
  if (HeldItemRef.itemId <= 0) return;
  const ItemData record = BagRecord(HeldItemRef.container, HeldItemRef.cell);
  if (const int32_t refusal = AuctionSellRefusal(record); refusal != 0) {
    Box(refusal);
    HeldItemRef.Clear();
    return;
  }
  const int32_t pocket = HeldItemRef.container;
  // Only pockets 1 to 5 hold counted items; another pocket gives 0, and then the click neither
  // fills the cell nor lets the item go.
  const int32_t n = pocket >= 1 && pocket <= 5 ? record.Count : 0;
  // The proposed count depends on the pocket: a stack of 30 from pocket 3 or 4 starts at 30, one
  // from pocket 1, 2 or 5 starts at 1. The cell is not filled here, so HeldItemRef must survive
  // for ChooseAuctionCount.
  if (n > 1) return OpenAuctionCountBox(slot, pocket == 3 || pocket == 4 ? n : 1);
  if (n == 1) {
    slot.SetContentEx(HeldItemRef.itemId, HeldItemRef.container, HeldItemRef.cell, 1);
    HeldItemRef.Clear();
  }
}

void DonationCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  if (id <= 0) return;
  const uint8_t* progressRecord = GetItemDatabase().FindSectionBytes(7, id);
  // The dialog lookup doubles as the test that the CW_ATT window exists; a missing window gives
  // the same box as an item without a section-7 record.
  if (progressRecord == nullptr || FindTableDialog(kCwAttRankingDialog) == nullptr) {
    Box(1060086);
    HeldItemRef.Clear();
    return;
  }
  const int64_t progress = BagRecord(2, HeldItemRef.cell).Progress;
  // Readiness is a whole percentage, rounded down. With a maximum of 300, progress 299 gives 29900
  // / 300 = 99 and is refused, while 300 gives 100 and is accepted.
  const int64_t maximum = ProgressMaximumOf(progressRecord);
  // A record without a maximum is never ready.
  if (maximum > 0 && progress * 100 / maximum == 100) return TakeHeldItemInto(slot);
  Box(1060087);
  HeldItemRef.Clear();
}

void WhisperTokenCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  if (id == kWhisperToken && GetItemPocket(id, HeldItemRef.container) == 4)
    return TakeHeldItemInto(slot);
  // A click with nothing held ends here in silence, so the notice is kept for a wrong item.
  if (id <= 0) return;
  Notice(1074251, 255, 0, 0, 1600);
  HeldItemRef.Clear();
}

void LookChangeSourceCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  // 0xFF in the container or the cell means that the held reference names no bag record, so
  // nothing may be looked up with it.
  if (id <= 0 || HeldItemRef.container == 0xFF || HeldItemRef.cell == 0xFF) return;
  if (LookItemRestricted(id)) {
    HeldItemRef.Clear();
    return;
  }
  const int32_t group = GetItemField18(id);
  if (group == 0) {
    Box(1074331);
    HeldItemRef.Clear();
    return;
  }
  // Copied before TakeHeldItemInto, while HeldItemRef still names the bag cell; the look worn now
  // is needed below to leave it out of the candidates.
  const ItemData worn = BagRecord(HeldItemRef.container, HeldItemRef.cell);
  TakeHeldItemInto(slot);
  CGUIDialog* window = slot.dialog;
  if (window != nullptr)
    if (CGUIStatic* text = window->GetStatic(kLookChangeName))
      text->SetTextNoResize(StringText(1074608));
  // The list outlives this call, so it is emptied first; a source in neither band then leaves no
  // candidates of an earlier item behind.
  std::vector<int32_t>& candidates = GetServiceReplyState().LookChangeCandidates;
  candidates.clear();
  if (LookWeaponBand(slot.ContentId))
    CollectLookCandidates<0>(group, worn.LookItemId, candidates);
  else if (LookArmourBand(slot.ContentId))
    CollectLookCandidates<1>(group, worn.LookItemId, candidates);
  if (candidates.empty() || window == nullptr) return;
  auto* list =
      static_cast<CGUIInvenListBox*>(window->GetControl(kLookChangeList, kGuiInvenListBox));
  // The row count is rounded up so that a part-filled last row can be reached: 9 candidates at 4
  // per row give (9 + 3) / 4 = 3 rows.
  if (list == nullptr) return;
  const auto rows =
      static_cast<int32_t>((candidates.size() + kLookListPerRow - 1) / kLookListPerRow);
  list->scrollBar.SetTrackRange(0, rows);
  list->scrollBar.SetPosition(0);
}

}  // namespace vaelmoor
