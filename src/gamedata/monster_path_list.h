#pragma once

namespace vaelmoor {

// Fills the monster sprite folders (MonsterSpriteFolders): 406 of the first 420 slots, each a
// monster id and its folder, the rest empty. Nothing is read from files. Main thread, start-up.
void LoadMonsterPathList();

}  // namespace vaelmoor
