#pragma once

namespace vaelmoor {

// The soul windows name their ids here rather than beside the builders because gui's drawing
// and re-layout, the soul form's layout and the item gates reach them too.

// The control ids of the soul-warrior windows: each dialog, then its controls.
enum MusaControlId {
  // The soul icon window: the soul's icon, its two bars and their hover areas, and the soul
  // list with its arrows, shown while the list is unfolded.
  kSoulIconDialogId = 18020,
  kSoulIcon = 18021,
  kSoulPointBar = 18022,
  kSoulExpBar = 18023,
  kSoulPointBarHover = 18024,
  kSoulExpBarHover = 18025,
  kSoulList = 18026,
  kSoulListUpButton = 18027,
  kSoulListDownButton = 18028,
  // The soul window: the selected soul's figures, the slot grid, the equip, delete and help
  // buttons, the skill page and list, the soul form's panel and the hover areas.
  kSoulWindowDialogId = 18029,
  kSoulBigIcon = 18030,
  kSoulName = 18031,
  kSoulLevel = 18032,
  kSoulCounter = 18033,
  kSoulWindowExpBar = 18034,
  kSoulFaction = 18035,
  kSoulElement = 18036,
  kSoulTip = 18037,
  kSoulSlotGrid = 18038,
  kSoulSkillPage = 18039,
  kSoulSkillList = 18040,
  kSoulEquipButton = 18041,
  kSoulDeleteButton = 18042,
  kSoulHelpButton = 18043,
  kSoulSkillPanel = 18049,
  kSoulTopHover = 18050,
  kSoulFormTopHover = 18051,
  kSoulMiddleHover = 18052,
  // The two help windows; the second closes by its own button.
  kSoulHelpDialogId = 18044,
  kSoulSecondHelpDialogId = 18053,
  kSoulSecondHelpButton = 18054,
};

}  // namespace vaelmoor
