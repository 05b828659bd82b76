/*
 * Checks which relayed datagrams the field role server accepts as the own character's position.
 * Move builds a correctly framed message, the table spoils one property at a time, and OwnMoveX
 * must return the whole-number x or nothing.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <optional>
#include <vector>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "world/field_role_server.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

std::vector<uint8_t> Move(uint16_t type, uint16_t size, uint32_t sender, float x) {
  // Writes the sender at byte 12 and x at byte 16 as the float's raw bits in little-endian order.
  // The size must be at least 16 to hold the sender; x is left out below 20.
  std::vector<uint8_t> m(size);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  PutLe32(m.data() + 12, sender);
  if (m.size() >= 20) PutLe32(m.data() + 16, std::bit_cast<uint32_t>(x));
  return m;
}

// Only the own character's well-framed move tells the role where it stands, and only with an x
// the blow's 16-bit place can hold.
TEST(FieldRoleRelayMoveTest, OnlyTheOwnWellFramedMoveGivesThePlace) {
  const WorldSettings& s = GetWorldSettings();
  const uint32_t own = s.field_character_index;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::optional<int32_t> x;
  };
  std::vector<uint8_t> bad_check = Move(39, 48, own, 412.6f);
  // Changed after the header was written, so the stored check no longer fits the message.
  bad_check[6] ^= 1;
  std::vector<uint8_t> cut = Move(39, 48, own, 412.6f);
  // The header still announces 48 bytes while only 40 are passed on.
  cut.resize(40);
  // 412.6 becomes 412, so the fraction is dropped, not rounded. Zero is still a place, which is
  // why refusal is an empty optional and not 0.
  const Case cases[] = {
      {"own move", Move(39, 48, own, 412.6f), 412},
      {"at the map's left edge", Move(39, 48, own, 0.0f), 0},
      {"another sender", Move(39, 48, own + 1, 412.6f), std::nullopt},
      {"another type", Move(41, 48, own, 412.6f), std::nullopt},
      {"another size", Move(39, 44, own, 412.6f), std::nullopt},
      {"bad check word", bad_check, std::nullopt},
      {"cut datagram", cut, std::nullopt},
      {"left of the map", Move(39, 48, own, -3.0f), std::nullopt},
      {"past the 16-bit range", Move(39, 48, own, 70000.0f), std::nullopt},
      {"no number", Move(39, 48, own, std::numeric_limits<float>::quiet_NaN()), std::nullopt},
      {"infinite", Move(39, 48, own, std::numeric_limits<float>::infinity()), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldRoleServer::OwnMoveX(s, c.bytes.data(), c.bytes.size()), c.x);
  }
  EXPECT_EQ(FieldRoleServer::OwnMoveX(s, nullptr, 48), std::nullopt);
}

}  // namespace
}  // namespace vaelmoor::world
