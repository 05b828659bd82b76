#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// The launch-text encoding of `text` with `key`, as the launch lines of the login answers carry
// it. Any thread.
std::string EncodedLaunchText(std::string_view text, int32_t key);
// The digest (32 hex digits) of the password (LoginPassword). A password there is turned into
// its digest, which is kept, and wiped; later calls answer the kept digest until another password
// is given. Main thread, or the connection thread while the main thread leaves the login alone.
std::string PasswordDigestHex();

}  // namespace vaelmoor
