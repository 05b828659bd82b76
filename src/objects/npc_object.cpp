#include "objects/npc_object.h"

namespace vaelmoor {

jObject_NPC::jObject_NPC() {
  jObject_NPC::Reset();
}

jObject_NPC::~jObject_NPC() = default;

void jObject_NPC::Reset() {
  jObject::Reset();
  questMark.reset();
}

}  // namespace vaelmoor
