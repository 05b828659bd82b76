// Message 400's sub kind picks one of its three stance handlers, or none.
#include "features/field_handlers/skill_aura_messages.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

TEST(SkillAuraMessagesTest, Message400IsRoutedByItsSubKind) {
  // The router's variants: 0 handler A, 1 B, 2 C; -1 nobody.
  constexpr int32_t kA = 0, kB = 1, kC = 2, kNone = -1;
  const int32_t kByByte[16] = {kC,    kC,    kB, kB, kA, kA, kNone, kNone,
                               kNone, kNone, kC, kC, kB, kB, kA,    kA};
  for (int sub = 0; sub < 256; ++sub) {
    SCOPED_TRACE(sub);
    EXPECT_EQ(Route400(static_cast<uint8_t>(sub)), sub < 16 ? kByByte[sub] : kNone);
  }
}

}  // namespace
}  // namespace vaelmoor
