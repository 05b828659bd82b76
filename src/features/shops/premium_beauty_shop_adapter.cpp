/*
 * Passes the window's control events, page-number clicks and hover tooltips on to the shop object,
 * and puts the shop's figure in front of the scene's preview. Exists creates both the figure and
 * the window; until then the other adapter calls find no shop and do nothing. BeautyPreviewObjects
 * wraps the installed port and hands it whatever the shop does not draw itself.
 */
#include "features/shops/premium_beauty_shop_adapter.h"

#include "core/screen_size.h"
#include "features/shops/premium_beauty_shop.h"
#include "gui/gui_static.h"
#include "objects/player_object.h"
#include "stage/preview_players.h"

namespace vaelmoor {
namespace {

PremiumBeautyShop* Shop() {
  return PremiumBeautyShopWindow();
}

}  // namespace

// This question has a side effect and always answers true. The figure is made along with the
// window because Show(true) returns early without one.
bool PremiumBeautyShopAdapter::Exists() {
  if (BeautyShopPreviewAvatar() == nullptr) CreateBeautyShopPreviewAvatar();
  CreatePremiumBeautyShop();
  return true;
}

bool PremiumBeautyShopAdapter::IsOpen() {
  return Shop() != nullptr && Shop()->IsOpen();
}

void PremiumBeautyShopAdapter::Open(int32_t mode) {
  if (Shop() != nullptr) Shop()->Show(mode != 0);
}

void PremiumBeautyShopAdapter::ShowEyePage() {
  if (Shop() != nullptr) Shop()->SelectEyeTab();
}

void PremiumBeautyShopAdapter::ShowHairPage() {
  if (Shop() != nullptr) Shop()->SelectHairTab();
}

void PremiumBeautyShopAdapter::RefuseSkinPage() {
  if (Shop() != nullptr) Shop()->OnSkinTabClicked();
}

void PremiumBeautyShopAdapter::PrevPage() {
  if (Shop() != nullptr) Shop()->PrevPageGroup();
}

void PremiumBeautyShopAdapter::NextPage() {
  if (Shop() != nullptr) Shop()->NextPageGroup();
}

void PremiumBeautyShopAdapter::Close() {
  if (Shop() != nullptr) Shop()->Hide();
}

void PremiumBeautyShopAdapter::AskApply() {
  if (Shop() != nullptr) Shop()->ConfirmPickup();
}

void PremiumBeautyShopAdapter::OnApplyConfirmed() {
  if (Shop() != nullptr) Shop()->OnPickupConfirmed();
}

bool PremiumBeautyShopPageClick::OnMouse(CGUIStatic& control, const StaticMouse&) {
  PremiumBeautyShop* shop = Shop();
  // Clicks from another dialog are left unhandled, even if the control has the same id.
  if (shop == nullptr || control.dialog != shop) return false;
  shop->OnPageClick(control.id);
  return true;
}

void PremiumBeautyShopPageClick::Register(StaticCaseTable& table) {
  // The range matches the ten ids that PageStaticOf gives out.
  for (uint32_t id = 800125; id <= 800134; ++id) table.leftDowns.Register(id, *this);
}

void BeautyPreviewObjects::InstallOver(DialogObjectsPort& installed) {
  // Taking itself as the scene would make every forwarded call call itself without end, so a
  // repeated install keeps the port it had.
  if (&installed != this) scene_ = &installed;
  SetDialogObjectsPort(this);
}

namespace {

void DrawFigureAt(jObject_Player* figure, int32_t x, int32_t y) {
  if (figure == nullptr) return;
  figure->SetPos(x, y);
  figure->DrawAvatar(ScreenRect, 0xFFFFFFFFu, 1.0f, 0);
}

}  // namespace

// The beauty shop (dialog 71605) shows the start-up's beauty figure, the one its item list
// dresses.
void BeautyPreviewObjects::DrawBeautyPreview(int32_t x, int32_t y) {
  DrawFigureAt(BeautyPreviewCharacter(), x, y);
}

// The shop's figure comes first and the scene is asked only when figure or window is missing.
// DrawSummonPreview uses the same test, and the two must agree so that what is reported is what
// gets drawn.
bool BeautyPreviewObjects::SummonPreviewExists() {
  return (BeautyShopPreviewAvatar() != nullptr && Shop() != nullptr) ||
         scene_->SummonPreviewExists();
}

void BeautyPreviewObjects::DrawSummonPreview(int32_t x, int32_t y) {
  if (BeautyShopPreviewAvatar() == nullptr || Shop() == nullptr)
    return scene_->DrawSummonPreview(x, y);
  DrawFigureAt(BeautyShopPreviewAvatar(), x, y);
}

}  // namespace vaelmoor

namespace vaelmoor {

// A known id counts as handled even without a shop, when nothing is drawn.
bool PremiumBeautyShopAdapter::DrawHoverTooltip(CItemTooltip& record, uint32_t controlId) {
  PremiumBeautyShop* shop = Shop();
  switch (controlId) {
    case 800136:
      if (shop != nullptr) shop->DrawPriceItemTooltip(record);
      return true;
    case 800140:
      if (shop != nullptr) shop->DrawChanceTooltip(record);
      return true;
    case 800143:
      if (shop != nullptr) shop->DrawHelpTooltip(record);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
