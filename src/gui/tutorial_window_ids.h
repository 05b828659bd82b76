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
  // The equipment cells between the first and the last, each named for the equipment slot it
  // shows.
  kTutorialInventorySlot3Cell = 100009,
  kTutorialInventorySlot2Cell = 100010,
  kTutorialInventorySlot0Cell = 100011,
  kTutorialInventorySlot1Cell = 100012,
  kTutorialInventorySlot11Cell = 100013,
  kTutorialInventorySlot5Cell = 100014,
  kTutorialInventorySlot4Cell = 100016,
  kTutorialInventorySlot10Cell = 100017,
  kTutorialInventorySlot9Cell = 100018,
  kTutorialInventorySlot12Cell = 100019,
  kTutorialInventorySlot13Cell = 100021,
  // The one cell of the grid that no case draws.
  kTutorialInventoryBlankCell = 100020,
};

}  // namespace vaelmoor
