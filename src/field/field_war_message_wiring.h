#pragma once

namespace vaelmoor {

// Registers the field folder's handlers of the war, realm-event and event-window ids.
void InstallFieldWarMessages();

}  // namespace vaelmoor
