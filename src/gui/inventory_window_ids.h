#pragma once

namespace vaelmoor {

// The control ids of the inventory window. Here, with the skill window's, rather than beside the
// builders because gui's lists and buttons, the field, the skills and the stage reach them too.
enum InventoryControlId {
  kInventoryDialogId = 11000,
  // The five bag tabs, one per pocket.
  kInventoryPocket1Tab = 11001,
  kInventoryPocket2Tab = 11002,
  kInventoryPocket3Tab = 11003,
  kInventoryPocket4Tab = 11004,
  kInventoryPocket5Tab = 11005,
  kInventoryAvatar = 11006,
  kInventoryGrid = 11007,
  // The equipment slots' cells, each named for the equipment slot it shows (the slot table in
  // ui/static/static_mouse_cases.cpp pairs them).
  kInventorySlot6Cell = 11008,
  kInventorySlot3Cell = 11009,
  kInventorySlot9Cell = 11010,
  kInventorySlot2Cell = 11011,
  kInventorySlot0Cell = 11012,
  kInventorySlot1Cell = 11013,
  kInventorySlot4Cell = 11014,
  kInventorySlot5Cell = 11015,
  kInventorySlot10Cell = 11016,
  // The money figure, shared in place with the auction windows' own.
  kInventoryMoney = 11017,
  kInventorySlot11Cell = 11018,
  kInventorySlot12Cell = 11019,
  // The premium panel beside the bag; slot 16's cell is the one the emblem panel follows.
  kInventoryPremiumPanel = 11020,
  kInventorySlot14Cell = 11022,
  kInventorySlot13Cell = 11023,
  kInventorySlot15Cell = 11024,
  kInventorySlot16Cell = 11025,
  kInventorySlot21Cell = 11026,
  kInventoryLastItemCursor = 11027,
  kInventoryGiftBoxButton = 11035,
  kInventoryGarbageButton = 11036,
  kInventorySlot17Cell = 11046,
  kInventorySlot18Cell = 11047,
  kInventoryExtendButton = 11048,
  kInventoryLineUpButton = 11053,
  kInventorySlot19Cell = 11054,
  kInventorySlot22Cell = 11055,
  kInventorySlot20Cell = 11056,
  // The convenience panel: its anchor, its show button, its page buttons and four entries.
  kInventoryConvenienceAnchor = 11058,
  kInventoryConvenienceShowButton = 11059,
  kInventoryConvenienceLeftButton = 11060,
  kInventoryConvenienceRightButton = 11061,
  kInventoryConvenienceFirstEntry = 11062,
  kInventoryConvenienceLastEntry = 11065,
  // A click on an entry stands for its offer (entry + 4); the buy answer closes the question.
  kInventoryConvenienceFirstOffer = 11066,
  kInventoryConvenienceLastOffer = 11069,
  kInventoryConvenienceBuyAnswer = 11070,
  // The extended page's cells: the first seven preview the appearance items.
  kInventoryFirstExtendedCell = 11074,
  kInventoryLastPreviewCell = 11080,
  kInventoryLastExtendedCell = 11081,
  kInventorySlot24Cell = 11082,
  // The basic and the extended equipment slot pages.
  kInventoryBasicSlotsTab = 11083,
  kInventoryExtendedSlotsTab = 11084,
  kInventoryRarodaButton = 11085,
  // The Raroda buttons' drawing covers 11085 to this one.
  kInventoryLastRarodaButton = 11088,
  kInventoryPocket15Cell = 11089,
  kInventoryRarodaGauge = 11093,
  kInventoryItemAddButton = 11094,
  // The member grade and guild name under the avatar.
  kInventoryGuildName = 11200,
  // The bag tab of pocket p (1 to 5) is this base plus p.
  kInventoryPocketTabBase = kInventoryDialogId,
};

// The control ids of the skill window. Each tab radio is named for the tab code it lists; the
// row buttons come in columns of seven, one per visible row of the skill list. The soul window's
// two skill tabs (12015, 12016) are handled with the skill window's buttons.
enum SkillWindowControlId {
  kSkillDialogId = 12000,
  kSkillTab0Radio = 12001,
  kSkillTab1Radio = 12002,
  kSkillTab2Radio = 12003,
  kSkillTab3Radio = 12004,
  kSkillFirstLevelUpButton = 12005,
  kSkillLastLevelUpButton = 12011,
  kSkillWindowList = 12012,
  kSkillPoints = 12013,
  kSkillTab4Radio = 12014,
  kSkillSoulTab6Button = 12015,
  kSkillSoulTab5Button = 12016,
  kSkillTab11Radio = 12017,
  kSkillTab12Radio = 12018,
  kSkillFirstResetButton = 12105,
  kSkillLastResetButton = 12111,
  kSkillFirstToggleButton = 12112,
  kSkillLastToggleButton = 12118,
  kSkillToggleBar = 12119,
  kSkillFirstRowButton = 12120,
  kSkillLastRowButton = 12126,
};

}  // namespace vaelmoor
