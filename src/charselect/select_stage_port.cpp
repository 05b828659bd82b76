/*
 * Keeps a pointer that is never null: it starts at a do-nothing object and returns there on null.
 */
#include "charselect/select_stage_port.h"

namespace vaelmoor {

namespace {

NullSelectStagePort null_port;
SelectStagePort* installed = &null_port;

}  // namespace

void SetSelectStagePort(SelectStagePort* port) {
  installed = port != nullptr ? port : &null_port;
}

SelectStagePort& GetSelectStagePort() {
  return *installed;
}

}  // namespace vaelmoor
