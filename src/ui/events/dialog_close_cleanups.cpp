/*
 * Undoes what an open window left behind, on the client and in some cases on the server, before a
 * shared close button hides it. RunDialogCloseCleanups picks its steps by the dialog's id, runs
 * them in a fixed order and hands over to the feature and window parts at set points in between. A
 * step that refuses returns false and ends the run there: what stands above it has happened, what
 * stands below has not. CloseShownItemProcessMode is a separate entrance that ends a single
 * item-process mode. Both work on shared state, chiefly g_pMyInfoState and CaptionEntryList.
 */
#include "ui/events/dialog_close_cleanups.h"

#include <algorithm>

#include "field/character_messages.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/event_league_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/ime_input_state.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/system_message.h"
#include "gui/wedding_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "state/protect_charm.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/dialog_close_features.h"
#include "ui/events/dialog_close_windows.h"
#include "ui/events/option_values.h"
#include "ui/events/options_dialog_case.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_look_preview.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPayKindItem = 8980140;

void EmptyEdit(CGUIDialog& d, uint32_t id) {
  if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) edit->buffer.Clear();
}
void EmptyCombo(CGUIDialog& d, uint32_t id) {
  // The cast gives null both for a missing control and for one of another class, so either is
  // skipped quietly.
  if (auto* combo = dynamic_cast<CGUIComboBox*>(d.GetControl(id, kGuiComboBox)))
    combo->RemoveAllItems();
}
void SetText(CGUIDialog& d, uint32_t id, const char16_t* text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text);
}
void EmptySlot(CGUIDialog& d, uint32_t id) {
  if (CGUISlot* slot = d.GetSlot(id)) slot->SetContent(-1, -1, -1);
}
// The list control has several removal calls, so the caller passes in the one that fits its list;
// a missing list skips the call.
template <typename Clear>
void ClearList(CGUIDialog& d, uint32_t id, Clear clear) {
  if (CGUIListBoxMCol* list = d.GetListBoxMCol(id)) clear(*list);
}

