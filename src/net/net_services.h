#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vaelmoor {

struct GroupInfo;

// One request for the message popup of the GUI toolkit.
struct SystemMessageRequest {
  std::u16string text;
  uint32_t kind = 31102;
  uint8_t centre = 1;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t mode = 0;
  uint8_t second_button = 0;
  float arg1 = 8.0f;
  float arg2 = 53.0f;
  int32_t colour = -1;
};

// The message popup as the network layer reaches it; the hook has a safe default. The owners
// replace fields at start-up on the main thread. Hooks run on the thread that calls them.
struct NetServices {
  // The message popup. Default: the text goes to the log.
  std::function<void(const SystemMessageRequest&)> show_system_message;
};

NetServices& GetNetServices();

// Convenience wrappers over the hooks.
// String-table text of an id; "NonData" without a table or without the id.
std::u16string NetString(int32_t id);
// One line to the debug monitor and the client log.
void NetLog(std::string_view line);
void NetShowMessage(std::u16string text, uint32_t kind = 31102);

}  // namespace vaelmoor
