#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gui/system_message_ids.h"

namespace vaelmoor {

// Small shared helpers of the network layer.
// String-table text of an id; "NonData" without a table or without the id.
std::u16string NetString(int32_t id);
// One line to the debug monitor and the client log.
void NetLog(std::string_view line);
// The message popup, centred with its default look. Any thread: the popup hands calls from other
// threads to the main thread.
void NetShowMessage(std::u16string text, uint32_t kind = kPlainNoticeKind);

}  // namespace vaelmoor
