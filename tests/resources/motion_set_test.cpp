/*
 * Checks how jMotionSet reads motion files by building small files with ByteWriter and loading
 * them back. A test writes two 128-byte name fields and the motion count, adds motions, saves into
 * the scratch directory and then calls Load, or ReadPackRecord on an open ResourceFile. Results
 * are read through MotionTable::GetMotion and GetFrameRecord, which answer an index outside the
 * set or the motion with null.
 */
#include "resources/motion_set.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/message_box.h"
#include "resource_test_files.h"
#include "resources/resource_file.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using test::ByteWriter;
using Record = std::array<int16_t, 15>;

// Writes a 28-byte motion head (value, 20-byte name, frame count) and then 30 bytes for each
// frame. The count comes from the list, so a test that needs a false count writes the fields
// itself.
void WriteMotion(ByteWriter& w, uint32_t value, const std::string& name,
                 const std::vector<Record>& frames) {
  w.U32(value).Field(name, 20).I32(static_cast<int32_t>(frames.size()));
  for (const Record& r : frames)
    for (int16_t v : r) w.I16(v);
}

class MotionSetTest : public test::ScratchDirTest {
 protected:
  test::ScopedResourcesState services_;
};

TEST_F(MotionSetTest, ReadsMotionsAndFrameFieldsInFileOrder) {
  ByteWriter w;
  w.Field("walker", 128).Field("ignored", 128).I32(2);
  WriteMotion(w, 5, "walk",
              {{0, 4, -3, 7, 2, 0, -1, 0, 0, 1, -1, 0, 0, 2, 0},
               {9, 6, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
               {0, 1, 0, 0, -1, 0, -1, 0, 0, 1, -1, 0, 0, 2, 77}});
  WriteMotion(w, 6, "attack", {});
  w.Save("walker.mot");

  jMotionSet set;
  ASSERT_TRUE(set.Load(std::u16string(u"walker.mot")));
  EXPECT_EQ(set.name.view(), u"walker");
  ASSERT_EQ(set.motionCount, 2);
  jMotion* walk = MotionTable::GetMotion(&set, 0);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->value, 5u);
  EXPECT_EQ(walk->name.view(), u"walk");
  // The result is the number of frames, not the motion's value field: walk has value 5 and three
  // frames and gives 3. A motion without frames and an index past the end both give 0.
  EXPECT_EQ(set.GetMotionValue(0), 3);
  EXPECT_EQ(set.GetMotionValue(1), 0);
  EXPECT_EQ(set.GetMotionValue(2), 0);

  const MotionFrame* first = GetFrameRecord(walk, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->delay, 4);
  EXPECT_EQ(first->x0, -3);
  EXPECT_EQ(first->y0, 7);
  EXPECT_EQ(first->frame0, 2);
  EXPECT_EQ(first->frame1, -1);  // no image on layer 1
  const MotionFrame* second = GetFrameRecord(walk, 1);
  // The numbers 1 to 13 run from x0 to event in this record, so a field read one place off would
  // show its neighbour's number.
  EXPECT_EQ(second->reserved, 9);
  EXPECT_EQ(second->frame1, 5);
  EXPECT_EQ(second->x1, 6);
  EXPECT_EQ(second->pass1, 8);
  EXPECT_EQ(second->frame2, 9);
  EXPECT_EQ(second->pass2, 12);
  EXPECT_EQ(second->event, 13);
  EXPECT_EQ(GetFrameRecord(walk, 2)->event, 77);
  EXPECT_EQ(GetFrameRecord(walk, 3), nullptr);
  EXPECT_EQ(GetFrameRecord(walk, -1), nullptr);
  EXPECT_EQ(GetFrameRecord(MotionTable::GetMotion(&set, 1), 0), nullptr);
  EXPECT_EQ(MotionTable::GetMotion(&set, 2), nullptr);
}

TEST_F(MotionSetTest, EmptyAndNegativeCountsGiveNoEntries) {
  // A count below one is an empty set here and still a successful load, unlike a sprite, whose
  // load fails on such a frame count.
  for (int32_t count : {0, -5}) {
    ByteWriter w;
    w.Field("none", 128).Field("", 128).I32(count);
    w.Save("none.mot");
    jMotionSet set;
    EXPECT_TRUE(set.Load(std::u16string(u"none.mot")));
    EXPECT_EQ(MotionTable::GetMotion(&set, 0), nullptr);
    EXPECT_EQ(set.GetMotionValue(0), 0);
  }
}

