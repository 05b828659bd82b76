#include "field/field_stage_port.h"

namespace vaelmoor {
namespace {

NullFieldStagePort g_null;
FieldStagePort* g_port = &g_null;

}  // namespace

void SetFieldStagePort(FieldStagePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FieldStagePort& GetFieldStagePort() {
  return *g_port;
}

}  // namespace vaelmoor
