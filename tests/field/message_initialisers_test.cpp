/*
 * Checks the bytes that message initialisers leave in a buffer before a caller fills in the body:
 * header words, serial number and the defaults that are not zero. The last test covers the setter
 * that puts a name into a fixed field. Header and name depend on the globals SendSerial and
 * ClientCodePage, which the fixture restores after a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_msg_layouts.h"
#include "field/skill_record_report.h"

namespace vaelmoor {
namespace {

class MessageInitialisersTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientCodePage = 949; }
  void TearDown() override {
    SendSerial = 1;
    ClientCodePage = savedCodePage_;
  }
  // The member is initialised when the fixture is constructed, before SetUp writes 949, so it
  // holds the earlier code page.
  uint32_t savedCodePage_ = ClientCodePage;
};

TEST_F(MessageInitialisersTest, HeaderWordsAndSerials) {
  SendSerial = 77;
  struct Case {
    uint16_t type;
    uint32_t first, second, serial;
  };
  // The type sits in the upper half of the first word: 267 is 0x010B. The lower half of the second
  // word is the length, 0x0010 for the 16 bytes of 608. Message 759 keeps serial 0 instead of
  // taking 77.
  const Case cases[] = {
      {71, 0x00470105u, 0x0158000Cu, 77},  {40, 0x00280105u, 0x01510024u, 77},
      {267, 0x010B0105u, 0x02340024u, 77}, {268, 0x010C0105u, 0x02350024u, 77},
      {269, 0x010D0105u, 0x02460034u, 77}, {270, 0x010E0105u, 0x024B0038u, 77},
      {759, 0x02F70105u, 0x04240028u, 0},  {608, 0x02600105u, 0x03750010u, 77},
  };
  for (const Case& c : cases) {
    const FieldLayout* layout = FindFieldLayout(c.type);
    ASSERT_NE(layout, nullptr) << c.type;
    // The buffer starts as 0xCC, so a header byte the initialiser failed to write would show up
    // instead of passing as zero.
    std::string m(layout->bytes, '\xCC');
    auto* bytes = reinterpret_cast<uint8_t*>(m.data());
    InitFieldLayout(*layout, bytes);
    EXPECT_EQ(GetLe32(bytes), c.first) << c.type;
    EXPECT_EQ(GetLe32(bytes + 4), c.second) << c.type;
    EXPECT_EQ(GetLe32(bytes + 8), c.serial) << c.type;
  }
}

TEST_F(MessageInitialisersTest, TheMoveModeMessageStartsWithItsValueUnset) {
  SendSerial = 9;
  FieldMsg608 mode;
  mode.Init();
  const uint8_t want[16] = {0x05, 0x01, 0x60, 0x02, 0x10, 0x00, 0x75, 0x03,
                            9,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(mode.data(), want, sizeof want), 0);
}

TEST_F(MessageInitialisersTest, BodiesTakeTheirFacingAndSelectorDefaults) {
  FieldMsg40 move;
  move.Init();
  EXPECT_EQ(move.U8(32), 1) << "facing right";
  EXPECT_EQ(move.F32(20), 0.0f);
  FieldMsg267 pet;
  pet.Init();
  EXPECT_EQ(pet.U8(29), 0) << "facing 0";
  EXPECT_EQ(pet.U8(32), 255);
  FieldMsg268 petTo;
  petTo.Init();
  // Little-endian, this means byte 35 is 255 and bytes 32 to 34 are zero. In the same way 0x0100
  // at 36 below sets byte 37 to 1, and 0xFF00 at 48 sets byte 49 to 255.
  EXPECT_EQ(petTo.U32(32), 0xFF000000u);
  FieldMsg269 bird;
  bird.Init();
  EXPECT_EQ(bird.U16(36), 0x0100u);
  EXPECT_EQ(bird.U16(48), 0xFF00u);
  EXPECT_EQ(bird.U8(37), 1);
  FieldMsg270 birdTo;
  birdTo.Init();
  EXPECT_EQ(birdTo.U8(41), 1);
  EXPECT_EQ(birdTo.U8(53), 255);
  EXPECT_EQ(birdTo.U8(52), 0);
}

TEST_F(MessageInitialisersTest, TheReportNameKeepsItsZeroInsideTheField) {
  FieldMsg759 m;
  m.Init();
  m.SetU32(16, 7);
  SetFieldMsg759Name(m, u"Aldric");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 20)), "Aldric");
  EXPECT_EQ(m.U32(16), 7u) << "the level stays";

  // The field runs from byte 20 to 39, so 19 letters fit and byte 39 holds the zero.
  SetFieldMsg759Name(m, u"AbcdefghijklmnopqrstuvwxyZ");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 20)), "Abcdefghijklmnopqrs");
  EXPECT_EQ(m.U8(39), 0);

  // Double-byte characters are never cut in half.
  SetFieldMsg759Name(m, u"\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00");
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(m.data() + 20)), 18u);
  EXPECT_EQ(m.U8(38), 0);

  SetFieldMsg759Name(m, nullptr);
  EXPECT_EQ(m.U8(20), 0);
}

}  // namespace
}  // namespace vaelmoor
