/*
 * Checks which datagrams count as the own character using the configured quick-slot skill. Report
 * frames a message with the skill number at a chosen offset, and the table pairs accepted forms
 * with near misses that IsOwnSkillReport must refuse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "world/field_role_server.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

// The skill's offset is a parameter because it depends on the type: 28 for type 43, 20 for 49 and
// 36 for 46. A skill that would not fit is left out: at size 30, offset 28 would need 32 bytes.
std::vector<uint8_t> Report(uint16_t type, uint16_t size, uint32_t sender, size_t skillAt,
                            int32_t skill) {
  std::vector<uint8_t> m(size);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  PutLe32(m.data() + 12, sender);
  if (skillAt + 4 <= m.size()) PutLe32(m.data() + skillAt, static_cast<uint32_t>(skill));
  return m;
}

// Only the own character's well-framed report of the quick-slot skill is echoed.
TEST(FieldRoleSkillEchoTest, OnlyTheOwnQuickSkillReportIsEchoed) {
  const WorldSettings& s = GetWorldSettings();
  const uint32_t own = s.field_character_index;
  const int32_t skill = s.field_quick_skill;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool echoed;
  };
  std::vector<uint8_t> badCheck = Report(43, 60, own, 28, skill);
  badCheck[6] ^= 1;
  std::vector<uint8_t> cut = Report(43, 60, own, 28, skill);
  // Cut behind the skill, which ends at byte 32, so the sender and skill are still readable and
  // only the length disagrees with the header.
  cut.resize(40);
  // The plain attack carries skill 0, so that case needs a configured skill other than 0.
  const Case cases[] = {
      {"attack with the skill", Report(43, 60, own, 28, skill), true},
      {"skill use", Report(49, 92, own, 20, skill), true},
      {"spell", Report(46, 72, own, 36, skill), true},
      {"spell of another skill", Report(46, 72, own, 36, skill + 1), false},
      {"plain attack", Report(43, 60, own, 28, 0), false},
      {"another sender", Report(43, 60, own + 1, 28, skill), false},
      {"another type", Report(47, 72, own, 28, skill), false},
      {"short attack", Report(43, 30, own, 28, skill), false},
      {"bad check word", badCheck, false},
      {"cut datagram", cut, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldRoleServer::IsOwnSkillReport(s, c.bytes.data(), c.bytes.size()), c.echoed);
  }
  // A plausible length must not lead to a read through the null pointer.
  EXPECT_FALSE(FieldRoleServer::IsOwnSkillReport(s, nullptr, 60));
}

}  // namespace
}  // namespace vaelmoor::world
