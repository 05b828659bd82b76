/*
 * Runs a table of handlers that only pass their message on to the stage, and checks that each one
 * makes a single call under its own name with a record of fixed size. The handlers share one
 * signature, so a row of pointer, id, size and name covers a message completely. Each is tried
 * with the exact size, eight bytes too many and too few.
 */
#include "field/stage_hand_offs.h"

#include "field_test_support.h"
#include "support/stage_hand_off_port_fake.h"

namespace vaelmoor::test {
namespace {

class StageHandOffsTest : public FieldTest {
 protected:
  StageHandOffPortFake stage_;
};

TEST_F(StageHandOffsTest, EachMessageReachesItsHandlerAsItsLayoutHoldsIt) {
  struct Case {
    void (*handle)(const uint8_t*, size_t);
    uint16_t id;
    uint16_t size;
    const char* name;
  };
  const Case cases[] = {
      {&OnFishingState, 225, 24, "OnFishingState"},
      {&OnFishingCatch, 306, 20, "OnFishingCatch"},
      {&OnResultNotice308, 308, 16, "OnResultNotice308"},
      {&OnItemProcessResult310, 310, 20, "OnItemProcessResult310"},
      {&OnItemNotice313, 313, 20, "OnItemNotice313"},
      {&OnItemProcessResult318, 318, 16, "OnItemProcessResult318"},
      {&OnResultBox355, 355, 16, "OnResultBox355"},
      {&OnNpcResultText, 364, 16, "OnNpcResultText"},
      {&OnCashPointValue, 368, 16, "OnCashPointValue"},
      {&OnItemProcessResult410, 410, 16, "OnItemProcessResult410"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counts below run from 1 to 3 within a row, so calls from the row before must go.
    stage_.calls.clear();
    const auto m = PlainMessage(c.id, c.size);
    c.handle(m.data(), m.size());
    ASSERT_EQ(stage_.calls.size(), 1u);
    EXPECT_EQ(stage_.calls[0].name, c.name);
    EXPECT_EQ(stage_.calls[0].record, m);
    // A longer message is cut to the layout; a short one is padded, never read past.
    auto longer = PlainMessage(c.id, static_cast<uint16_t>(c.size + 8));
    c.handle(longer.data(), longer.size());
    ASSERT_EQ(stage_.calls.size(), 2u);
    EXPECT_EQ(stage_.calls[1].record.size(), c.size);
    // Thirteen bytes are the header and one byte more, yet the record must still have its full
    // size.
    c.handle(m.data(), 13);
    ASSERT_EQ(stage_.calls.size(), 3u);
    EXPECT_EQ(stage_.calls[2].record.size(), c.size);
  }
}

}  // namespace
}  // namespace vaelmoor::test
