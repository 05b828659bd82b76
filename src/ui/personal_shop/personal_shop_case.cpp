/*
 * Handles the buttons of the personal shop dialogs: opening and closing the own shop, pricing an
 * item for it, and buying from or leaving another's. The shop dialog's first game value picks the
 * form: 0 is a sale, whose rows are collected in the list and sent together on opening (207);
 * otherwise it is a stall, whose items go out one by one (423) apart from its opening (427).
 * HeldItemRef names the bag item being priced and must last until it is listed or sent. The
 * visited NPC or owner id decides which purchase message is sent.
 */
#include "ui/personal_shop/personal_shop_case.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/word_filter.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/shop_npc_object.h"
#include "platform/wide_text.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "ui/events/number_entry_case.h"
#include "ui/inventory/number_entry_item_moves.h"
#include "ui/personal_shop/personal_shop_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr size_t kTitleUnits = 256;
constexpr size_t kTitleBytes = 40;
constexpr int32_t kShopRows = 15;
// The shop-item record's fields that the rows of the lists carry.
constexpr size_t kRowCountOffset = 6;
// The price is 8 bytes wide at an offset that is no multiple of 8, hence the byte copies in
// RowField and SetRowField.
constexpr size_t kRowPriceOffset = 20;
constexpr size_t kRowNumberOffset = 64;

// T must be the type the field was stored with: int16_t for the count and row number, int64_t for
// the price. A wrong width would read into the neighbouring field.
template <typename T>
T RowField(const PShopListItem& item, size_t offset) {
  T v;
  std::memcpy(&v, item.summary + offset, sizeof(T));
  return v;
}
template <typename T>
void SetRowField(PShopListItem& item, size_t offset, T v) {
  std::memcpy(item.summary + offset, &v, sizeof(T));
}

PersonalShopDialogs& Dialogs() {
  return GetPersonalShopDialogs();
}
CGUIDialog& Shop() {
  return Dialogs().PersonalShopDialog;
}
// 0 is the sale; every other value is treated as the stall.
int32_t ShopMode() {
  return Shop().gameValues[0];
}
// The own stall's state, which the stall's field handlers keep.
uint32_t OwnStallState() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Trade().StallState : 0;
}
jObject_MyPlayer* Me() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

void RedNotice(int32_t textId) {
  AddTextNotice(textId, 255, 0, 0, 1600);
}

// The limit counts UTF-16 units, not bytes. A missing edit box reads as empty text, so callers
// cannot tell the two apart.
std::u16string EditText(CGUIDialog& d, uint32_t id, size_t limit) {
  const CGUIIMEEditBox* edit = d.GetIMEEditBox(id);
  if (edit == nullptr) return {};
  std::u16string text = edit->buffer.text;
  if (text.size() > limit) text.resize(limit);
  return text;
}
void EmptyEdit(CGUIDialog& d, uint32_t id) {
  if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) edit->buffer.Clear();
}
// Looks at the first character alone, and only the ASCII digits pass.
bool StartsWithDigit(const std::u16string& text) {
  return !text.empty() && text[0] >= u'0' && text[0] <= u'9';
}

// The title into the message's 40-byte field, cut to a whole character and zero-terminated.
void PutTitle(uint8_t* field, const std::u16string& title) {
  // One of the 40 bytes is held back for the terminator, which leaves 39 for the text.
  CopyCodePageBounded(title, reinterpret_cast<char*>(field), kTitleBytes - 1);
}

// Whether (x, y) stands in the no-shop zone of a warp box of the map: from 200 left to 200
// right of its centre, from 100 above to 300 below it.
bool NearAreaRecord(double x, double y) {
  if (g_pProject == nullptr) return false;
  for (const WarpRecord& w : g_pProject->warps) {
    const double cx = (w.area.left + w.area.right) / 2.0;
    const double cy = (w.area.top + w.area.bottom) / 2.0;
    // The edges are outside the zone. A box with left 100, right 300, top 450 and bottom 550 has
    // its centre at (200, 500) and bars x between 0 and 400 and y between 400 and 800.
    if (cx - 200 < x && x < cx + 200 && cy - 100 < y && y < cy + 300) return true;
  }
  return false;
}

// Both distances must be under their limit: 49 across and 159 down is beside, while 50 across is
// not, whatever the height.
bool Beside(const jObject& other, const jObject& me) {
  return std::fabs(other.x - me.x) < 50.0 && std::fabs(other.y - me.y) < 160.0;
}

