#pragma once

#include <string_view>

namespace vaelmoor {

// The first step of start-up: the firewall command for the program (a logged stand-in here),
// then the program's entry in the firewall's list of authorised applications, when that list's
// key exists in the registry: "<path>:*:Enabled:<name>" under the program's path, written unless
// an entry is there that is not "Disabled". Every failure is silent. Main thread.
void AddFirewallException(std::u16string_view programPath, std::u16string_view name);

}  // namespace vaelmoor
