/*
 * Builds small sprite and motion packs in memory or on disk and checks how EffectGroup reads them.
 * A lazy read fills the entries and their record offsets but no frames; LoadPackRecordSprite later
 * reads one sprite into its entry and from then on answers from that entry. Damage is made by
 * overwriting single 32-bit fields at computed positions. A sprite pack is a 4-byte count, one
 * 8-byte offset per record, then records of an 8-byte header, 4-byte ids and the sprite data, so
 * changing ThreeRecords moves the patched fields.
 */
#include "resources/effect_group.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "resources/resource_file.h"
#include "support/pack_file_builder.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace vaelmoor {
namespace {

using test::PackRecord;

// The id lists hold two, no and one id and the frame counts are 2, 1 and 3, so a test can tell
// from either which record it got. The byte positions computed in the tests below rely on these id
// counts.
std::vector<PackRecord> ThreeRecords() {
  return {{1, 2, {100, 101}, test::PlainSpriteRecord("a.spr", 2)},
          {3, 4, {}, test::PlainSpriteRecord("b.spr", 1)},
          {5, 6, {300}, test::PlainSpriteRecord("c.spr", 3)}};
}

// Overwrites four bytes in place, lowest byte first: 0x00FFFFFF becomes FF FF FF 00. The vector is
// not grown, so at + 3 must lie inside it.
void PutLe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

class EffectGroupTest : public test::ScratchDirTest {};

TEST_F(EffectGroupTest, ALazyReadKeepsIdsAndOffsetsAndStopsAtTheLastSpriteRecord) {
  const std::vector<PackRecord> records = ThreeRecords();
  const std::vector<uint8_t> bytes = test::SpritePackBytes(records);
  ResourceFile file;
  ASSERT_TRUE(file.OpenBytes(bytes.data(), bytes.size()));
  EffectGroup group;
  ASSERT_TRUE(group.ReadSpritePack(file, false));
  ASSERT_EQ(group.spriteEntries.size(), 3u);
  ASSERT_EQ(group.recordOffsets.size(), 3u);
  for (const auto& entry : group.spriteEntries) EXPECT_FALSE(entry->HasFrames());
  EXPECT_EQ(group.spriteEntries[0]->ids, (std::vector<uint32_t>{100, 101}));
  EXPECT_EQ(group.spriteEntries[0]->kind, 1);
  EXPECT_EQ(group.spriteEntries[2]->subKind, 6);
  // The entry without ids keeps its place and offset; no id finds it.
  EXPECT_TRUE(group.spriteEntries[1]->ids.empty());
  EXPECT_FALSE(group.spriteEntries[1]->HasId(0));
  // Nothing is skipped after the last record: the position is its sprite record.
  const uint64_t third_sprite = static_cast<uint64_t>(group.recordOffsets[2]) + 8 + 4;
  // The third record has an 8-byte header and one 4-byte id, so its sprite data starts 12 bytes
  // after its offset. A position further on would mean the lazy read had passed over or read that
  // data.
  EXPECT_EQ(file.Tell(), third_sprite);
}

TEST_F(EffectGroupTest, ALoadedEntryIsNotReadAgainAndARecordIsReadFromItsOffset) {
  test::WriteBytes("pack.csp", test::SpritePackBytes(ThreeRecords()));
  EffectGroup group;
  ASSERT_TRUE(group.OpenSpritePack(u"./PACK.csp", false));  // any letter case
  jSprite* sprite = LoadPackRecordSprite(group, 2, u"./pack.csp");
  ASSERT_NE(sprite, nullptr);
  // The returned pointer is the sprite inside the group's own entry, not a copy, so it stays
  // usable only as long as that entry does.
  EXPECT_EQ(sprite, &group.spriteEntries[2]->sprite);
  EXPECT_EQ(sprite->frameCount, 3);
  EXPECT_EQ(std::u16string(sprite->name.c_str()), u"c.spr");
  // Without the file a loaded entry still answers: no file is opened for it.
  std::filesystem::remove("pack.csp");
  // Lookups made while the file existed must be forgotten too, or the path could still resolve to
  // the deleted pack.
  ClearPathCache();
  EXPECT_EQ(LoadPackRecordSprite(group, 2, u"./pack.csp"), sprite);
  // Entry 0 was never asked for, so unlike entry 2 it still needs the file.
  EXPECT_EQ(LoadPackRecordSprite(group, 0, u"./pack.csp"), nullptr) << "unloaded, no file";
  // Valid indexes are 0 to 2; one past the end and a negative one answer null instead of indexing
  // the entries.
  EXPECT_EQ(LoadPackRecordSprite(group, 3, u"./pack.csp"), nullptr);
  EXPECT_EQ(LoadPackRecordSprite(group, -1, u"./pack.csp"), nullptr);
}

TEST_F(EffectGroupTest, ReadingImagesNowReadsEverySpriteAndFailsOnADamagedOne) {
  std::vector<uint8_t> bytes = test::SpritePackBytes(ThreeRecords());
  ResourceFile file;
  ASSERT_TRUE(file.OpenBytes(bytes.data(), bytes.size()));
  EffectGroup group;
  ASSERT_TRUE(group.ReadSpritePack(file, true));
  ASSERT_EQ(group.spriteEntries.size(), 3u);
  EXPECT_EQ(group.spriteEntries[0]->sprite.frameCount, 2);
  EXPECT_EQ(group.spriteEntries[2]->sprite.frameCount, 3);

  // The second record's frame count 0 fails the whole read.
  const size_t second = 4 + 3 * 8 + 8 + 8 + test::PlainSpriteRecord("a.spr", 2).size();
  // The second record has no ids, so its sprite data follows the 8-byte header directly, and the
  // frame count lies 256 bytes into that data.
  PutLe32(bytes, second + 8 + 256, 0);
  // The earlier read moved the file's position; opening the bytes again starts at the front of the
  // patched pack.
  ASSERT_TRUE(file.OpenBytes(bytes.data(), bytes.size()));
  EffectGroup damaged;
  EXPECT_FALSE(damaged.ReadSpritePack(file, true));
}

// A pack of zero records is a valid pack and reads as success with nothing in it, while a missing
// file is a failure. Callers therefore can't take an empty group as a sign that loading failed.
TEST_F(EffectGroupTest, EmptyAndMissingPacks) {
  const std::vector<uint8_t> empty = test::SpritePackBytes({});
  ResourceFile file;
  ASSERT_TRUE(file.OpenBytes(empty.data(), empty.size()));
  EffectGroup group;
  EXPECT_TRUE(group.ReadSpritePack(file, false));
  EXPECT_TRUE(group.spriteEntries.empty());
  EXPECT_TRUE(group.recordOffsets.empty());
  EXPECT_FALSE(group.OpenSpritePack(u"./none.csp", false));
  EXPECT_FALSE(group.OpenMotionPack(u"./none.cmo"));
  EXPECT_TRUE(group.spriteEntries.empty());
  EXPECT_TRUE(group.motionEntries.empty());
}

// Counts and offsets that promise more than the file holds are refused before anything is
// allocated or sought for them.
TEST_F(EffectGroupTest, CountsAndOffsetsPastTheEndAreRefused) {
  const std::vector<uint8_t> good = test::SpritePackBytes(ThreeRecords());
  // The count and three 8-byte offsets come first, so the first record starts at byte 28.
  const size_t first_record = 4 + 3 * 8;
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
  };
  // Position 12 is the low half of the second record's offset and 16 its high half, so a 1 there
  // adds 2^32 to the offset. The offset table spans bytes 4 to 27, which makes 4 an offset into
  // the table itself. An id count of 0x40000000 times 4 bytes is exactly 2^32, which would wrap to
  // 0 in 32-bit arithmetic and pass a size check done that way.
  const Case cases[] = {
      {"a record count past the end", 0, 0x7FFFFFFF},
      {"an offset past the end", 4 + 8, 0x00FFFFFF},
      {"an offset inside the offset table", 4 + 8, 4},
      {"an offset above 32 bits", 4 + 8 + 4, 1},
      {"an id count past the end", first_record + 4, 0x40000000},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    PutLe32(bytes, c.at, c.value);
    // Each damaged field must be refused both lazily and with images, with a new group each time
    // so that no entries carry over.
    for (bool images : {false, true}) {
      ResourceFile file;
      ASSERT_TRUE(file.OpenBytes(bytes.data(), bytes.size()));
      EffectGroup group;
      EXPECT_FALSE(group.ReadSpritePack(file, images)) << c.what;
    }
  }
  // Read lazily, a record's ids may not run into the next record, though the file holds them.
  {
    std::vector<uint8_t> bytes = good;
    PutLe32(bytes, first_record + 4, 100);
    ResourceFile file;
    ASSERT_TRUE(file.OpenBytes(bytes.data(), bytes.size()));
    // A count of 100 ids claims 400 bytes. This makes sure the file does hold that many after the
    // header, so the refusal comes from the next record's offset and not from the end of the file.
    ASSERT_GT(bytes.size() - first_record - 8, 400u);
    EffectGroup group;
    EXPECT_FALSE(group.ReadSpritePack(file, false)) << "ids over the next record";
  }
  // A file cut inside the offset table or a record header.
  for (size_t cut : {size_t{6}, first_record + 6}) {
    // Six bytes end inside the first offset, which spans bytes 4 to 11. The other cut, at 34, ends
    // inside the first record's id count at bytes 32 to 35.
    const std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(cut));
    ResourceFile file;
    ASSERT_TRUE(file.OpenBytes(bytes.data(), bytes.size()));
    EffectGroup group;
    EXPECT_FALSE(group.ReadSpritePack(file, false)) << cut;
  }
  // A motion pack whose count or id count runs past the end.
  std::vector<uint8_t> motions =
      test::MotionPackBytes({{0, 0, {7}, test::PlainMotionRecord("m.mot", 2)}});
  // Position 0 is the record count and 8 the first record's id count: a motion pack has no offset
  // table, so its first header starts right after the count, at byte 4.
  for (const auto& [at, value] : {std::pair<size_t, uint32_t>{0, 0x10000000}, {8, 0x10000000}}) {
    std::vector<uint8_t> bytes = motions;
    PutLe32(bytes, at, value);
    ResourceFile file;
    ASSERT_TRUE(file.OpenBytes(bytes.data(), bytes.size()));
    EffectGroup group;
    EXPECT_FALSE(group.ReadMotionPack(file)) << at;
  }
}

