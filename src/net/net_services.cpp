#include "net/net_services.h"

#include "platform/log_sink.h"
#include "platform/wide_text.h"

namespace vaelmoor {

NetServices& GetNetServices() {
  static NetServices services;
  return services;
}

std::u16string NetString(int32_t id) {
  auto& s = GetNetServices();
  return s.get_string ? s.get_string(id) : std::u16string(u"NonData");
}

void NetLog(std::string_view line) {
  auto& s = GetNetServices();
  if (s.log)
    s.log(line);
  else
    PlatformLog(line);
}

void NetShowMessage(std::u16string text, uint32_t kind) {
  auto& s = GetNetServices();
  SystemMessageRequest request;
  request.text = std::move(text);
  request.kind = kind;
  if (s.show_system_message)
    s.show_system_message(request);
  else
    NetLog("System message: " + Utf16ToUtf8(request.text));
}

}  // namespace vaelmoor
