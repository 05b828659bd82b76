/*
 * Passes message bytes straight to the skill aura and effect handlers, without going through the
 * server's dispatch, and checks what arrives at a recording port. The fake keeps the name and
 * bytes of each call in one growing list, so the loops clear it before each message. The tests
 * cover which port call a message leads to, how many bytes it carries, and when nothing may be
 * called.
 */
#include "field/aura_messages.h"

#include "field_test_support.h"
#include "support/skill_aura_port_fake.h"

namespace vaelmoor::test {
namespace {

class AuraMessagesTest : public FieldTest {
 protected:
  SkillAuraPortFake auras_;
};

TEST_F(AuraMessagesTest, AuraStatesReachTheirHandlers) {
  struct Case {
    void (*handle)(const uint8_t*, size_t);
    uint16_t id;
    const char* name;
  };
  const Case cases[] = {
      {&OnSkillAura<380>, 380, "Aura380"}, {&OnSkillAura<399>, 399, "Aura399"},
      {&OnSkillAura<402>, 402, "Aura402"}, {&OnSkillAura<403>, 403, "Aura403"},
      {&OnSkillAura<404>, 404, "Aura404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auras_.calls.clear();
    const auto m = PlainMessage(c.id, 20);
    c.handle(m.data(), m.size());
    ASSERT_EQ(auras_.calls.size(), 1u);
    EXPECT_EQ(auras_.calls[0].name, c.name);
    // The whole message must arrive, all 20 bytes with the header included.
    EXPECT_EQ(auras_.calls[0].record, m);
  }
  // 367: only the first 16 bytes are copied; the rest keep the layout's defaults (zero).
  auras_.calls.clear();
  const auto m367 = PlainMessage(367, 20);
  OnSkillAura<367>(m367.data(), m367.size());
  ASSERT_EQ(auras_.calls.size(), 1u);
  ASSERT_EQ(auras_.calls[0].record.size(), 20u);
  EXPECT_TRUE(std::equal(m367.begin(), m367.begin() + 16, auras_.calls[0].record.begin()));
  EXPECT_EQ(std::vector<uint8_t>(auras_.calls[0].record.begin() + 16, auras_.calls[0].record.end()),
            std::vector<uint8_t>(4, 0));
}

TEST_F(AuraMessagesTest, Message400IsRoutedByItsSubKind) {
  // Indexed by the byte at offset 16. Values 0 and 1 lead to C, 2 and 3 to B, 4 and 5 to A; 6 to 9
  // lead nowhere, and 10 to 15 repeat the C, B, A pairs.
  const char* kByByte[16] = {"C",     "C",     "B", "B", "A", "A", nullptr, nullptr,
                             nullptr, nullptr, "C", "C", "B", "B", "A",     "A"};
  // Runs every value the byte can hold; from 16 on no call may follow.
  for (int sub = 0; sub < 256; ++sub) {
    SCOPED_TRACE(sub);
    auras_.calls.clear();
    auto m = PlainMessage(400, 20);
    m[16] = static_cast<uint8_t>(sub);
    OnSkillAura<400>(m.data(), m.size());
    const char* expected = sub < 16 ? kByByte[sub] : nullptr;
    if (expected == nullptr) {
      EXPECT_TRUE(auras_.calls.empty());
      continue;
    }
    ASSERT_EQ(auras_.calls.size(), 1u);
    EXPECT_EQ(auras_.calls[0].name, std::string("Aura400") + expected);
  }
}

TEST_F(AuraMessagesTest, EffectHandOffs) {
  const auto anchored = PlainMessage(383, 20);
  OnAnchoredEffect(anchored.data(), anchored.size());
  const auto e2516 = PlainMessage(401, 16);
  OnEffect2516(e2516.data(), e2516.size());
  // Both hand-offs share one list, so their order counts: the 20-byte record first, then the
  // 16-byte one.
  ASSERT_EQ(auras_.calls.size(), 2u);
  EXPECT_EQ(auras_.calls[0].record, anchored);
  EXPECT_EQ(auras_.calls[1].record, e2516);
}

}  // namespace
}  // namespace vaelmoor::test
