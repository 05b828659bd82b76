#include "field/field_chat_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

// Every field chat line, whoever sends it: the header numbered with the send serial, the own
// character, the kind, and the name and the line each kept inside its field.
TEST(FieldChatMessage, NameAndLineStayInsideTheirFields) {
  SendSerial = 0x0A0B0C0D;
  MyCharacterId = 37;
  const struct {
    uint32_t kind;
    std::string name;
    std::string line;
    std::string nameSent;
    std::string lineSent;
  } kCases[] = {
      {0, "", "hello", "", "hello"},
      {4, "Rival", "deal?", "Rival", "deal?"},
      {6, std::string(25, 'n'), std::string(250, 'l'), std::string(20, 'n'), std::string(200, 'l')},
  };
  for (const auto& c : kCases) {
    const auto m = NewFieldChatMessage(c.kind, c.name, c.line);
    ASSERT_EQ(m.size(), 240u);
    EXPECT_EQ(GetLe16(m.data()), kFieldMsgMarker);
    EXPECT_EQ(GetLe16(m.data() + 2), 23);
    EXPECT_EQ(GetLe16(m.data() + 4), 240);
    EXPECT_EQ(GetLe32(m.data() + 8), 0x0A0B0C0Du);
    EXPECT_EQ(GetLe32(m.data() + 12), 37u);
    EXPECT_EQ(GetLe32(m.data() + 16), c.kind);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 20),
                          strnlen(reinterpret_cast<const char*>(m.data() + 20), 20)),
              c.nameSent);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 40),
                          strnlen(reinterpret_cast<const char*>(m.data() + 40), 200)),
              c.lineSent);
  }
  SendSerial = 1;
  MyCharacterId = -1;
}

// The chat line and the slash commands' system line send no name: an empty view, whose data()
// is null, leaves its field zero (the sanitized client stopped at the first chat line).
TEST(FieldChatMessage, AnEmptyViewLeavesItsFieldZero) {
  const struct {
    std::string_view name;
    std::string_view line;
  } kCases[] = {{{}, "hello moor"}, {"Rival", {}}, {{}, {}}};
  for (const auto& c : kCases) {
    const auto m = NewFieldChatMessage(0, c.name, c.line);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 20),
                          strnlen(reinterpret_cast<const char*>(m.data() + 20), 20)),
              c.name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 40),
                          strnlen(reinterpret_cast<const char*>(m.data() + 40), 200)),
              c.line);
    EXPECT_TRUE(std::all_of(m.begin() + 20 + c.name.size(), m.begin() + 40,
                            [](uint8_t b) { return b == 0; }));
  }
}

}  // namespace
}  // namespace vaelmoor
