/*
 * Handles the buy buttons of the exchange shops. A click goes through the same steps nearly
 * everywhere: read the chosen offer from the two-column list, compare its price with the currency
 * held, look for room in the target pocket, turn the inventory to the matching tab and send the
 * trade. Shops that differ only in numbers are rows of kPatternShops and share OnExchangeShopBuy;
 * those with rules of their own have separate functions built on the same helpers. A refusal shows
 * a notice or a box and ends the click before anything is sent. Nothing here takes currency or
 * adds items locally.
 */
#include "ui/events/exchange_shop_buy_buttons.h"

#include <cstdint>
#include <initializer_list>

#include "core/id_bands.h"
#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/event_league_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "state/inventory_pocket_queries.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kCurrencyPocket = 4;
// Tells TurnInventoryTo to leave the inventory as it is.
constexpr uint32_t kNoTab = 0;
// A room rule that asks the bag-wide check (every pocket), which shows its own box.
constexpr int32_t kEveryPocket = -1;

// The chosen cell of a two-column offer list: item id in word c, price in word 2c + 2.
struct ShopOffer {
  // A default offer means that nothing is chosen, so callers test this flag before they read the
  // other fields.
  bool chosen = false;
  int32_t item = 0;
  int64_t price = 0;
  int32_t row = -1;
  int32_t cell = -1;
};

// Gives an empty offer for a missing list, for a selected cell outside the two columns and for a
// missing row. The row index is not tested here; the null check on the row covers it.
ShopOffer ChosenOffer(const CGUIListBoxMCol* list) {
  if (list == nullptr || list->selectedCell >= 2) return {};
  const int32_t r = list->GetSelectedIndex(-1);
  const MColItemPairRow* row = list->GetItem(r);
  if (row == nullptr) return {};
  const uint8_t c = list->selectedCell;
  // The amount passes through uint32_t before it widens to 64 bits, so a price is never negative.
  // A stored -1 becomes 4294967295 and is refused as too expensive instead of passing as less than
  // nothing.
  return {true, row->itemId[c], static_cast<uint32_t>(row->amount[c]), r, c};
}

int64_t CurrencyInPocket(int32_t pocket, int32_t item) {
  return CountItemStacksInPocket(pocket, item).total;
}

// Slot 0 is a valid free slot, so the test is >= 0 and not > 0.
bool PocketHasRoom(int32_t pocket) {
  return FindFreeSlotInPocket(pocket) >= 0;
}

void RefuseShortCurrency(int32_t text) {
  AddTextNotice(text, 255, 50, 50, 1600);
}

// A shown inventory turns to the bag tab when it shows another; the click sound with it.
void TurnInventoryTo(uint32_t tab, bool withSound) {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  // With no tab asked for or the inventory hidden, neither the event nor the sound happens. The
  // same holds below when the tab is already checked, so repeated purchases from one pocket do not
  // click each time.
  if (tab == kNoTab || inventory.visible == 0) return;
  CGUIRadioButton* radio = inventory.GetRadioButton(tab);
  if (radio == nullptr || radio->checked != 0) return;
  // The radio button's event is sent through the dialog instead of setting the checked flag
  // directly, so the dialog gets to react to the change.
  inventory.SendEvent(0x0101, 1, radio);
  if (withSound) PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}

// The third value is usually the price, but two callers pass 1 instead. Prices come from a
// uint32_t, so narrowing them back loses nothing.
void SendShopTrade(int32_t shop, int32_t item, int64_t price) {
  auto m = NewUnnumberedFieldMessage<FieldMsg376>();
  m.SetNpcId(static_cast<uint32_t>(shop)).SetItemId(static_cast<uint32_t>(item));
  m.SetThirdValue(static_cast<uint32_t>(price));
  GetFieldServer().SendPacket(m.data(), FieldMsg376::kSize);
}

