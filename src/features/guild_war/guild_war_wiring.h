#pragma once

namespace vaelmoor {

// The guild adapters of the NPC scripts' guild and castle-war buttons.
void InstallGuildWar();

}  // namespace vaelmoor
