/*
 * Hands out the script port in use, which is the null twin until another one is installed.
 */
#include "objects/object_script_port.h"

namespace vaelmoor {

namespace {

NullObjectScriptPort null_port;
ObjectScriptPort* installed = &null_port;

}  // namespace

void SetObjectScriptPort(ObjectScriptPort* port) {
  installed = port != nullptr ? port : &null_port;
}

ObjectScriptPort& GetObjectScriptPort() {
  return *installed;
}

}  // namespace vaelmoor
