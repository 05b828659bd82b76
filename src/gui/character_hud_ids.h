#pragma once

namespace vaelmoor {

// The character HUD's and the quick-slot bar's ids, here rather than beside the builders because
// gui's routing and buttons, the field's map change and the stage reach them too.

// The control ids of the character HUD: the hit-point, spirit-point and experience gauges with
// their value texts and hover areas, the level, and the Seance album's card cell, strip and page
// arrows. Its item picture is the inventory's equipment slot id 11015.
enum CharacterInfoControlId {
  kCharacterInfoDialogId = 18000,
  kCharacterInfoHpGauge = 18001,
  kCharacterInfoHpText = 18002,
  kCharacterInfoSpGauge = 18003,
  kCharacterInfoSpText = 18004,
  kCharacterInfoExpGauge = 18005,
  kCharacterInfoLevel = 18007,
  kCharacterInfoHpHover = 18010,
  kCharacterInfoSpHover = 18011,
  kCharacterInfoExpHover = 18012,
  kCharacterInfoCardCell = 18013,
  kCharacterInfoAlbumStrip = 18014,
  kCharacterInfoAlbumUpButton = 18015,
  kCharacterInfoAlbumDownButton = 18016,
};

// The control ids of the quick-slot bar: eighteen cells, the first six and the last three in the
// bottom row, the nine between them in the top row.
enum QuickSlotControlId {
  kQuickSlotDialogId = 19000,
  kQuickSlotFirstCell = 19001,
  kQuickSlotTopRowFirstCell = 19007,
  kQuickSlotBottomRowTailFirstCell = 19016,
  kQuickSlotLastCell = 19018,
};

}  // namespace vaelmoor
