/*
 * Keeps the rates port in a file-local pointer that only the setter changes, falling back to the
 * null object for null.
 */
#include "net/link_buff_rates_port.h"

namespace vaelmoor {

namespace {

NullLinkBuffRatesPort null_port;
LinkBuffRatesPort* installed = &null_port;

}  // namespace

void SetLinkBuffRatesPort(LinkBuffRatesPort* port) {
  installed = port != nullptr ? port : &null_port;
}

LinkBuffRatesPort& GetLinkBuffRatesPort() {
  return *installed;
}

}  // namespace vaelmoor
