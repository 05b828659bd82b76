#pragma once

#include <cstdint>
#include <string>

#include "lua.h"

namespace vaelmoor {

class jObject;
class jObject_Seance;

// Talking to an NPC (a jObject_NPC or jObject_EquipNPC): runs its dialogue script and the
// script's `npcsay` with the NPC id, then sends the meet report when one is set and no quest
// function kept it back. True when the script was not run (no path, a path that is not a name
// in the script folder, a file that fails); false once `npcsay` was called.
bool NpcSayHandler(lua_State* state, jObject* npc);
// The same for the own spirit in the reserved spirit slot.
bool NpcSayHandlerSeance(lua_State* state, jObject_Seance& spirit);

// The NPC's last spoken text, or null for an object the dialogue functions do not address.
std::u16string* NpcLastSpokenText(jObject* npc);

// The script functions of the conversation: NPC_SAY, NPC_SAY_MERGE, NPC_QSAY, ADD_QUEST_BTN,
// ADD_QUEST_ANSWER and SET_MEETNPC; null for any other name.
lua_CFunction FindNpcTalkFunction(const char* name);

// The first "PLAYERNAME" of the text replaced by the own character's name.
std::u16string ReplacePlayerName(std::u16string text);

// The meet report as it goes to the field server: message 125, 20 bytes.
void BuildMeetNpcReport(uint8_t* out20);

}  // namespace vaelmoor