// A damaged record of a lazily read pack shows only when it is read: the lookup gives null.
TEST_F(EffectGroupTest, ADamagedLazyRecordGivesNullWhenRead) {
  std::vector<uint8_t> bytes = test::SpritePackBytes(ThreeRecords());
  // The sum is 44: the first record starts at 28, followed by its 8-byte header and two ids of 4
  // bytes.
  const size_t first_sprite = 4 + 3 * 8 + 8 + 8;
  PutLe32(bytes, first_sprite + 256, 0);  // frame count 0
  test::WriteBytes("pack.csp", bytes);
  EffectGroup group;
  // Opening succeeds because a lazy read doesn't look at the sprite data, where the damage is.
  ASSERT_TRUE(group.OpenSpritePack(u"./pack.csp", false));
  EXPECT_EQ(LoadPackRecordSprite(group, 0, u"./pack.csp"), nullptr);
  // One bad record doesn't spoil the group; its neighbour is still read from its own offset.
  EXPECT_NE(LoadPackRecordSprite(group, 1, u"./pack.csp"), nullptr);
}

// Motion packs take no lazy flag: the motions are there as soon as the pack is opened. The second
// kind carries an extra value for each record, here 99, and has its own open method, which stores
// it as packValue.
TEST_F(EffectGroupTest, MotionPacksOfBothKindsReadWhole) {
  test::WriteBytes("one.cmo",
                   test::MotionPackBytes({{1, 0, {10, 11}, test::PlainMotionRecord("a", 2)},
                                          {2, 0, {12}, test::PlainMotionRecord("b", 3)}}));
  test::WriteBytes(
      "two.cmo", test::MotionPackBytes({{1, 0, {10}, test::PlainMotionRecord("a", 2, true, 99)}}));
  EffectGroup group;
  ASSERT_TRUE(group.OpenMotionPack(u"./one.cmo"));
  ASSERT_EQ(group.motionEntries.size(), 2u);
  EXPECT_EQ(group.motionEntries[0]->ids, (std::vector<uint32_t>{10, 11}));
  ASSERT_EQ(group.motionEntries[1]->motions.motionCount, 1);
  EXPECT_EQ(group.motionEntries[1]->motions.motions[0].frameCount, 3);
  EffectGroup second;
  ASSERT_TRUE(second.OpenMotionPack2(u"./two.cmo"));
  ASSERT_EQ(second.motionEntries.size(), 1u);
  EXPECT_EQ(second.motionEntries[0]->motions.packValue, 99u);
  EXPECT_EQ(second.motionEntries[0]->motions.motions[0].frameCount, 2);
}

}  // namespace
}  // namespace vaelmoor
