#pragma once

namespace vaelmoor {

// The pet's and the toy's state bars and windows name their ids here rather than beside the
// builders because gui's drawing and re-layout and the item gates reach them too.

// The control ids of the pet state bar: the pet's icon (a click opens the pet window), the
// shown action's button, the three gauges with their cover piece, the bar's quick-slot cell and
// the four action buttons.
enum PetStateBarControlId {
  kPetBarDialogId = 18400,
  kPetBarIcon = 18401,
  kPetBarActionButton = 18402,
  kPetBarHpGauge = 18403,
  kPetBarSpGauge = 18405,
  kPetBarExpGauge = 18407,
  kPetBarCover = 18408,
  kPetBarQuickSlot = 18409,
  kPetBarGetItemButton = 18410,
  kPetBarCallButton = 18411,
  kPetBarGuardButton = 18412,
  kPetBarBothButton = 18413,
  // The bare hover areas over the HP and SP gauges, which show the figures.
  kPetBarHpHover = 18414,
  kPetBarSpHover = 18415,
  // The fusion button, shown while the pet window is held open.
  kPetBarFusionButton = 30042,
};

// The control ids of the toy state bar: the toy's icon (a click opens the toy window) and its
// SP and EXP gauges.
enum ToyStateBarControlId {
  kToyBarDialogId = 19200,
  kToyBarIcon = 19201,
  kToyBarSpGauge = 19202,
  kToyBarExpGauge = 19204,
  // The bare hover areas over the SP and EXP gauges, which show the figures.
  kToyBarSpHover = 19205,
  kToyBarExpHover = 19206,
};

// The control ids of the pet window: its figures, the preview, the held item's slot, the mode
// check box and the four action buttons (pick up, call, guard, both, in the action order).
enum PetWindowControlId {
  kPetDialogId = 18500,
  kPetName = 18501,
  kPetLevel = 18502,
  kPetHp = 18503,
  kPetMaxHp = 18504,
  kPetSpPercent = 18505,
  kPetExpPercent = 18507,
  kPetAttackRange = 18508,
  kPetSecondFigure = 18509,
  kPetPreview = 18510,
  kPetItemSlot = 18511,
  kPetModeCheckBox = 18512,
  kPetGetItemButton = 18513,
  kPetCallButton = 18514,
  kPetGuardButton = 18515,
  kPetBothButton = 18516,
  kPetSkill = 18521,
};

// The control ids of the toy window: the name, level, SP and EXP figures, the preview and two
// columns of five figures (the equip figure, the second and third, then the further ones).
enum ToyWindowControlId {
  kToyDialogId = 19300,
  kToyName = 19301,
  kToyLevel = 19302,
  kToySpPercent = 19303,
  kToyExpPercent = 19304,
  kToyPreview = 19305,
  kToyEquipFigure = 19306,
  kToySecondFigure = 19307,
  kToyThirdFigure = 19308,
  kToyFirstFurtherFigure = 19309,
  kToyRightColumnFirst = 19311,
  kToyLastFurtherFigure = 19315,
  kToyLeftColumnLast = 19310,
};

}  // namespace vaelmoor
