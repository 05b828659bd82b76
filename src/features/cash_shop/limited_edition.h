#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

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

  // The package whose item id is the data of box 70142's selected entry, or null.
  const ItemSlotRecord* FindSelectedRecord() const;
  // The end text "month-day hour:minute" lies before the local time (the year is not
  // considered); a text that does not parse counts as over.
  static bool IsSaleOver(std::u16string_view endText);
  // The packages with a limited item id, and whether none of them has stock left.
  int32_t CountLimitedItems() const;
  bool HasNoLimitedItem() const;

 private:
  uint8_t built_ = 0;
  std::unique_ptr<jSprite> buy_;
  std::unique_ptr<jSprite> gift_;
  std::unique_ptr<jSprite> close_;
  std::unique_ptr<jSprite> main_;
};

// The one window of the process (it lives as long as the stage's cash shop would).
CLimitedEdition& GetLimitedEdition();

}  // namespace vaelmoor
