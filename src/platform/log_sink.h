#pragma once

#include <functional>
#include <string_view>

namespace vaelmoor {

// Lets platform code write to the client's log without depending on the application shell.
// The sink is called on whichever thread logs, so it must be thread-safe itself. A null sink
// (the default) drops every line.
using PlatformLogSink = std::function<void(std::string_view line)>;

void SetPlatformLogSink(PlatformLogSink sink);

// Any thread. The line has no line end; the sink adds its own.
void PlatformLog(std::string_view line);

}  // namespace vaelmoor
