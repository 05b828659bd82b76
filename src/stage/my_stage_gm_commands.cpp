// A game master's "//" chat lines: the few commands the client knows itself, the rest forwarded
// to the field server as a text command.

#include <array>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/wide_text.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_combat.h"

namespace vaelmoor {
namespace {

// The text command keeps a NUL inside its 60-byte field.
constexpr size_t kCommandBytes = 59;

std::u16string_view FirstWord(std::u16string_view line) {
  const size_t start = line.find_first_not_of(u" \t");
  if (start == std::u16string_view::npos) return {};
  const size_t end = line.find_first_of(u" \t", start);
  return line.substr(start, end == std::u16string_view::npos ? end : end - start);
}

void ForwardLine(std::u16string_view line) {
  std::array<uint8_t, 72> m{};
  WriteFieldMsgHeader(m.data(), 16, static_cast<uint16_t>(m.size()), SendSerial.load());
  const std::string narrow = NarrowWithin(ClientCodePage, line, kCommandBytes);
  std::memcpy(m.data() + 12, narrow.data(), narrow.size());
  GetFieldServer().SendMsg16(m.data());
}

void WhisperRefusal(uint32_t refuse) {
  std::array<uint8_t, 8> m{};
  PutLe16(m.data(), 3630);
  PutLe32(m.data() + 4, refuse);
  GetMessengerServer().SendMsg<3630>(m.data());
}

}  // namespace

void RunGameMasterCommand(MyStage& stage, std::u16string_view line) {
  const std::u16string_view word = FirstWord(line);
  if (WcsICmp(word, u"//APR") == 0) {
    uint8_t m[12] = {};
    WriteFieldMsgHeader(m, 470, sizeof(m), 0);
    GetFieldServer().SendPacket(m, sizeof(m));
    return;
  }
  if (WcsICmp(word, u"//NNG") == 0) return ForwardLine(line);
  if (WcsICmp(word, u"//\uADD3\uB9D0\uAC70\uBD80") == 0) return WhisperRefusal(1);
  if (WcsICmp(word, u"//\uADD3\uB9D0\uD5C8\uAC00") == 0) return WhisperRefusal(0);
  if (word.find(u"//effecthide") != std::u16string_view::npos) {
    uint8_t& hidden = stage.Combat().EffectsHidden;
    hidden = hidden != 0 ? 0 : 1;
    TopNoticeLines.AddLine(hidden != 0 ? u"\uC774\uD399\uD2B8\uB97C \uAC00\uB9AC\uAE30 On"
                                       : u"\uC774\uD399\uD2B8\uB97C \uAC00\uB9AC\uAE30 Off",
                           255, 255, 255, 1000);
    return;
  }
  if (word.find(u"//") != std::u16string_view::npos) return ForwardLine(line);
  TopNoticeLines.AddLine(u"Invalid Command", 255, 0, 0, 900);
}

}  // namespace vaelmoor