// Another visible open shop or stall that stands too close.
bool ShopBeside(const jObject_MyPlayer& me) {
  if (g_pProject == nullptr) return false;
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.visible != 0 && p.m_marks.shopSignKind > 0 && Beside(p, me)) return true;
  for (jObject_SHOPNPC& n : g_pProject->shopNpcs)
    if (n.inUse != 0 && n.visible != 0 && n.shopState > 0 && Beside(n, me)) return true;
  return false;
}

// False (after its notice) when the place does not allow a shop.
bool PlaceAllowsShop(const jObject_MyPlayer& me) {
  const StageState& s = GetStageState();
  // Stages 51 to 60 pass, both ends included. The comma in these returns shows the notice first
  // and then yields false, so only the first failed test is reported.
  if (s.CurrentStage < 51 || s.CurrentStage > 60) return RedNotice(1040036), false;
  if (me.speed != 0.0f || me.motion != 0) return RedNotice(1040037), false;
  if (me.m_riding != 0) return RedNotice(1040035), false;
  if (NearAreaRecord(me.x, me.y)) return RedNotice(1040036), false;
  if (ShopBeside(me)) return RedNotice(1040042), false;
  return true;
}

void Send(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

// Sends the whole sale in one message. The tests come before any change, so a refusal leaves the
// cooldown, the stored position and the server untouched. The shop dialog stays visible here,
// whereas OpenStall hides it.
bool OpenSale(const std::u16string& title, const jObject_MyPlayer& me) {
  StageState& s = GetStageState();
  // The changed form, which also picks the alternate second quick bar.
  if (me.m_soulForm != 0) return RedNotice(1020030), false;
  if (s.PShopCooldown > 0) return RedNotice(1010186), false;
  CGUIListBoxPShop* list = Shop().GetPShopListBox(kPersonalShopSellList);
  const int32_t rows = list != nullptr ? list->GetItemCount() : 0;
  // The message is laid out for 15 rows of 20 bytes from offset 52, which ends at 352; a longer
  // list has no place in it.
  if (rows > kShopRows) return false;
  int32_t filled = 0;
  for (int32_t i = 0; i < rows; ++i)
    if (const PShopListItem* row = list->GetItem(i); row->slotA >= 0 && row->slotB >= 0) ++filled;
  // Catches a missing list too: rows is then 0, so no loop reaches the null pointer.
  if (filled == 0) return ShowTextBox(1074313), false;
  FieldMsg207 m;
  m.Init();
  PutTitle(m.data() + 12, title);
  for (int32_t i = 0; i < rows; ++i) {
    const PShopListItem& row = *list->GetItem(i);
    if (row.slotA < 0 && row.slotB < 0) continue;
    // The offset follows the list row, not the number of rows sent: row 2 goes to 52 + 40 = 92
    // even when row 1 is empty. Skipped rows keep what Init left there.
    const size_t at = 52 + 20 * static_cast<size_t>(i);
    m.SetU16(at, static_cast<uint16_t>(row.slotA));
    m.SetU16(at + 2, static_cast<uint16_t>(row.slotB));
    m.SetU32(at + 4, static_cast<uint32_t>(row.value));
    m.SetU32(at + 8, static_cast<uint32_t>(row.price));
    // The 64-bit price travels as two words, low first: 5000000000 goes out as 705032704 and 1.
    m.SetU32(at + 12, static_cast<uint32_t>(static_cast<uint64_t>(row.price) >> 32));
    m.SetU32(at + 16, static_cast<uint32_t>(row.SummaryItemId()));
  }
  m.SetPositionX(static_cast<int16_t>(me.x)).SetPositionY(static_cast<int16_t>(me.y));
  SetShopPosition(static_cast<float>(me.x), static_cast<float>(me.y));
  // While this runs, neither another sale nor CloseShop gets past its cooldown test.
  s.PShopCooldown = kPShopCooldownFrames;
  Send(m.data(), FieldMsg207::kSize);
  return true;
}

// Opens the stall with the stall item found in the bag. The listed goods are checked here but not
// part of the message, since SendStallItem sends each one when it is priced.
bool OpenStall(const std::u16string& title, const jObject_MyPlayer& me) {
  const MyInfoState* own = g_pMyInfoState;
  const int32_t stallItem = own != nullptr ? own->FindItemInRange8996() : -1;
  // A null own state gives -1 and ends here too, which the uses of own further down rely on.
  if (stallItem <= 0) {
    AddTextNotice(1040022, 200, 0, 0, 1600);
    return false;
  }
  CGUIListBoxPShop* list = Shop().GetPShopListBox(kPersonalShopSellList);
  const int32_t rows = list != nullptr ? list->GetItemCount() : 0;
  if (rows > kShopRows) return false;
  // The better range wins when both are held: 15 rows, then 12, and 6 with neither.
  const int32_t limit = own->HasItemRange8950231() ? 15 : own->HasItemRange8950201() ? 12 : 6;
  int32_t counted = 0;
  for (int32_t i = 0; i < rows; ++i) {
    const PShopListItem& row = *list->GetItem(i);
    const bool item = row.SummaryItemId() > 0;
    // Compares the row number carried in the summary, not the list index: with a limit of 6,
    // number 6 passes and 7 is refused.
    if (item && RowField<int16_t>(row, kRowNumberOffset) > limit)
      return ShowTextBox(1040053), false;
    // Below the 15-row limit a price may have at most nine digits: 999999999 passes and 1000000000
    // does not.
    if (limit < 15 && RowField<int64_t>(row, kRowPriceOffset) > 999999999)
      return ShowTextBox(1040054), false;
    if (item && RowField<int16_t>(row, kRowCountOffset) > 0) ++counted;
  }
  if (counted == 0) return ShowTextBox(1074313), false;
  FieldMsg427 m;
  m.Init();
  m.SetStallItemId(stallItem)
      .SetPositionX(static_cast<int16_t>(me.x))
      .SetPositionY(static_cast<int16_t>(me.y));
  PutTitle(m.data() + 20, title);
  GetStageState().PShopCooldown = kPShopCooldownFrames;
  Send(m.data(), FieldMsg427::kSize);
  CGUIDialog::ClearFocus();
  Shop().SetVisible(0);
  return true;
}

// Runs the tests common to both forms, then hands the title to the one ShopMode picks. The result
// is true only when the opening message was sent.
bool OpenShop() {
  const jObject_MyPlayer* me = Me();
  if (me == nullptr) return false;
  const StageState& s = GetStageState();
  if (s.CurrentTheme == 102) return RedNotice(1065042), false;
  if (PrivateShopState == 2) return RedNotice(1040038), false;
  // A stall state of 2 or more skips the place test, unless PrivateShopState is 1.
  if (!(OwnStallState() >= 2 && PrivateShopState != 1) && !PlaceAllowsShop(*me)) return false;
  const std::u16string title = EditText(Shop(), kPersonalShopTitleEdit, kTitleUnits);
  // A title equal to text 1040028, letter case aside, is refused, and that same text is shown as
  // the message.
  if (WcsICmp(title, StringText(1040028)) == 0) return ShowTextBox(1040028), false;
  if (ContainsFilteredWord(title.c_str()) != 0) return ShowTextBox(1040029), false;
  return ShopMode() == 0 ? OpenSale(title, *me) : OpenStall(title, *me);
}

// Both forms end with the dialog hidden and the shop's item records dropped, but each undoes its
// own state first: the sale its title and slot marks, the stall its state and the held item.
bool CloseShop() {
  StageState& s = GetStageState();
  // Tested before anything else, so a refused close leaves the shop as it is.
  if (s.PShopCooldown > 0) return RedNotice(1010186), false;
  if (ShopMode() == 0) {
    const FieldMsg209 m = BuildFieldMsg209();
    Send(m.data(), FieldMsg209::kSize);
    EmptyEdit(Shop(), kPersonalShopTitleEdit);
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSlotMarks();
  } else {
    FieldMsg429 m;
    m.Init();
    m.SetCharacterIndex(static_cast<int32_t>(MyCharacterId)).SetResult(0);
    Send(m.data(), FieldMsg429::kSize);
    if (g_pMyInfoState != nullptr) g_pMyInfoState->Trade().StallState = 0;
    HeldItemRef.Clear();
  }
  // Scrolls the title box back to its first character.
  if (CGUIIMEEditBox* edit = Shop().GetIMEEditBox(kPersonalShopTitleEdit)) edit->firstVisible = 0;
  CGUIDialog::ClearFocus();
  Shop().SetVisible(0);
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearShopItemRecords();
  return true;
}

// Empties both entries so that the next item does not start with the last one's numbers.
// HeldItemRef is left alone; both callers clear it themselves.
void ClosePriceDialog() {
  CGUIDialog& d = Dialogs().PersonalShopPriceDialog;
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  EmptyEdit(d, kPersonalShopPriceCountEdit);
  EmptyEdit(d, kPersonalShopPricePriceEdit);
}

// True means refused, with the message already shown. The order picks the message: a count that
// does not start with a digit stays 0, so testing invalid before the zero count shows 1040008
// instead of 1074308.
bool SaleItemRefused(const ItemData& record, int32_t count, int64_t price, bool invalid) {
  if (record.Count < count) return ShowTextBox(1074311), true;
  if (invalid) return ShowTextBox(1040008), true;
  if (count == 0) return ShowTextBox(1074308), true;
  if (price == 0) return ShowTextBox(1074310), true;
  // Only items with a section 19 record can be barred by kind; an item without one passes.
  if (const ItemRecord<19>* bound = GetItemDatabase().FindSection19(record.itemId)) {
    const auto kind = ReadItemRole(19, bound->bytes, ItemRole::kKind);
    if (kind == 1 || kind == 2) return RedNotice(1034022), true;
  }
  return false;
}

// Puts the held item on the seller list in its first free row.
void ListSaleItem(const ItemData& record, int32_t count, int64_t price) {
  CGUIListBoxPShop* list = Shop().GetPShopListBox(kPersonalShopSellList);
  if (list == nullptr) return;
  PShopListItem* free_row = nullptr;
  // A row is free when both slot words are negative. The loop stops at the first one, so gaps are
  // filled before the end of the list.
  for (int32_t i = 0; i < list->GetItemCount() && free_row == nullptr; ++i)
    if (PShopListItem* row = list->GetItem(i); row->slotA < 0 && row->slotB < 0) free_row = row;
  if (free_row == nullptr) return;
  free_row->slotA = static_cast<int16_t>(HeldItemRef.container);
  free_row->slotB = static_cast<int16_t>(HeldItemRef.cell);
  free_row->value = count;
  free_row->price = price;
  // Count and price are kept twice: OpenSale reads them from value and price, while OpenStall's
  // checks read the summary. Both copies must change together.
  SetRowField<int32_t>(*free_row, 0, record.itemId);
  SetRowField<int16_t>(*free_row, kRowCountOffset, static_cast<int16_t>(count));
  SetRowField<int64_t>(*free_row, kRowPriceOffset, price);
  free_row->summary[18] = static_cast<uint8_t>(record.HeadValue);
  // Starts at byte 8 and must stay within 10 bytes, or it would overwrite the byte 18 set just
  // before.
  std::memcpy(free_row->summary + 8, record.HeadValues, sizeof(record.HeadValues));
  MyInfoState* own = g_pMyInfoState;
  if (own == nullptr) return;
  // The row is already filled at this point; a missing own state only skips the marks. CloseShop
  // resets the slot marks for a sale.
  own->AddTradeMark(HeldItemRef.container, HeldItemRef.cell);
  OwnTrade& trade = own->Trade();
  trade.TakeFreeTradeMark(static_cast<int16_t>(HeldItemRef.container),
                          static_cast<int16_t>(HeldItemRef.cell));
}

// Only tells the server which item goes to which row; the list itself is not changed here. The
// selected row is sent, or -1 without a list.
void SendStallItem(const ItemData& record, int32_t count, int64_t price) {
  UnlinkFromQuickBars(HeldItemRef);
  const CGUIListBoxPShop* list = Shop().GetPShopListBox(kPersonalShopSellList);
  FieldMsg423 m;
  m.Init();
  m.SetPocket(static_cast<int16_t>(HeldItemRef.container))
      .SetSlot(static_cast<int16_t>(HeldItemRef.cell))
      .SetSelectedRow(static_cast<int16_t>(list != nullptr ? list->selected : -1));
  m.SetPrice(price).SetCount(count).SetItemId(record.itemId);
  Send(m.data(), FieldMsg423::kSize);
}

// Takes count and price from the price dialog and passes the held item to the form in use. It
// returns false on every path, success included, so the result does not tell whether the item was
// accepted.
bool ConfirmSaleEntry() {
  if (Shop().visible == 0) return false;
  CGUIDialog& entry = Dialogs().PersonalShopPriceDialog;
  bool invalid = false;
  const std::u16string count_text = EditText(entry, kPersonalShopPriceCountEdit, kTitleUnits);
  const int64_t count_value = ReadEnteredNumber(count_text);
  // At most six characters, so the count cannot exceed 999999 and fits the 32-bit value below.
  if (count_text.size() > 6 || count_value < 0) return false;
  int32_t count = 0;
  // An empty count is not marked invalid here; if it reads as 0, SaleItemRefused turns it down as
  // a zero count.
  if (!count_text.empty() && !StartsWithDigit(count_text)) {
    ShowTextBox(1010118);
    // The flag lets the price be read as well before SaleItemRefused turns the entry down, so
    // nothing is listed.
    invalid = true;
  } else {
    count = static_cast<int32_t>(count_value);
  }
  const std::u16string price_text = EditText(entry, kPersonalShopPricePriceEdit, kTitleUnits);
  int64_t price = ReadEnteredNumber(price_text);
  if (price < 1) return false;
  if (!StartsWithDigit(price_text)) {
    ShowTextBox(1010118);
    invalid = true;
    price = 0;
  }
  if (g_pMyInfoState == nullptr) return false;
  const ItemData* held = g_pMyInfoState->ItemAt(HeldItemRef.container, HeldItemRef.cell);
  if (held == nullptr) return false;
  // A copy, so the steps below do not depend on the pocket entry staying as it was.
  const ItemData record = *held;
  if (SaleItemRefused(record, count, price, invalid)) return false;
  // The record joins the shop's only once the entry passed its checks.
  g_pMyInfoState->AddShopItemRecord(record);
  if (ShopMode() == 0)
    ListSaleItem(record, count, price);
  else
    SendStallItem(record, count, price);
  // Cleared only now, because ListSaleItem and SendStallItem both read the container and cell from
  // it.
  HeldItemRef.Clear();
  GUIHoverControl = nullptr;
  ClosePriceDialog();
  return false;
}

// Sends nothing: it checks the chosen row and opens the count dialog, whose OK button leads to
// ConfirmPurchase.
bool Buy() {
  if (Shop().visible == 0) return false;
  // A player with a shop state or stall state above 0 cannot buy.
  if (PrivateShopState > 0 || OwnStallState() > 0) {
    AddTextNotice(1040030, 200, 0, 0, 1600);
    return false;
  }
  CGUIListBoxPShop* list = Shop().GetPShopListBox(kPersonalShopBrowseList);
  const PShopListItem* row = nullptr;
  if (list != nullptr && list->selected >= 0) {
    list->SelectItem(list->selected);
    row = list->GetItem(list->selected);
  }
  // Refuses a missing selection, a row without an item and a row with nothing left, all with the
  // same message.
  if (row == nullptr || row->SummaryItemId() <= 0 || row->value <= 0)
    return ShowTextBox(1110007), false;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  CGUIDialog& count = Dialogs().PersonalShopBuyDialog;
  count.SetVisible(1);
  count.focus = 1;
  if (CGUIIMEEditBox* edit = count.GetIMEEditBox(kPersonalShopBuyCountEdit))
    count.RequestFocus(edit);
  return true;
}

// The purchase from the shop being browsed: an NPC stall's (433) before a player's (213);
// nothing when neither is browsed.
void SendBrowsedShopPurchase(const PShopListItem& row, int64_t count) {
  const StageState& s = GetStageState();
  // A generic lambda, so one body fills both message types; each caller adds its own shop id
  // afterwards.
  auto fill = [&](auto& m) {
    m.Init();
    m.SetItemId(row.SummaryItemId()).SetRow(RowField<int16_t>(row, kRowNumberOffset));
    // Cut to 16 bits, so the count has to be bounded before it gets here.
    m.SetCount(static_cast<int16_t>(count));
  };
  if (s.VisitedShopNpcId >= 0) {
    FieldMsg433 m;
    fill(m);
    m.SetShopId(s.VisitedShopNpcId);
    Send(m.data(), FieldMsg433::kSize);
  } else if (s.VisitedShopOwnerId >= 0) {
    FieldMsg213 m;
    fill(m);
    m.SetShopId(s.VisitedShopOwnerId);
    Send(m.data(), FieldMsg213::kSize);
  }
}

// Checks the entry against the selected row, the money and the stock before sending. A refusal
// leaves the dialog and its text in place, so the player can correct the count.
bool ConfirmPurchase(GuiEvent& event) {
  if (Shop().visible == 0) return false;
  const CGUIListBoxPShop* list = Shop().GetPShopListBox(kPersonalShopBrowseList);
  if (list == nullptr || list->selected < 0 || list->selected >= kShopRows) return false;
  const PShopListItem* row = list->GetItem(list->selected);
  if (row == nullptr) return false;
  CGUIDialog& entry = Dialogs().PersonalShopBuyDialog;
  // Checked before it becomes 16 bits: 65537 must not buy 1.
  const int64_t count = ReadEnteredNumber(EditText(entry, kPersonalShopBuyCountEdit, 32));
  if (count < 1 || count > kPShopMaxPurchase) return false;
  // Without an own state the money is 0, so any price above 0 is refused.
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  // A product beyond 64 bits, or a negative price from the server, is refused like a dear one.
  const int64_t unit = row->price;
  // The division comes first so that the product is formed only when it fits: for a count of 3, a
  // unit price above 3074457345618258602 is refused without multiplying. It needs the count of at
  // least 1 tested above.
  const bool too_dear = unit < 0 || unit > INT64_MAX / count || unit * count > money;
  if (too_dear) return ShowTextBox(1071016), false;
  if (row->value < count) {
    AddTextNotice(1074231, 255, 50, 50, 1600);
    return false;
  }
  SendBrowsedShopPurchase(*row, count);
  GUIHoverControl = nullptr;
  EmptyEdit(entry, kPersonalShopBuyCountEdit);
  HideOwnerDialog(event.control);
  return true;
}

// Each visited id is set to -1 and its leave message sent, so a second press sends neither again.
// Only leaving a player's shop resets PrivateShopState.
bool LeaveVisitedShop() {
  if (Shop().visible == 0) return false;
  StageState& s = GetStageState();
  if (s.VisitedShopOwnerId >= 0) {
    PrivateShopState = 0;
    s.VisitedShopOwnerId = -1;
    const FieldMsg215 m = BuildFieldMsg215();
    Send(m.data(), FieldMsg215::kSize);
  }
  if (s.VisitedShopNpcId >= 0) {
    s.VisitedShopNpcId = -1;
    const FieldMsg435 m = BuildFieldMsg435();
    Send(m.data(), FieldMsg435::kSize);
  }
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  Shop().SetVisible(0);
  // Takes out the controls that are not fixed parts of the dialog, so they do not remain for the
  // next shop shown in it.
  Shop().RemoveNonFixedControls();
  return false;
}

}  // namespace

