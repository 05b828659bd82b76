/*
 * Holds the toolkit's shared state in one object, g_GuiState, and gives its members the global
 * names that other GUI code uses. Each name is a reference, so writing GUIHoverControl or
 * ScrollThumbDragOffset changes g_GuiState itself. That lets ResetGuiState restore these values
 * with one assignment; the manager's dialog lists, the ports and the system message state are
 * reset by calls of their own. Two small readers take numbers out of the raw price records.
 */
#include "gui/gui_state.h"

#include <cstring>

#include "gui/buff_cancel_port.h"
#include "gui/card_album_port.h"
#include "gui/channel_change_port.h"
#include "gui/chat_tab_port.h"
#include "gui/chat_window_port.h"
#include "gui/dialog_objects_port.h"
#include "gui/feature_window_port.h"
#include "gui/field_request_port.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_block_port.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_scroll_bar.h"
#include "gui/gui_static.h"
#include "gui/input_popup_port.h"
#include "gui/interface_settings_port.h"
#include "gui/inven_list_box_port.h"
#include "gui/item_drag_state.h"
#include "gui/item_operation_port.h"
#include "gui/item_rules_port.h"
#include "gui/key_config_port.h"
#include "gui/list_feature_port.h"
#include "gui/list_popup_port.h"
#include "gui/local_player_port.h"
#include "gui/login_port.h"
#include "gui/messenger_request_port.h"
#include "gui/musa_window_port.h"
#include "gui/npc_sell_script_port.h"
#include "gui/own_state_port.h"
#include "gui/pshop_row_port.h"
#include "gui/shop_buyback_port.h"
#include "gui/shop_state_port.h"
#include "gui/stage_flags_port.h"
#include "gui/static_content_port.h"
#include "gui/system_message.h"
#include "gui/text_check_port.h"
#include "gui/title_choice_port.h"
#include "gui/tooltip_state.h"
#include "gui/window_input_port.h"

namespace vaelmoor {

// A reference cannot be bound anew, so this object has to stay in place for the whole run; new
// contents are assigned into it, as ResetGuiState does.
GuiState g_GuiState;

GuiMousePosition& GuiMouse = g_GuiState.guiMouse;
// Names a control without owning it: a reset overwrites the pointer and deletes nothing.
CGUIControl*& GUIFocusControl = g_GuiState.guiFocusControl;
CGUIControl*& GUIHoverControl = g_GuiState.guiHoverControl;
uint8_t& GUIDialogDragging = g_GuiState.guiDialogDragging;
uint8_t& GUIDialog19400Dragging = g_GuiState.guiDialog19400Dragging;
int32_t& GUISnapAccumX = g_GuiState.guiSnapAccumX;
int32_t& GUISnapAccumY = g_GuiState.guiSnapAccumY;
CGUIDialog*& ActiveDialog = g_GuiState.activeDialog;
int32_t& MessengerMenuHoverId = g_GuiState.messengerMenuHoverId;
int32_t& MessengerSelectedMenuId = g_GuiState.messengerSelectedMenuId;
ItemDragRef& HeldItemRef = g_GuiState.heldItemRef;
ItemTooltipTargetState& ItemTooltipTarget = g_GuiState.itemTooltipTarget;
RowTooltipTargetState& RowTooltipTarget = g_GuiState.rowTooltipTarget;
ShopTooltipRecordState& ShopTooltipRecord = g_GuiState.shopTooltipRecord;
std::array<uint8_t, 6>& TooltipShownFlags = g_GuiState.tooltipShownFlags;
uint16_t& TooltipSlotIndex = g_GuiState.tooltipSlotIndex;
uint8_t& MenuButtonHovered = g_GuiState.menuButtonHovered;
uint8_t& ChatResizeDragActive = g_GuiState.chatResizeDragActive;
// Set to 1 when an arrow or page step is pressed on the chat window's scroll bar, and back to 0 at
// the release.
uint8_t& GuiMouseCaptured = g_GuiState.guiMouseCaptured;
int32_t& ChatResizeAccumulator = g_GuiState.chatResizeAccumulator;
// Written when a thumb is grabbed and read by the drag moves that follow, so it means nothing
// outside a drag.
int32_t& ScrollThumbDragOffset = g_GuiState.scrollThumbDragOffset;
int32_t& EditSharedLimit = g_GuiState.editSharedLimit;
uint8_t& EditOverLimit = g_GuiState.editOverLimit;
uint8_t& EditBoxFocused = g_GuiState.editBoxFocused;
int32_t& CurrentMessageBoxKind = g_GuiState.currentMessageBoxKind;
uint32_t& PopupKeyConfirmTime = g_GuiState.popupKeyConfirmTime;
ItemDragRef& MarkedItemRef = g_GuiState.markedItemRef;
ItemDragRef& PendingItemRef = g_GuiState.pendingItemRef;
// Written during drawing too: CGUIScrollBar::Render puts the cash shop's first item here.
ItemPos& HoverItemPos = g_GuiState.hoverItemPos;
SlotDragRef& HeldSlotContent = g_GuiState.heldSlotContent;
SlotDragRef& HeldSlotPos = g_GuiState.heldSlotPos;
SlotDragRef& HoverContent = g_GuiState.hoverContent;
int32_t& LastUsedPocket3Index = g_GuiState.lastUsedPocket3Index;
std::array<int32_t, 2>& LockedItemTarget = g_GuiState.lockedItemTarget;
uint8_t& InputPopupSingleItem = g_GuiState.inputPopupSingleItem;
CGUIDialog*& UserInfoCompanionDialog = g_GuiState.userInfoCompanionDialog;
std::vector<CaptionEntry>& CaptionEntryList = g_GuiState.captionEntryList;
int32_t& ChatHandleAlpha = g_GuiState.chatHandleAlpha;
// Kept between frames so that the chat scroll bar can fade step by step; its Render clamps the
// value to 0..255.
int32_t& ChatScrollAlpha = g_GuiState.chatScrollAlpha;
int32_t& HellBadgeBlinkCounter = g_GuiState.hellBadgeBlinkCounter;
int16_t& BlinkValue = g_GuiState.blinkValue;
// The shop names refer into the nested shopTrade, so a change made through them is also seen
// through GetShopState.
uint8_t& ShopTradeMode = g_GuiState.shopTrade.shopTradeMode;
uint8_t& ShopBuyArmed = g_GuiState.shopTrade.shopBuyArmed;
int32_t& ShopBuyClicks = g_GuiState.shopTrade.shopBuyClicks;
ShopPurchaseRecord& ShopPurchase = g_GuiState.shopTrade.shopPurchase;
uint8_t& ShopPurchaseSingle = g_GuiState.shopTrade.shopPurchaseSingle;
int32_t& CurrentStoreId = g_GuiState.shopTrade.currentStoreId;
StoreItemMatchRecord& StoreItemMatch = g_GuiState.shopTrade.storeItemMatch;
ItemDragRef& SaleItem = g_GuiState.shopTrade.saleItem;
int32_t& HeldEmoticonId = g_GuiState.heldEmoticonId;
// Indexed by list first, then by record: ShopPriceLists[1][0] is the first record of the second
// list.
std::array<std::array<ShopPriceRecord, kShopPriceListRecords>, kShopPriceLists>& ShopPriceLists =
    g_GuiState.shopTrade.shopPriceLists;
std::vector<ShopPriceRecord>& ShopExtraPrices = g_GuiState.shopTrade.shopExtraPrices;

ShopState& GetShopState() {
  return g_GuiState.shopTrade;
}

// The record is raw bytes, and memcpy reads the number without needing an aligned address. On a
// little-endian machine the bytes 01 02 00 00 give 513.
int32_t ShopPriceRecord::ItemId() const {
  int32_t v = 0;
  std::memcpy(&v, bytes.data(), 4);
  return v;
}

// Reads bytes 16 to 19, so a record needs at least 20 bytes.
int32_t ShopPriceRecord::BasePrice() const {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + 16, 4);
  return v;
}

