#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/client_log.h"

namespace vaelmoor::test {

// The messages of the client log's lines so far, without their time stamps (ASCII here).
inline std::vector<std::u16string> ClientLogMessages() {
  std::ifstream in(g_ClientLog.file(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::u16string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const size_t stamp = line.find("] ");
    const std::string message = stamp == std::string::npos ? line : line.substr(stamp + 2);
    lines.emplace_back(message.begin(), message.end());
    at = end + 2;
  }
  return lines;
}

}  // namespace vaelmoor::test