// The pocket an item needs room in and the box when it has none (pocket 0: no check), and the
// bag tab it turns to.
struct RoomRule {
  // A default rule has pocket 0 and no tab: RoomRuleHolds accepts it at once and the inventory
  // does not turn.
  int32_t pocket = 0;
  int32_t text = 0;
  uint32_t tab = kNoTab;
};

// One row describes a whole shop. The button id is the key that finds the row. fixedShop replaces
// only the id that is sent; whether currency counts is still judged by the id kept in the button.
struct PatternShop {
  uint32_t button;
  uint32_t list;
  int32_t fixedShop;                             // 0: the id kept in the buy button
  std::initializer_list<int32_t> countingShops;  // empty: any
  // 0 means that the currency depends on the shop and is looked up by ProtectShopCurrency.
  int32_t currency;
  int32_t currencyPocket;
  int32_t notice;
  RoomRule (*room)(int32_t item);
  bool tabBeforeRoom = false;  // the bag tab turns before the room is judged
};

// The cases match the countingShops of the protect exchange row. A shop added to that list needs a
// case here too, or its currency would be item 0.
int32_t ProtectShopCurrency(int32_t shop) {
  switch (shop) {
    case 4315007:
      return 8990201;
    case 4315025:
      return 8990202;
    case 4316003:
      return 8990203;
    case 4316009:
      return 8990204;
    case 4320001:
      return 8990205;
    case 4322003:
      return 8990206;
    default:
      return 0;
  }
}

// For example, 8980218 lies in the band and needs a free slot in pocket 4, while an item outside
// both tests gets the default rule and is not checked for room.
RoomRule SeventhEventRoom(int32_t item) {
  if (item == 8800859) return {3, 110022, kInventoryPocket3Tab};
  if (InBand(item, 8980217, 8980219)) return {4, 110026, kInventoryPocket4Tab};
  return {};
}

// Checking for room and turning the tab are separate here: 8800852 needs pocket 3 and 8390003
// needs pocket 2, but neither turns the inventory, while 7520903 needs pocket 2 and turns to it.
RoomRule PvpPointRoom(int32_t item) {
  for (int32_t id : {8846121, 8800852, 8846122, 8846123, 8846124})
    if (item == id) return {3, 110022, item == 8800852 ? kNoTab : uint32_t{kInventoryPocket3Tab}};
  for (int32_t id : {8390003, 8219022, 7520903})
    if (item == id) return {2, 110025, item == 7520903 ? uint32_t{kInventoryPocket2Tab} : kNoTab};
  return {};
}

