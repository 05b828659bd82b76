#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/gui_dialog.h"

namespace vaelmoor {

class jMotionSet;
class jObject;
class jObject_Player;
class jSprite;
class CItemTooltip;
class PremiumbeautyshopTbl;

// The premium beauty shop (dialog 800118): pages of the looks one pickup can give with their
// chances, the price in pocket-4 items, the player's look on a preview figure, and the summon
// effect after each pickup the server grants. One object for the run (PremiumBeautyShopWindow);
// main thread.
class PremiumBeautyShop : public CGUIDialog {
 public:
  static constexpr uint32_t kDialogId = 800118;
  static constexpr int32_t kMaxEntries = 100;

  PremiumBeautyShop();
  ~PremiumBeautyShop() override;

  void Init();
  bool LoadResources();
  void Build();
  void ReleaseResources();
  bool IsOpen() const { return visible != 0; }
  void Show(bool show);
  void Hide();
  void SelectEyeTab();
  void SelectHairTab();
  void OnSkinTabClicked();
  void PrevPageGroup();
  void NextPageGroup();
  bool LoadPage(int32_t tab, int32_t page);
  int32_t CountPages();
  void UpdatePageDisplay(int32_t previousPage);
  // A left-button press on page-number static `id`.
  void OnPageClick(uint32_t id);
  int32_t GetTab() const { return tab; }
  void SetTab(int32_t value) { tab = value; }
  int32_t GetPage() const { return page; }
  void SetPage(int32_t value) { page = value; }
  int32_t GetPageGroup() const { return pageGroup; }
  CGUIDialog& GetDialog() { return *this; }

  // The pickup.
  void ConfirmPickup();
  void OnPickupConfirmed();
  void SendPickupRequest(int32_t id);
  void OnPickupResult(const uint8_t* message, size_t size);
  void PreparePreview();
  void CreateSummonEffect();
  void UpdateSummonEffect();
  void DrawSummonEffect(int32_t x, int32_t y);
  // The price items held: the summed counts in pocket 4.
  int32_t HeldPriceItems() const;
  // The hover tooltips, each a box 36 pixels right of the mouse on the record.
  void DrawPriceItemTooltip(CItemTooltip& record) const;
  void DrawChanceTooltip(CItemTooltip& record) const;
  void DrawHelpTooltip(CItemTooltip& record) const;

  struct Entry {
    int32_t prizeItemId = 0;
    int32_t chance = 0;  // hundredths of a percent
  };

  std::unique_ptr<PremiumbeautyshopTbl> table;
  // Background, eye, hair and skin tabs, pickup image, close, previous, digits, next.
  std::array<std::unique_ptr<jSprite>, 9> sprites;
  int32_t tab = 1;
  int32_t page = 1;
  std::array<Entry, kMaxEntries> entries{};
  int32_t entryCount = 0;
  int32_t entryId = 0;
  int32_t priceItemId = 0;
  int32_t priceCount = 0;
  int32_t imageFrame = -1;
  int32_t pageGroup = 0;
  std::unique_ptr<jObject> summonEffect;
  std::unique_ptr<jSprite> summonEffectSprite;
  std::unique_ptr<jMotionSet> summonEffectMotions;

 private:
  void CheckTabRadio(uint32_t id);
  void SelectTab(int32_t value, uint32_t radio);
  void LayOutPageNumbers();
  void ChangePageGroup();
  void SetStaticFrame(uint32_t id, int32_t frame);
  void SetStaticText(uint32_t id, const char16_t* text);
};

// The shop object, null until created; the preview figure, null until created.
PremiumBeautyShop* PremiumBeautyShopWindow();
PremiumBeautyShop& CreatePremiumBeautyShop();
void ReleasePremiumBeautyShop();
jObject_Player* BeautyShopPreviewAvatar();
void CreateBeautyShopPreviewAvatar();

}  // namespace vaelmoor
