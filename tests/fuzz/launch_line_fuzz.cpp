// The launch command line: the partner rewrite, the service area, the launch words and the
// mode words of every form, and the password erased from the process's arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_line.h"
#include "core/launch_forms.h"
#include "fuzz/fuzz_support.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  RecordedMessageBoxes boxes;
  ResetLaunchGlobals();
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::string rewritten = RewritePartnerLaunch(line);
  StoreLaunchLine(rewritten);
  const size_t blank = rewritten.find(' ');
  SelectServiceArea(std::string_view(rewritten).substr(0, blank));
  SplitLaunchWords();
  ParseLaunchParameters(rewritten);
  // The same words as the program's arguments, as main receives them.
  std::vector<std::string> words;
  for (size_t at = 0; at < line.size();) {
    const size_t end = line.find(' ', at);
    words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  ErasePasswordWord(args.data(), args.size());
  ReverseDottedAddress(line);
  EncodeLaunchText(line.c_str(), 0x12345678u);
  ResetLaunchGlobals();
  return 0;
}
