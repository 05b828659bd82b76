#pragma once

namespace vaelmoor {

// Puts every value of the network folder back to its process-start state: the login values
// (ResetLoginState), the local address, the send serial, the messenger sequence, and every port
// back to its null implementation. Tests and a fresh start-up; main thread, links closed.
void ResetNetState();

}  // namespace vaelmoor
