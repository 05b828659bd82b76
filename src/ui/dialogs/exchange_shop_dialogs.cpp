/*
 * Builds the exchange shop windows from one table of rows. Each shop's own builder passes a dialog
 * id to BuildListedShop, which finds the row, begins and places the dialog, and hands it to
 * AddExchangeShopControls for the controls and the closing FinishDialog. The dialogs are members
 * of the ExchangeShopDialogs object that GetExchangeShopDialogs returns, and the rows reach them
 * by pointer to member. BuildShop picks one of the two feature shops by number, and the second
 * trade shop's builder calls it for both.
 */
#include "ui/dialogs/exchange_shop_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

constexpr const char16_t* kSharedTrade = u"btn_BloodSeed_Exchange.spr";
constexpr const char16_t* kSharedExit = u"btn_BloodSeed_Exit.spr";
constexpr const char16_t* kEventTrade = u"7th_Event_shop_Tradebtn.spr";
constexpr const char16_t* kEventExit = u"7th_Event_shop_Closebtn.spr";

// One shop: its dialog, ids, background (and its frame), buttons' place and sprites.
struct ExchangeShopRow {
  // A pointer to member, so the constexpr table can name a dialog without having the object;
  // BuildListedShop applies it to GetExchangeShopDialogs() at build time.
  CGUIDialog ExchangeShopDialogs::*dialog;
  ExchangeShopIds ids;
  const char16_t* background;
  int32_t frame;
  // The place of the trade button only. The exit button goes 64 pixels to its right at the same
  // height, so 205, 352 here puts it at 269, 352.
  int32_t tradeX;
  int32_t tradeY;
  const char16_t* tradeSprite;
  const char16_t* exitSprite;
};

// The lookup takes the first row with a matching id, so each shop needs a dialog id of its own.
// Looks may repeat: the four rows with 7th_Event_shop.spr differ only in their dialog and ids.
constexpr ExchangeShopRow kShops[] = {
    {&ExchangeShopDialogs::BloodSeedExchangeDialog,
     {kBloodSeedExchangeDialogId, kBloodSeedExchangeTradeButton, kBloodSeedExchangeExitButton,
      kBloodSeedExchangeHeading, kBloodSeedExchangeList},
     u"Dialog_BloodSeed.spr",
     0,
     205,
     352,
     kSharedTrade,
     kSharedExit},
    {&ExchangeShopDialogs::HellExchangeDialog,
     {kHellExchangeDialogId, kHellExchangeTradeButton, kHellExchangeExitButton,
      kHellExchangeHeading, kHellExchangeList},
     u"dialog_hell_exchange.spr",
     0,
     205,
     352,
     kSharedTrade,
     kSharedExit},
    {&ExchangeShopDialogs::JungsuExchangeDialog,
     {kJungsuExchangeDialogId, kJungsuExchangeTradeButton, kJungsuExchangeExitButton,
      kJungsuExchangeHeading, kJungsuExchangeList},
     u"dialog_10jungsu.spr",
     0,
     205,
     352,
     kSharedTrade,
     kSharedExit},
    {&ExchangeShopDialogs::ProtectExchangeDialog,
     {kProtectExchangeDialogId, kProtectExchangeTradeButton, kProtectExchangeExitButton,
      kProtectExchangeHeading, kProtectExchangeList},
     u"dialog_protect.spr",
     0,
     199,
     351,
     kSharedTrade,
     kSharedExit},
    {&ExchangeShopDialogs::PvpPointExchangeDialog,
     {kPvpPointExchangeDialogId, kPvpPointExchangeTradeButton, kPvpPointExchangeExitButton,
      kPvpPointExchangeHeading, kPvpPointExchangeList},
     u"Dialog_Shop_Pvppoint.spr",
     1,
     198,
     352,
     kEventTrade,
     kEventExit},
    {&ExchangeShopDialogs::PvpPointExchangeSecondDialog,
     {kPvpPointExchangeSecondDialogId, kPvpPointExchangeSecondTradeButton,
      kPvpPointExchangeSecondExitButton, kPvpPointExchangeSecondHeading,
      kPvpPointExchangeSecondList},
     u"Dialog_Shop_Pvppoint.spr",
     1,
     198,
     352,
     kEventTrade,
     kEventExit},
    {&ExchangeShopDialogs::SeventhEventShopDialog,
     {kSeventhEventShopDialogId, kSeventhEventShopTradeButton, kSeventhEventShopExitButton,
      kSeventhEventShopHeading, kSeventhEventShopList},
     u"7th_Event_shop.spr",
     0,
     205,
     352,
     kEventTrade,
     kEventExit},
    {&ExchangeShopDialogs::SeventhEventShopSecondDialog,
     {kSeventhEventShopSecondDialogId, kSeventhEventShopSecondTradeButton,
      kSeventhEventShopSecondExitButton, kSeventhEventShopSecondHeading,
      kSeventhEventShopSecondList},
     u"7th_Event_shop.spr",
     0,
     205,
     352,
     kEventTrade,
     kEventExit},
    {&ExchangeShopDialogs::TradeShopDialog,
     {kTradeShopDialogId, kTradeShopTradeButton, kTradeShopExitButton, kTradeShopHeading,
      kTradeShopList},
     u"Dialog_shop.spr",
     0,
     199,
     351,
     kEventTrade,
     kEventExit},
    {&ExchangeShopDialogs::TradeShopSecondDialog,
     {kTradeShopSecondDialogId, kTradeShopSecondTradeButton, kTradeShopSecondExitButton,
      kTradeShopSecondHeading, kTradeShopSecondList},
     u"Dialog_shop.spr",
     0,
     199,
     351,
     kEventTrade,
     kEventExit},
    {&ExchangeShopDialogs::SuyohwaTradeDialog,
     {kSuyohwaTradeDialogId, kSuyohwaTradeTradeButton, kSuyohwaTradeExitButton,
      kSuyohwaTradeHeading, kSuyohwaTradeList},
     u"1000suyohwaTrade.spr",
     0,
     205,
     352,
     u"1000suyohwaBTN.spr",
     u"1000suyohwaCloseBTN.spr"},
    {&ExchangeShopDialogs::EventExchangeShopDialog,
     {kEventExchangeShopDialogId, kEventExchangeShopTradeButton, kEventExchangeShopExitButton,
      kEventExchangeShopHeading, kEventExchangeShopList},
     u"7th_Event_shop.spr",
     0,
     205,
     352,
     kEventTrade,
     kEventExit},
    {&ExchangeShopDialogs::ExchangeShopDialog,
     {kExchangeShopDialogId, kExchangeShopTradeButton, kExchangeShopExitButton,
      kExchangeShopHeading, kExchangeShopList},
     u"7th_Event_shop.spr",
     0,
     205,
     352,
     kEventTrade,
     kEventExit},
};

