#pragma once

#include <cstdint>

#include "gui/character_hud_ids.h"

namespace vaelmoor {

// The album's windows and controls.
// Here rather than beside the album because gui's check boxes, radio buttons and mouse cases
// reach them too.
enum SeanceAlbumControl : uint32_t {
  kSeanceExchangeWindow = 49209,
  kSeanceAlbumWindow = 70521,
  kSeanceModeTab = 70522,
  kSeanceTabButton1 = 70523,
  kSeanceTabButton0 = 70524,
  kSeanceGroupList = 70525,
  kSeanceFirstPageButton = 70526,
  kSeanceLastPageButton = 70531,
  kSeanceClose = 70532,
  kSeanceDelete = 70534,
  kSeanceFirstSlot = 70539,
  kSeanceLastSlot = 70546,
  kSeanceEquipSlot1 = 70547,
  kSeanceEquipSlot0 = 70548,
  kSeanceMixSlotA = 70549,
  kSeanceMixSlotB = 70550,
  kSeanceGroupButton = 70551,
  kSeanceHelpButton = 70552,
  kSeanceMixWindow = 70553,
  kSeanceMixOk = 70554,
  kSeanceMixCancel = 70555,
  kSeanceHelpWindow = 70556,
  kSeanceHelpTab = 70557,
  kSeanceHelpClose = 70560,
  kSeancePrevPage = 70561,
  kSeanceNextPage = 70562,
  kSeanceHudCardSlot = kCharacterInfoCardCell,
  kSeanceHudQuickList = kCharacterInfoAlbumStrip,
  kSeanceHudQuickLeft = kCharacterInfoAlbumUpButton,
  kSeanceHudQuickRight = kCharacterInfoAlbumDownButton,
};

}  // namespace vaelmoor
