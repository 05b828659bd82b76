/*
 * Takes what the player types into the small input dialog and turns it into a purchase, a sale, an
 * item use or another amount sent to a server. OK routes by the tag in its button's userValue1:
 * the answer tag hands the text to the answer stored in NumberEntryState, and other tags just
 * close the entry. The counted functions check the text, send their message and return a
 * NumberEntryEnd. For an answer's end, kClose closes and clears the entry, kStay leaves it open,
 * and kLeave leaves it open and makes the handler return false.
 */
#include "ui/events/number_entry_case.h"
#include "field/field_msg_builders.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_state_port.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_records.h"
#include "ui/events/npc_quest_conversation_case.h"
#include "ui/feature_replies_port.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/number_entry_item_moves.h"

namespace vaelmoor {
namespace {

constexpr size_t kReadUnits = 32;

using End = NumberEntryEnd;

struct HalfOpen {
  int32_t low, high;  // high excluded
};
constexpr HalfOpen kOneAtATimeHalfOpen[] = {
    {8010000, 8099999}, {8110000, 8209999}, {9510000, 9609999}, {7510000, 7519999},
    {8210000, 8309999}, {8310000, 8409999}, {8410000, 8509999}, {8510000, 8609999},
    {8610000, 8689999}, {8710000, 8799999}, {9300000, 9399999}, {7930000, 7939999},
    {7940000, 7949999}};
// These ranges reuse the struct, but BuysOneAtATime counts high in: 8109999 is matched here, while
// 8099999, the end of a range in the table above, is not.
constexpr HalfOpen kOneAtATimeClosed[] = {
    {18110000, 18209999}, {7991011, 7992255}, {8000001, 8004999},   {8005000, 8009999},
    {8100000, 8109999},   {8699001, 8699999}, {18010000, 18089999}, {17930000, 17949999},
    {17991011, 17992255}, {7910000, 7929999}, {17950000, 17959999}};

CGUIDialog& Entry() {
  return GetSystemDialogs().SecondSmallInputDialog;
}

CGUIIMEEditBox* EntryEdit() {
  return Entry().GetIMEEditBox(kCountBoxEntry);
}

// The text is cut to 32 UTF-16 units, so an answer gets no more than that whatever the edit box
// holds; a missing edit box gives the empty text.
std::u16string EnteredText() {
  const CGUIIMEEditBox* edit = EntryEdit();
  if (edit == nullptr) return {};
  std::u16string text = edit->buffer.text;
  if (text.size() > kReadUnits) text.resize(kReadUnits);
  return text;
}

MyInfoState* Own() {
  return g_pMyInfoState;
}

const ItemData* ItemAt(int32_t pocket, int32_t slot) {
  // Pockets are numbered from 1 and slots from 0, so pocket 3, slot 0 is pockets[2][0]. A reset
  // pair of -1, -1 fails the range test and gives null.
  if (Own() == nullptr || pocket < 1 || pocket > kInventoryPockets || slot < 0 ||
      slot >= kPocketSlots)
    return nullptr;
  return &Own()->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
}

void RedNotice(int32_t textId, int32_t lifetime = 1600) {
  AddTextNotice(textId, 255, 50, 50, lifetime);
}

// The closing step: the shop step flags, the dialog hidden, the purpose and the text dropped.
void Close(GuiEvent& event, uint32_t purpose) {
  ShopState& s = GetShopState();
  if (s.ShopStepMode != 0) {
    if (purpose == 1) s.ShopStepBought = 1;
    if (purpose == 2) s.ShopStepSold = 1;
  }
  CGUIDialog& d = Entry();
  if (d.visible) {
    GUIHoverControl = nullptr;
    CGUIDialog::ClearFocus();
    if (event.control != nullptr) event.control->mouseOver = 0;
    event.control = nullptr;
    d.SetVisible(0);
  }
  // userValue1 is the tag OnGuiEvent routes by; left in place, it would carry this opener's
  // purpose into the next press of OK.
  if (CGUIButton* ok = d.GetButton(kCountBoxOkButton)) ok->userValue1 = 0;
  if (CGUIIMEEditBox* edit = EntryEdit()) edit->buffer.Clear();
}

bool Finish(GuiEvent& event, uint32_t purpose, End end) {
  if (end == End::kClose) Close(event, purpose);
  return end != End::kLeave;
}

// The answer given in the opening call takes the text. It is held apart while it runs, since it
// may open the entry again with another answer; it is kept unless it closed the entry.
bool FinishAnswer(GuiEvent& event) {
  NumberEntryState& s = GetNumberEntryState();
  std::unique_ptr<NumberEntryAnswer> answer = std::move(s.answer);
  if (answer == nullptr) return Finish(event, 0, End::kClose);
  const End end = answer->OnNumberEntered(EnteredText());
  if (end == End::kClose) {
    Close(event, answer->ShopStep());
    return true;
  }
  if (s.answer == nullptr) s.answer = std::move(answer);
  return end != End::kLeave;
}

// The room for `count` more of the item in its pocket: an empty slot, or a stack with room.
End CheckRoom(int32_t itemId, int32_t count) {
  const int32_t pocket = GetItemPocket(itemId, -1);
  // kClose is the good result here, the one BuyCounted goes on with; it is also given when the
  // item has no pocket or there is no own state.
  if (pocket < 1 || pocket > kInventoryPockets || Own() == nullptr) return End::kClose;
  const auto& slots = Own()->Pockets().pockets[static_cast<size_t>(pocket - 1)];
  const int32_t n = std::min(GetPocketSlotCount(pocket), static_cast<int32_t>(slots.size()));
  for (int32_t i = 0; i < n; ++i)
    if (slots[static_cast<size_t>(i)].itemId == 0) return End::kClose;
  const bool bulk = IsBulkStackItem(itemId);
  // A bulk item's stack holds 1000 and each one bought adds 100; others hold 100 and add 1. A bulk
  // stack of 800 takes 2 more, since 2 * 100 fits into 1000 - 800, while 3 brings up box 1074231.
  const int64_t limit = bulk ? 1000 : 100;
  const int64_t unit = bulk ? 100 : 1;
  for (int32_t i = 0; i < n; ++i) {
    const ItemData& slot = slots[static_cast<size_t>(i)];
    if (slot.itemId != itemId) continue;
    const int64_t held = ItemStackCount(slot);
    if (held >= limit) continue;
    if (static_cast<int64_t>(count) * unit <= limit - held) return End::kClose;
    ShowTextBox(1074231, 11052);
    return End::kLeave;
  }
  ShowReadyTextBox(FormatW(StringText(110020), std::u16string_view(StringText(110899 + pocket))),
                   11051);
  return End::kStay;
}

// The currency item's count over its pocket.
int64_t CurrencyHeld(int32_t itemId) {
  const int32_t pocket = GetItemPocket(itemId, -1);
  if (pocket < 1 || pocket > kInventoryPockets || Own() == nullptr) return 0;
  int64_t held = 0;
  for (const ItemData& slot : Own()->Pockets().pockets[static_cast<size_t>(pocket - 1)])
    if (slot.itemId == itemId) held += ItemStackCount(slot);
  return held;
}

bool PointShopHidden() {
  const CGUIDialog* d = FindDialog(kPvpPointShopDialogId);
  return d == nullptr || !d->visible;
}

void SendPurchase(uint32_t serial, int32_t count) {
  const FieldMsg965 m =
      BuildFieldMsg965(static_cast<int32_t>(GetShopState().NpcStoreListId), serial, count);
  GetFieldServer().SendMsg965(m.data());
}

}  // namespace

bool StoreDiscountApplies() {
  static constexpr int32_t kDiscountNpcs[] = {4214001, 4213001, 4215002, 4216001, 4217001,
                                              4213009, 4210002, 4221013, 4222001, 4216006};
  ShopStatePort& shop = GetShopStatePort();
  const int32_t g = shop.PlayerSideValue();
  const int32_t side = shop.GameStateSideFlag();
  // The side flag counts only when the player's value is 2 and the flag is 0 or 1; otherwise s is
  // -1. With g 2, side 1 and winner 1, s becomes 1 and the test below passes through s.
  const int32_t s = (side == 0 || side == 1) && g == 2 ? side : -1;
  const int32_t winner = shop.DiscountSideValue();
  if ((winner != g && winner != s) || g == -1) return false;
  const CGUIDialog* store = FindDialog(kNpcShopDialogId);
  // The store's NPC id is read from userValue1 of the buy button, so without the shop dialog or
  // its button there is no discount.
  const CGUIButton* buy = store != nullptr ? store->GetButton(kShopBuyButton) : nullptr;
  if (buy == nullptr) return false;
  return std::find(std::begin(kDiscountNpcs), std::end(kDiscountNpcs), buy->userValue1) !=
         std::end(kDiscountNpcs);
}

NumberEntryEnd BuyCounted(const ShopPurchaseRecord& purchase, std::u16string_view text) {
  // The store's goods view is the session the purchase goes to.
  const bool session = ShopTradeMode != 0;
  const int32_t itemId = purchase.itemId;
  int64_t count = 1;
  // One-at-a-time items ignore the text and buy exactly 1. Item 8860121 has its text read but then
  // replaced by 1, so even an empty entry passes the count test.
  if (!BuysOneAtATime(itemId)) {
    count = ReadEnteredNumber(text);
    if (itemId == 8860121) count = 1;
    if (count <= 0) return End::kStay;
  }
  // A message carries the count as 32 bits; more than that is no count.
  if (count > std::numeric_limits<int32_t>::max()) return End::kStay;
  int64_t unit = purchase.unitPrice;
  const bool shopRules = session && purchase.npcId != 4200004 && PointShopHidden();
  if (shopRules) {
    const float d = StoreDiscountApplies() ? 0.1f : 0.0f;
    // The cast cuts the fraction off. 0.1f is slightly more than 0.1 once widened to double, so a
    // price of 1000 becomes 899.99... and then 899; with d at 0 the price is unchanged.
    const auto reduced =
        static_cast<int32_t>(static_cast<double>(unit) * (1.0 - static_cast<double>(d)));
    unit = GetShopStatePort().ApplyLevelDiscount(reduced, itemId);
  }
  // The total in 64 bits: a large count cannot wrap into a small price.
  const int64_t total = unit * count;
  const int64_t points = Own() != nullptr ? Own()->Character().pvpPoint : 0;
  const int64_t money = Own() != nullptr ? Own()->Pockets().money : 0;
  // NPC 4200001 is paid in PvP points and 4200004 in item 8990150, so each has its own test and
  // notice. A refusal here closes the entry, unlike a bad count, which keeps it open.
  if (purchase.npcId == 4200001 && total > points) {
    RedNotice(1074364);
    return End::kClose;
  }
  if (purchase.npcId == 4200004 && total > CurrencyHeld(8990150)) {
    RedNotice(1064132);
    return End::kClose;
  }
  if (purchase.npcId != 4200001 && total > money) {
    RedNotice(1071016);
    return End::kClose;
  }
  // The cast is exact because larger counts were turned away above. Any result but kClose means no
  // room, and it is passed on so that the entry stays open behind the box.
  const End room = CheckRoom(itemId, static_cast<int32_t>(count));
  if (room != End::kClose) return room;
  if (!session) {
    ShowReadyTextBox(u"[GM]Error: OnGUIEvent [Code:3000]");
    return End::kClose;
  }
  if (!g_pNpcStoreItemTbl) return End::kClose;
  // currency is -1 unless the picked goods are paid with an item. Rows of kind 0 need that -1 and
  // rows of kind 2 need their cost item to equal it, so neither kind is bought with the other's
  // payment.
  const int32_t currency = StoreItemMatch.payKind == 2 ? StoreItemMatch.extra : -1;
  for (const auto& [key, row] : g_pNpcStoreItemTbl->Records()) {
    const auto serial = static_cast<uint32_t>(row->nID);
    const auto shop = static_cast<int32_t>(row->value);
    const int32_t item = row->itemId;
    const uint8_t kind = row->kind;
    const int32_t entryCurrency = row->costItemId;
    if (row->enabled == 0 || shop != CurrentStoreId || item != itemId) continue;
    if (kind == 0 && currency == -1) {
      if (money < 0) {
        RedNotice(1071016);
        return End::kLeave;
      }
      SendPurchase(serial, static_cast<int32_t>(count));
    } else if (kind == 1) {
      if (points < 0) {
        RedNotice(1074364);
        return End::kLeave;
      }
      SendPurchase(serial, static_cast<int32_t>(count));
    } else if (kind == 2 && entryCurrency == currency) {
      if (CurrencyHeld(currency) < 0) {
        RedNotice(1140414);
        return End::kLeave;
      }
      if (session) SendPurchase(serial, static_cast<int32_t>(count));
    }
  }
  return End::kClose;
}

NumberEntryEnd SellCounted(const ItemDragRef& sale, std::u16string_view text) {
  if (sale.itemId <= 0) return End::kStay;
  if (GetNumberEntryState().InventoryBusyFrames > 0) {
    AddTextNotice(1110015, 255, 255, 255, 1000);
    return End::kStay;
  }
  // The slot is read now, not when the entry opened, so a stack that has shrunk since is measured
  // at its present size.
  const ItemData* record = ItemAt(sale.container, sale.cell);
  const std::optional<int16_t> count = CountForI16(ReadEnteredNumber(text));
  if (!count || record == nullptr || *count > ItemStackCount(*record)) {
    ShowTextBox(1042044);
    return End::kStay;
  }
  // The sale must stay payable in 32 bits: the item's unit price (negative counts as 0) times
  // the count.
  const int64_t unit =
      std::max<int64_t>(0, static_cast<int32_t>(GetItemDatabase().GetItemPrice(sale.itemId)));
  // Dividing the limit replaces a multiplication. With 21 items a unit price of 100000000 just
  // passes, since 2100000000 / 21 is that price; with 22 the bound is 95454545 and it is refused.
  if (unit > 2100000000 / *count) {
    ShowTextBox(1074314);
    return End::kStay;
  }
  // The message is built before SaleItem is cleared, because sale is a reference and would read 0
  // if it refers to SaleItem.
  const FieldMsg35 m =
      BuildFieldMsg35(sale.itemId, static_cast<uint8_t>(sale.container),
                      static_cast<uint8_t>(sale.cell), static_cast<int16_t>(*count));
  // The shop's own pick is spent as well.
  SaleItem.itemId = 0;
  SaleItem.container = 0;
  SaleItem.cell = 0;
  GetFieldServer().SendMsg35(m.data());
  return End::kClose;
}

NumberEntryEnd UseItemQuantity(std::u16string_view text) {
  NumberEntryState& s = GetNumberEntryState();
  const std::optional<int16_t> count = CountForI16(ReadEnteredNumber(text));
  const ItemData* record = ItemAt(s.UseCountPocket, s.UseCountSlot);
  // Each refusal drops the held item and closes the entry; only a sent request resets
  // UseCountPocket and UseCountSlot.
  if (!count) {
    HeldItemRef.Clear();
    RedNotice(1074231);
    PlayErrorSound();
    return End::kClose;
  }
  if (record == nullptr || *count > ItemStackCount(*record)) {
    HeldItemRef.Clear();
    RedNotice(1110004);
    PlayErrorSound();
    return End::kClose;
  }
  // The id is copied before the send, so the quest test below does not depend on the slot still
  // holding the item.
  const int32_t usedId = record->itemId;
  const FieldMsg572 m =
      BuildFieldMsg572(static_cast<uint8_t>(s.UseCountPocket), static_cast<uint8_t>(s.UseCountSlot),
                       static_cast<int32_t>(*count));
  GetFieldServer().SendPacket(m.data(), FieldMsg572::kSize);
  // The quest scroll gives up the quest it carries, a timed one with its clock.
  if (s.UseCountPocket == 3 && usedId == 8890155 && Own() != nullptr) {
    const auto quest = static_cast<int16_t>(Own()->GetQuestRewards());
    if (quest > 0) {
      const QuestProgressMap& records = Own()->Quests().m_QuestData;
      // Only a quest with a time limit has its target marks cleared and its time dialog hidden;
      // message 123 goes out for a quest without one too.
      if (const auto it = records.find(quest); it != records.end() && it->second.limitTime > 0) {
        Own()->ClearTargetMarks();
        GetNpcQuestDialogs().QuestTimeDialog.SetVisible(0);
      }
      SendQuestMessage(123, quest);
    }
  }
  // -1 makes ItemAt return null, so a further call without a newly set slot is refused instead of
  // using the old one.
  s.UseCountPocket = -1;
  s.UseCountSlot = -1;
  return End::kClose;
}

NumberEntryEnd SendMessengerRoomNumber(std::u16string_view text) {
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  CGUIListControl* list =
      messenger != nullptr ? messenger->GetListControl(kMessengerRoomList) : nullptr;
  const ListControlRow* row =
      list != nullptr && list->selected >= 0 ? list->GetRow(list->selected) : nullptr;
  if (row == nullptr) return End::kClose;
  MessengerMsg3204 m;
  MessengerMsg3204::Init(m);
  const std::u16string first = row->cells.empty() ? u"" : row->cells[0];
  // The first cell holds the row's number and the message takes one less: a cell of 5 goes out as
  // 4.
  m.row = static_cast<int32_t>(ReadEnteredNumber(first)) - 1;
  // Four bytes for the number and 63 for the name, whatever the texts hold.
  CopyCodePageBounded(text, m.number, sizeof(m.number));
  // The capacity is one byte short of the field because CopyCodePageBounded writes no terminator;
  // the last byte stays as Init left it.
  CopyCodePageBounded(row->cells.size() > 1 ? row->cells[1] : u"", m.text, sizeof(m.text) - 1);
  GetMessengerServer().SendCopy(reinterpret_cast<const uint8_t*>(&m), sizeof(m));
  return End::kClose;
}

NumberEntryEnd SendWeddingMoney(std::u16string_view text) {
  const int64_t amount = ReadEnteredNumber(text);
  // Ten characters are enough for the limit of 1000000000; longer text keeps the entry open with
  // no notice.
  if (text.size() > 10 || amount < 0) return End::kStay;
  if (!text.empty() && (text[0] < u'0' || text[0] > u'9')) {
    RedNotice(1042045, 1800);
    return End::kStay;
  }
  if (amount > 1000000000) {
    RedNotice(1071023, 1800);
    return End::kStay;
  }
  if (amount == 0) {
    RedNotice(1071014, 1800);
    return End::kStay;
  }
  // Bytes 12 to 15 take the wedding id and 16 to 19 the amount, which ends the 20-byte message;
  // the amount fits 32 bits because of the limit above.
  auto m = NewFieldMessage<20>(655);
  PutLe32(m.data() + 12, GetFeatureRepliesPort().WeddingId());
  PutLe32(m.data() + 16, static_cast<uint32_t>(amount));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  return End::kClose;
}

NumberEntryEnd SendEventAmount(std::u16string_view text) {
  const int64_t count = ReadEnteredNumber(text);
  // The upper bound keeps the cast to 32 bits exact. The entry closes after the refusal box as
  // well.
  if (count > 0 && count <= std::numeric_limits<int32_t>::max()) {
    auto m = NewFieldMessage<16>(972);
    PutLe32(m.data() + 12, static_cast<uint32_t>(count));
    GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  } else {
    ShowTextBox(1110003);
  }
  return End::kClose;
}

namespace {

void Cancel(GuiEvent& event) {
  // The answer is destroyed without being called. The references to the held, sold and warehouse
  // items are cleared too, or they would outlive the entry they were set for.
  GetNumberEntryState().answer.reset();
  HeldItemRef.Clear();
  SaleItem.Clear();
  Inventory().WarehouseSelRef.Clear();
  CGUIDialog::ClearFocus();
  if (event.control != nullptr) event.control->mouseOver = 0;
  Entry().SetVisible(0);
  if (CGUIIMEEditBox* edit = EntryEdit()) edit->buffer.Clear();
  if (CGUIButton* ok = Entry().GetButton(kCountBoxOkButton)) ok->userValue1 = 0;
  HeldSlotContent.Clear();
  if (CGUIDialog* repair = FindDialog(kEnchantRepairDialogId))
    if (CGUISlot* slot = repair->GetSlot(kEnchantRepairCell)) slot->SetContent(-1, -1, -1);
}

}  // namespace

size_t CopyCodePageBounded(std::u16string_view text, char* out, size_t capacity) {
  std::string bytes;
  for (char16_t c : text) {
    // Converting one character at a time keeps a multi-byte one whole. With capacity 4 and 3 bytes
    // filled, a 2-byte character does not fit, so copying stops and 3 is returned.
    const std::string one = WideToMultiByte(ClientCodePage, std::u16string_view(&c, 1));
    if (bytes.size() + one.size() > capacity) break;
    bytes += one;
  }
  std::memcpy(out, bytes.data(), bytes.size());
  return bytes.size();
}

bool BuysOneAtATime(int32_t itemId) {
  for (const HalfOpen& r : kOneAtATimeHalfOpen)
    if (itemId >= r.low && itemId < r.high) return true;
  for (const HalfOpen& r : kOneAtATimeClosed)
    if (itemId >= r.low && itemId <= r.high) return true;
  return false;
}

bool IsBulkStackItem(int32_t itemId) {
  // Both ends of each range count: 8880201 is bulk and 8880202 is not. CheckRoom picks its stack
  // limit and unit by this.
  return (itemId >= 8880011 && itemId <= 8880201) || (itemId >= 8880311 && itemId <= 8880441) ||
         (itemId >= 8880511 && itemId <= 8880551) || itemId == 8890102 || itemId == 8980060;
}

bool NumberEntryCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kCountBoxCancelButton) {
    Cancel(event);
    return true;
  }
  // A null control, or one that is no button, gives purpose 0.
  const auto* ok = dynamic_cast<const CGUIButton*>(event.control);
  const auto purpose = static_cast<uint32_t>(ok != nullptr ? ok->userValue1 : 0);
  if (purpose == kNumberEntryAnswerPurpose) return FinishAnswer(event);
  // A tag without an answer is an opener that is gone; the entry just closes, and an answer
  // left from before is stale.
  GetNumberEntryState().answer.reset();
  return Finish(event, purpose, End::kClose);
}

}  // namespace vaelmoor

namespace vaelmoor {

NumberEntryState& GetNumberEntryState() {
  static NumberEntryState state;
  return state;
}

}  // namespace vaelmoor
