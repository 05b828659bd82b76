#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/caption_entry_list.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_services.h"
#include "gui/ime_input_state.h"
#include "gui/item_drag_state.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/shop_state.h"
#include "gui/tooltip_state.h"

namespace vaelmoor {

class CEditTextBuffer;
class CGUIControl;
class CGUIDialog;

// The toolkit's value globals in one place. The names the rest of the client uses (GuiMouse,
// GUIFocusControl, HeldItemRef, ...) refer to these members; ResetGuiState puts them back with
// `= {}`. The pointers are not owned. Main thread.
struct GuiState {
  GuiServices services;
  GuiMousePosition guiMouse;
  CGUIControl* guiFocusControl = nullptr;
  CGUIControl* guiHoverControl = nullptr;
  uint8_t guiDialogDragging = 0;
  uint8_t guiDialog19400Dragging = 0;
  int32_t guiSnapAccumX = 0;
  int32_t guiSnapAccumY = 0;
  CGUIDialog* activeDialog = nullptr;
  int32_t messengerMenuHoverId = -1;
  // The friend list's sort tab last chosen; the first is checked when the window is built.
  int32_t messengerSelectedMenuId = kMessengerSortRadio0;
  ItemDragRef heldItemRef;
  // The emoticon held on the cursor for the emoticon quick slots (above 0; -1 none).
  int32_t heldEmoticonId = 0;
  ItemTooltipTargetState itemTooltipTarget;
  RowTooltipTargetState rowTooltipTarget;
  ShopTooltipRecordState shopTooltipRecord;
  std::array<uint8_t, 6> tooltipShownFlags{};
  uint16_t tooltipSlotIndex = 0;
  uint8_t menuButtonHovered = 0;
  uint8_t chatResizeDragActive = 0;
  uint8_t guiMouseCaptured = 0;
  int32_t chatResizeAccumulator = 0;
  int32_t scrollThumbDragOffset = 0;
  int32_t editSharedLimit = 0;
  uint8_t editOverLimit = 0;
  uint8_t editBoxFocused = 0;
  int32_t currentMessageBoxKind = -1;
  uint32_t popupKeyConfirmTime = 0;
  // The toolkit's dialog rules and special buttons.
  ItemDragRef markedItemRef;
  ItemDragRef pendingItemRef;
  int32_t lastUsedPocket3Index = -1;
  std::array<int32_t, 2> lockedItemTarget{-1, -1};
  uint8_t inputPopupSingleItem = 0;
  CGUIDialog* userInfoCompanionDialog = nullptr;
  std::vector<CaptionEntry> captionEntryList;
  int32_t chatHandleAlpha = 0;
  int32_t chatScrollAlpha = 255;
  int32_t hellBadgeBlinkCounter = 0;
  // The alpha (0..255) of the blinking overlays on item icons; the own state steps it every
  // frame.
  int16_t blinkValue = 0;
  CNoticeLines mainNoticeLines;
  CNoticeLines topNoticeLines;
  CNoticeLines bannerNoticeLines;
  CIMEInputState imeInputState;
  std::string quickName;
  uint8_t buttonHeldFlag = 0;
  uint8_t listBoxPageSizedOnce = 0;
  uint8_t sColPageSizedOnce = 0;
  uint8_t pShopPageSizedOnce = 0;
  uint8_t comboPageSizedOnce = 0;
  uint8_t listControlPageSizedOnce = 0;
  int32_t listControlQuestionRow = -1;
  std::array<uint8_t, 3>
      listControlOwnPageSizedOnce{};  // 71082/71089, kMessengerReceivedLetterList,
                                      // kMessengerSentLetterList
  std::array<int32_t, 11> listControlCompanionPositions{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<uint8_t, 9> mcolPageSizedOnce{};
  int32_t listingPageNumber = 0;
  int32_t listingPageOffset = 0;
  uint8_t x100DisplayFlag = 0;
  int32_t emoticonScrollPosition = 0;  // the emoticon list's scroll the edit box last followed
  std::u16string letterText;
  std::u16string letterSender;
  ItemPos hoverItemPos;
  SlotDragRef heldSlotContent;
  SlotDragRef heldSlotPos;
  SlotDragRef hoverContent;
  int32_t privateShopState = 0;
  int32_t privateShopSecondState = 0;
  ShopChoiceRecord shopChoice;
  ShopState shopTrade;
  QuestTreeShared questTrees;
};
extern GuiState g_GuiState;

extern int16_t& BlinkValue;

// A blinking overlay's colour: the blink value as alpha over the colour's low 24 bits.
inline uint32_t BlinkColour(uint32_t rgb) {
  return (static_cast<uint32_t>(static_cast<uint16_t>(BlinkValue) & 0xFFu) << 24) |
         (rgb & 0xFFFFFFu);
}

}  // namespace vaelmoor
