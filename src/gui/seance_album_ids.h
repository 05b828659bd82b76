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
  kSeanceTabButton1 = 70523,
  kSeanceTabButton0 = 70524,
  kSeancePageButtonBase = 70525,  // + page number 1..6
  kSeanceFirstPageButton = 70526,
  kSeanceLastPageButton = 70531,
  kSeanceFirstSlot = 70539,
  kSeanceLastSlot = 70546,
  kSeanceEquipSlot1 = 70547,
  kSeanceEquipSlot0 = 70548,
  kSeanceMixWindow = 70553,
  kSeanceHelpWindow = 70556,
  kSeanceHelpTab = 70557,
  kSeanceHudCardSlot = kCharacterInfoCardCell,
  kSeanceHudQuickList = kCharacterInfoAlbumStrip,
  kSeanceHudQuickLeft = kCharacterInfoAlbumUpButton,
  kSeanceHudQuickRight = kCharacterInfoAlbumDownButton,
};

}  // namespace vaelmoor