void Send(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

// The wedding's gift list asks before it goes: the question's answer hides it and clears the
// gifts. With the received card open it closes at once.
constexpr int32_t kGiftListCloseQuestion = 49256;
bool CloseWeddingGiftList(const CGUIDialog& list) {
  if (list.visible == 0 || IsDialogVisible(kWeddingReceivedCardDialog)) return true;
  ShowSystemMessage(StringText(1041090), kGiftListCloseQuestion, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                    0xFFFFFFFFu);
  // False makes RunDialogCloseCleanups stop, so the list stays up while the question waits for its
  // answer.
  return false;
}

// False while the shop's cooldown runs: it stays open.
bool ClosePersonalShop(CGUIDialog& shop) {
  StageState& s = GetStageState();
  // Tested before anything is changed or sent, so a refused close leaves the shop as it was.
  if (s.PShopCooldown > 0) {
    AddTextNotice(1010186, 255, 0, 0, 1600);
    return false;
  }
  // The own shop being set up or open is closed on the server first.
  if (PrivateShopState > 0) {
    EmptyEdit(shop, kPersonalShopTitleEdit);
    IMEInputState.ClearActiveText();
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSlotMarks();
    const FieldMsg209 close = BuildFieldMsg209();
    Send(close.data(), FieldMsg209::kSize);
    shop.RemoveNonFixedControls();
  }
  // Stands outside the branch, so the edit's view returns to its start even when PrivateShopState
  // was 0 and the text was left alone.
  if (CGUIIMEEditBox* title = shop.GetIMEEditBox(kPersonalShopTitleEdit)) title->firstVisible = 0;
  PrivateShopState = 0;
  s.VisitedShopOwnerId = -1;
  // Messages 215 and 435 go out on every close that gets past the cooldown, while 209 needs
  // PrivateShopState above 0. An owner therefore sends 209, 215 and 435 in that order, a visitor
  // just the last two.
  const FieldMsg215 leave = BuildFieldMsg215();
  Send(leave.data(), FieldMsg215::kSize);
  s.VisitedShopNpcId = -1;
  const FieldMsg435 leave_stall = BuildFieldMsg435();
  Send(leave_stall.data(), FieldMsg435::kSize);
  // A StallState of 2 survives the close. Another value, such as 1, falls to 0, provided the
  // shop's gameValues[0] is set.
  if (g_pMyInfoState != nullptr && shop.gameValues[0] != 0 &&
      g_pMyInfoState->Trade().StallState != 2)
    g_pMyInfoState->Trade().StallState = 0;
  // An open count entry would outlast the shop it buys from, so it is hidden along with it.
  if (CGUIDialog* count = FindDialog(kPersonalShopBuyDialogId);
      count != nullptr && count->visible != 0) {
    CGUIDialog::ClearFocus();
    count->SetVisible(0);
  }
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSlotMarks();
  HeldItemRef.Clear();
  return true;
}

// The buy button of each exchange shop, whose stored value is the shop's trade state.
struct ShopBuyButton {
  uint32_t dialog;
  uint32_t button;
};
// RunDialogCloseCleanups walks this table by dialog id. A shop without a row would keep its
// button's userValue1 through a close, so a new exchange shop needs a row here.
constexpr ShopBuyButton kShopBuyButtons[] = {
    {kHellExchangeDialogId, kHellExchangeTradeButton},
    {kJungsuExchangeDialogId, kJungsuExchangeTradeButton},
    {kProtectExchangeDialogId, kProtectExchangeTradeButton},
    {kEventExchangeShopDialogId, kEventExchangeShopTradeButton},
    {kExchangeShopDialogId, kExchangeShopTradeButton},
    {kPvpPointExchangeDialogId, kPvpPointExchangeTradeButton},
    {kPvpPointExchangeSecondDialogId, kPvpPointExchangeSecondTradeButton},
    {kSeventhEventShopSecondDialogId, kSeventhEventShopSecondTradeButton},
    {kPvpPointThirdDialogId, kPvpPointThirdTradeButton},
    {kSeventhEventShopDialogId, kSeventhEventShopTradeButton},
    {kTradeShopSecondDialogId, kTradeShopSecondTradeButton},
    {kTradeShopDialogId, kTradeShopTradeButton},
    {71619, 71620},
    {kTradeShopThirdDialogId, kTradeShopThirdTradeButton},
    {kTradeShopFourthDialogId, kTradeShopFourthTradeButton}};

void ResetAuctionBuy(CGUIDialog& d) {
  // Runs from the name edit to the maximum price edit, both included, so these ids must stay
  // consecutive with the name edit lowest.
  for (uint32_t id = kAuctionBuyNameEdit; id <= kAuctionBuyMaxPriceEdit; ++id) EmptyEdit(d, id);
  SetText(d, kAuctionBuyPage, u"1");
  EmptyCombo(d, kAuctionBuyGroupCombo);
  EmptyCombo(d, kAuctionBuySubGroupCombo);
  ClearList(d, kAuctionBuyList, [](CGUIListBoxMCol& l) { l.RemoveAllItemsB(); });
  d.RemoveNonFixedControls();
}

void ResetAuctionSell(CGUIDialog& d) {
  EmptyEdit(d, kAuctionSellPriceEdit);
  SetText(d, kAuctionSellPage, u"1");
  // The combos are named one by one, so a new one in this window has to be added here by hand.
  for (uint32_t id : {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo,
                      kAuctionFirstPlaceCombo, kAuctionHighlightCombo})
    EmptyCombo(d, id);
  ClearList(d, kAuctionSellList, [](CGUIListBoxMCol& l) { l.RemoveAllItemsB(); });
  EmptySlot(d, kAuctionSellCell);
  d.RemoveNonFixedControls();
}

void ResetAuctionSearch(CGUIDialog& d) {
  for (uint32_t id = kAuctionSearchNameEdit; id <= kAuctionSearchMaxPriceEdit; ++id)
    EmptyEdit(d, id);
  SetText(d, kAuctionSearchPage, u"1");
  EmptyCombo(d, kAuctionSearchGroupCombo);
  // This list is emptied by RemoveAllItemsC, where the buy and sell lists use RemoveAllItemsB;
  // keep the two apart if the three resets are ever merged.
  ClearList(d, kAuctionSearchList, [](CGUIListBoxMCol& l) { l.RemoveAllItemsC(); });
  d.RemoveNonFixedControls();
}

void ResetCashBuy(CGUIDialog& d) {
  if (CGUIListControl* list = d.GetListControl(kCashBuyChoiceList)) list->RemoveAllRows();
  if (CGUICheckBox* check = d.GetCheckBox(kCashBuyCheck)) {
    check->SetCheck(0);
    // Hidden as well as unchecked, so the next opening has to show the box when it is wanted.
    check->visible = 0;
  }
}

// The trade is called off on the server and the own side forgets its offers.
void CancelTrade(CGUIDialog& trade) {
  // Sent even when there is no own state to reset below.
  const FieldMsg150 cancel = BuildFieldMsg150();
  Send(cancel.data(), FieldMsg150::kSize);
  if (g_pMyInfoState != nullptr) {
    g_pMyInfoState->ResetExchangeState();
    g_pMyInfoState->Trade().tradeIndex = -1;
  }
  // Dropped before the controls are removed, since it may point at one of them and would then
  // outlive it.
  GUIHoverControl = nullptr;
  trade.RemoveNonFixedControls();
}

// A hidden or missing panel is left alone, cells included. CloseItemService calls this once per
// mode record; after the first call the panel is hidden, so the later ones return at once.
void CloseRecommendedPanel() {
  CGUIDialog* panel = FindDialog(kRecommendCashDialogId);
  if (panel == nullptr || panel->visible == 0) return;
  for (uint32_t id = kRecommendCashFirstCell; id <= kRecommendCashThirdCell; ++id)
    EmptySlot(*panel, id);
  panel->SetVisible(0);
}

// The active mode's own picture, look preview or charm sprites go with it.
void ReleaseItemProcessModeResources(uint32_t modeId) {
  // Three modes have something of their own to let go. Another id passes through without effect,
  // so callers need not check it first.
  switch (modeId) {
    case 500009:
      GetProtectCharm().ReleaseSprites();
      break;
    case 500015:
      GetCaptionsState().OpenEffectSprite.reset();
      break;
    case 500040:
      RestoreLookPreview();
      break;
    default:
      break;
  }
}

// False while an item work runs: the window stays open. Otherwise every mode record gives up
// its slots, its combo entries and its active flag, and the companion windows go.
bool CloseItemService(CGUIDialog& service) {
  // The refusal comes before the loop, so a running work keeps its slots, its combo entries and
  // its active flag.
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0) return false;
  for (CaptionEntry& mode : CaptionEntryList) {
    // The cells and the combo belong to the window and not to the record: the first pass empties
    // them and later passes find nothing left.
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id) EmptySlot(service, id);
    EmptyCombo(service, kCaptionsCombo);
    if (mode.id == 500022 && mode.active != 0) {
      // The window's own item, where the bag's question 70569 left it, is forgot.
      InventoryState& bag = Inventory();
      bag.UsedItemSlotPocket = -1;
      bag.UsedItemSlotIndex = -1;
    }
    CloseRecommendedPanel();
    // The active id is asked for while this record still has its flag; clearing the flag first
    // could hide the mode whose resources are to be released.
    ReleaseItemProcessModeResources(GetActiveListEntryId());
    mode.active = 0;
    if (CGUIDialog* bar = FindDialog(kUnificationBarDialogId); bar != nullptr && bar->visible != 0)
      bar->SetVisible(0);
  }
  if (g_pMyInfoState != nullptr) {
    g_pMyInfoState->ResetDisplayState();
    g_pMyInfoState->ResetEmbeddedObjects();
  }
  return true;
}

