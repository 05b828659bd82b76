/*
 * Applies rules tied to particular dialogs, items and map stages while a dialog routes a mouse
 * message. Before the hit test SyncDialogLists passes the message to the scroll bars of the
 * visible lists and lays those lists out again, and ResizeListsInTail puts full heights back at
 * the end. A left down that hits no control goes to the card album or to ApplyEmptyLeftDownRules,
 * which either tests a drop of the held item or decides whether the hold survives. The held item
 * lives in the shared HeldItemRef, and the Boolean results tell the routing whether to stop.
 */
#include "gui/dialog_special_cases.h"

#include <string>

#include "core/app_globals.h"
#include "device/sound_front_ends.h"
#include "gui/auction_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/card_album_port.h"
#include "gui/character_hud_ids.h"
#include "gui/character_window_ids.h"
#include "gui/dialog_objects_port.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/input_popup_port.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_rules_port.h"
#include "gui/item_work_ids.h"
#include "gui/local_player_port.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/own_state_port.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/seance_album_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "platform/window_messages.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCellHeight = 37;
// The two windows that show the bag's cells.
constexpr uint32_t kBagOwners[] = {kInventoryDialogId, kAuctionSellDialogId};

bool In(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

bool Visible(uint32_t dialogId) {
  return IsDialogVisible(dialogId);
}

// A null dialog gives null, so a FindDialog result can be passed straight in. The static_cast is
// unchecked and relies on the kind given to GetControl.
CGUIInvenListBox* InvenList(CGUIDialog* dialog, uint32_t listId) {
  if (dialog == nullptr) return nullptr;
  return static_cast<CGUIInvenListBox*>(dialog->GetControl(listId, kGuiInvenListBox));
}

void CapPage(CGUIInvenListBox& list) {
  list.scrollBar.pageSize = list.rows;
  list.scrollBar.Cap();
  list.scrollBar.UpdateThumbRect();
}

// The strip starts at the list's right edge and is scrollBarWidth wide; extra lengthens it at the
// bottom. A message outside it becomes OnMouseLeave, whatever its kind, so a button message over
// the list itself does not reach the bar from here.
void ScrollStrip(CGUIInvenListBox& list, int32_t extra, uint32_t message, int32_t x, int32_t y,
                 uint64_t wParam, int64_t lParam) {
  const Rect strip{list.rcScreen.right, list.rcScreen.top,
                   list.rcScreen.right + list.scrollBarWidth, list.rcScreen.bottom + extra};
  if (PtInRect(strip, x, y))
    list.scrollBar.HandleMouse(message, x, y, wParam, lParam);
  else
    list.scrollBar.OnMouseLeave();
}

// Rows 2 and 3: the inventory list shortens under the hovered control 11048 of the routing
// dialog.
void ExpandRule(CGUIDialog& routing, CGUIInvenListBox& list, int32_t x, int32_t y) {
  CGUIControl* bag = routing.GetControlById(kInventoryExtendButton);
  if (bag == nullptr || !bag->visible) {
    list.SetSize(226, list.rows * kCellHeight);
    list.UpdateRects();
    CapPage(list);
    list.scrollBar.UpdateRects();
    return;
  }
  // While the pointer is over the button the list gives up one row and records the loss in
  // heightCut: 6 rows go from 222 to 185 units.
  if (bag->ContainsPoint(x, y)) {
    list.SetSize(226, list.rows * kCellHeight - kCellHeight);
    list.heightCut = kCellHeight;
  } else {
    list.SetSize(226, list.rows * kCellHeight);
    list.heightCut = 0;
  }
  list.UpdateRects();
  CapPage(list);
  list.scrollBar.SetLocation(list.rcScreen.right, list.rcScreen.top);
  list.scrollBar.SetSize(16, list.rows * kCellHeight);
  list.scrollBar.UpdateRects();
}

void ResizeAndCap(CGUIInvenListBox& list, int32_t w, int32_t h) {
  list.SetSize(w, h);
  list.UpdateRects();
  CapPage(list);
  list.scrollBar.UpdateRects();
}

void Notice(int32_t textId, uint8_t r, uint8_t g, uint8_t b, int32_t life) {
  MainNoticeLines.AddLine(StringText(textId), r, g, b, life);
}

// Shows a red line (g serves as blue too), plays the error sound and ends the hold. HeldItemRef is
// cleared here, so callers must take what they need from it first.
void Refuse(int32_t textId, uint8_t g, int32_t life) {
  Notice(textId, 255, g, g, life);
  PlaySound2D(400, "sound/Ui_Effect/UI_error.wav", 0, 0);
  HeldItemRef.Clear();
}

// The first four ranges leave out both ends, the last includes them: 8909999 and 8910000 are not
// special, 1200001 and 1299998 are.
bool IsSpecialItem(int32_t id) {
  return (id > 8800000 && id < 8909999) || (id > 8910000 && id < 8999999) ||
         (id > 7810000 && id < 7909999) || (id > 1100000 && id < 1199999) ||
         In(id, 1200001, 1299998);
}

// Caption entries whose window refuses a general drop while the caption window is open.
bool CaptionRefusesDrop() {
  if (!Visible(kCaptionsDialogId)) return false;
  for (const CaptionEntry& e : CaptionEntryList) {
    if (!e.active) continue;
    // The offset from 500000 decides: 500040 gives 40 and refuses, 500039 gives 39 and does not.
    // Inactive entries were skipped above.
    const int32_t n = static_cast<int32_t>(e.id) - 500000;
    if (In(n, 1, 38) || n == 40 || In(n, 43, 47) || In(n, 51, 57) || In(n, 59, 65) || In(n, 67, 70))
      return true;
  }
  return false;
}

// Asks for the quantity of a special item in the input popup.
void AskDropQuantity(const OwnItemRecord& record) {
  CGUIDialog* popup = GetInputPopupPort().InputPopupDialog();
  if (popup == nullptr) return;
  GetInputPopupPort().AnswerDropQuantity();
  if (CGUIStatic* label = popup->GetStatic(kCountBoxPrompt))
    label->SetTextNoResize(StringText(1010081));
  CGUIIMEEditBox* edit = popup->GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    edit->maxBytes = 4;
    edit->maxWidth = 32;
    edit->buffer.maxBytes = 4;
    edit->buffer.maxWidth = 32;
  }
  popup->SetVisible(1);
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  if (edit != nullptr) {
    // Text left from an earlier use goes first; the insert then puts the record's count in its
    // place, so a stack of 12 opens as 12, ready to edit.
    edit->buffer.Clear();
    const std::u16string count = FormatW(u"%d", record.count);
    edit->buffer.InsertRange(count.data(), count.data() + count.size());
    popup->RequestFocus(edit);
  }
  CGUIDialog::ClearFocus();
  popup->focus = 1;
  popup->Refresh();
  InputPopupSingleItem = 0;
}

