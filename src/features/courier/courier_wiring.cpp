/*
 * Keeps one adapter, built on first use, and installs it as the courier port.
 */
#include "features/courier/courier_wiring.h"

#include "features/courier/storage_courier_adapter.h"

namespace vaelmoor {

StorageCourierAdapter& GetStorageCourierAdapter() {
  static StorageCourierAdapter adapter;
  return adapter;
}

void InstallCourier() {
  SetStorageCourierPort(&GetStorageCourierAdapter());
}

}  // namespace vaelmoor
