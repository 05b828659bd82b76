#include "field/field_notice_line.h"

#include <cstdint>

#include "gui/notice_line_port.h"
#include "net/net_services.h"
#include "platform/wide_text.h"

namespace vaelmoor {

void FieldNoticeLine(const std::u16string& text, int r, int g, int b, int life_ms) {
  // Until the stage shows notice lines they go to the log, so none is lost.
  if (!NoticeLinePortInstalled()) {
    NetLog(Utf16ToUtf8(text));
    return;
  }
  GetNoticeLinePort().AddNoticeLine(text, static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                    static_cast<uint8_t>(b), life_ms);
}

}  // namespace vaelmoor
