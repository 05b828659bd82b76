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
  // The six text lines about the selected skill; the second shows the required level.
  kLearnSkillText1 = 30036,
  kLearnSkillText2 = 30037,
  kLearnSkillText3 = 30038,
  kLearnSkillText4 = 30039,
  kLearnSkillText5 = 30040,
  kLearnSkillText6 = 30041,
};

}  // namespace vaelmoor