// The rows are filled by position, so the order of the fields in PatternShop matters. Three rows
// count currency for the same shop id 4300129 but take different items, which is why a row is
// found by its button and not by its shop. The room rules are lambdas without captures, so they
// fit the plain function pointer.
const PatternShop kPatternShops[] = {
    {kJungsuExchangeTradeButton,
     kJungsuExchangeList,
     4319002,
     {},
     8990145,
     kCurrencyPocket,
     1110074,
     [](int32_t) {
       return RoomRule{2, 110021, kInventoryPocket2Tab};
     }},
    {kProtectExchangeTradeButton,
     kProtectExchangeList,
     0,
     {4315007, 4315025, 4316003, 4316009, 4320001, 4322003},
     0,
     kCurrencyPocket,
     1015562,
     [](int32_t) {
       return RoomRule{1, 110024, kInventoryPocket1Tab};
     }},
    {70798,
     70801,
     0,
     {4300129},
     8980169,
     kCurrencyPocket,
     1042011,
     [](int32_t) {
       return RoomRule{3, 110022, kInventoryPocket3Tab};
     }},
    {kEventExchangeShopTradeButton,
     kEventExchangeShopList,
     0,
     {4300129},
     8980205,
     kCurrencyPocket,
     1015563,
     [](int32_t) {
       return RoomRule{3, 110022, kInventoryPocket3Tab};
     }},
    {kSeventhEventShopSecondTradeButton,
     kSeventhEventShopSecondList,
     0,
     {4300138},
     8980203,
     kCurrencyPocket,
     1140397,
     [](int32_t item) {
       // Items outside this band skip the room check and leave the tab alone.
       return InBand(item, 8855001, 8855005) ? RoomRule{3, 110022, kInventoryPocket3Tab}
                                             : RoomRule{};
     }},
    {kPvpPointExchangeTradeButton,
     kPvpPointExchangeList,
     0,
     {4300129},
     8980188,
     kCurrencyPocket,
     1140375,
     &PvpPointRoom},
    {kPvpPointThirdTradeButton,
     kPvpPointThirdList,
     0,
     {4214005},
     8890252,
     3,
     1064132,
     [](int32_t item) {
       return item == 7200997 ? RoomRule{2, 110025, kInventoryPocket2Tab}
                              : RoomRule{3, 110022, kInventoryPocket3Tab};
     }},
    {kSeventhEventShopTradeButton,
     kSeventhEventShopList,
     0,
     {4300143},
     8980220,
     kCurrencyPocket,
     1140414,
     &SeventhEventRoom,
     true},
    {kTradeShopTradeButton,
     kTradeShopList,
     0,
     {},
     8990207,
     kCurrencyPocket,
     1140414,
     [](int32_t) {
       return RoomRule{1, 110022, kInventoryPocket1Tab};
     }},
    {71620,
     71623,
     0,
     {},
     8999061,
     kCurrencyPocket,
     1140414,
     [](int32_t) {
       // This shop asks the bag-wide check instead of one pocket, so the box text stays 0 and is
       // not used.
       return RoomRule{kEveryPocket, 0, kInventoryPocket1Tab};
     }},
    {kTradeShopSecondTradeButton,
     kTradeShopSecondList,
     0,
     {4314024, 4314025, 4314026, 4314027, 4314034},
     8990165,
     kCurrencyPocket,
     1140414,
     [](int32_t) {
       return RoomRule{3, 110022, kInventoryPocket3Tab};
     }},
};

// False when the rule's pocket is full (its box shown).
bool RoomRuleHolds(const RoomRule& room) {
  // The pocket is -1 here and must not reach PocketHasRoom, so this test comes first.
  if (room.pocket == kEveryPocket) return HasInventoryRoomForItem(0);
  if (room.pocket != 0 && !PocketHasRoom(room.pocket)) {
    ShowTextBox(room.text);
    return false;
  }
  return true;
}

// An empty list accepts any shop. On false the caller keeps the held amount at 0, so only an offer
// with price 0 gets past the currency check.
bool ShopCountsCurrency(const PatternShop& shop, int32_t id) {
  if (shop.countingShops.size() == 0) return true;
  for (int32_t counted : shop.countingShops)
    if (counted == id) return true;
  return false;
}

// The hell exchange's bag-2 items (upper bounds excluded there, so one less here).
bool HellExchangeBagTwoItem(int32_t item) {
  return InAnyBand(item, {{7510000, 7519998},
                          {8210000, 8309998},
                          {8310000, 8409998},
                          {7520000, 7529998},
                          {8410000, 8509998},
                          {8510000, 8609998},
                          {8610000, 8689998},
                          {8710000, 8799998},
                          {9410000, 9509998}});
}

// These bands do not overlap those of HellExchangeBagTwoItem, so the order in which a caller asks
// the two does not change the answer.
bool TradeShopBagOneItem(int32_t item) {
  return InAnyBand(item, {{8010000, 8099998},
                          {8110000, 8209998},
                          {9510000, 9609998},
                          {9300000, 9399998},
                          {7930000, 7939998},
                          {7940000, 7949998},
                          {7991011, 7992255},
                          {8000001, 8004999},
                          {8005000, 8009999},
                          {8100000, 8109999},
                          {18010000, 18089999},
                          {17930000, 17949999},
                          {18110000, 18209999},
                          {17991011, 17992255},
                          {7910000, 7929999},
                          {17950000, 17959999}});
}

CGUIListBoxMCol* ShopList(CGUIDialog& d, uint32_t id) {
  return d.GetListBoxMCol(id);
}

