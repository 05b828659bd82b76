/*
 * Builds, draws and feeds the mouse to the window that sells limited packages. The package combo
 * box holds the choice: its selected entry's data is an item id, which is looked up in the stage's
 * catalogue whenever the chosen package is needed. The pager mirrors that choice as a page number,
 * and a page click goes back through the box and its change event, so the details and the strip
 * follow one source. Build comes before drawing, and ReleaseSprites takes the controls away before
 * the sprites they borrow.
 */
#include "features/cash_shop/limited_edition.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/launch_forms.h"

#include "core/process_owned.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/dialog_recipe.h"

namespace vaelmoor {
namespace {

// An offer's item block by its fields (little-endian words): the item id is the fourth word; the
// words at 16 and 24 are the values the shop's hover item takes as its time and price.
struct LimitedOfferEntry {
  int32_t lead[3];
  int32_t itemId;
  int32_t time;
  int32_t unused20;
  int32_t price;
  int32_t unused28;
};
// Ties the struct to the raw block that HoverContentRow copies into it: eight words of four bytes,
// 32 in all, with itemId at byte 12.
static_assert(sizeof(LimitedOfferEntry) == kLimitedItemBlockBytes);

// Both bounds belong to the range. An empty catalogue slot with id 0 is kept out as long as the
// first id is above 0.
bool IsLimitedPackageId(int32_t id) {
  return id >= kLimitedItemFirstId && id <= kLimitedItemLastId;
}

CGUIDialog& LimitedEditionWindow() {
  return GetCashBuyDialogs().LimitedEditionDialog;
}

// Null when the control does not exist, for instance after ReleaseSprites has removed the
// controls, so callers check it.
CGUIComboBox* PackageBox() {
  return dynamic_cast<CGUIComboBox*>(
      LimitedEditionWindow().GetControl(kLimitedEditionPackageBox, kGuiComboBox));
}

}  // namespace

CLimitedEdition& GetLimitedEdition() {
  return ProcessOwned<CLimitedEdition>();
}

// May be called again: the sprites load only while main_ is null and the controls are added only
// to an empty dialog, while the pager reloads and the visibility is worked out anew on each call.
void CLimitedEdition::Build() {
  pager_.Load();
  // A build while built keeps the sprites: the window and its buttons still point at them.
  if (main_ == nullptr) {
    main_ = LoadUISpriteNew(u"CashShopLimitedItemMain.spr", false);
    buy_ = LoadUISpriteNew(u"btn_buy_CashShopLimitedItem.spr", false);
    gift_ = LoadUISpriteNew(u"btn_gift_CashShopLimitedItem.spr", false);
    close_ = LoadUISpriteNew(u"btn_close_CashShopLimitedItem.spr", false);
  }
  CGUIDialog& d = LimitedEditionWindow();
  if (d.controls.GetSize() == 0) {
    // The dialog and its buttons take plain pointers to the sprites, which stay owned by this
    // object; that is why the sprites are loaded first.
    BeginDialog(d, kLimitedEditionDialogId, main_.get());
    d.captionHeight = 0;
    PlaceDialog(d, kOriginX + 160, kOriginY + 70);
    d.AddButton(1, 196, 453, close_.get(), 0, 1, nullptr);
    d.AddButton(kLimitedEditionBuyButton, 64, 453, buy_.get(), 0, 0, nullptr);
    d.AddButton(kLimitedEditionGiftButton, 130, 453, gift_.get(), 0, 0, nullptr);
    CGUIListBoxSCol* contents = nullptr;
    if (d.AddListBoxSCol(kLimitedEditionContentsList, 60, 90, 220, 50, 6, &contents) &&
        contents != nullptr) {
      contents->border = 1;
      contents->margin = 3;
      contents->inset = 0;
      contents->scrollBar.visible = 0;
    }
    d.AddStatic(kLimitedEditionNameStatic, 88, 46, nullptr, 0, 0, nullptr);
    d.AddStatic(kLimitedEditionStockStatic, 88, 71, nullptr, 0, 0, nullptr);
    d.AddStatic(kLimitedEditionNumberStatic, 238, 420, nullptr, 0, 0, nullptr);
    d.AddComboBox(kLimitedEditionPackageBox, 85, 17, 192, 21, nullptr, 0, 0, nullptr);
    FinishDialogOnce(d);
  }
  d.Refresh();
  // Sold-out packages still count as limited items, so the second test is what keeps the window
  // hidden when no stock is left.
  d.SetVisible(CountLimitedItems() > 0 && !HasNoLimitedItem() ? 1 : 0);
  built_ = 1;
}

// The order matters: the controls go first because the buttons point at buy_, gift_ and close_,
// and the sprites are freed last. Build can then start again from an empty dialog.
void CLimitedEdition::ReleaseSprites() {
  pager_.Release();
  LimitedEditionWindow().RemoveAllControls();
  LimitedEditionWindow().SetVisible(0);
  // The window's background is the main picture freed below: a later hide must not reach it.
  LimitedEditionWindow().sprite = nullptr;
  buy_.reset();
  gift_.reset();
  close_.reset();
  main_.reset();
  built_ = 0;
}

// Matches by item id, not by position, so the box need not list the packages in catalogue order.
// With duplicate ids the first record wins. The pointer leads into the catalogue data and is
// looked up afresh by each user rather than stored.
const ItemSlotRecord* CLimitedEdition::FindSelectedRecord() const {
  const auto* box = dynamic_cast<const CGUIComboBox*>(
      LimitedEditionWindow().GetControl(kLimitedEditionPackageBox, kGuiComboBox));
  if (box == nullptr || box->GetSelectedItem() == nullptr) return nullptr;
  const auto id = static_cast<int32_t>(box->GetSelectedData());
  for (const ItemSlotRecord& r : GetLimitedItemData().LimitedItemSlots)
    if (r.ItemId() == id && id != 0) return &r;
  return nullptr;
}

// Compares month and day as one number, then the time as another. For "12-25 18:30" the end is
// 1225 and 183000: at 18:30:00 on that day the sale still runs, at 18:30:01 (183001) it is over.
bool CLimitedEdition::IsSaleOver(std::u16string_view endText) {
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  const std::string narrow = WideToMultiByte(ServiceCodePage(), endText);
  // Fields that are not read keep their 0. With no match the end day is 0, which lies before any
  // date; with only "12-25" the end time is midnight at the start of that day.
  std::sscanf(narrow.c_str(), "%d-%d %d:%d", &month, &day, &hour, &minute);
  const LocalTime now = GetLocalTime();
  const int64_t today = int64_t{now.month} * 100 + now.day;
  const int64_t now_time = int64_t{now.hour} * 10000 + now.minute * 100 + now.second;
  const int64_t end_day = int64_t{month} * 100 + day;
  const int64_t end_time = int64_t{hour} * 10000 + minute * 100;
  return end_day < today || (end_day == today && end_time < now_time);
}

// Counts by id alone, whatever the stock.
int32_t CLimitedEdition::CountLimitedItems() const {
  int32_t count = 0;
  for (const ItemSlotRecord& r : GetLimitedItemData().LimitedItemSlots)
    if (IsLimitedPackageId(r.ItemId())) ++count;
  return count;
}

// Also true for a catalogue without limited packages, since the loop then finds nothing to refuse.
bool CLimitedEdition::HasNoLimitedItem() const {
  for (const ItemSlotRecord& r : GetLimitedItemData().LimitedItemSlots)
    if (IsLimitedPackageId(r.ItemId()) && r.stock > 0) return false;
  return true;
}

// At least one page is kept, so the strip has a valid page 1 even with an empty catalogue.
void CLimitedEdition::SyncPageCount() {
  pager_.SetCount(std::max(GetLimitedItemData().LimitedItemSlotCount, 1));
}

// The count is refreshed first because the pager ignores a page beyond its count.
void CLimitedEdition::SelectPage(int32_t page) {
  SyncPageCount();
  pager_.Select(page);
}

// Acts on an arrow (1) or a page number (2). The pager has already moved by then; the rest brings
// the box into line with it.
void CLimitedEdition::OnLButtonDown(int32_t mouseX, int32_t mouseY) {
  SyncPageCount();
  const int32_t hit = pager_.OnClick(mouseX, mouseY);
  if (hit != 1 && hit != 2) return;
  CGUIComboBox* box = PackageBox();
  if (box == nullptr) return;
  // Pages start at 1 and box entries at 0, so page 3 selects entry 2.
  const int32_t index = pager_.Selected() - 1;
  if (index >= 0 && index <= box->GetItemCount() - 1) {
    box->SetSelectedByIndex(static_cast<uint32_t>(index));
    // The box's change event refills the details and calls SelectPage with the page already
    // selected, so the strip takes no further step.
    LimitedEditionWindow().SendEvent(kGuiEventComboSelection, 0, box);
    return;
  }
  if (IsGameMaster())
    ShowSystemMessage(u"CLimitedEdition Error Code : 20000", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f,
                      53.0f, 0xFFFFFFFFu);
}

void CLimitedEdition::Update(int32_t mouseX, int32_t mouseY) {
  SyncPageCount();
  const CGUIDialog& d = LimitedEditionWindow();
  HoverContentRow(d, mouseX, mouseY);
  // The strip is placed before the arrows are tested, so that their hit test uses this frame's
  // window position after a move.
  pager_.SetPosition(d.x + 108, d.y + 484);
  pager_.UpdateArrows(mouseX, mouseY);
}

// Row centres lie 55 pixels apart and reach 18 pixels each way. Relative to the window, row 0
// covers y 97 to 133 and row 1 covers 152 to 188, so the rows never overlap and the first hit can
// end the search.
void CLimitedEdition::HoverContentRow(const CGUIDialog& d, int32_t mouseX, int32_t mouseY) const {
  for (int32_t row = 0; row < 6; ++row) {
    const int32_t cx = d.x + 85;
    const int32_t cy = d.y + 115 + 55 * row;
    if (mouseX < cx - 18 || mouseX > cx + 18 || mouseY < cy - 18 || mouseY > cy + 18) continue;
    const ItemSlotRecord* r = FindSelectedRecord();
    // Rows past the package's contents have no entry: with four entries, rows 4 and 5 leave the
    // hover item alone.
    if (r == nullptr || static_cast<int32_t>(r->contents.size()) <= row) return;
    LimitedOfferEntry entry;
    // The block is raw bytes, so it is copied into the struct instead of being read through a cast
    // pointer.
    std::memcpy(&entry, r->contents[static_cast<size_t>(row)].data(), sizeof entry);
    if (CashShop::ItemTypeOfId(entry.itemId) == -1) return;
    // The shop draws the tooltip of its hover item.
    CashShopState& s = GetCashShopState();
    s.shop.m_nHoverItemId = entry.itemId;
    s.shop.m_nHoverPrice = entry.price;
    s.shop.m_nHoverTime = entry.time;
    s.shop.m_nHoverIndex = 0;
    s.shop.m_nHoverMain = 0;
    s.shop.m_nHoverSub = 0;
    return;
  }
}

void CLimitedEdition::Draw() {
  LimitedEditionWindow().OnRender();
  DrawOverlay();
}

void CLimitedEdition::DrawOverlay() {
  const CGUIDialog& d = LimitedEditionWindow();
  if (d.visible == 0) return;
  SyncPageCount();
  const ItemSlotRecord* chosen = FindSelectedRecord();
  // No stamp is drawn when nothing is chosen, as there is no stock to judge then.
  if (chosen != nullptr && chosen->stock <= 0 && main_ != nullptr)
    main_->DrawFrame(2, d.x + 35, d.y + 200);
  pager_.Draw();
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (TestServerMode != 1 || text == nullptr) return;
  const CGUIComboBox* box = PackageBox();
  const int32_t packages = box != nullptr ? box->GetItemCount() : 0;
  // Font slot 1 serves this text only; slot 0 is selected again before leaving.
  SelectGuiFontSlot(1);
  text->DrawText(d.x + 200, d.y + 405, FormatW(StringText(1015087), packages), 0x11001, 0.8f,
                 0xFFFFE400u, 255, 0xFF000000u);
  SelectGuiFontSlot(0);
  text->Flush();
}

void CLimitedEdition::DrawEmptyRows() {
  const CGUIDialog& d = LimitedEditionWindow();
  if (d.visible == 0 || main_ == nullptr) return;
  const auto* list = dynamic_cast<const CGUIListBoxSCol*>(
      d.GetControl(kLimitedEditionContentsList, kGuiListBoxSCol));
  const int32_t rows = list != nullptr ? list->GetItemCount() : 0;
  for (const LimitedItemPager::Point& p : EmptyRowPlaces(rows))
    main_->DrawFrame(1, d.x + p.x, d.y + p.y);
}

// Places go up from y 360 in steps of 54. Four items leave two places, at 360 and 306; an empty
// list gives six, the last at 90. Six or more items give none, and a negative count is treated as
// 0.
std::vector<LimitedItemPager::Point> CLimitedEdition::EmptyRowPlaces(int32_t itemCount) {
  std::vector<LimitedItemPager::Point> places;
  for (int32_t k = 0; k < 6 - std::max(itemCount, 0); ++k) places.push_back({60, 360 - 54 * k});
  return places;
}

}  // namespace vaelmoor
