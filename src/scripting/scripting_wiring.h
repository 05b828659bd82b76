#pragma once

namespace vaelmoor {

// Installs the scripts' answers to the earlier folders' ports: the world's NPC scripts, the own
// state's quest questions and the quest trees' questions. Main thread, at start-up; calling it
// again installs the same.
void InstallScripting();

}  // namespace vaelmoor
