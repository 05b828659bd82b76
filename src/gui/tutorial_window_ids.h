#pragma once

namespace vaelmoor {

// The control ids of the tutorial's own inventory and skill windows: the inventory's figure, item
// grid, five bag tabs and fifteen equipment cells (the money line among them), and the skill
// window's list. Here rather than beside the builders because gui's skill list and the stage's
// special-stage checks reach them too.
enum TutorialWindowControlId {
  kTutorialInventoryDialogId = 100001,
  kTutorialInventoryGrid = 100002,
  kTutorialInventoryFirstTab = 100003,
  kTutorialInventoryFirstEquipCell = 100008,
  kTutorialInventoryMoneyLine = 100015,
  kTutorialInventoryLastEquipCell = 100022,
  kTutorialInventoryFigure = 100024,
  kTutorialSkillDialogId = 100101,
  kTutorialSkillList = 100102,
  kTutorialInventoryLastTab = 100007,
};

}  // namespace vaelmoor
