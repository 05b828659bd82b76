/*
 * Fills the beauty shop's look list and dresses its preview figure. Each tab handler gives
 * FillBeautyShopList its tab and the look now worn, so that look is not offered again. The offers
 * live in the own info's itemAreaB, which the purchase also reads, so a list cell and its index in
 * that block must match. Opening and refreshing both rebuild BeautyPreviewLook from the worn
 * equipment first, because the preview parts and the saved look are copied from it.
 */
#include "ui/events/beauty_shop_tabs.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "gui/beauty_shop_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/beauty_preview_buttons.h"
#include "ui/events/beauty_shop_rows.h"
#include "ui/static/preview_avatars.h"

namespace vaelmoor {
namespace {

// Tab numbers start at 1, so tab 1 gives the eyes radio and tab 3 the id two above it. The three
// radio ids must stay consecutive in the order eyes, hair, skin.
constexpr uint32_t kBeautyTabRadioBase = kBeautyShopEyesTab - 1;
constexpr int32_t kBeautyLooksPerRow = 4;

CGUIDialog& BeautyShop() {
  return GetShopDialogs().BeautyShopDialog;
}

const jObject_MyPlayer* BeautyLocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

int32_t WornItem(size_t place) {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().equipment[place].itemId : 0;
}

// The body look the third tab changes.
int32_t BodyLook() {
  const jObject_MyPlayer* player = BeautyLocalPlayer();
  return player != nullptr ? player->m_bodyAvatarId : -1;
}

void CheckBeautyTab(CGUIDialog& shop, uint32_t id, bool checked) {
  if (CGUIRadioButton* radio = shop.GetRadioButton(id)) radio->SetChecked(checked ? 1 : 0, 1, 0);
}

void EmptyBeautyPrice(CGUIDialog& shop, uint32_t id) {
  if (CGUIStatic* text = shop.GetStatic(id)) text->SetTextNoResize(u"");
}

// The preview look from the worn equipment: eleven item ids in the look's slot order and a 0.
std::array<int32_t, 12> WornBeautyLook() {
  std::array<int32_t, 12> look{};
  if (g_pMyInfoState == nullptr) return look;
  const auto& worn = g_pMyInfoState->Pockets().equipment;
  for (size_t i = 0; i < kLookSlots.size(); ++i) {
    const ItemData& item = worn[static_cast<size_t>(kLookSlots[i])];
    // The weapon and dress show their applied look instead when they have one.
    look[i] = i < 2 && item.LookItemId > 0 ? item.LookItemId : item.itemId;
  }
  return look;
}

}  // namespace

void FillBeautyShopList(int32_t tab, int32_t currentItem) {
  if (g_pMyInfoState == nullptr) return;
  // The block is emptied first; otherwise a shorter tab would leave looks of the previous one
  // behind its last row.
  g_pMyInfoState->ClearItemBlock();
  auto& looks = g_pMyInfoState->Pockets().itemAreaB;
  CGUIDialog& shop = BeautyShop();
  for (uint32_t id = kBeautyShopEyesTab; id <= kBeautyShopSkinTab; ++id)
    CheckBeautyTab(shop, id, false);
  CheckBeautyTab(shop, kBeautyTabRadioBase + static_cast<uint32_t>(tab), true);
  auto* list =
      static_cast<CGUIInvenListBox*>(shop.GetControl(kBeautyShopLooksList, kGuiInvenListBox));
  // The purchase reads this cell, so a pick kept from the previous tab would point at a different
  // look.
  if (list != nullptr) list->pressedCell = -1;
  EmptyBeautyPrice(shop, kBeautyShopLookName);
  EmptyBeautyPrice(shop, kBeautyShopLookPrice);
  const jObject_MyPlayer* player = BeautyLocalPlayer();
  const uint32_t kind = player != nullptr ? player->m_characterKind : 0;
  size_t n = 0;
  for (const BeautyRow& row : BeautyShopRows()) {
    // The item block holds 200 looks; the rest of a longer tab is left out.
    if (n == looks.size()) break;
    if (!row.enabled || row.tab != static_cast<uint32_t>(tab)) continue;
    // A character of kind 3 gets rows of kind 3, and in tab 2 also those of kind 0. Without a
    // player the kind is 0, so only rows of kind 0 match.
    if (row.kind != kind && !(tab == 2 && row.kind == 0)) continue;
    // Skipped rows do not advance n, so the offers fill the block without gaps.
    if (static_cast<int32_t>(row.item) == currentItem) continue;
    ItemData& entry = looks[n++];
    entry.itemId = static_cast<int32_t>(row.item);
    // The price is kept as the stack count. Count is a signed 16-bit value, so prices must not
    // exceed 32767.
    entry.Count = static_cast<int16_t>(row.count);
    entry.ValueA = -1;
  }
  if (n > 0 && list != nullptr) {
    // Rounds up to whole rows of four: 8 looks make 2 rows, 9 make 3. An empty tab leaves the
    // scroll bar as it was.
    const auto rows = static_cast<int32_t>((n + kBeautyLooksPerRow - 1) / kBeautyLooksPerRow);
    list->scrollBar.SetTrackRange(0, rows);
    list->scrollBar.SetPosition(0);
    list->scrollBar.Cap();
    list->scrollBar.UpdateThumbRect();
  }
}

void OnBeautyShopTab1() {
  FillBeautyShopList(1, WornItem(8));
}

void OnBeautyShopTab2() {
  FillBeautyShopList(2, WornItem(7));
}

void OnBeautyShopTab3() {
  // The skin is compared with the player's body look rather than with an equipment place.
  FillBeautyShopList(3, BodyLook());
}

void OpenBeautyShop() {
  CGUIDialog& shop = BeautyShop();
  shop.SetVisible(1);
  if (CGUIStatic* text = shop.GetStatic(kBeautyShopGuideText))
    text->SetTextNoResize(StringText(1074616));
  CheckBeautyTab(shop, kBeautyShopEyesTab, true);
  CheckBeautyTab(shop, kBeautyShopHairTab, false);
  CheckBeautyTab(shop, kBeautyShopSkinTab, false);
  StageState& s = GetStageState();
  s.BeautyPreviewLook = WornBeautyLook();
  std::copy_n(s.BeautyPreviewLook.begin(), s.BeautyPreviewParts.size(),
              s.BeautyPreviewParts.begin());
  PrepareBeautyPreviewCharacter(BodyLook());
  DressBeautyPreviewCharacter();
  // The saved copy is taken once the look is complete, so it matches what the figure first wears.
  s.BeautySavedPreviewLook = s.BeautyPreviewLook;
  s.PreviewSection9Id = 0;
  s.PreviewSection10Id = 0;
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearItemBlock();
  OnBeautyShopTab1();
}

// Keeps the chosen tab and the partial preview mode while rereading what is worn, so a look put on
// since the last fill drops out of the list.
void RefreshBeautyShopLooks() {
  // The tab handlers clear the block too; this call matters when no tab radio is checked, since
  // then nothing refills the list and it stays empty.
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearItemBlock();
  CGUIDialog& shop = BeautyShop();
  const auto checked = [&](uint32_t id) {
    const CGUIRadioButton* radio = shop.GetRadioButton(id);
    return radio != nullptr && radio->checked != 0;
  };
  if (checked(kBeautyShopEyesTab))
    OnBeautyShopTab1();
  else if (checked(kBeautyShopHairTab))
    OnBeautyShopTab2();
  else if (checked(kBeautyShopSkinTab))
    OnBeautyShopTab3();
  StageState& s = GetStageState();
  s.BeautyPreviewLook = WornBeautyLook();
  PrepareBeautyPreviewCharacter(BodyLook());
  // Copies from the look rebuilt just above, so it must follow that assignment; it also dresses
  // the figure.
  CopyBeautyPreviewParts(s.BeautyPreviewPartial != 0);
  s.BeautySavedPreviewLook = s.BeautyPreviewLook;
  if (auto* list =
          static_cast<CGUIInvenListBox*>(shop.GetControl(kBeautyShopLooksList, kGuiInvenListBox)))
    list->pressedCell = -1;
}

}  // namespace vaelmoor
