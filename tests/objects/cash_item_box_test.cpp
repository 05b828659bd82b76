#include "objects/cash_item_box.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

// A box in its countdown (state 5) with a courier that has flown off, both of two motions.
class CashItemBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTestClock(777000, LocalTime{});
    box_.courier = &courier_;
    for (jObject* o : {static_cast<jObject*>(&courier_), static_cast<jObject*>(&box_.box)}) {
      o->motionSet = motions_.get();
      o->SetMotion(1);
      o->SetFrame(1);
      o->inUse = 1;
      o->drawMode = kDrawModeWorld;
    }
    box_.state = 5;
    box_.waitCount = 200;
    box_.landCount = 80;
    box_.countdown = 150;
    box_.clickable = 1;
    box_.dropX = 400;
    box_.dropY = 300;
    box_.glowAlpha = 1.0f;
    box_.glowCount = 12;
    box_.glowOn = 1;
    box_.pulseAlpha = 40;
    box_.started = 1;
    box_.items[0] = 5010001;
    box_.itemCount = 1;
    courier_.moveSpeed = 9.0f;
    courier_.dirX = 0.6f;
    courier_.dirY = 0.8f;
  }
  void TearDown() override { ClearTestClock(); }

  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(2);
  jObject courier_;
  CashItemBox box_;
};

TEST_F(CashItemBoxTest, ARestartInTheCountdownReplaysTheDeliveryFromTheStart) {
  box_.RestartDelivery();
  EXPECT_EQ(box_.state, 0);
  EXPECT_EQ(box_.waitCount, 0);
  EXPECT_EQ(box_.glowCount, 0);
  EXPECT_EQ(box_.glowOn, 0);
  EXPECT_EQ(box_.started, 0) << "the next update asks for the item list again";
  EXPECT_EQ(box_.dropX, 0);
  EXPECT_EQ(box_.dropY, 0);
  EXPECT_FLOAT_EQ(box_.glowAlpha, 0.0f);
  EXPECT_EQ(box_.clickable, 0);
  EXPECT_EQ(box_.pulseAlpha, 255);
  EXPECT_EQ(box_.landCount, 0);

  const jObject_ItemInterface& b = box_.box;
  EXPECT_EQ(b.inUse, 0) << "the box stays hidden until the flight shows it";
  EXPECT_EQ(b.drawMode, kDrawModeScreen);
  EXPECT_EQ(b.GetMotion(), 0);
  EXPECT_EQ(b.GetFrame(), 0);
  EXPECT_FLOAT_EQ(b.scaleStep, 0.1f);
  EXPECT_EQ(box_.boxAirborne, 0);

  EXPECT_EQ(courier_.GetDirection(), -1);
  EXPECT_EQ(courier_.kindFlag, 1);
  EXPECT_EQ(courier_.inUse, 0);
  EXPECT_EQ(courier_.GetMotion(), 0);
  EXPECT_EQ(courier_.GetFrame(), 0);
  EXPECT_FLOAT_EQ(courier_.moveSpeed, 3.0f);
  EXPECT_EQ(courier_.drawMode, kDrawModeScreen);
  EXPECT_EQ(courier_.createdTime, 777000u);
  EXPECT_EQ(courier_.prevTickTime, 777000u);
  EXPECT_EQ(courier_.tickTime, 777000u);
  EXPECT_EQ(box_.courierFloorCheck, 1);
  EXPECT_FLOAT_EQ(courier_.dirX, 0.0f);
  EXPECT_FLOAT_EQ(courier_.dirY, -1.0f);

  EXPECT_EQ(box_.itemCount, 1) << "the item list is kept";
  EXPECT_EQ(box_.items[0], 5010001);
}

TEST_F(CashItemBoxTest, ARestartBeforeTheFirstDeliveryKeepsCountingTowardIt) {
  box_.state = CashItemBox::kWaiting;
  box_.waitCount = 120;
  box_.glowCount = 3;
  box_.RestartDelivery();
  EXPECT_EQ(box_.state, CashItemBox::kWaiting);
  EXPECT_EQ(box_.waitCount, 120);
  EXPECT_EQ(box_.glowCount, 3);
  EXPECT_EQ(box_.box.inUse, 0);
}

TEST_F(CashItemBoxTest, WithoutACourierOnlyTheBoxRestarts) {
  box_.courier = nullptr;
  box_.RestartDelivery();
  EXPECT_EQ(box_.state, 0);
  EXPECT_EQ(box_.box.inUse, 0);
  EXPECT_EQ(box_.courierFloorCheck, 0);
  EXPECT_EQ(courier_.inUse, 1);
  EXPECT_FLOAT_EQ(courier_.moveSpeed, 9.0f);
}

TEST_F(CashItemBoxTest, ClosingTheWindowRestartsTheOpenWaitOnly) {
  box_.RestartOpenWait();
  EXPECT_EQ(box_.countdown, 0);
  EXPECT_EQ(box_.clickable, 0);
  EXPECT_EQ(box_.state, 5);
  EXPECT_EQ(box_.box.inUse, 1);
  EXPECT_EQ(box_.glowOn, 1);
}

}  // namespace
}  // namespace vaelmoor
