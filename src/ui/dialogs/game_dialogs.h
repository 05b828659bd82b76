#pragma once

namespace vaelmoor {

class jSprite;

// Fills the shared sprite slots the game dialogs name and loads the skill-icon sprite, the
// first step of the game dialogs' build. Main thread.
void InitFeatureWindows();
// The skill-icon sprite the skill icon table's frames index.
jSprite& SkillIconSprite();

// Builds every game dialog once per run, while the resources load: the system dialogs first
// when they are not built yet, the feature windows' sprites, then the table's game rows in
// order. A second call does nothing. Main thread.
void BuildGameDialogs();

}  // namespace vaelmoor
