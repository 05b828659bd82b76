/*
 * Runs the second kind of private shop in the window the first kind also uses. A sale report
 * stores its money and rows in the own trade state, and RebuildShopSellerEx draws the seller's
 * layout from that state alone. A browsed shop is drawn straight from its message. Both layouts
 * fill their list through AddGoodsList, with 15 rows of 128 bytes.
 */
#include "features/field_handlers/second_shop.h"

#include <string>

#include "features/field_handlers/shop_window_controls.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "resources/text_codec.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kShopWindow = kPersonalShopDialogId;
constexpr size_t kGoodsRows = 15;
constexpr size_t kGoodsRowBytes = 128;
constexpr size_t kTitleBytes = 40;
constexpr size_t kTitleChars = 256;

// The goods list, filled with the 15 goods rows in order.
void AddGoodsList(CGUIDialog& window, uint32_t id, const uint8_t* rows) {
  // The rows must be 15 * 128 = 1920 readable bytes in one block; the row number is also the
  // item's position in the list.
  CGUIListBoxPShop* list = AddShopList(window, id);
  if (list == nullptr) return;
  list->RemoveAllItems();
  for (size_t i = 0; i < kGoodsRows; ++i)
    list->InsertRecordItem(static_cast<int32_t>(i), rows + i * kGoodsRowBytes);
}

void RefreshTwice(CGUIDialog& window) {
  window.Refresh();
  window.Refresh();
}

// Accepts one place more than OnPrivateShopGoods does: stage 91 of theme 64.
bool IsShopMap() {
  const int32_t theme = GetStageState().CurrentTheme;
  const int32_t stage = GetStageState().CurrentStage;
  return (stage >= 51 && stage <= 59) || (theme == 99 && (stage == 1 || stage == 2)) ||
         (theme == 64 && stage == 91);
}

}  // namespace

uint8_t ShopKindFromValue(int32_t value) {
  if (value < 0) return 255;
  if (value <= 3) return 1;
  // Continues the kinds without a gap: 3 gives 1, 4 gives 2, 5 gives 3. The cast keeps the low
  // eight bits, so kinds stay distinct only up to value 256, which gives 254.
  return static_cast<uint8_t>(value - 2);
}

// Reports for other sellers are ignored. The goods rows start at byte 40, so the last one starts
// at 40 + 14 * 128 = 1832 and the message must reach byte 1960.
void OnPrivateShopSaleEx(MyStage&, const FieldMsg430& m) {
  if (static_cast<int32_t>(m.U32(12)) != MyCharacterId || g_pMyInfoState == nullptr) return;
  const char16_t* name = GetItemDatabase().GetItemName(static_cast<int32_t>(m.U32(24)));
  MainNoticeLines.AddLine(
      FormatW(StringText(1040001), name != nullptr ? name : u"", static_cast<int32_t>(m.U32(28))),
      0, 255, 0, 1600);
  // The money first, so that the layouts the rows rebuild show the amount of this report.
  g_pMyInfoState->Trade().pshopMoney =
      static_cast<int64_t>((static_cast<uint64_t>(m.U32(20)) << 32) | m.U32(16));
  // Each stored row rebuilds the seller's window.
  for (size_t i = 0; i < kGoodsRows; ++i)
    g_pMyInfoState->StoreMessageValues(static_cast<int32_t>(i), m.data() + 40 + i * kGoodsRowBytes);
}

// Can run repeatedly, since it clears its earlier controls first. It does not call SetVisible on
// the shop window, so it leaves showing that window to others.
void RebuildShopSellerEx(MyStage&) {
  CGUIDialog* window = FindDialog(kShopWindow);
  if (window == nullptr || g_pMyInfoState == nullptr) return;
  const OwnTrade& trade = g_pMyInfoState->Trade();
  window->RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  // Shown on each rebuild and hidden again below from StallState 2 on, so it comes back when the
  // state drops.
  ShowShopControl(*window, 1, 1);
  // Both buttons take the same place at x 65, so exactly one of them may be added.
  if (trade.StallState < 2) {
    AddShownShopButton(*window, kPersonalShopSellStartButton, 65, u"Btn_SellStart.spr");
  } else {
    AddShownShopButton(*window, 15223, 65, u"btn_CommitShopOpen.spr");
    ShowShopControl(*window, 1, 0);
  }
  AddShownShopButton(*window, kPersonalShopSellCancelButton, 131, u"Btn_SellCancel.spr");
  // AddGoodsList walks on from the first row's data, so the table's rows must lie one after
  // another in memory.
  AddGoodsList(*window, kPersonalShopSellList, trade.msg421Table[0].data());
  CGUIStatic* money = nullptr;
  window->AddStatic(kPersonalShopMoney, 91, 321, nullptr, 0, 0, &money);
  if (money != nullptr) {
    money->width = 93;
    money->height = 13;
    const std::string digits = std::to_string(trade.pshopMoney);
    money->SetTextNoResize(std::u16string(digits.begin(), digits.end()).c_str());
  }
  ShowShopControl(*window, kPersonalShopTitleEdit, 1);
  RefreshTwice(*window);
  CGUIDialog* bag = FindDialog(kInventoryDialogId);
  // Moves the bag beside the shop only if it is already open, whereas OnPrivateShopSetup opens it.
  if (bag == nullptr || bag->visible == 0) return;
  bag->x = 316 - bag->width;
  bag->y = 150;
  bag->UpdateRect();
  bag->Refresh();
}

void OnPrivateShopGoodsEx(MyStage&, const FieldMsg432& m) {
  if (!IsShopMap() || g_pMyInfoState == nullptr) return;
  // Checked before the NPC shop, so goods of a shop no longer viewed are dropped without a box.
  if (static_cast<int32_t>(m.U32(12)) != g_pMyInfoState->Trade().pshopViewedId) return;
  if (CGUIDialog* npc_shop = FindDialog(kNpcShopDialogId);
      npc_shop != nullptr && npc_shop->visible != 0) {
    ShowSystemMessage(StringText(1130042), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return;
  }
  CGUIDialog* window = FindDialog(kShopWindow);
  if (window == nullptr) return;
  window->RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  // OnPrivateShopGoods writes 0 here for the first kind of shop; this 1 tells the two browse
  // layouts apart.
  window->gameValues[0] = 1;
  window->SetVisible(1);
  AddShownShopButton(*window, kPersonalShopBuyButton, 65, u"btn_buy.spr");
  AddShownShopButton(*window, kPersonalShopOutButton, 131, u"btn_out.spr");
  // The title takes bytes 16 to 55, so the rows follow directly at 56.
  AddGoodsList(*window, kPersonalShopBrowseList, m.data() + 56);
  ShowShopControl(*window, kPersonalShopTitleEdit, 0);
  CGUIStatic* title = nullptr;
  window->AddStatic(kPersonalShopBrowseTitle, 25, 42, nullptr, 0, 0, &title);
  if (title != nullptr)
    title->SetTextNoResize(
        DecodeNameField(reinterpret_cast<const char*>(m.data() + 16), kTitleBytes, kTitleChars)
            .c_str());
  RefreshTwice(*window);
}

}  // namespace vaelmoor