// The character window, the skill window and the store tell the stage they are closed.
void ClearOpenFlag(uint32_t id) {
  // Closed, the skill window lists the own skills again.
  if (id == kSkillDialogId) SkillTeachMode = 0;
  // The teach mode above is reset even without a stage. The window flags live in the stage and
  // need one.
  if (g_pMyStage == nullptr) return;
  MyStageWindowsData& w = g_pMyStage->WindowsData();
  if (id == kCharacterDialogId) w.CharacterWindowOpen = 0;
  if (id == kSkillDialogId) w.SkillWindowOpen = 0;
  if (id == kStorageDialogId) w.StoreWindowOpen = 0;
}

// Closed, the store no longer shows the storage view that message 974 delivered.
void ClearStorageView(uint32_t id) {
  if (id == kStorageDialogId) ServerTexts.gmDiagnosticsOpen = 0;
}

bool PocketFourHoldsPayKindItem() {
  const MyInfoState* own = g_pMyInfoState;
  if (own == nullptr) return false;
  // Pockets are numbered from 1 but stored from 0, so pocket 4 is index 3.
  const auto& pocket = own->Pockets().pockets[3];
  // Bounded by the pocket's current slot count and by the array size. A slot count of 0 skips the
  // loop and answers false.
  for (int32_t i = 0; i < GetPocketSlotCount(4) && i < kPocketSlots; ++i)
    if (pocket[static_cast<size_t>(i)].itemId == kPayKindItem) return true;
  return false;
}

}  // namespace

