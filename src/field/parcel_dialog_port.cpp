/*
 * Keeps one replaceable parcel dialog port, falling back to g_null so the getter can dereference
 * unchecked.
 */
#include "field/parcel_dialog_port.h"

namespace vaelmoor {
namespace {

NullParcelDialogPort g_null;
ParcelDialogPort* g_port = &g_null;

}  // namespace

void SetParcelDialogPort(ParcelDialogPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ParcelDialogPort& GetParcelDialogPort() {
  return *g_port;
}

}  // namespace vaelmoor