// A left down outside the dialog on no control: the item drop. True: the routing answers false.
bool ItemDrop(int32_t x, int32_t y) {
  // Refuse clears HeldItemRef, so the tests below work on a copy.
  const ItemDragRef held = HeldItemRef;
  if (held.itemId <= 0) return false;
  // Containers 12 and 13 qualify at once, while those below 6 qualify only with the count box and
  // the two personal shop dialogs hidden. Others, such as 6, are left alone.
  const bool dropKind =
      held.container == 12 || held.container == 13 ||
      (held.container < 6 && !Visible(kCountBoxDialogId) && !Visible(kPersonalShopPriceDialogId) &&
       !Visible(kPersonalShopBuyDialogId));
  if (!dropKind) return false;

  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  FeatureWindowPort& features = GetFeatureWindowPort();
  const int32_t itemId = held.itemId;
  // Ends a case by clearing only the mark; HeldItemRef stays set unless the case cleared it. The
  // false result lets the routing go on.
  const auto finish = [] {
    MarkedItemRef.Clear();
    return false;
  };

  for (uint32_t over : {19000u, 29000u})
    if (CGUIDialog* d = FindDialog(over); d != nullptr && PtInRect(d->rect, x, y)) return finish();
  if (Visible(kAuctionSellDialogId) || theme == 102) {
    HeldItemRef.Clear();
    return true;
  }
  const OwnItemRecord record = GetOwnStatePort().GetItemRecord(held.container, held.cell);
  if (record.lockValue > 0) {
    ShowSystemMessage(StringText(1075009), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFF);
    HeldItemRef.Clear();
    return true;
  }
  ItemRulesPort& items = GetItemRulesPort();
  if (!items.IsItemFlag2(itemId) || items.CheckItemUse(itemId) != 0) {
    Refuse(1010082, 50, 1600);
    return finish();
  }
  if (GetLocalPlayerPort().LocalPlayerBlocked()) {
    Refuse(1030058, 0, 1600);
    return finish();
  }

  if (IsSpecialItem(itemId)) {
    if (itemId == 7830031 || itemId == 7849011) {
      Refuse(1010082, 0, 1000);
      return true;
    }
    const int32_t level = AccountLevel.load();
    // Level 1 is refused by the shout dialog, other levels by stages 41 and 42 of theme 100 or an
    // active runtime quest; the remaining three terms refuse every level. At theme 100, stage 41,
    // level 0 is turned away while level 1 may go on if that dialog is hidden.
    const bool refused = (level == 1 && Visible(kSanginShoutDialogId)) ||
                         (level != 1 && ((theme == 100 && (stage == 41 || stage == 42)) ||
                                         features.RuntimeQuestActive())) ||
                         (theme == 100 && stage == 42) || (theme == 110 && In(stage, 60, 68)) ||
                         (In(theme, 301, 310) && In(stage, 0, 3));
    if (refused) {
      Refuse(1010195, 0, 1000);
      return true;
    }
    if (features.IsTraGrMap()) {
      Notice(1065264, 255, 0, 0, 1600);
      return true;
    }
    AskDropQuantity(record);
    return finish();
  }

  if (features.IsTraGrMap()) {
    Notice(1065264, 255, 0, 0, 1600);
    return true;
  }
  if (Visible(kEnchantRepairDialogId) || CaptionRefusesDrop() || Visible(kTorvaMixtureDialogId) ||
      Visible(kSanginShoutDialogId)) {
    Notice(1074333, 255, 50, 50, 1600);
    HeldItemRef.Clear();
    return finish();
  }
  // Within theme 100, stage 42 always refuses and stage 41 only during a runtime quest; theme 110
  // refuses from stage 60 to 68 inclusive.
  if ((theme == 100 && (stage == 42 || (stage == 41 && features.RuntimeQuestActive()))) ||
      (theme == 110 && In(stage, 60, 68))) {
    Refuse(1010195, 0, 1000);
    return true;
  }
  // No item is removed in this function: the message is raised and finish leaves HeldItemRef set.
  ShowSystemMessage(StringText(1010161), 37527, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
  return finish();
}

// A left down inside the dialog on no control: what happens to the held item.
void HeldItemInside(CGUIDialog& dialog, int32_t x, int32_t y) {
  const uint32_t id = dialog.id;
  if (id == kInventoryDialogId || id == 50512) {
    if (GUIFocusControl != nullptr) return;
    for (uint32_t owner : kBagOwners) {
      CGUIInvenListBox* list = InvenList(FindDialog(owner), kInventoryGrid);
      if (list == nullptr || !list->scrollBar.dragging) HeldItemRef.Clear();
    }
    return;
  }
  if (id == kCountBoxDialogId || id == kPersonalShopPriceDialogId) return;
  DialogObjectsPort& objects = GetDialogObjectsPort();
  // For other dialogs the hold ends only when the effect object exists but is reported off screen
  // for this point, and never under theme 77.
  if (objects.UiEffectObjectExists() && CurrentTheme() != 77 &&
      !objects.UiEffectObjectOnScreen(x, y))
    HeldItemRef.Clear();
}

}  // namespace

