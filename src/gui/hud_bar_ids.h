#pragma once

namespace vaelmoor {

// The control ids of the HUD bars: the skill-buff bar, the icon bar, the skill-icon strip with
// its fold box, the buff bar and the experience bar; their icon cells are added at run time.
// Here rather than beside the builder because gui's routing and drawing, the skills' timers and
// the stage's buff bars reach them too.
enum HudBarControlId {
  kSkillBuffBarDialogId = 32100,
  kSkillBuffBarFirstCell = 32101,
  kSkillBuffBarLastCell = 32110,
  kIconBarDialogId = 32000,
  // The strip of passive and area skill icons: cells up to the last drawn one show a picture.
  kSkillIconStripDialogId = 18609,
  kSkillIconStripFoldBox = 18610,
  kSkillIconStripFirstCell = 18611,
  kSkillIconStripLastDrawnCell = 18616,
  // The right button flips the skill of cells up to this one.
  kSkillIconStripLastToggleCell = 18618,
  kSkillIconStripLastCell = 18620,
  kBuffBarDialogId = 18621,
  kBuffBarFirstCell = 18622,
  kBuffBarLastCell = 18648,
  kExpBarDialogId = 20150,
  kExpBarGauge = 20151,
};

}  // namespace vaelmoor
