/*
 * Resets a placed object: the base state first, then its two record values.
 */
#include "objects/other_object.h"

namespace vaelmoor {

jObject_Other::jObject_Other() = default;

jObject_Other::~jObject_Other() = default;

void jObject_Other::Reset() {
  jObject::Reset();
  recordValueA = 0;
  recordValueB = 0;
}

}  // namespace vaelmoor