// The id a shop kept in its buy button when it opened; 0 without the button.
int32_t KeptShopId(const CGUIDialog& shop, uint32_t button) {
  const CGUIButton* buy = shop.GetButton(button);
  return buy != nullptr ? buy->userValue1 : 0;
}

void RefuseFullPocket(int32_t text, int32_t lifetime) {
  AddTextNotice(text, 255, 50, 50, lifetime);
}

// The two currency shops of the event league: the price in their currency item, a free cell in
// the target pocket (both refusals red notices), the bag tab, then the trade.
void BuyFromCurrencyShop(CGUIDialog& shop, uint32_t button, uint32_t list, int32_t currency,
                         int32_t (*pocketOf)(const ShopOffer&)) {
  // The target pocket is worked out from the whole offer, not from the item alone, because one of
  // the two shops decides by the position in the list.
  const ShopOffer offer = ChosenOffer(shop.GetListBoxMCol(list));
  if (!offer.chosen) return;
  if (offer.price > CurrencyInPocket(kCurrencyPocket, currency))
    return RefuseShortCurrency(1140414);
  const int32_t pocket = pocketOf(offer);
  if (!PocketHasRoom(pocket)) return RefuseFullPocket(1015561, 1000);
  // Tab ids follow the inventory dialog id by pocket number: pocket 2 is kInventoryDialogId + 2.
  TurnInventoryTo(kInventoryDialogId + static_cast<uint32_t>(pocket), true);
  SendShopTrade(KeptShopId(shop, button), offer.item, offer.price);
}

// The first shop's top cells (column 0, rows 0 and 1; column 1, row 0) hold pocket-2 goods.
int32_t CurrencyShopAPocket(const ShopOffer& offer) {
  // Column 1, row 0 gives pocket 2, and column 1, row 1 gives pocket 1. The rule knows positions
  // and not items, so a change in the order of the shop's list must be matched here.
  const bool bagTwo = (offer.cell == 0 && offer.row <= 1) || (offer.cell == 1 && offer.row == 0);
  return bagTwo ? 2 : 1;
}

int32_t StageShopNpcId() {
  // Without a stage the result is -1, which is no shop's id, so OnTradeShopBuyButton takes its
  // dialog branch.
  return g_pMyStage != nullptr ? g_pMyStage->MouseData().ShopNpcId : -1;
}

}  // namespace

// Shared by all shops of kPatternShops. Buttons without a row are ignored.
void OnExchangeShopBuy(CGUIControl* button) {
  if (button == nullptr || button->dialog == nullptr) return;
  const PatternShop* shop = nullptr;
  for (const PatternShop& s : kPatternShops)
    if (s.button == button->id) shop = &s;
  if (shop == nullptr) return;
  const ShopOffer offer = ChosenOffer(button->dialog->GetListBoxMCol(shop->list));
  if (!offer.chosen) return;
  // The cast gives null for a control that is not a CGUIButton, and the kept id is then 0.
  const auto* buy = dynamic_cast<const CGUIButton*>(button);
  const int32_t kept = buy != nullptr ? buy->userValue1 : 0;
  const int32_t shopId = shop->fixedShop != 0 ? shop->fixedShop : kept;
  int64_t held = 0;
  // For the protect exchange with kept id 4315025, the row's currency is 0, so item 8990202 is
  // counted in pocket 4. With 30 held, a price of 30 passes and 31 is refused.
  if (ShopCountsCurrency(*shop, kept)) {
    const int32_t currency = shop->currency != 0 ? shop->currency : ProtectShopCurrency(kept);
    held = CurrencyInPocket(shop->currencyPocket, currency);
  }
  if (offer.price > held) return RefuseShortCurrency(shop->notice);
  const RoomRule room = shop->room(offer.item);
  // Where tabBeforeRoom is set, the inventory turns even if the purchase then fails for lack of
  // room, so the player sees the full pocket. The other shops turn only once the trade is certain
  // to be sent.
  if (shop->tabBeforeRoom) TurnInventoryTo(room.tab, true);
  if (!RoomRuleHolds(room)) return;
  if (!shop->tabBeforeRoom) TurnInventoryTo(room.tab, true);
  SendShopTrade(shopId, offer.item, offer.price);
}

