#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/cash_shop/limited_item_pager.h"
#include "resources/sprite.h"
#include "stage/my_stage_limited_items.h"

namespace vaelmoor {

class CGUIDialog;

// The cash shop's window of limited-edition packages (dialog 70138): its package box 70142, the
// contents list, the three texts and the buy, gift and close buttons; the packages themselves are
// the stage's catalogue records. Main thread.
class CLimitedEdition {
 public:
  static constexpr int32_t kOriginX = 112;
  static constexpr int32_t kOriginY = 84;

  CLimitedEdition() = default;
  CLimitedEdition(const CLimitedEdition&) = delete;
  CLimitedEdition& operator=(const CLimitedEdition&) = delete;

  // Loads the four window sprites and builds the dialog hidden; it shows at once while an
  // unsold limited package exists.
  void Build();
  // Drops the sprites and the dialog's controls.
  void ReleaseSprites();
  bool Built() const { return built_ != 0; }
  // The window's background sprite while held (tests).
  const jSprite* WindowSprite() const { return main_.get(); }

  // The package whose item id is the data of box 70142's selected entry, or null.
  const ItemSlotRecord* FindSelectedRecord() const;
  // The end text "month-day hour:minute" lies before the local time (the year is not
  // considered); a text that does not parse counts as over.
  static bool IsSaleOver(std::u16string_view endText);
  // The packages with a limited item id, and whether none of them has stock left.
  int32_t CountLimitedItems() const;
  bool HasNoLimitedItem() const;

  // The cash shop's left button while the window shows: a page click moves box 70142 to its
  // package and raises the box's change; a page past the box's entries is an error that only
  // game masters see.
  void OnLButtonDown(int32_t mouseX, int32_t mouseY);
  // Per frame while the window shows: the content row under the mouse becomes the shop's hover
  // item, the page strip follows the window and lights its arrows.
  void Update(int32_t mouseX, int32_t mouseY);
  // The window, then what it draws over its controls.
  void Draw();
  // The sold-out stamp of the chosen package, the page strip and, on a test server, the
  // package count.
  void DrawOverlay();
  // The placeholders of the content rows the list leaves empty, drawn before box 70142.
  void DrawEmptyRows();
  // Where DrawEmptyRows puts its placeholders for a list of `itemCount` rows, relative to the
  // window: from the bottom row up.
  static std::vector<LimitedItemPager::Point> EmptyRowPlaces(int32_t itemCount);

  // The strip moves to `page` (the box's entry + 1) as the box's change asks.
  void SelectPage(int32_t page);
  LimitedItemPager& Pager() { return pager_; }

 private:
  // The strip has a page per package the catalogue gave.
  void SyncPageCount();
  // The first of the six content rows (boxes of 18 pixels around their centres) under the mouse
  // names the shop's hover item when the chosen package holds an entry there that the shop
  // sells; otherwise the hover stays.
  void HoverContentRow(const CGUIDialog& d, int32_t mouseX, int32_t mouseY) const;

  uint8_t built_ = 0;
  LimitedItemPager pager_;
  std::unique_ptr<jSprite> buy_;
  std::unique_ptr<jSprite> gift_;
  std::unique_ptr<jSprite> close_;
  std::unique_ptr<jSprite> main_;
};

// The one window of the process (it lives as long as the stage's cash shop would).
CLimitedEdition& GetLimitedEdition();

}  // namespace vaelmoor