void SetShopPosition(float x, float y) {
  StageState& s = GetStageState();
  s.PersonalShopX = x;
  s.PersonalShopY = y;
}

// Routes a button by its id and passes on the handler's result. Ids not listed here return false
// without touching any state.
bool PersonalShopCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kPersonalShopSellStartButton:
    case 15223:
      return OpenShop();
    case kPersonalShopSellCancelButton:
      return CloseShop();
    case kPersonalShopPriceOkButton:
      return ConfirmSaleEntry();
    case kPersonalShopPriceCancelButton:
      GUIHoverControl = nullptr;
      ClosePriceDialog();
      // Cancelling drops the held item as well, so a later confirmation cannot list it.
      HeldItemRef.Clear();
      return false;
    case kPersonalShopBuyButton:
      return Buy();
    case kPersonalShopBuyOkButton:
      return ConfirmPurchase(event);
    case kPersonalShopBuyCancelButton:
      GUIHoverControl = nullptr;
      HideOwnerDialog(event.control);
      EmptyEdit(Dialogs().PersonalShopBuyDialog, kPersonalShopBuyCountEdit);
      return true;
    case kPersonalShopOutButton:
      return LeaveVisitedShop();
    case kBuyQuestionYes:
      HideOwnerDialogResetHover(event.control);
      OnPrivateShopBuyConfirm();
      return true;
    default:
      return false;
  }
}

// Reads the row and the count again at reply time, so the purchase follows the current selection
// and text and not those from when the question opened.
void OnPrivateShopBuyConfirm() {
  const CGUIListBoxPShop* list = Shop().GetPShopListBox(kPersonalShopBrowseList);
  // The selection may be gone by now; the reply then ends without sending and leaves the count
  // text as it is.
  if (list == nullptr || list->selected < 0 || list->selected >= kShopRows) return;
  const PShopListItem* row = list->GetItem(list->selected);
  if (row == nullptr) return;
  CGUIDialog& entry = Dialogs().PersonalShopBuyDialog;
  const int64_t count = ReadEnteredNumber(EditText(entry, kPersonalShopBuyCountEdit, 32));
  // Keeps the count within the purchase limit before SendBrowsedShopPurchase narrows it to 16
  // bits.
  if (count > kPShopMaxPurchase) return;
  SendBrowsedShopPurchase(*row, count);
  GUIHoverControl = nullptr;
  EmptyEdit(entry, kPersonalShopBuyCountEdit);
}

}  // namespace vaelmoor
