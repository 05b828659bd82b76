/*
 * Steps a name plate record by hand to pin its slide timing, the heights of its two points and its
 * colours, with no scene or clock involved.
 */
#include "objects/name_plate_record.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

TEST(NamePlateRecordTest, SlideCycleLasts381FramesAndSwapsThePoints) {
  NamePlateRecord plate;
  for (int frame = 1; frame <= 320; ++frame) plate.Tick();
  EXPECT_EQ(plate.sliding, 0);
  EXPECT_EQ(plate.waitTicks, 320u);
  plate.Tick();
  EXPECT_EQ(plate.sliding, 1);
  EXPECT_FLOAT_EQ(plate.slide, 0.25f);
  // Ticks 321 to 380 complete 60 steps of 0.25, so the slide reaches 15, the same distance Place
  // keeps between the two points.
  for (int frame = 322; frame <= 380; ++frame) plate.Tick();
  EXPECT_FLOAT_EQ(plate.slide, 15.0f);
  EXPECT_EQ(plate.flipped, 0);
  plate.Tick();  // frame 381
  EXPECT_EQ(plate.flipped, 1);
  EXPECT_FLOAT_EQ(plate.slide, 0.0f);
  EXPECT_EQ(plate.sliding, 0);
  // A second run of 381 ticks flips the points back.
  for (int frame = 382; frame <= 762; ++frame) plate.Tick();
  EXPECT_EQ(plate.flipped, 0);
}

TEST(NamePlateRecordTest, PlaceOrdersThePointsByTheFlip) {
  NamePlateRecord plate;
  plate.Place(40, 100);
  EXPECT_EQ(plate.x1, 40);
  EXPECT_EQ(plate.x2, 40);
  EXPECT_EQ(plate.y1, 100);
  EXPECT_EQ(plate.y2, 115);
  plate.flipped = 1;
  plate.Place(40, 100);
  EXPECT_EQ(plate.y1, 115);
  EXPECT_EQ(plate.y2, 100);
}

TEST(NamePlateRecordTest, ColourPalette) {
  struct Case {
    int32_t index;
    uint32_t colour;
  };
  // Indexes other than 0 and 1, here 2, 5 and -1, share one colour.
  for (const Case c : {Case{0, 0xFF96FA96u}, Case{1, 0xFFFA9696u}, Case{2, 0xFFFAFA96u},
                       Case{5, 0xFFFAFA96u}, Case{-1, 0xFFFAFA96u}}) {
    NamePlateRecord plate;
    plate.SetColor(c.index);
    EXPECT_EQ(static_cast<uint32_t>(plate.color), c.colour) << c.index;
  }
}

}  // namespace
}  // namespace vaelmoor