void SyncDialogLists(CGUIDialog& dialog, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                     int64_t lParam) {
  if (CGUIDialog* d = FindDialog(kLookChangeDialogId); d != nullptr && d->visible)
    if (CGUIInvenListBox* list = InvenList(d, kLookChangeList)) {
      // The scroll bar sees the message first, against the rectangles of the last layout; resizing
      // first would test it against new ones.
      ScrollStrip(*list, 0, message, x, y, wParam, lParam);
      ResizeAndCap(*list, 160, list->rows * 39);
    }
  for (uint32_t owner : kBagOwners)
    if (CGUIDialog* d = FindDialog(owner); d != nullptr && d->visible)
      if (CGUIInvenListBox* list = InvenList(d, kInventoryGrid)) {
        ScrollStrip(*list, 0, message, x, y, wParam, lParam);
        ExpandRule(dialog, *list, x, y);
      }
  if (CGUIDialog* d = FindDialog(kSelectBoxDialogId); d != nullptr && d->visible)
    if (CGUIInvenListBox* list = InvenList(d, kSelectBoxGrid)) {
      ScrollStrip(*list, 10, message, x, y, wParam, lParam);
      list->heightCut = 0;
      list->SetSize(123, list->rows * kCellHeight);
      list->UpdateRects();
      const int32_t held = GetFeatureWindowPort().PocketItemCount50526();
      // The range end is a third of the count, rounded down: 5 gives 1, 9 gives 3, and from 10 on
      // it stays at 4. It is set before CapPage so that the cap applies to the new range.
      list->scrollBar.SetTrackRange(0, held > 9 ? 4 : held / 3);
      CapPage(*list);
      list->scrollBar.UpdateRects();
    }
  if (CGUIDialog* d = FindDialog(kBeautyShopDialogId); d != nullptr && d->visible)
    if (CGUIInvenListBox* list = InvenList(d, kBeautyShopLooksList)) {
      ScrollStrip(*list, 0, message, x, y, wParam, lParam);
      ResizeAndCap(*list, 158, list->rows * 38);
    }
  // A left down during a dialog drag is skipped entirely, so the press neither scrolls nor resizes
  // this list.
  if (CGUIDialog* d = FindDialog(kCashStorageDialogId); d != nullptr && d->visible)
    if (CGUIInvenListBox* list = InvenList(d, kCashStorageList);
        list != nullptr && list->visible && !(message == WM_LBUTTONDOWN && GUIDialogDragging)) {
      ScrollStrip(*list, 0, message, x, y, wParam, lParam);
      list->scrollBar.SetTrackRange(0, 16);
      ResizeAndCap(*list, 216, list->rows * 40 - 10);
    }
}

