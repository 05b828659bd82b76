/*
 * Keeps one current stage port and one owner port for the spirits; passing null to a setter
 * reinstalls the do-nothing twin, so getters never dereference null. Installed ports are borrowed
 * and must outlive their use.
 */
#include "objects/seance_ports.h"

namespace vaelmoor {

namespace {

NullSeanceStagePort null_stage_port;
SeanceStagePort* installed_stage = &null_stage_port;
NullSeanceOwnerPort null_owner_port;
SeanceOwnerPort* installed_owner = &null_owner_port;

}  // namespace

void SetSeanceStagePort(SeanceStagePort* port) {
  installed_stage = port != nullptr ? port : &null_stage_port;
}

SeanceStagePort& GetSeanceStagePort() {
  return *installed_stage;
}

void SetSeanceOwnerPort(SeanceOwnerPort* port) {
  installed_owner = port != nullptr ? port : &null_owner_port;
}

SeanceOwnerPort& GetSeanceOwnerPort() {
  return *installed_owner;
}

}  // namespace vaelmoor
