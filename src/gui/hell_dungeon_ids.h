#pragma once

namespace vaelmoor {

// The control ids of the hell-dungeon entry window: the close, enter and warp buttons, the four
// mode tabs, the five level radios, the five text lines (the first the mode's) and the two item
// cells; the table's buttons carry the ids their records give. Here rather than beside the
// builder because the stage's Esc reaches it too.
enum HellDungeonControlId {
  kHellDungeonDialogId = 37899,
  kHellDungeonCloseButton = 37900,
  kHellDungeonScenarioTab = 37901,
  kHellDungeonNormalTab = 37902,
  kHellDungeonSpecialTab = 37903,
  kHellDungeonStageWarpTab = 37904,
  kHellDungeonLevel1Radio = 37905,
  kHellDungeonLevel2Radio = 37906,
  kHellDungeonLevel3Radio = 37907,
  kHellDungeonLevel4Radio = 37908,
  kHellDungeonLevel5Radio = 37909,
  kHellDungeonText1 = 37910,
  kHellDungeonText2 = 37911,
  kHellDungeonText3 = 37912,
  kHellDungeonText4 = 37913,
  kHellDungeonText5 = 37914,
  kHellDungeonFirstCell = 37915,
  kHellDungeonSecondCell = 37916,
  kHellDungeonWarpButton = 37917,
  kHellDungeonEnterButton = 37918,
};

}  // namespace vaelmoor
