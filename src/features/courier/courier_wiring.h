#pragma once

namespace vaelmoor {

class StorageCourierAdapter;

// Installs the stage's storage courier behind its port. Main thread, at start-up.
void InstallCourier();

// The installed courier (tests reach the stage's object through it).
StorageCourierAdapter& GetStorageCourierAdapter();

}  // namespace vaelmoor
