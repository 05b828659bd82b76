#include "platform/message_box.h"
namespace vaelmoor {
int ShowMessageBox(std::u16string_view, std::u16string_view, uint32_t f) {
  return DefaultMessageBoxAnswer(f);
}
int ShowMessageBoxA(std::string_view, std::string_view, uint32_t f) {
  return DefaultMessageBoxAnswer(f);
}
int DefaultMessageBoxAnswer(uint32_t) {
  return IDOK;
}
MessageBoxHook SetMessageBoxHook(MessageBoxHook) {
  return {};
}
struct RecordedMessageBoxes::State {};
RecordedMessageBoxes::RecordedMessageBoxes(int) {}
RecordedMessageBoxes::~RecordedMessageBoxes() {}
void RecordedMessageBoxes::SetAnswer(int) {}
std::vector<MessageBoxRecord> RecordedMessageBoxes::boxes() const {
  return {};
}
size_t RecordedMessageBoxes::size() const {
  return 0;
}
void RecordedMessageBoxes::clear() {}
}  // namespace vaelmoor
