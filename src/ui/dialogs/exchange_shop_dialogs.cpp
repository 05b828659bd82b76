#include "ui/dialogs/exchange_shop_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// One member: its ids, background (and its frame), buttons' places and sprites.
struct ExchangeShopShape {
  ExchangeShopIds ids;
  const char16_t* background;
  int32_t frame;
  int32_t tradeX;
  int32_t tradeY;
  const char16_t* tradeSprite;
  const char16_t* exitSprite;
};

constexpr const char16_t* kSharedTrade = u"btn_BloodSeed_Exchange.spr";
constexpr const char16_t* kSharedExit = u"btn_BloodSeed_Exit.spr";
constexpr const char16_t* kEventTrade = u"7th_Event_shop_Tradebtn.spr";
constexpr const char16_t* kEventExit = u"7th_Event_shop_Closebtn.spr";

void BuildShape(CGUIDialog& d, const ExchangeShopShape& s) {
  BeginDialog(d, s.ids.dialog, GuiSprite(s.background), s.frame);
  d.captionHeight = 20;
  PlaceDialog(d, 300, 150);
  d.AddButton(1, d.width - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  d.AddButton(s.ids.trade, s.tradeX, s.tradeY, GuiSprite(s.tradeSprite), 0, 1, nullptr);
  d.AddButton(s.ids.exit, s.tradeX + 64, s.tradeY, GuiSprite(s.exitSprite), 0, 1, nullptr);
  d.AddStatic(s.ids.heading, 17, 57, nullptr, 0, 1, nullptr);
  ResizeControl(d, s.ids.heading, kGuiStatic, 280, 24);
  CGUIListBoxMCol* list = nullptr;
  if (d.AddListBoxMCol(s.ids.list, 4, 91, 152, 42, 6, &list) && list != nullptr) {
    list->scrollBarWidth = 16;
    list->width += 16;
    list->border = 1;
    list->margin = 8;
    list->inset = 2;
    list->UpdateRects();
  }
  FinishDialog(d);
}

ExchangeShopDialogs& D() {
  return GetExchangeShopDialogs();
}

}  // namespace

ExchangeShopDialogs& GetExchangeShopDialogs() {
  return ProcessOwned<ExchangeShopDialogs>();
}

void BuildBloodSeedExchangeDialog() {
  BuildShape(D().BloodSeedExchangeDialog,
             {{kBloodSeedExchangeDialogId, kBloodSeedExchangeTradeButton,
               kBloodSeedExchangeExitButton, kBloodSeedExchangeHeading, kBloodSeedExchangeList},
              u"Dialog_BloodSeed.spr",
              0,
              205,
              352,
              kSharedTrade,
              kSharedExit});
}

void BuildHellExchangeDialog() {
  BuildShape(D().HellExchangeDialog,
             {{kHellExchangeDialogId, kHellExchangeTradeButton, kHellExchangeExitButton,
               kHellExchangeHeading, kHellExchangeList},
              u"dialog_hell_exchange.spr",
              0,
              205,
              352,
              kSharedTrade,
              kSharedExit});
}

void BuildJungsuExchangeDialog() {
  BuildShape(D().JungsuExchangeDialog,
             {{kJungsuExchangeDialogId, kJungsuExchangeTradeButton, kJungsuExchangeExitButton,
               kJungsuExchangeHeading, kJungsuExchangeList},
              u"dialog_10jungsu.spr",
              0,
              205,
              352,
              kSharedTrade,
              kSharedExit});
  PumpOneMessage();
}

void BuildProtectExchangeDialog() {
  BuildShape(D().ProtectExchangeDialog,
             {{kProtectExchangeDialogId, kProtectExchangeTradeButton, kProtectExchangeExitButton,
               kProtectExchangeHeading, kProtectExchangeList},
              u"dialog_protect.spr",
              0,
              199,
              351,
              kSharedTrade,
              kSharedExit});
}

