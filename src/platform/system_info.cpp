#include "platform/system_info.h"
namespace vaelmoor {
uint32_t ProcessorCount() {
  return 1;
}
DesktopSize GetDesktopSize() {
  return {};
}
void SetDesktopSize(int32_t, int32_t) {}
bool OpenWebPage(std::string_view) {
  return false;
}
std::vector<std::string> RecordedWebPages() {
  return {};
}
void ClearRecordedWebPages() {}
}  // namespace vaelmoor
