#include "scripting/scripting_wiring.h"

#include "field/field_message_registry.h"
#include "scripting/npc_script_runner.h"
#include "scripting/script_game_values.h"
#include "scripting/script_quest_answers.h"

namespace vaelmoor {

void InstallScripting() {
  static NpcScriptRunner runner;
  SetNpcScriptPort(&runner);
  SetOwnQuestScriptPort(&runner);
  SetObjectScriptPort(&runner);
  static ScriptQuestAnswers quest_answers;
  SetQuestScriptPort(&quest_answers);
  // The blood-room value the scripts ask for.
  static FieldMessageFunction<&OnBloodRoomMessage374> blood_room_374;
  static FieldMessageFunction<&OnBloodRoomMessage455> blood_room_455;
  GetFieldMessageRegistry().Register(374, blood_room_374);
  GetFieldMessageRegistry().Register(455, blood_room_455);
}

}  // namespace vaelmoor
