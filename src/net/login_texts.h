#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// The launch-text encoding of `text` with `key`, as the launch lines of the login answers carry
// it. Any thread.
std::string EncodedLaunchText(std::string_view text, int32_t key);
// The digest (32 hex digits) of the typed password (LoginPassword); the password itself never
// leaves this call. Main or connection thread.
std::string PasswordDigestHex();

}  // namespace vaelmoor