void BuildPvpPointExchangeDialog() {
  BuildShape(D().PvpPointExchangeDialog,
             {{kPvpPointExchangeDialogId, kPvpPointExchangeTradeButton, kPvpPointExchangeExitButton,
               kPvpPointExchangeHeading, kPvpPointExchangeList},
              u"Dialog_Shop_Pvppoint.spr",
              1,
              198,
              352,
              kEventTrade,
              kEventExit});
}

void BuildPvpPointExchangeSecondDialog() {
  BuildShape(D().PvpPointExchangeSecondDialog,
             {{kPvpPointExchangeSecondDialogId, kPvpPointExchangeSecondTradeButton,
               kPvpPointExchangeSecondExitButton, kPvpPointExchangeSecondHeading,
               kPvpPointExchangeSecondList},
              u"Dialog_Shop_Pvppoint.spr",
              1,
              198,
              352,
              kEventTrade,
              kEventExit});
}

void BuildSeventhEventShopDialog() {
  BuildShape(D().SeventhEventShopDialog,
             {{kSeventhEventShopDialogId, kSeventhEventShopTradeButton, kSeventhEventShopExitButton,
               kSeventhEventShopHeading, kSeventhEventShopList},
              u"7th_Event_shop.spr",
              0,
              205,
              352,
              kEventTrade,
              kEventExit});
}

void BuildSeventhEventShopSecondDialog() {
  BuildShape(D().SeventhEventShopSecondDialog,
             {{kSeventhEventShopSecondDialogId, kSeventhEventShopSecondTradeButton,
               kSeventhEventShopSecondExitButton, kSeventhEventShopSecondHeading,
               kSeventhEventShopSecondList},
              u"7th_Event_shop.spr",
              0,
              205,
              352,
              kEventTrade,
              kEventExit});
}

void BuildTradeShopDialog() {
  BuildShape(D().TradeShopDialog, {{kTradeShopDialogId, kTradeShopTradeButton, kTradeShopExitButton,
                                    kTradeShopHeading, kTradeShopList},
                                   u"Dialog_shop.spr",
                                   0,
                                   199,
                                   351,
                                   kEventTrade,
                                   kEventExit});
}

void BuildTradeShopSecondDialog() {
  BuildShape(D().TradeShopSecondDialog,
             {{kTradeShopSecondDialogId, kTradeShopSecondTradeButton, kTradeShopSecondExitButton,
               kTradeShopSecondHeading, kTradeShopSecondList},
              u"Dialog_shop.spr",
              0,
              199,
              351,
              kEventTrade,
              kEventExit});
  BuildExchangeShop(8);
  BuildExchangeShop(12);
}

void BuildSuyohwaTradeDialog() {
  BuildShape(D().SuyohwaTradeDialog,
             {{kSuyohwaTradeDialogId, kSuyohwaTradeTradeButton, kSuyohwaTradeExitButton,
               kSuyohwaTradeHeading, kSuyohwaTradeList},
              u"1000suyohwaTrade.spr",
              0,
              205,
              352,
              u"1000suyohwaBTN.spr",
              u"1000suyohwaCloseBTN.spr"});
}

void BuildExchangeShop(int32_t kind) {
  if (kind == 8) {
    BuildShape(D().EventExchangeShopDialog,
               {{kEventExchangeShopDialogId, kEventExchangeShopTradeButton,
                 kEventExchangeShopExitButton, kEventExchangeShopHeading, kEventExchangeShopList},
                u"7th_Event_shop.spr",
                0,
                205,
                352,
                kEventTrade,
                kEventExit});
  } else if (kind >= 9 && kind <= 12) {
    BuildShape(D().ExchangeShopDialog,
               {{kExchangeShopDialogId, kExchangeShopTradeButton, kExchangeShopExitButton,
                 kExchangeShopHeading, kExchangeShopList},
                u"7th_Event_shop.spr",
                0,
                205,
                352,
                kEventTrade,
                kEventExit});
  }
}

}  // namespace vaelmoor
