#pragma once

#include <array>
#include <cstdint>

#include "scripting/scripting_settings.h"

struct lua_State;

namespace vaelmoor {

// One entry of the quest progress list beside the minimap; all empty at start-up.
struct QuestListEntry {
  int32_t questId = -1;
  int16_t needLevel = -1;
  uint8_t listed = 0;
};
inline constexpr size_t kQuestListEntries = 16;

// The scripting folder's value globals. Main thread.
struct ScriptingState {
  ScriptingSettings settings;
  // What QSTATE remembers of its last call: the NPC id and its mark.
  int32_t lastQuestStateNpc = 0;
  int32_t lastQuestStateMark = -1;
  std::array<QuestListEntry, kQuestListEntries> questList{};
  int32_t questListCount = 0;
};

ScriptingState& GetScriptingState();

// Closes the script state (when open), empties the quest table, puts the null NPC-script and
// quest-script ports (of the world, the own state and the quest trees) back and every value above.
void ResetScriptingState();

}  // namespace vaelmoor
