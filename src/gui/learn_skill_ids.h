#pragma once

namespace vaelmoor {

// The control ids of the skill learning window: the learn button, the close button (the second
// button beside the learn button has its id too) and the list of learnable skills. Here rather
// than beside the builder because gui's list drawing, the field's results and the stage's skill
// list reach them too.
enum LearnSkillControlId {
  kLearnSkillDialogId = 30032,
  kLearnSkillLearnButton = 30033,
  kLearnSkillCloseButton = 30034,
  kLearnSkillList = 30035,
  // The selected row's details: its texts 0 to 4 and, second, its required level; the last two
  // texts wrap.
  kLearnSkillFirstDetail = 30036,
  kLearnSkillLevel = 30037,
  kLearnSkillSecondDetail = 30038,
  kLearnSkillThirdDetail = 30039,
  kLearnSkillFourthDetail = 30040,
  kLearnSkillLastDetail = 30041,
};

}  // namespace vaelmoor