void ResetGuiState() {
  // Assigning in place keeps the global names valid, but references to elements of
  // CaptionEntryList or ShopExtraPrices must not be kept across it.
  g_GuiState = {};
  // The manager owns none of its dialogs; lists kept across a reset would point at freed ones.
  GUIManager.dialogList.RemoveAll();
  GUIManager.hudList.RemoveAll();
  // The assignment above does not go through the port setters, so each port is cleared by its own
  // call. A port added later and kept outside g_GuiState needs a line here too, or what one test
  // set would remain for the next.
  SetLoginPort(nullptr);
  SetWindowInputPort(nullptr);
  SetMessengerRequestPort(nullptr);
  SetShopStatePort(nullptr);
  SetShopBuybackPort(nullptr);
  SetKeyConfigPort(nullptr);
  SetItemOperationPort(nullptr);
  SetGuiBlockPort(nullptr);
  SetLocalPlayerPort(nullptr);
  SetMusaWindowPort(nullptr);
  SetPShopRowPort(nullptr);
  SetListPopupPort(nullptr);
  SetTitleChoicePort(nullptr);
  SetChannelChangePort(nullptr);
  SetListFeaturePort(nullptr);
  SetCardAlbumPort(nullptr);
  SetChatTabPort(nullptr);
  SetBuffCancelPort(nullptr);
  SetTextCheckPort(nullptr);
  SetStaticContentPort(nullptr);
  SetInterfaceSettingsPort(nullptr);
  SetInputPopupPort(nullptr);
  SetGiftPocketPort(nullptr);
  SetOwnStatePort(nullptr);
  SetStageFlagsPort(nullptr);
  SetFeatureWindowPort(nullptr);
  SetItemRulesPort(nullptr);
  SetFieldRequestPort(nullptr);
  SetInvenListBoxPort(nullptr);
  SetDialogObjectsPort(nullptr);
  SetChatWindowPort(nullptr);
  SetNpcSellScriptPort(nullptr);
  ResetSystemMessageState();
}

}  // namespace vaelmoor
