// The line-based configuration files: "Data/key.cfg" as the input layer loads it (even first
// byte), or a start-up file of UTF-16 lines ("serverinfo.cfg", the event files; odd) read line
// by line as start-up reads it, each line then taken as address text and as a number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "device/input_layer.h"
#include "fuzz/fuzz_support.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "tables/j_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  // One layer for the process, on the headless input system, as start-up makes one.
  static cInputLayer* layer = [] {
    setenv("VAELMOOR_HEADLESS", "1", 1);
    fuzz::EnterWorkDir();
    return new cInputLayer(false);
  }();
  RecordedMessageBoxes boxes;
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  if ((choice.selector & 1) == 0) {
    fuzz::WriteInput("Data/key.cfg", choice.rest.data(), choice.rest.size());
    layer->LoadKeyMap();
    for (int input = 0; input < cInputLayer::kInputCount; ++input) {
      const int32_t action = layer->GetMapping(input);
      if (action < -1 || action >= cInputLayer::kActionCount) __builtin_trap();
    }
    return 0;
  }
  fuzz::WriteInput("serverinfo.cfg", choice.rest.data(), choice.rest.size());
  jFile file;
  if (!file.Open(u"serverinfo.cfg", jFile::kBinaryRead)) return 0;
  for (int line = 0; line < 3; ++line) {
    char16_t buffer[jFile::kLineUnitsW] = {};
    if (!file.ReadLineW(buffer)) break;
    const size_t length = WcsLen(buffer);
    if (length >= static_cast<size_t>(jFile::kLineUnitsW)) __builtin_trap();
    const std::u16string text(buffer, length);
    WideToMultiByte(ServiceCodePage(), text);
    WToI(text);
  }
  return 0;
}
