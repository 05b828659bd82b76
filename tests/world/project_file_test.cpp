/*
 * Builds project files byte by byte, writes them to a scratch file and checks what ReadProjectFile
 * and its list helpers make of them. The byte builder knows nothing of the format, so
 * SampleProject must append fields in exactly the order in which the reader consumes them. That
 * one sample feeds the full read, the header variants, the truncations and the patched counts, so
 * a change to it also moves the expected values and the computed offsets. Smaller tests call the
 * list reader, the type finder and the name conversion directly, and a layout test pins the record
 * structs to their file offsets.
 */
#include "world/project_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/code_page.h"
#include "support/scratch_dir.h"
#include "tables/j_file.h"

namespace vaelmoor {
namespace {

// Little-endian project file bytes, built field by field.
class Bytes {
 public:
  // The value is copied as the host stores it, so the little-endian layout holds on a
  // little-endian host.
  Bytes& I32(int32_t v) { return Raw(&v, 4); }
  Bytes& F32(float v) { return Raw(&v, 4); }
  Bytes& U8(uint8_t v) { return Raw(&v, 1); }
  Bytes& U16(uint16_t v) { return Raw(&v, 2); }
  // A name field of `size` bytes: the text, a NUL, then filler that must not be read.
  Bytes& Name(const std::string& text, size_t size) {
    // With size 8 and text "gate" the field becomes g a t e NUL Z Z Z; a reader that ran past the
    // NUL would show the Zs in the name. Text of the full size or longer is cut and gets no NUL.
    std::string field(size, 'Z');
    std::memcpy(field.data(), text.data(), std::min(text.size(), size));
    if (text.size() < size) field[text.size()] = '\0';
    data += field;
    return *this;
  }
  Bytes& Fill(size_t n, uint8_t v) {
    data.append(n, static_cast<char>(v));
    return *this;
  }
  Bytes& Raw(const void* p, size_t n) {
    data.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string data;
};

// One placement takes 20 + 4 + 1 + 4 + 4 + 4 = 37 bytes. A dir of 255 is the byte form of -1,
// which is how the reading tests expect it back.
void Placement(Bytes& b, const std::string& name, int32_t type, uint8_t dir, float scale, int32_t x,
               int32_t y) {
  b.Name(name, 20).I32(type).U8(dir).F32(scale).I32(x).I32(y);
}

// A project with one record of every kind (two placements in kind 4).
std::string SampleProject(int32_t headerBackgrounds = 1) {
  // The format carries no tags or lengths besides the counts, so one field too many or too few
  // shifts everything after it.
  Bytes b;
  b.Name("Harbour", 80).I32(7).I32(12).I32(3);
  b.I32(1).Name("/Data/Bg/t12_3.bg", 128);
  b.Name("/Data/Map/t12.til", 128).Name("/Data/Map/t12_3.map", 128);
  b.I32(2).Name("/Data/Spr/a.spr", 128).Name("/Data/Spr/b.spr", 128);
  b.I32(1).Name("/Data/Mot/a.mot", 128);
  // Header.
  b.I32(1).I32(3200).I32(1280).Name("/t12.til", 128).Name("/t12_3.map", 128).I32(headerBackgrounds);
  if (headerBackgrounds == 1) b.Name("/t12_3.bg", 128);
  // One warp.
  b.I32(1).Name("gate", 128).I32(10).I32(20).I32(110).I32(220).I32(5).I32(6).I32(700).I32(800);
  // Two auxiliary records.
  b.I32(2).I32(1).I32(2).I32(3).I32(4).I32(-5).I32(-6).I32(-7).I32(-8);
  // Object type.
  b.I32(1).Name("lamp", 128).I32(3100001).I32(44).Name("/o.spr", 128).Name("/o.mot", 128);
  // The 0xAB filler makes the reserved tail recognisable, so the reading test can check its last
  // byte, reserved[19].
  b.I32(2).F32(1.5f).I32(0x12345678).U8(1).Fill(20, 0xAB);
  // Monster type.
  b.I32(1).Name("slime", 128).I32(2000001).I32(45).Name("/m.spr", 128).Name("/m.mot", 128);
  // These values are wider than the part their accessors return: 0x0001ABCD gives 0xABCD, 0x1F7
  // gives 0xF7 and 0x302 gives 0x02.
  b.I32(3).I32(99).F32(2.5f).I32(0x0001ABCD).U8(0).I32(0x1F7).I32(0x302).Fill(20, 0);
  // NPC type.
  b.I32(1).Name("smith", 128).I32(4300001).I32(0).Name("/n.spr", 128).Name("/n.mot", 128);
  b.I32(4).U8(1).U16(150).U16(2).F32(0.75f).Fill(12, 0);
  // Other type.
  b.I32(1).Name("crate", 128).I32(5000001).I32(46).Name("/x.spr", 128).Name("/x.mot", 128);
  b.I32(5).I32(-3).F32(3.0f).I32(0x00020003).U8(1).Fill(20, 0);
  // Equipment NPC type.
  b.I32(1).Name("guard", 128).I32(4400001).Name("/e.spr", 128).Name("/e.mot", 128);
  // Ten part values, 100 to 109, are stored here; the record in memory has an eleventh entry,
  // expected to read -1.
  for (int i = 0; i < 10; ++i) b.I32(100 + i);
  b.I32(6).U8(9).U16(40).U16(1).F32(1.25f).U8(1).I32(-1);
  // Placements: kinds 1, 2, 3 with extents.
  b.I32(1).I32(2048).I32(900);
  Placement(b, "far", 3100001, 1, 1.0f, 5, 6);
  // The extents follow the count even when the list is empty. Kinds 1, 2, 3 and 8 carry them; the
  // other lists hold a count alone.
  b.I32(0).I32(1500).I32(700);
  b.I32(0).I32(1200).I32(600);
  // Kind 4: two, the second facing left.
  b.I32(2);
  Placement(b, "a", 3100001, 1, 2.0f, 100, 200);
  Placement(b, "b", 0, 255, 0.5f, -4, 300);
  b.I32(0);  // kind 5
  b.I32(0);  // kind 6
  // One monster spawn with two points.
  b.I32(1);
  Placement(b, "spawn", 2000001, 1, 1.0f, 50, 60);
  // A spawn has a variable length: its placement is followed by its own point count and then that
  // many x, y pairs, here (1, 2) and (3, 4).
  b.I32(2).I32(1).I32(2).I32(3).I32(4);
  b.I32(1);
  Placement(b, "npc", 4300001, 255, 1.0f, 400, 500);
  b.I32(0);                      // other
  b.I32(0);                      // equipment NPCs
  b.I32(0);                      // kind 7
  b.I32(1).I32(4096).I32(1024);  // kind 8
  Placement(b, "near", 3100001, 1, 1.0f, 7, 8);
  return b.data;
}

class ProjectFileTest : public test::ScratchDirTest {
 protected:
  void Write(const std::string& bytes, const char* name = "t.prj") {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test opens it for reading.
    std::ofstream(name, std::ios::binary).write(bytes.data(), bytes.size());
  }
  bool Read(const std::string& bytes, ProjectFileContents& out) {
    Write(bytes);
    return ReadProjectFile(u"t.prj", out);
  }
};

// The offsets hold only while the structs are packed. In ObjectPlacementFile the one-byte
// direction sits at 24 and the float scale directly after it at 25; default alignment would move
// scale to 28 and every later field with it.
TEST(ProjectFileLayout, RecordFieldsSitAtTheirFileOffsets) {
  struct Case {
    size_t actual, expected;
  };
  const Case cases[] = {
      {offsetof(WarpRecordFile, left), 128},
      {offsetof(WarpRecordFile, targetY), 156},
      {offsetof(ObjectTypeRecordFile, typeId), 128},
      {offsetof(ObjectTypeRecordFile, spriteFile), 136},
      {offsetof(ObjectTypeRecordFile, motionFile), 264},
      {offsetof(ObjectTypeRecordFile, motionIndex), 392},
      {offsetof(ObjectTypeRecordFile, walkSpeed), 396},
      {offsetof(ObjectTypeRecordFile, value), 400},
      {offsetof(ObjectTypeRecordFile, movementFlag), 404},
      {offsetof(ObjectTypeRecordFile, reserved), 405},
      {offsetof(MonsterTypeRecordFile, keptValue), 396},
      {offsetof(MonsterTypeRecordFile, walkSpeed), 400},
      {offsetof(MonsterTypeRecordFile, typeValue), 404},
      {offsetof(MonsterTypeRecordFile, movementFlag), 408},
      {offsetof(MonsterTypeRecordFile, firstTypeValue), 409},
      {offsetof(MonsterTypeRecordFile, secondTypeValue), 413},
      {offsetof(MonsterTypeRecordFile, reserved), 417},
      {offsetof(NpcTypeRecordFile, indexValue), 132},
      {offsetof(NpcTypeRecordFile, movementFlag), 396},
      {offsetof(NpcTypeRecordFile, walkRange), 397},
      {offsetof(NpcTypeRecordFile, walkMode), 399},
      {offsetof(NpcTypeRecordFile, walkSpeed), 401},
      {offsetof(NpcTypeRecordFile, reserved), 405},
      {offsetof(OtherTypeRecordFile, firstValue), 396},
      {offsetof(OtherTypeRecordFile, value), 404},
      {offsetof(OtherTypeRecordFile, movementFlag), 408},
      {offsetof(EquipNpcTypeRecordFile, spriteFile), 132},
      {offsetof(EquipNpcTypeRecordFile, motionFile), 260},
      {offsetof(EquipNpcTypeRecordFile, partValues), 388},
      {offsetof(EquipNpcTypeRecordFile, motionIndex), 428},
      {offsetof(EquipNpcTypeRecordFile, keptByte), 432},
      {offsetof(EquipNpcTypeRecordFile, walkRange), 433},
      {offsetof(EquipNpcTypeRecordFile, walkMode), 435},
      {offsetof(EquipNpcTypeRecordFile, walkSpeed), 437},
      {offsetof(EquipNpcTypeRecordFile, movementFlag), 441},
      {offsetof(EquipNpcTypeRecordFile, indexValue), 442},
      {offsetof(ObjectPlacementFile, typeId), 20},
      {offsetof(ObjectPlacementFile, direction), 24},
      {offsetof(ObjectPlacementFile, scale), 25},
      {offsetof(ObjectPlacementFile, x), 29},
      {offsetof(ObjectPlacementFile, y), 33},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

// Nearly every field in the sample has its own value, so a swapped or shifted read shows up as a
// wrong number and not as a lucky match.
TEST_F(ProjectFileTest, ReadsEveryRecordOfAWholeFile) {
  ProjectFileContents p;
  ASSERT_TRUE(Read(SampleProject(), p));
  EXPECT_EQ(p.mapName.view(), u"Harbour");
  EXPECT_EQ(p.headNumber, 7);
  EXPECT_EQ(p.theme, 12);
  EXPECT_EQ(p.stage, 3);
  ASSERT_EQ(p.backgroundNameCount, 1);
  EXPECT_EQ(p.backgroundNames[0].view(), u"/Data/Bg/t12_3.bg");
  EXPECT_EQ(p.tileDataFile.view(), u"/Data/Map/t12.til");
  EXPECT_EQ(p.mapDataFile.view(), u"/Data/Map/t12_3.map");
  ASSERT_EQ(p.spriteNameCount, 2);
  EXPECT_EQ(p.spriteNames[1].view(), u"/Data/Spr/b.spr");
  ASSERT_EQ(p.motionNameCount, 1);

  ASSERT_NE(p.header, nullptr);
  EXPECT_EQ(p.header->mode, 1);
  EXPECT_EQ(p.header->width, 3200);
  EXPECT_EQ(p.header->height, 1280);
  EXPECT_EQ(p.header->mapDataFile.view(), u"/t12_3.map");
  EXPECT_EQ(p.header->BackgroundNameCount(), 1);
  EXPECT_EQ(p.header->backgroundName.view(), u"/t12_3.bg");
  EXPECT_EQ(p.header->currentBackground.view(), u"/t12_3.bg");

  ASSERT_EQ(p.warpCount, 1);
  EXPECT_EQ(p.warps[0].name.view(), u"gate");
  EXPECT_EQ(p.warps[0].area, (Rect{10, 20, 110, 220}));
  EXPECT_EQ(p.warps[0].targetTheme, 5);
  EXPECT_EQ(p.warps[0].targetY, 800);
  ASSERT_EQ(p.auxCount, 2);
  EXPECT_EQ(p.auxRecords[1].values[3], -8);

  ASSERT_EQ(p.objectTypeCount, 1);
  const ObjectTypeRecord& o = p.objectTypes[0];
  EXPECT_EQ(o.typeId, 3100001);
  EXPECT_EQ(o.secondValue, 44);
  EXPECT_EQ(o.spriteFile.view(), u"/o.spr");
  EXPECT_EQ(o.motionIndex, 2);
  EXPECT_FLOAT_EQ(o.walkSpeed, 1.5f);
  EXPECT_EQ(o.value, 0x12345678);
  EXPECT_EQ(o.movementFlag, 1);
  EXPECT_EQ(o.reserved[19], 0xAB);
  // Reading the file fills in names and numbers only; the sprite pointer stays null.
  EXPECT_EQ(o.sprite, nullptr);

  ASSERT_EQ(p.monsterTypeCount, 1);
  // The list is sized to its capacity of 100 although the file holds one record, so code that
  // walks it must stop at monsterTypeCount and not at size().
  EXPECT_EQ(p.monsterTypes.size(), 100u);
  const MonsterTypeRecord& m = p.monsterTypes[0];
  EXPECT_EQ(m.keptValue, 99);
  EXPECT_FLOAT_EQ(m.walkSpeed, 2.5f);
  EXPECT_EQ(m.TypeValue16(), 0xABCD);
  EXPECT_EQ(m.FirstTypeByte(), 0xF7);
  EXPECT_EQ(m.SecondTypeByte(), 0x02);

  ASSERT_EQ(p.npcTypeCount, 1);
  EXPECT_EQ(p.npcTypes[0].indexValue, 0);
  EXPECT_EQ(p.npcTypes[0].walkRange, 150);
  EXPECT_EQ(p.npcTypes[0].walkMode, 2);
  EXPECT_FLOAT_EQ(p.npcTypes[0].walkSpeed, 0.75f);

  ASSERT_EQ(p.otherTypeCount, 1);
  EXPECT_EQ(p.otherTypes[0].firstValue, -3);
  EXPECT_EQ(p.otherTypes[0].value & 0xFFFF, 3);

  ASSERT_EQ(p.equipNpcTypeCount, 1);
  const EquipNpcTypeRecord& e = p.equipNpcTypes[0];
  EXPECT_EQ(e.spriteFile.view(), u"/e.spr");
  EXPECT_EQ(e.partValues[0], 100);
  EXPECT_EQ(e.partValues[9], 109);
  EXPECT_EQ(e.partValues[10], -1);
  EXPECT_EQ(e.motionIndex, 6);
  EXPECT_EQ(e.keptByte, 9);
  EXPECT_EQ(e.walkRange, 40);
  EXPECT_EQ(e.walkMode, 1);
  EXPECT_FLOAT_EQ(e.walkSpeed, 1.25f);
  EXPECT_EQ(e.indexValue, -1);

  EXPECT_EQ(p.layerExtents[0], (Rect{0, 0, 2048, 900}));
  EXPECT_EQ(p.layerExtents[1], (Rect{0, 0, 1500, 700}));
  EXPECT_EQ(p.layerExtents[2], (Rect{0, 0, 1200, 600}));
  // Extents are stored as a width and a height and become rectangles from the origin. Index 3
  // belongs to kind 8, since kinds 4 to 7 have none.
  EXPECT_EQ(p.layerExtents[3], (Rect{0, 0, 4096, 1024}));
  for (int32_t list = 0; list < kPlacementListCount; ++list) {
    // Monster spawns are kept in monsterSpawns, because each one owns a list of points; the other
    // lists have their full capacity even with a count of 0.
    if (list == kPlacementMonsterSpawns) continue;
    EXPECT_EQ(p.placements[list].size(), static_cast<size_t>(kPlacementCapacity[list])) << list;
  }
  ASSERT_EQ(p.placementCounts[kPlacementKind4], 2);
  const ObjectPlacement& right = p.placements[kPlacementKind4][0];
  const ObjectPlacement& left = p.placements[kPlacementKind4][1];
  EXPECT_EQ(right.direction, 1);
  EXPECT_FLOAT_EQ(right.scale, 2.0f);
  EXPECT_EQ(right.y, 200);
  // The stored byte 255 is read as signed, giving -1 for facing left.
  EXPECT_EQ(left.direction, -1);
  EXPECT_EQ(left.typeId, 0);
  EXPECT_EQ(left.x, -4);
  // Unused slots keep the defaults.
  EXPECT_EQ(p.placements[kPlacementKind4][2].direction, 1);
  EXPECT_FLOAT_EQ(p.placements[kPlacementKind4][2].scale, 1.0f);
  EXPECT_EQ(p.placementCounts[kPlacementNpcs], 1);
  EXPECT_EQ(p.placements[kPlacementNpcs][0].direction, -1);
  EXPECT_EQ(p.placements[kPlacementKind8][0].name.view(), u"near");

  ASSERT_EQ(p.placementCounts[kPlacementMonsterSpawns], 1);
  ASSERT_EQ(p.monsterSpawns[0].points.size(), 2u);
  EXPECT_EQ(p.monsterSpawns[0].placement.x, 50);
  EXPECT_EQ(p.monsterSpawns[0].points[1].x, 3);
  EXPECT_EQ(p.monsterSpawns[0].points[1].y, 4);
}

// SampleProject writes the header background name only for a count of 1, so these variants are 128
// bytes shorter. The raw count is kept in backgroundCount, while BackgroundNameCount() reports the
// number of names really read, 0.
TEST_F(ProjectFileTest, HeaderBackgroundCountOtherThanOneReadsNoName) {
  for (int32_t count : {0, 2, 5}) {
    ProjectFileContents p;
    ASSERT_TRUE(Read(SampleProject(count), p)) << count;
    EXPECT_EQ(p.header->backgroundCount, count);
    EXPECT_EQ(p.header->BackgroundNameCount(), 0);
    EXPECT_TRUE(p.header->backgroundName.Empty());
    // The warp list follows the count directly.
    ASSERT_EQ(p.warpCount, 1) << count;
    // Had the reader skipped a name for any of these counts, it would have taken the warp count
    // from the middle of a later field.
    EXPECT_EQ(p.warps[0].name.view(), u"gate");
  }
}

// The sample ends with the last byte of the last placement, so every shorter length cuts into
// something the reader needs, down to the empty file.
TEST_F(ProjectFileTest, EveryTruncationIsRefused) {
  const std::string full = SampleProject();
  Write(full);
  // Testing before decrementing makes the body run from size - 1 down to 0 without the unsigned
  // length wrapping around inside it. The file is written once and only ever shrinks.
  for (size_t length = full.size(); length-- > 0;) {
    std::filesystem::resize_file("t.prj", length);
    ProjectFileContents p;
    EXPECT_FALSE(ReadProjectFile(u"t.prj", p)) << "length " << length;
  }
  // Extra bytes after the last list are not read.
  ProjectFileContents p;
  // The loop left the file empty, so Read writes it anew, this time with 50 surplus bytes.
  EXPECT_TRUE(Read(full + std::string(50, '\x7F'), p));
}

TEST_F(ProjectFileTest, MissingFileIsNotRead) {
  ProjectFileContents p;
  EXPECT_FALSE(ReadProjectFile(u"absent.prj", p));
  EXPECT_FALSE(ReadProjectFile(nullptr, p));
}

// Offset of the monster type count in the sample file (after items 1-16).
size_t MonsterTypeCountOffset() {
  // The terms follow the order of SampleProject and add up to 1901. The last one is the object
  // type list: a 4-byte count and one 425-byte record. Any size change before the monster types
  // must be repeated here.
  return 80 + 12 + 4 + 128 + 256 + 4 + 256 + 4 + 128 + (12 + 256 + 4 + 128) + (4 + 160) + (4 + 32) +
         (4 + 425);
}

TEST_F(ProjectFileTest, CountsBeyondCapacityOrFileAreRefused) {
  const std::string full = SampleProject();
  // Guards the computed offset: unless a count of 1 is found there, the patches below would hit
  // other fields and the refusals would prove nothing.
  ASSERT_EQ(full.substr(MonsterTypeCountOffset(), 4), std::string("\x01\0\0\0", 4));
  struct Case {
    size_t offset;
    int32_t count;
  };
  const size_t spriteCount = 80 + 12 + 4 + 128 + 256;
  // Each case overwrites one count in an otherwise valid file. The last goes back 429 bytes, over
  // the object type list, to offset 1472; 2000000000 records of 425 bytes make 850 billion bytes,
  // a size that does not fit in 32 bits.
  const Case cases[] = {
      {80 + 12, 2},                                  // two background names, capacity 1
      {spriteCount, 301},                            // sprite names above 300
      {MonsterTypeCountOffset(), 101},               // monster types above 100
      {MonsterTypeCountOffset(), 1 << 30},           // far more than the file
      {MonsterTypeCountOffset() - 429, 2000000000},  // object types larger than the file
  };
  for (const Case& c : cases) {
    std::string bytes = full;
    std::memcpy(bytes.data() + c.offset, &c.count, 4);
    ProjectFileContents p;
    EXPECT_FALSE(Read(bytes, p)) << "offset " << c.offset << " count " << c.count;
  }
}

TEST_F(ProjectFileTest, PlacementCountAboveCapacityIsRefused) {
  Bytes b;
  // All 101 records are really present, so the refusal can only come from the capacity of 100 and
  // not from the end of the file.
  for (int i = 0; i < 101; ++i) Placement(b, "p", 1, 1, 1.0f, i, 0);
  Write(Bytes().I32(101).I32(10).I32(20).data + b.data);
  jFile file(u"t.prj", jFile::kBinaryRead);
  ProjectFileReader in(file);
  std::vector<ObjectPlacement> list;
  // Starting count at -1 shows that the refused read sets it to 0, so a caller never sees the 101
  // from the file.
  int32_t count = -1, w = 0, h = 0;
  EXPECT_FALSE(ReadPlacementList(in, 100, true, list, count, &w, &h));
  EXPECT_EQ(count, 0);
}

// A negative count is accepted and treated as an empty list, unlike a count that is too large,
// which makes the read fail.
TEST_F(ProjectFileTest, EmptyAndNegativeTypeListsFindNothing) {
  for (int32_t count : {0, -3}) {
    Write(Bytes().I32(count).data);
    jFile file(u"t.prj", jFile::kBinaryRead);
    ProjectFileReader in(file);
    std::vector<NpcTypeRecord> list;
    int32_t n = -1;
    ASSERT_TRUE(ReadRecordList(in, list, n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(list.empty());
    // The data pointer of an empty vector may be null, and the type id searched for is 0, so the
    // finder must stop on the count before it looks at a record.
    EXPECT_EQ(FindTypeRecord(list.data(), n, 0), nullptr);
  }
}

// The finder goes by the count it is given, not by the size of the vector. With two records of id
// 9 the earlier one, index 1, wins, and a null list gives null even with a count of 3.
TEST(ProjectTypeFinder, FirstMatchWithinTheCount) {
  std::vector<ObjectTypeRecord> list(3);
  list[0].typeId = 5;
  list[1].typeId = 9;
  list[2].typeId = 9;
  EXPECT_EQ(FindTypeRecord(list.data(), 3, 9), &list[1]);
  EXPECT_EQ(FindTypeRecord(list.data(), 1, 9), nullptr);  // beyond the count
  EXPECT_EQ(FindTypeRecord(list.data(), 3, 4), nullptr);
  EXPECT_EQ(FindTypeRecord<ObjectTypeRecord>(nullptr, 3, 5), nullptr);
}

TEST(ProjectNames, CutAtFirstNulAndWidenedWithTheServiceCodePage) {
  // The code page is shared state that outlives this test, so it is saved here and put back at the
  // end. The checks between are EXPECTs, which do not leave the function early and skip the
  // restore.
  const uint32_t saved = ServiceCodePage();
  SetServiceCodePage(1252);
  jString out;
  // In code page 1252 the byte E9 is U+00E9. The letters after the NUL would appear in the result
  // if the cut were missed.
  const char field[8] = {'C', 'a', 'f', '\xE9', '\0', 'x', 'y', 'z'};
  AssignNameField(out, field, sizeof field);
  EXPECT_EQ(out.view(), u"Caf\u00E9");
  // A field without NUL is taken whole.
  const char full[4] = {'a', 'b', 'c', 'd'};
  // The size argument is the only bound here, since no NUL ends the text.
  AssignNameField(out, full, sizeof full);
  EXPECT_EQ(out.view(), u"abcd");
  SetServiceCodePage(saved);
}

}  // namespace
}  // namespace vaelmoor
