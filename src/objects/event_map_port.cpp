/*
 * Keeps the installed event-map port, never null, and puts the battle-map question to it with the
 * stage port's current theme and stage, read afresh per call.
 */
#include "objects/event_map_port.h"

#include "objects/object_stage_port.h"

namespace vaelmoor {

namespace {

NullEventMapPort null_port;
EventMapPort* installed = &null_port;

}  // namespace

void SetEventMapPort(EventMapPort* port) {
  installed = port != nullptr ? port : &null_port;
}

EventMapPort& GetEventMapPort() {
  return *installed;
}

bool OnWhisperOfMonsterBattleMap() {
  ObjectStagePort& stage = GetObjectStagePort();
  return installed->IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage());
}

}  // namespace vaelmoor
