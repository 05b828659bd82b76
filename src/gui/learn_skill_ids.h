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
  // The selected skill's lines: its first text, the required level, then its other four texts;
  // the last two wrap.
  kLearnSkillFirstText = 30036,
  kLearnSkillLevelText = 30037,
  kLearnSkillSecondText = 30038,
  kLearnSkillThirdText = 30039,
  kLearnSkillFourthText = 30040,
  kLearnSkillFifthText = 30041,
};

}  // namespace vaelmoor
