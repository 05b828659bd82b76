// Message 867 on the point window 73001 and the tag icon's ratio.
#include <gtest/gtest.h>

#include <vector>

#include "field/stage_messages_port.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

// The window and its controls live in dialogs_, and message 867 goes in through the stage messages
// port. The tests then read the outcome from the controls and from the stage's HudData.
class PointGaugeTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    CGUIDialog& window = dialogs_.Add(kEventIntegrationDialogId, false, 700, 300);
    for (uint32_t id : {73938u, 73942u, 73949u})
      window.AddStatic(id, 10, 10, nullptr, 0, 0, nullptr);
    for (uint32_t id : {73943u, 73946u}) window.AddButton(id, 10, 10, nullptr, 0, 0, nullptr);
    window_ = &window;
  }
  // Builds the 20-byte message in little-endian form: number 867 at 2, length at 4, the reset byte
  // at 12, stage at 14 and points at 16. Bytes not written stay zero.
  void Deliver(uint8_t reset, uint16_t stage, uint16_t points) {
    std::vector<uint8_t> m(20, 0);
    PutLe16(m.data(), 0x0105);
    PutLe16(m.data() + 2, 867);
    PutLe16(m.data() + 4, 20);
    m[12] = reset;
    PutLe16(m.data() + 14, stage);
    PutLe16(m.data() + 16, points);
    GetStageMessagesPort().OnStageMessage(867, m.data(), m.size());
  }
  // The id has to be one that SetUp added, as the control is dereferenced straight away.
  bool Shown(uint32_t id) const { return window_->GetControlById(id)->visible != 0; }
  StringTableFixture texts_{{}, {{1146372, "%d/%d"}}};
  TestDialogs dialogs_;
  CGUIDialog* window_ = nullptr;
};

TEST_F(PointGaugeTest, TheStageMaximumDecidesTheMarkTheButtonsAndTheRatio) {
  // The ratio is points over the stage's maximum and is not capped: 250 of 200 gives 1.25. Stages
  // 0 and 4 have a maximum of 0 and give ratio 0. A mark_x of -1 leaves the position unchecked.
  struct Case {
    uint16_t stage, points;
    bool mark, first, second;
    int32_t mark_x;
    float ratio;
    const char16_t* text;
  } cases[] = {{1, 100, true, true, true, 397, 1.0f, u"100/100"},
               {1, 99, false, false, false, -1, 0.99f, u"99/100"},
               {2, 250, true, true, true, 578, 1.25f, u"250/200"},
               {3, 300, false, false, true, -1, 1.0f, u"300/300"},
               {4, 50, false, false, false, -1, 0.0f, u"50/0"},
               {0, 0, false, false, false, -1, 0.0f, u"0/0"}};
  for (const Case& c : cases) {
    // All cases share one window, so the mark is moved back first; 397 or 578 must then come from
    // this delivery.
    window_->GetControlById(kEventTagArrow)->SetX(10);
    Deliver(0, c.stage, c.points);
    EXPECT_EQ(Shown(kEventTagArrow), c.mark) << c.stage << " " << c.points;
    EXPECT_EQ(Shown(kEventTagUpButton), c.first) << c.stage << " " << c.points;
    EXPECT_EQ(Shown(kEventTagOpenButton), c.second) << c.stage << " " << c.points;
    if (c.mark_x >= 0) {
      EXPECT_EQ(window_->GetControlById(kEventTagArrow)->GetX(), c.mark_x);
    }
    EXPECT_FLOAT_EQ(stage_->HudData().PointGaugeRatio, c.ratio) << c.stage << " " << c.points;
    EXPECT_TRUE(Shown(kEventTagGauge));
    EXPECT_FALSE(Shown(kEventTagStamp));
    EXPECT_EQ(std::u16string(window_->GetStatic(kEventTagGauge)->text), c.text);
    EXPECT_EQ(window_->GetControlById(kEventTagArrow)->value, c.stage);
  }
}

TEST_F(PointGaugeTest, AResetHidesTheCountAndShowsItsOwnLine) {
  // A full gauge first, so that every hidden control below is the reset's doing.
  Deliver(0, 1, 100);
  Deliver(1, 1, 100);
  EXPECT_FALSE(Shown(kEventTagGauge));
  EXPECT_FALSE(Shown(kEventTagArrow));
  EXPECT_FALSE(Shown(kEventTagUpButton));
  EXPECT_FALSE(Shown(kEventTagOpenButton));
  EXPECT_TRUE(Shown(kEventTagStamp));
  EXPECT_EQ(window_->GetControlById(kEventTagArrow)->value, 0u);
  EXPECT_EQ(stage_->HudData().PointGaugeRatio, 0.0f) << "the icon stops pulsing";
}

TEST_F(PointGaugeTest, AShortMessageChangesNothing) {
  Deliver(0, 1, 100);
  // Sixteen bytes end just before the points at offset 16. The ratio must stay 1.0 from the
  // delivery above.
  std::vector<uint8_t> m(16, 0);
  PutLe16(m.data() + 4, 16);
  GetStageMessagesPort().OnStageMessage(867, m.data(), m.size());
  EXPECT_FLOAT_EQ(stage_->HudData().PointGaugeRatio, 1.0f);
}

}  // namespace
}  // namespace vaelmoor::test
