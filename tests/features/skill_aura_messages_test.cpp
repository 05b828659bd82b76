// Message 400's sub kind picks one of its three stance handlers, or none.
#include "features/field_handlers/skill_aura_messages.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

TEST(SkillAuraMessagesTest, Message400IsRoutedByItsSubKind) {
  using H = AuraHandler;
  const H kByByte[16] = {H::k400C, H::k400C, H::k400B, H::k400B, H::k400A, H::k400A,
                         H::kOnly, H::kOnly, H::kOnly, H::kOnly, H::k400C, H::k400C,
                         H::k400B, H::k400B, H::k400A, H::k400A};
  for (int sub = 0; sub < 256; ++sub) {
    SCOPED_TRACE(sub);
    EXPECT_EQ(Route400(static_cast<uint8_t>(sub)), sub < 16 ? kByByte[sub] : H::kOnly);
  }
}

}  // namespace
}  // namespace vaelmoor
