#pragma once

namespace vaelmoor {

// Registers the field and relay messages the stage answers, by id, and installs the stage's
// answers to the result and pet messages. Called by InstallStage.
void InstallStageMessages();

}  // namespace vaelmoor
