#pragma once

namespace vaelmoor {

// The control ids of the title window: the list of titles, the points, the chosen title's bonus,
// item texts, progress and item number, and the equip and clear buttons that start and stop
// wearing it. Here rather than beside the builder because gui's list, the own state and the
// stage's title messages reach them too.
enum TitleNickNameControlId {
  kTitleNickNameDialogId = 800100,
  kTitleNickNameList = 800101,
  kTitleNickNamePoints = 800102,
  kTitleNickNameBonusText = 800103,
  kTitleNickNameFirstItemText = 800104,
  kTitleNickNameProgress = 800105,
  kTitleNickNameItemNumber = 800106,
  kTitleNickNameSecondItemText = 800107,
  kTitleNickNameEquipButton = 800108,
  kTitleNickNameClearButton = 800109,
};

}  // namespace vaelmoor