void OnCurrencyShopBuyA() {
  BuyFromCurrencyShop(GetEventLeagueDialogs().TradeShopThirdDialog, kTradeShopThirdTradeButton,
                      kTradeShopThirdList, 8980243, &CurrencyShopAPocket);
}

// The goods of this shop all go to pocket 1, so the offer is not looked at.
void OnCurrencyShopBuyB() {
  BuyFromCurrencyShop(GetEventLeagueDialogs().TradeShopFourthDialog, kTradeShopFourthTradeButton,
                      kTradeShopFourthList, 8980260, [](const ShopOffer&) { return 1; });
}

void OnPvpPointShopBuy() {
  CGUIDialog& shop = GetExchangeShopDialogs().PvpPointExchangeSecondDialog;
  const ShopOffer offer = ChosenOffer(shop.GetListBoxMCol(kPvpPointExchangeSecondList));
  if (!offer.chosen) return;
  const int32_t kept = KeptShopId(shop, kPvpPointExchangeSecondTradeButton);
  // Any other kept id counts as holding nothing, which refuses every offer with a price above 0.
  const int64_t held = kept == 4300129 ? CurrencyInPocket(kCurrencyPocket, 8980259) : 0;
  if (offer.price > held) return RefuseShortCurrency(1140480);
  if (!PocketHasRoom(1)) return ShowTextBox(110024);
  TurnInventoryTo(kInventoryPocket1Tab, true);
  SendShopTrade(kept, offer.item, offer.price);
}

void OnBloodSeedBuyButton() {
  CGUIDialog& shop = GetExchangeShopDialogs().BloodSeedExchangeDialog;
  const ShopOffer offer = ChosenOffer(ShopList(shop, kBloodSeedExchangeList));
  if (!offer.chosen) return;
  if (offer.price > CurrencyInPocket(kCurrencyPocket, 8990067)) return RefuseShortCurrency(1074345);
  if (!PocketHasRoom(1)) return ShowTextBox(110021);
  TurnInventoryTo(kInventoryPocket1Tab, true);
  // The price is checked against the currency above, but the message carries 1 as its third value.
  SendShopTrade(4315023, offer.item, 1);
}

void OnExchangeShopBuyButton() {
  CGUIDialog& shop = GetExchangeShopDialogs().HellExchangeDialog;
  const ShopOffer offer = ChosenOffer(ShopList(shop, kHellExchangeList));
  if (!offer.chosen) return;
  if (offer.price > CurrencyInPocket(kCurrencyPocket, 8990109)) return RefuseShortCurrency(1073093);
  // Both pockets need a free slot whichever item is chosen; the item decides only the tab.
  if (!PocketHasRoom(2) || !PocketHasRoom(3)) return ShowTextBox(110021);
  TurnInventoryTo(HellExchangeBagTwoItem(offer.item) ? kInventoryPocket2Tab : kInventoryPocket3Tab,
                  true);
  SendShopTrade(4200002, offer.item, offer.price);
}

