/*
 * Holds the port behind the getter; the null object stands in until one is installed and after a
 * null.
 */
#include "objects/viewed_soul_time_port.h"

namespace vaelmoor {

namespace {

NullViewedSoulTimePort null_port;
ViewedSoulTimePort* installed = &null_port;

}  // namespace

void SetViewedSoulTimePort(ViewedSoulTimePort* port) {
  installed = port != nullptr ? port : &null_port;
}

ViewedSoulTimePort& GetViewedSoulTimePort() {
  return *installed;
}

}  // namespace vaelmoor