// Builds the shop of the row with this dialog id.
void BuildListedShop(uint32_t dialogId) {
  // An id without a row runs off the end of the loop: nothing is built and the caller is not told.
  for (const ExchangeShopRow& s : kShops) {
    if (s.ids.dialog != dialogId) continue;
    CGUIDialog& d = GetExchangeShopDialogs().*s.dialog;
    BeginDialog(d, s.ids.dialog, GuiSprite(s.background), s.frame);
    d.captionHeight = 20;
    PlaceDialog(d, 300, 150);
    // The width is read after BeginDialog has been given the background. The close button stands
    // 30 pixels left of the right edge, so a width of 330 would put it at x 300.
    AddExchangeShopControls(d, d.width - 30, s.ids, GuiSprite(s.tradeSprite),
                            GuiSprite(s.exitSprite), s.tradeX, s.tradeY);
    return;
  }
}

}  // namespace

ExchangeShopDialogs& GetExchangeShopDialogs() {
  return ProcessOwned<ExchangeShopDialogs>();
}

void AddExchangeShopControls(CGUIDialog& d, int32_t closeX, const ExchangeShopIds& ids,
                             jSprite* trade, jSprite* exit, int32_t tradeX, int32_t tradeY) {
  // The close button has id 1 in whichever shop is built, unlike the other controls, so this id
  // alone does not tell which shop it belongs to.
  d.AddButton(1, closeX, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  d.AddButton(ids.trade, tradeX, tradeY, trade, 0, 1, nullptr);
  d.AddButton(ids.exit, tradeX + 64, tradeY, exit, 0, 1, nullptr);
  // The heading has no sprite, so its 280 by 24 size is given explicitly. ResizeControl finds it
  // by id and therefore has to come after AddStatic.
  d.AddStatic(ids.heading, 17, 57, nullptr, 0, 1, nullptr);
  ResizeControl(d, ids.heading, kGuiStatic, 280, 24);
  CGUIListBoxMCol* list = nullptr;
  // The new list comes back through the last argument. Its look is set only if the call succeeded
  // and filled the pointer; otherwise the shop is still finished with its other controls.
  if (d.AddListBoxMCol(ids.list, 4, 91, 152, 42, 6, &list) && list != nullptr)
    SetShopListLook(*list);
  FinishDialog(d);
}

void BuildBloodSeedExchangeDialog() {
  BuildListedShop(kBloodSeedExchangeDialogId);
}

void BuildHellExchangeDialog() {
  BuildListedShop(kHellExchangeDialogId);
}

void BuildJungsuExchangeDialog() {
  BuildListedShop(kJungsuExchangeDialogId);
  PumpOneMessage();
}

void BuildProtectExchangeDialog() {
  BuildListedShop(kProtectExchangeDialogId);
}

void BuildPvpPointExchangeDialog() {
  BuildListedShop(kPvpPointExchangeDialogId);
}

void BuildPvpPointExchangeSecondDialog() {
  BuildListedShop(kPvpPointExchangeSecondDialogId);
}

void BuildSeventhEventShopDialog() {
  BuildListedShop(kSeventhEventShopDialogId);
}

void BuildSeventhEventShopSecondDialog() {
  BuildListedShop(kSeventhEventShopSecondDialogId);
}

void BuildTradeShopDialog() {
  BuildListedShop(kTradeShopDialogId);
}

// Also builds the two feature shops, whose rows in the game dialog table have no builder of their
// own. Dropping the calls would leave both unbuilt in the game pass.
void BuildTradeShopSecondDialog() {
  BuildListedShop(kTradeShopSecondDialogId);
  BuildShop(8);
  BuildShop(12);
}

void BuildSuyohwaTradeDialog() {
  BuildListedShop(kSuyohwaTradeDialogId);
}

// Kinds 9 to 12 lead to one dialog, so a call with 9 and then with 11 runs the same row twice on
// the same object.
void BuildShop(int32_t kind) {
  if (kind == 8)
    BuildListedShop(kEventExchangeShopDialogId);
  else if (kind >= 9 && kind <= 12)
    BuildListedShop(kExchangeShopDialogId);
}

}  // namespace vaelmoor