void OnTradeShopBuyButton() {
  constexpr int32_t kSuyohwaNpc = 4200004;
  // The npc on the stage selects the source of the offer. Unless it is kSuyohwaNpc, the list and
  // the id come from the trade dialog, and that id is written back to the stage. Otherwise the
  // general shop dialog supplies the list; if it is not found, the list stays null and the click
  // ends without a trade.
  int32_t npc = StageShopNpcId();
  CGUIListBoxMCol* list = nullptr;
  if (npc != kSuyohwaNpc) {
    CGUIDialog& trade = GetExchangeShopDialogs().SuyohwaTradeDialog;
    list = ShopList(trade, kSuyohwaTradeList);
    const CGUIButton* confirm = trade.GetButton(kSuyohwaTradeTradeButton);
    npc = confirm != nullptr ? confirm->userValue1 : 0;
    if (g_pMyStage != nullptr) g_pMyStage->MouseData().ShopNpcId = npc;
  } else if (CGUIDialog* shop = FindDialog(kNpcShopDialogId)) {
    list = ShopList(*shop, kShopGoodsList);
  }
  const ShopOffer offer = ChosenOffer(list);
  if (!offer.chosen) return;
  // Tested again because npc may have been replaced by the id kept in the button.
  const bool suyohwa = npc == kSuyohwaNpc;
  const int64_t held = CurrencyInPocket(kCurrencyPocket, suyohwa ? 8990150 : 8990086);
  if (offer.price > held) return RefuseShortCurrency(suyohwa ? 1074241 : 1064034);
  const bool room =
      suyohwa ? PocketHasRoom(1) && PocketHasRoom(2) && PocketHasRoom(3) : PocketHasRoom(2);
  if (!room) return ShowTextBox(110021);
  uint32_t tab = kInventoryPocket2Tab;
  if (suyohwa)
    tab = TradeShopBagOneItem(offer.item)      ? kInventoryPocket1Tab
          : HellExchangeBagTwoItem(offer.item) ? kInventoryPocket2Tab
                                               : kInventoryPocket3Tab;
  // The turn is silent because the click sound follows in any case, so it plays once whether or
  // not the tab changes.
  TurnInventoryTo(tab, false);
  PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
  SendShopTrade(npc, offer.item, 1);
}

void OnTradeClicked() {
  CGUIDialog& shop = GetExchangeShopDialogs().ExchangeShopDialog;
  CGUIListBoxMCol* list = ShopList(shop, kExchangeShopList);
  // Does not use ChosenOffer, since that rejects a cell outside the two columns, while here such a
  // cell falls back to the left one.
  if (list == nullptr || list->GetSelectedIndex(-1) < 0) return;
  const MColItemPairRow* row = list->GetItem(list->GetSelectedIndex(-1));
  if (row == nullptr) return;
  // The list lays its entries two to a row; the left one unless the right was chosen.
  const uint8_t cell = list->selectedCell < 2 ? list->selectedCell : 0;
  const int32_t item = row->itemId[cell];
  const int64_t price = static_cast<uint32_t>(row->amount[cell]);
  const CGUIButton* trade = shop.GetButton(kExchangeShopTradeButton);
  const int32_t npc = trade != nullptr ? trade->userValue1 : 0;
  // Stays 0 for an npc other than the two below. Then there is no currency or room check and no
  // tab change, and the trade goes straight out.
  int32_t pocket = 0;
  if (npc == 4314003) {
    if (price > CurrencyInPocket(kCurrencyPocket, 8980235)) return RefuseShortCurrency(1015563);
    // An item found in section 0 of the item database goes to pocket 1, any other to pocket 3.
    pocket = GetItemDatabase().FindSection0(item) != nullptr ? 1 : 3;
    if (!PocketHasRoom(pocket)) return ShowTextBox(pocket == 1 ? 110024 : 110022);
  } else if (npc == 4300129) {
    if (price > CurrencyInPocket(kCurrencyPocket, 8980292)) return RefuseShortCurrency(1149251);
    pocket = GetItemPocket(item, -1);
    // Keeps the index into kPocketFull within its five entries: pocket 1 reads entry 0 and pocket
    // 5 reads entry 4, which is 110023.
    if (pocket <= 0 || pocket > 5) return;
    static constexpr int32_t kPocketFull[] = {110024, 110025, 110022, 110026, 110023};
    if (!PocketHasRoom(pocket)) return ShowTextBox(kPocketFull[pocket - 1]);
  }
  if (pocket != 0) TurnInventoryTo(kInventoryDialogId + static_cast<uint32_t>(pocket), true);
  SendShopTrade(npc, item, price);
}

}  // namespace vaelmoor
