#pragma once

#include "lua.h"

namespace vaelmoor {

// Binds the type "QUESTDATA" and the read-only global "qData" over the quest progress records
// of the own character state (g_pMyInfoState->m_QuestData). A record value a script holds names
// its quest id and is looked up again at each use, so a record the client has dropped since is
// reported ("invalid 'self' ...") instead of read. Returns 1. Main thread.
int RegisterQuestDataBinding(lua_State* state);

}  // namespace vaelmoor
