#pragma once

namespace vaelmoor {

// Registers the field and relay messages the stage answers, by id. Called by InstallStage.
void InstallStageMessages();

}  // namespace vaelmoor