void ResizeListsInTail() {
  for (uint32_t owner : kBagOwners)
    if (CGUIDialog* d = FindDialog(owner); d != nullptr && d->visible)
      if (CGUIInvenListBox* list = InvenList(d, kInventoryGrid)) {
        // Undoes the one row cut of ExpandRule; the next mouse message applies it again if the
        // pointer is still over the button.
        list->SetSize(226, list->rows * kCellHeight);
        list->heightCut = 0;
      }
  if (CGUIDialog* d = FindDialog(kSelectBoxDialogId); d != nullptr && d->visible)
    if (CGUIInvenListBox* list = InvenList(d, kSelectBoxGrid)) {
      list->SetSize(123, list->rows * kCellHeight);
      list->heightCut = 0;
      list->scrollBar.UpdateRects();
    }
}

void ForwardAfterControlMouse(CGUIDialog& dialog, uint32_t message, uint64_t wParam,
                              int64_t lParam) {
  if (dialog.id == kCharacterInfoDialogId)
    GetCardAlbumPort().CardAlbumMouse(kCharacterInfoDialogId, message, wParam, lParam);
}

bool TakeEmptyLeftDown(CGUIDialog& dialog, uint64_t wParam, int64_t lParam) {
  CardAlbumPort& album = GetCardAlbumPort();
  if (!album.CardAlbumShown()) return false;
  album.CardAlbumMouse(dialog.id, WM_LBUTTONDOWN, wParam, lParam);
  return true;
}

bool ApplyEmptyLeftDownRules(CGUIDialog& dialog, int32_t x, int32_t y, bool inside) {
  if (!inside) return ItemDrop(x, y);
  if (Visible(kAuctionSellDialogId) || Visible(kAuctionBuyDialogId) ||
      Visible(kAuctionSearchDialogId))
    return true;
  HeldItemInside(dialog, x, y);
  return false;
}

void ForwardEmptyMove(CGUIDialog& dialog, int32_t x, int32_t y, uint64_t wParam, int64_t lParam) {
  CardAlbumPort& album = GetCardAlbumPort();
  const uint32_t id = dialog.id;
  if (id == kCharacterInfoDialogId)
    album.CardAlbumMouse(kCharacterInfoDialogId, WM_MOUSEMOVE, wParam, lParam);
  if (id == kSoulIconDialogId || id == kSoulWindowDialogId || Visible(kSoulIconDialogId))
    GetFeatureWindowPort().RefreshMusaWindow(static_cast<int32_t>(id), WM_MOUSEMOVE, wParam,
                                             lParam);
  if (id == kSeanceAlbumWindow && album.CardAlbumShown())
    album.CardAlbumMouse(kSeanceAlbumWindow, WM_MOUSEMOVE, wParam, lParam);
  if (id == kCharacterDialogId) {
    // The four tips have consecutive ids. All are hidden before any is tested, so at most one of
    // them shows after a move, the first whose box holds the pointer.
    CGUIStatic* statics[4] = {};
    for (uint32_t i = 0; i < 4; ++i) {
      statics[i] = dialog.GetStatic(kCharacterFirstStatTip + i);
      if (statics[i] != nullptr) statics[i]->visible = 0;
    }
    for (CGUIStatic* s : statics) {
      if (s == nullptr) continue;
      // The box adds the tip's position to the dialog's and has a fixed size of 33 by 16: a dialog
      // at 100, 50 and a tip at 20, 30 give 120 to 153 across and 80 to 96 down.
      const Rect box{dialog.x + s->x, dialog.y + s->y, dialog.x + s->x + 33, dialog.y + s->y + 16};
      if (PtInRect(box, x, y)) {
        s->visible = 1;
        break;
      }
    }
  }
}

void ForwardEmptyRightDown(CGUIDialog& dialog, uint64_t wParam, int64_t lParam) {
  CardAlbumPort& album = GetCardAlbumPort();
  if (dialog.id == kSeanceAlbumWindow && album.CardAlbumShown())
    album.CardAlbumMouse(kSeanceAlbumWindow, WM_RBUTTONDOWN, wParam, lParam);
}

}  // namespace vaelmoor
