#include "features/cash_shop/limited_edition.h"

#include <cstdio>
#include <string>

#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/dialog_recipe.h"

namespace vaelmoor {
namespace {

bool IsLimitedPackageId(int32_t id) {
  return id >= kLimitedItemFirstId && id <= kLimitedItemLastId;
}

CGUIDialog& LimitedEditionWindow() {
  return GetCashBuyDialogs().LimitedEditionDialog;
}

}  // namespace

CLimitedEdition& GetLimitedEdition() {
  static CLimitedEdition window;
  return window;
}

void CLimitedEdition::Build() {
  main_ = LoadUISpriteNew(u"CashShopLimitedItemMain.spr", false);
  buy_ = LoadUISpriteNew(u"btn_buy_CashShopLimitedItem.spr", false);
  gift_ = LoadUISpriteNew(u"btn_gift_CashShopLimitedItem.spr", false);
  close_ = LoadUISpriteNew(u"btn_close_CashShopLimitedItem.spr", false);
  CGUIDialog& d = LimitedEditionWindow();
  if (d.controls.GetSize() == 0) {
    BeginDialog(d, 70138, main_.get());
    d.captionHeight = 0;
    PlaceDialog(d, kOriginX + 160, kOriginY + 70);
    d.AddButton(1, 196, 453, close_.get(), 0, 1, nullptr);
    d.AddButton(70139, 64, 453, buy_.get(), 0, 0, nullptr);
    d.AddButton(70140, 130, 453, gift_.get(), 0, 0, nullptr);
    d.AddListBoxSCol(70141, 60, 90, 220, 50, 6, nullptr);
    d.AddStatic(70143, 88, 46, nullptr, 0, 0, nullptr);
    d.AddStatic(70144, 88, 71, nullptr, 0, 0, nullptr);
    d.AddStatic(70145, 238, 420, nullptr, 0, 0, nullptr);
    d.AddComboBox(70142, 85, 17, 192, 21, nullptr, 0, 0, nullptr);
    if (GUIManager.dialogList.IndexOf(&d) < 0) FinishDialog(d);
  }
  d.Refresh();
  d.SetVisible(CountLimitedItems() > 0 && !HasNoLimitedItem() ? 1 : 0);
  built_ = 1;
}

void CLimitedEdition::ReleaseSprites() {
  LimitedEditionWindow().RemoveAllControls();
  LimitedEditionWindow().SetVisible(0);
  buy_.reset();
  gift_.reset();
  close_.reset();
  main_.reset();
  built_ = 0;
}

const ItemSlotRecord* CLimitedEdition::FindSelectedRecord() const {
  const auto* box =
      dynamic_cast<const CGUIComboBox*>(LimitedEditionWindow().GetControl(70142, kGuiComboBox));
  if (box == nullptr || box->GetSelectedItem() == nullptr) return nullptr;
  const auto id = static_cast<int32_t>(box->GetSelectedData());
  for (const ItemSlotRecord& r : GetLimitedItemData().LimitedItemSlots)
    if (r.ItemId() == id && id != 0) return &r;
  return nullptr;
}

bool CLimitedEdition::IsSaleOver(std::u16string_view endText) {
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  const std::string narrow = WideToMultiByte(ServiceCodePage(), endText);
  std::sscanf(narrow.c_str(), "%d-%d %d:%d", &month, &day, &hour, &minute);
  const LocalTime now = GetLocalTime();
  const int64_t today = int64_t{now.month} * 100 + now.day;
  const int64_t now_time = int64_t{now.hour} * 10000 + now.minute * 100 + now.second;
  const int64_t end_day = int64_t{month} * 100 + day;
  const int64_t end_time = int64_t{hour} * 10000 + minute * 100;
  return end_day < today || (end_day == today && end_time < now_time);
}

int32_t CLimitedEdition::CountLimitedItems() const {
  int32_t count = 0;
  for (const ItemSlotRecord& r : GetLimitedItemData().LimitedItemSlots)
    if (IsLimitedPackageId(r.ItemId())) ++count;
  return count;
}

bool CLimitedEdition::HasNoLimitedItem() const {
  for (const ItemSlotRecord& r : GetLimitedItemData().LimitedItemSlots)
    if (IsLimitedPackageId(r.ItemId()) && r.stock > 0) return false;
  return true;
}

}  // namespace vaelmoor