bool RunDialogCloseCleanups(CGUIDialog& d, CGUIControl* control, uint32_t workingId) {
  ClearOpenFlag(d.id);
  ClearStorageView(d.id);
  if (d.id == kRankingEventDialogId)
    for (uint32_t id : {kRankingEventPointRewardList, kRankingEventRankingList})
      ClearList(d, id, [](CGUIListBoxMCol& l) {
        l.RemoveAllItemsD();
        l.RemoveAllItemsE();
      });
  if (d.id == kEventIntegrationDialogId) HideEventDialogPages();
  RunDialogCloseFeatureCleanups(d, workingId);
  if (d.id == kPersonalShopDialogId && !ClosePersonalShop(d)) return false;
  // Another close id skips the question and lets the list go at once.
  if (d.id == kWeddingGiftListDialog && workingId == 1 && !CloseWeddingGiftList(d)) return false;
  if (d.id == kTradeDialogId) CancelTrade(d);
  if (d.id == kCaptionsDialogId && !CloseItemService(d)) return false;
  if (d.id == kOptionsDialogId) {
    // The snapshot goes back before the send; swapped, the options would go out as they stood
    // before the restore.
    RestoreOptionSnapshot();
    SendAllOptions();
  }
  for (const ShopBuyButton& b : kShopBuyButtons)
    if (d.id == b.dialog)
      if (CGUIButton* buy = d.GetButton(b.button)) buy->userValue1 = 0;
  // False here, as for the NPC shop with its count entry open, skips the pay-kind reset, the
  // feature tail and the switch below.
  if (!RunDialogCloseWindowCleanups(d, control)) return false;
  // Not tied to the dialog's id: closing the messenger, for one, drops the override as well if the
  // item is held.
  if (PocketFourHoldsPayKindItem()) GetCashShopPort().SetCashPayKindOverride(0);
  RunDialogCloseFeatureTail(d);
  switch (d.id) {
    case kCashBuyDialogId:
      ResetCashBuy(d);
      break;
    case kAuctionBuyDialogId:
      ResetAuctionBuy(d);
      break;
    case kAuctionSellDialogId:
      ResetAuctionSell(d);
      break;
    case kAuctionSearchDialogId:
      ResetAuctionSearch(d);
      break;
    default:
      break;
  }
  return true;
}

// Ends one mode where CloseItemService ends them all: other records keep their flags, the embedded
// objects are not reset, and the recommended panel and the unification bar are left alone.
bool CloseShownItemProcessMode() {
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0) return false;
  CaptionEntry* shown = nullptr;
  // There is no break, so the last active record wins: with the first and the third active, the
  // third is shown and the first keeps its flag.
  for (CaptionEntry& mode : CaptionEntryList)
    if (mode.active != 0) shown = &mode;
  if (shown == nullptr) return false;
  // The window may be missing while a mode is still flagged. Both branches release the mode's
  // resources, so the flag is not dropped with them still held.
  if (CGUIDialog* service = FindDialog(kCaptionsDialogId)) {
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id) EmptySlot(*service, id);
    EmptyCombo(*service, kCaptionsCombo);
    // Uses the id of the record found above, so the mode released here is the same one that loses
    // its flag below.
    ReleaseItemProcessModeResources(shown->id);
    service->SetVisible(0);
  } else {
    ReleaseItemProcessModeResources(shown->id);
  }
  shown->active = 0;
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetDisplayState();
  return true;
}

}  // namespace vaelmoor