TEST_F(MotionSetTest, ShortFileKeepsNewRecordValuesAndCannotBloat) {
  ByteWriter w;
  w.Field("short", 128).Field("", 128).I32(1);
  w.U32(1).Field("m", 20).I32(1000000);  // claims a million frames, holds one and a half
  for (int16_t v : Record{0, 12, 1, 1, 3, 0, 4, 0, 0, 1, -1, 0, 0, 2, 0}) w.I16(v);
  // These four bytes fill reserved and delay of a second record; the fields after them get nothing
  // from the file and must hold a new record's values, -1 for frame1 and 2 for pass2.
  w.I16(99).I16(98);
  w.Save("short.mot");
  jMotionSet set;
  ASSERT_TRUE(set.Load(std::u16string(u"short.mot")));
  jMotion* m = MotionTable::GetMotion(&set, 0);
  ASSERT_NE(m, nullptr);
  ASSERT_LE(m->frameCount, 2);
  EXPECT_EQ(GetFrameRecord(m, 0)->delay, 12);
  if (const MotionFrame* partial = GetFrameRecord(m, 1)) {
    EXPECT_EQ(partial->frame1, -1);  // untouched by the half record
    EXPECT_EQ(partial->pass2, 2);
  }
}

TEST_F(MotionSetTest, PackRecordReadsItsTrailingValue) {
  ByteWriter w;
  w.Field("pack", 128).Field("two", 128).I32(1);
  WriteMotion(w, 3, "idle", {{0, 2, 0, 0, 0, 0, -1, 0, 0, 1, -1, 0, 0, 2, 0}});
  // The first word is the pack value that follows the motions; the second must stay unread, which
  // the position four bytes before the end shows.
  w.U32(0xDEADBEEFu).U32(0x11111111u);
  w.Save("pack.bin");
  ResourceFile file;
  ASSERT_TRUE(file.Open(std::string("pack.bin")));
  jMotionSet set;
  ASSERT_TRUE(set.ReadPackRecord(file));
  EXPECT_EQ(set.packValue, 0xDEADBEEFu);
  EXPECT_EQ(set.GetMotionValue(0), 1);
  EXPECT_EQ(file.Tell(), w.size() - 4);
  set.Clear();
  EXPECT_EQ(set.packValue, 0u);
  EXPECT_EQ(set.motionCount, 0);
}

TEST_F(MotionSetTest, LoadingAgainReplacesAndReleaseEmpties) {
  ByteWriter a;
  a.Field("a", 128).Field("", 128).I32(3);
  for (int i = 0; i < 3; ++i) WriteMotion(a, i, "x", {});
  a.Save("a.mot");
  ByteWriter b;
  b.Field("b", 128).Field("", 128).I32(1);
  WriteMotion(b, 9, "y", {{}});
  b.Save("b.mot");
  jMotionSet set;
  ASSERT_TRUE(set.Load(std::u16string(u"a.mot")));
  ASSERT_TRUE(set.Load(std::u16string(u"b.mot")));
  EXPECT_EQ(set.motionCount, 1);
  EXPECT_EQ(set.name.view(), u"b");
  set.Release();
  // Index 0 was the one motion of b, 1 and 2 would be leftovers of a, and -1 lies below the range.
  for (int i = -1; i < 3; ++i) EXPECT_EQ(MotionTable::GetMotion(&set, i), nullptr);
  EXPECT_TRUE(set.name.Empty());
}

TEST_F(MotionSetTest, MissingFileFailsAndTellsHighLevels) {
  services_.SetAccountLevel(2);
  RecordedMessageBoxes shown;
  jMotionSet set;
  EXPECT_FALSE(set.Load(std::u16string(u"gone.mot")));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.boxes()[0].text, u"gone.mot Load Fail");
  EXPECT_EQ(shown.boxes()[0].caption, u"Error");
  services_.SetAccountLevel(1);
  EXPECT_FALSE(set.Load(std::u16string(u"gone.mot")));
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace vaelmoor
