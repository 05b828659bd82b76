/*
 * Routes mouse presses, releases and double clicks in the shop. Each is first offered to the
 * dialogs that can lie over the shop, and one that takes it usually ends the handling. On the shop
 * screen a press moves a plain button to action 2 and the release runs the buttons found in motion
 * 2, while tabs, page numbers and storage slots act on the press already. Positions come from
 * ShopPositions() and the selections live in the shared shop state, where the release and the
 * question boxes' preparation pick them up.
 */
#include <cstdlib>
#include <string>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_settings.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "platform/crt_random.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/message_box_reply_case.h"

namespace vaelmoor {

namespace {

// Layout of the position table as used below: 0 to 9 are the offer cells, 10 to 19 the storage
// slots and 20 to 24 the page numbers.
constexpr size_t kFirstStorageSlot = 10;
constexpr size_t kFirstPageNumber = 20;
// Five slots to a row and two rows in view: from row 14 the last visible slot is 14 * 5 + 9 = 79,
// the end of the 80 entries.
constexpr int32_t kLastStorageRow = 14;
constexpr int32_t kStorageEntries = 80;
constexpr int32_t kGiftEntries = 30;

// Gives null for a hidden dialog, so callers treat hidden and absent alike.
CGUIDialog* Shown(CGUIDialog& dialog) {
  return dialog.visible != 0 ? &dialog : nullptr;
}

CGUIDialog* ShownById(uint32_t id) {
  CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0 ? d : nullptr;
}

// True means that there was a dialog to pass the message to, not that the dialog made use of it.
// Accepting null lets callers chain it with the lookups that return only shown dialogs.
bool Pass(CGUIDialog* dialog, void* window, uint32_t message, uint32_t wparam, uint32_t lparam) {
  if (dialog == nullptr) return false;
  dialog->MsgProc(window, message, wparam, lparam);
  return true;
}

// The purchase, gift and 37000 windows, the first shown of them; null when none.
CGUIDialog* ShownPurchaseWindow() {
  CashBuyDialogs& d = GetCashBuyDialogs();
  if (CGUIDialog* buy = Shown(d.CashBuyDialog)) return buy;
  if (CGUIDialog* gift = Shown(d.CashGiftDialog)) return gift;
  return ShownById(kCashShopMessageDialogId);
}

// Both edges count, so a slot covers 35 by 35 pixels.
bool InSlot(const ShopPosition& corner, int32_t x, int32_t y) {
  return x >= corner.x && x <= corner.x + 34 && y >= corner.y && y <= corner.y + 34;
}

void SendHeaderOnly(uint16_t id) {
  uint8_t message[12] = {};
  WriteFieldMsgHeader(message, id, 12, 0);
  GetFieldServer().SendFixed12(message);
}

void Notice(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// Both takes ask with the same text; only the kind, 37570 for the storage and 37703 for the gift
// box, tells them apart.
void Ask(int32_t kind) {
  ShowSystemMessage(StringText(1016082), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// The launch partner code read as a decimal number; a text that is no number reads as 0.
int32_t PartnerNumber() {
  return std::atoi(PartnerCode.c_str());
}

// The tab places of the sub-category tabs hit by their menu line: group index and place.
struct TabPlace {
  int32_t group = -1;
  int32_t place = -1;
};

// The place is an index into the group's menu lines. Groups 1 and 2 need tables because their ids
// do not follow that order: 1113 gives group 1, place 4. Ids 1147 and 1148 get no place, and the
// press handler tests them by their button rectangle instead.
TabPlace TabPlaceOf(int32_t id) {
  static constexpr int32_t kGroup1[] = {1118, 1117, 1115, 1116, 1113, 1114, 1111, 1112};
  static constexpr int32_t kGroup2[] = {1121, 1122, 1126, 1123, 1124, 1125};
  for (int32_t i = 0; i < 8; ++i)
    if (kGroup1[i] == id) return {1, i};
  for (int32_t i = 0; i < 6; ++i)
    if (kGroup2[i] == id) return {2, i};
  if (id >= 1131 && id <= 1136) return {3, id - 1131};
  if (id >= 1141 && id <= 1146) return {4, id - 1141};
  if (id >= 1151 && id <= 1156) return {5, id - 1151};
  if (id >= 1161 && id <= 1163) return {6, id - 1161};
  if (id >= 1171 && id <= 1176) return {7, id - 1171};
  if (id >= 1181 && id <= 1183) return {0, id - 1181};
  return {};
}

}  // namespace

// The dialog is found through a control it holds; null also when it is hidden.
CGUIDialog* ShownCashChargeDialog() {
  CGUIDialog* charge = GUIManager.DialogHoldingControl(kCashChargeFirstBox);
  return charge != nullptr && charge->visible != 0 ? charge : nullptr;
}

bool CashShop::SubCategoryTabHit(int32_t id, int32_t mouseX, int32_t mouseY) const {
  const TabPlace at = TabPlaceOf(id);
  // The menu groups are data filled elsewhere, so a group that is not there counts as a miss
  // instead of being indexed.
  if (at.group < 0 ||
      static_cast<size_t>(at.group) >= GetCashShopState().shop.m_vecMenuGroups.size())
    return false;
  const std::vector<CashShopMenuLine>& lines =
      GetCashShopState().shop.m_vecMenuGroups[static_cast<size_t>(at.group)].lines;
  const auto count = static_cast<int32_t>(lines.size());
  if (at.place >= count) return false;
  // The place's line names the line whose rectangle counts; only 0..count-1 names one.
  const int32_t order = lines[static_cast<size_t>(at.place)].nOrder;
  if (order < 0 || order >= count) return false;
  const CashShopMenuLine& line = lines[static_cast<size_t>(order)];
  const int32_t left = GetCashShopState().shop.m_nX + 43 + line.nX;
  const int32_t right = left + line.nWidth;
  const int32_t top = GetCashShopState().shop.m_nY + 123 + line.nY;
  const int32_t bottom = GetCashShopState().shop.m_nY + 123 + line.nHeight;
  const bool inLine = mouseX >= left && mouseX <= right && mouseY >= top && mouseY <= bottom;
  // A tab that reaches past the screen's edge can be hit only on its visible part.
  const bool inView =
      mouseX >= 0 && mouseX <= GetScreenWidth() && mouseY >= 0 && mouseY <= GetScreenHeight();
  return inLine && inView;
}

// Works from the topmost dialog down to the shop screen. The order of the tests decides who owns
// the press, so a new dialog has to be placed according to what it may cover.
void CashShop::OnLButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                             int32_t x, int32_t y) {
  if (GetCashShopState().shop.m_bOpened == 0) return;
  if (CGUIDialog* top = ShownPurchaseWindow())
    return (void)Pass(top, window, message, wparam, lparam);
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  CGUIDialog* loading = Shown(dialogs.CashLoadingDialog);
  // Any of the three keeps the press from the shop. The loading dialog goes before the charge
  // dialog; with just the system message box up, nothing is passed on here.
  if (SystemMessageDialog.visible != 0 || loading != nullptr ||
      ShownCashChargeDialog() != nullptr) {
    Pass(loading != nullptr ? loading : ShownCashChargeDialog(), window, message, wparam, lparam);
    return;
  }
  if (CGUIDialog* limited = Shown(dialogs.LimitedEditionDialog)) {
    Pass(limited, window, message, wparam, lparam);
    GetLimitedEdition().OnLButtonDown(x, y);
    return;
  }
  // The shop's own dialog gets the press too but does not end it: buttons, cells and slots are
  // still tested.
  Pass(Shown(m_Dlg), window, message, wparam, lparam);

  // Buttons, page numbers, cells and slots are tested against the shared mouse position; only the
  // limited edition and the scroll thumb use the x and y passed in.
  const int32_t mx = MouseX.load();
  const int32_t my = MouseY.load();
  const int32_t width = GetScreenWidth();
  const int32_t height = GetScreenHeight();
  // Becomes true when a buy or gift button takes the press, so that PickGridCell can tell such a
  // press from one on the bare cell.
  bool repick = false;
  for (int32_t n = 0; n < m_nButtonObjs; ++n) {
    jObject& b = m_pButtonObjs[n];
    if (b.inUse == 0 || b.IsVisible() == 0) continue;
    const int32_t id = b.GetTypeId();
    const bool hit = b.HitTestRect(0, 0, width, height, mx, my);
    // Action 2 marks the button for OnLButtonUp. A button in motion 0 ignores the press; the
    // rectangle test is not consulted for these buttons.
    auto pressed = [&] {
      if (b.GetMotion() != 0) b.SetAction(2);
    };
    if (id == kCashShopExitButton || id == kCashShopChargeButton ||
        (id >= kCashShopReverseLookButton && id <= kCashShopBuyAllButton) ||
        (id >= kCashShopToInventoryButton && id <= kCashShopPageOnButton)) {
      pressed();
    } else if ((id == kCashShopStorageUpButton || id == kCashShopStorageDownButton) &&
               GetCashShopState().shop.m_nStorageTab == 0) {
      pressed();
      // Scrolls one row on the press itself; the release has no case for the arrows and merely
      // resets them. On the gift tab the arrows do nothing.
      if (hit) ScrollStorage(id == kCashShopStorageUpButton ? -1 : 1);
    } else if (id == kCashShopCashStorageTab || id == kCashShopGiftStorageTab) {
      if (!hit) continue;
      // For tabs motion 0 means not selected, so a click on the tab already open changes nothing
      // and sends no second 459.
      if (b.GetMotion() == 0) {
        b.SetAction(1);
        GetCashShopState().shop.m_nStorageTab = id == kCashShopCashStorageTab ? 0 : 1;
        if (id == kCashShopGiftStorageTab) {
          SendHeaderOnly(459);
        }
      }
      // The two tabs work as a pair: whichever is hit, the other falls back to action 0.
      if (jObject* other = FindButton(id == kCashShopCashStorageTab ? kCashShopGiftStorageTab
                                                                    : kCashShopCashStorageTab))
        other->SetAction(0);
    } else if (id >= kCashShopFirstBuyButton && id <= kCashShopLastGiftButton) {
      if (b.GetMotion() != 0) {
        b.SetAction(2);
        repick = true;
      }
    } else if (id >= kCashShopFirstMainCategory && id <= kCashShopLastMainCategory) {
      // The open category is skipped, so clicking it again does not select it anew.
      if (hit && id != GetCashShopState().shop.m_nMainCategory && b.GetMotion() == 0)
        SelectCategory(id);
    } else if (id == 1147 || id == 1148) {
      if (hit && b.GetMotion() == 0) SelectSubCategory(id);
    } else if (TabPlaceOf(id).group >= 0) {
      // These tabs are hit by their menu line's rectangle instead of the button's own, hence the
      // separate test.
      if (SubCategoryTabHit(id, mx, my) && b.GetMotion() == 0) SelectSubCategory(id);
    }
  }

  const ShopPositionTable& places = ShopPositions();
  // Pages count from 0 and are shown in groups of five: on page 7 the group starts at 5 and offers
  // 5 to 9, cut off at the page count.
  const int32_t groupStart = (GetCashShopState().shop.m_nPage / 5) * 5;
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t page = groupStart + i;
    if (page >= GetCashShopState().shop.m_nPageCount) break;
    if (page == GetCashShopState().shop.m_nPage) continue;
    const ShopPosition& p = places[kFirstPageNumber + static_cast<size_t>(i)];
    // The position is the centre of the number, with 10 pixels to either side and 12 above and
    // below.
    if (mx >= p.x - 10 && mx <= p.x + 10 && my >= p.y - 12 && my <= p.y + 12) {
      GetCashShopState().shop.m_nPage = page;
      FillGridPage();
      break;
    }
  }

  for (int32_t i = 0; i < 10; ++i) {
    const ShopPosition& p = places[static_cast<size_t>(i)];
    // The position lies inside the cell, not at its corner: the cell reaches 40 pixels left, up
    // and down from it and 180 to the right.
    if (mx >= p.x - 40 && mx <= p.x + 180 && my >= p.y - 40 && my <= p.y + 40) {
      // A false answer ends the whole press, so neither the storage slots nor the thumb are tested
      // after it.
      if (!PickGridCell(i, repick)) return;
      break;
    }
  }

  for (int32_t i = 0; i < 10; ++i) {
    if (!InSlot(places[kFirstStorageSlot + static_cast<size_t>(i)], mx, my)) continue;
    if (GetCashShopState().shop.m_nStorageTab == 0) {
      // The first visible row shifts the index: row 3 and slot 7 give entry 22. Clicking the
      // selected entry again clears the selection to -1, and empty entries cannot be selected.
      const int32_t e = GetCashShopState().shop.m_nStorageRow * 5 + i;
      if (e >= 0 && e < kStorageEntries && GetCashShopState().shop.m_CashStorage.anItemId[e] > 0)
        GetCashShopState().shop.m_nStorageSel = GetCashShopState().shop.m_nStorageSel == e ? -1 : e;
    } else if (GetCashShopState().shop.m_nStorageTab == 1 &&
               GetCashShopState().shop.m_GiftBox.anItemId[i] > 0) {
      // Gifts do not scroll, so the slot number is the gift's index; a second click deselects here
      // as well.
      GetCashShopState().shop.m_nGiftSel = GetCashShopState().shop.m_nGiftSel == i ? -1 : i;
    }
  }

  // Right and bottom edges lie outside the thumb.
  if (x >= GetCashShopState().shop.m_rcThumb.left && x < GetCashShopState().shop.m_rcThumb.right &&
      y >= GetCashShopState().shop.m_rcThumb.top && y < GetCashShopState().shop.m_rcThumb.bottom)
    GetCashShopState().shop.m_bThumbDrag = 1;
}

// Keeps the row within 0 to 14 and the thumb in step with it, two pixels per row. At both ends the
// thumb is set to fixed places instead of moved: row 13 has its top at 506 + 26 = 532 below m_nY,
// and the step to row 14 puts it at 538. Stepping on at an end therefore cannot push it off the
// track.
void CashShop::ScrollStorage(int32_t step) {
  const int32_t row = GetCashShopState().shop.m_nStorageRow + step;
  if (row < 1) {
    GetCashShopState().shop.m_nStorageRow = 0;
    GetCashShopState().shop.m_rcThumb.top = GetCashShopState().shop.m_nY + 506;
    GetCashShopState().shop.m_rcThumb.bottom = GetCashShopState().shop.m_nY + 517;
  } else if (row >= kLastStorageRow) {
    GetCashShopState().shop.m_nStorageRow = kLastStorageRow;
    GetCashShopState().shop.m_rcThumb.top = GetCashShopState().shop.m_nY + 538;
    GetCashShopState().shop.m_rcThumb.bottom = GetCashShopState().shop.m_nY + 549;
  } else {
    GetCashShopState().shop.m_nStorageRow = row;
    GetCashShopState().shop.m_rcThumb.top += 2 * step;
    GetCashShopState().shop.m_rcThumb.bottom += 2 * step;
  }
}

// Asks the covering dialogs in nearly the order of the press, but looks at the limited-item button
// before the limited edition dialog gets its turn.
void CashShop::OnLButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t, int32_t) {
  if (GetCashShopState().shop.m_bOpened == 0) return;
  if (CGUIDialog* top = ShownPurchaseWindow())
    return (void)Pass(top, window, message, wparam, lparam);
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  CGUIDialog* loading = Shown(dialogs.CashLoadingDialog);
  if (SystemMessageDialog.visible != 0 || loading != nullptr) {
    Pass(loading != nullptr ? loading : ShownCashChargeDialog(), window, message, wparam, lparam);
    return;
  }
  if (Pass(ShownCashChargeDialog(), window, message, wparam, lparam)) return;

  const int32_t mx = MouseX.load();
  const int32_t my = MouseY.load();
  const int32_t width = GetScreenWidth();
  const int32_t height = GetScreenHeight();
  // The limited-edition replies' sale-over flag keeps the limited-item button off.
  if (GetCashShopState().LimitedRandomFlag == 0) {
    for (int32_t n = 0; n < m_nButtonObjs; ++n) {
      jObject& b = m_pButtonObjs[n];
      if (b.inUse == 0 || b.IsVisible() == 0 || b.GetTypeId() != 1184) continue;
      CLimitedEdition& limited = GetLimitedEdition();
      // The count must be above 0 before the draw below, which takes a remainder by it. A dialog
      // that is already open is not drawn for again.
      if (b.HitTestRect(0, 0, width, height, mx, my) && limited.CountLimitedItems() > 0 &&
          dialogs.LimitedEditionDialog.visible == 0) {
        const int32_t pick = CrtRand() % limited.CountLimitedItems();
        if (auto* box = static_cast<CGUIComboBox*>(
                dialogs.LimitedEditionDialog.GetControl(kLimitedEditionPackageBox, kGuiComboBox))) {
          box->SetSelectedByIndex(static_cast<uint32_t>(pick));
          // The selection was made by code, so the event is sent to the dialog by hand; its second
          // argument is 1 for any pick but the first.
          dialogs.LimitedEditionDialog.SendEvent(0x0201, pick != 0 ? 1 : 0, box);
        }
        dialogs.LimitedEditionDialog.SetVisible(1);
        SendHeaderOnly(587);
      }
      break;
    }
  }
  // A dialog opened just above already counts as shown, so the same release goes to it and ends
  // here.
  if (Pass(Shown(dialogs.LimitedEditionDialog), window, message, wparam, lparam)) return;
  Pass(Shown(m_Dlg), window, message, wparam, lparam);

  for (int32_t n = 0; n < m_nButtonObjs; ++n) {
    jObject& b = m_pButtonObjs[n];
    // Motion 2 is the whole condition, without another rectangle test. Putting the action back to
    // 0 before the case runs keeps one press from running twice.
    if (b.inUse == 0 || b.IsVisible() == 0 || b.GetMotion() != 2) continue;
    b.SetAction(0);
    const int32_t id = b.GetTypeId();
    switch (id) {
      case kCashShopExitButton:
        ExitShop();
        break;
      case kCashShopChargeButton:
        // An empty address opens nothing.
        if (const std::string page = PaymentPageAddress(); !page.empty()) OpenWebPage(page);
        break;
      case kCashShopReverseLookButton:
        ReverseLook();
        break;
      case kCashShopClearLookButton:
        ClearLook();
        break;
      case kCashShopBuyAllButton:
        Notice(100011);
        break;
      case kCashShopToInventoryButton:
        // The range tests come before the list is indexed, as the selection is -1 when nothing is
        // chosen; the button then does nothing. The take is prepared first and the question shown
        // after it, so the answer finds the slot and item in place.
        if (GetCashShopState().shop.m_nStorageTab == 0 &&
            GetCashShopState().shop.m_nStorageSel >= 0 &&
            GetCashShopState().shop.m_nStorageSel < kStorageEntries) {
          PrepareStorageTake(
              GetCashShopState().shop.m_nStorageSel,
              GetCashShopState()
                  .shop.m_CashStorage.anItemId[GetCashShopState().shop.m_nStorageSel]);
          Ask(37570);
        } else if (GetCashShopState().shop.m_nStorageTab == 1 &&
                   GetCashShopState().shop.m_nGiftSel >= 0 &&
                   GetCashShopState().shop.m_nGiftSel < kGiftEntries) {
          PrepareGiftTake(
              GetCashShopState().shop.m_nGiftSel,
              GetCashShopState().shop.m_GiftBox.anItemId[GetCashShopState().shop.m_nGiftSel]);
          Ask(37703);
        }
        break;
      case kCashShopPageBackButton:
        // Goes to the last page of the group before: from page 7, (7 - 5) / 5 is 0, which gives
        // page 4.
        GetCashShopState().shop.m_nPage = ((GetCashShopState().shop.m_nPage - 5) / 5) * 5 + 4;
        FillGridPage();
        break;
      case kCashShopPageOnButton:
        GetCashShopState().shop.m_nPage = ((GetCashShopState().shop.m_nPage + 5) / 5) * 5;
        // Paging on leads to the first page of the next group, from 7 to 10. With exactly 10 pages
        // that is one past the end, so it becomes 9.
        if (GetCashShopState().shop.m_nPage == GetCashShopState().shop.m_nPageCount)
          GetCashShopState().shop.m_nPage = GetCashShopState().shop.m_nPageCount - 1;
        FillGridPage();
        break;
      default:
        // The button's id carries the row of the offer: 1033 opens the purchase of row 3. For
        // partner number 1002 a notice replaces both the buy and the gift dialog.
        if (id >= kCashShopFirstBuyButton && id <= kCashShopLastBuyButton) {
          if (PartnerNumber() == 1002)
            Notice(940013);
          else
            PrepareBuyDialog(id - kCashShopFirstBuyButton);
        } else if (id >= kCashShopFirstGiftButton && id <= kCashShopLastGiftButton) {
          if (PartnerNumber() == 1002)
            Notice(940015);
          else
            PrepareGiftDialog(id - kCashShopFirstGiftButton);
        }
        break;
    }
  }
  GetCashShopState().shop.m_bThumbDrag = 0;
}

// A shortcut for selecting a slot and pressing the to-inventory button: it prepares the same take
// and asks the same question. The slot under the mouse counts, not the selection, which the first
// press of the double click may have toggled.
void CashShop::OnLButtonDblClk(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                               int32_t, int32_t) {
  if (GetCashShopState().shop.m_bOpened == 0 || message == WM_MOUSEWHEEL) return;
  if (Pass(ShownPurchaseWindow(), window, message, wparam, lparam)) return;
  if (SystemMessageDialog.visible != 0) {
    Pass(ShownCashChargeDialog(), window, message, wparam, lparam);
    return;
  }
  if (Pass(ShownCashChargeDialog(), window, message, wparam, lparam)) return;
  if (Pass(Shown(GetCashBuyDialogs().LimitedEditionDialog), window, message, wparam, lparam))
    return;

  const int32_t mx = MouseX.load();
  const int32_t my = MouseY.load();
  const ShopPositionTable& places = ShopPositions();
  for (int32_t k = 0; k < 10; ++k) {
    if (!InSlot(places[kFirstStorageSlot + static_cast<size_t>(k)], mx, my)) continue;
    if (GetCashShopState().shop.m_nStorageTab == 0) {
      // Counted as in the press handler: slot 9 at row 14 is entry 79. Empty entries open no
      // question.
      const int32_t slot = k + 5 * GetCashShopState().shop.m_nStorageRow;
      if (slot < 0 || slot >= kStorageEntries ||
          GetCashShopState().shop.m_CashStorage.anItemId[slot] <= 0)
        continue;
      GetCashShopState().shop.m_nHoverStoreItemId = 0;
      GetCashShopState().shop.m_nHoverStoreCell = -1;
      PrepareStorageTake(slot, GetCashShopState().shop.m_CashStorage.anItemId[slot]);
      Ask(37570);
    } else if (GetCashShopState().shop.m_nStorageTab == 1) {
      if (GetCashShopState().shop.m_GiftBox.anItemId[k] <= 0) continue;
      GetCashShopState().shop.m_nHoverStoreItemId = 0;
      GetCashShopState().shop.m_nHoverStoreCell = -1;
      PrepareGiftTake(k, GetCashShopState().shop.m_GiftBox.anItemId[k]);
      Ask(37703);
    }
  }
}

}  // namespace vaelmoor
