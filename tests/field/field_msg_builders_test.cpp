#include "field/field_msg_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

class FieldMsgBuildersTest : public ::testing::Test {
 protected:
  void SetUp() override { SendSerial = 0x0A0B0C0D; }
  void TearDown() override { SendSerial = 1; }

  template <typename Msg>
  static std::vector<uint8_t> Bytes(const Msg& m) {
    return std::vector<uint8_t>(m.data(), m.data() + Msg::kBytes);
  }
};

// Whole messages as the field server reads them: header (marker, type, size, check, serial by
// the layout's rule), then the body's fields in place and nothing else written.
TEST_F(FieldMsgBuildersTest, EachBuilderWritesItsWholeMessage) {
  EXPECT_EQ(Bytes(BuildFieldMsg108(2, 7, 0, 16, 300)),
            (std::vector<uint8_t>{0x05, 0x01, 0x6C, 0x00, 0x14, 0x00, 0x85, 0x01, 0x0D, 0x0C,
                                  0x0B, 0x0A, 2,    7,    0,    16,   0x2C, 0x01, 0x00, 0x00}));
  EXPECT_EQ(Bytes(BuildFieldMsg111(3, 250)),
            (std::vector<uint8_t>{0x05, 0x01, 0x6F, 0x00, 0x10, 0x00, 0x84, 0x01, 0x0D, 0x0C, 0x0B,
                                  0x0A, 3, 250, 0, 0}));
  EXPECT_EQ(Bytes(BuildFieldMsg156(1)),
            (std::vector<uint8_t>{0x05, 0x01, 0x9C, 0x00, 0x10, 0x00, 0xB1, 0x01, 0x0D, 0x0C, 0x0B,
                                  0x0A, 1, 0, 0, 0}));
  EXPECT_EQ(Bytes(BuildFieldMsg168(3, 5, 8800123, 3, 17, 1)),
            (std::vector<uint8_t>{0x05, 0x01, 0xA8, 0x00, 0x1C, 0x00, 0xC9, 0x01, 0x0D, 0x0C,
                                  0x0B, 0x0A, 3,    0,    5,    0,    0x7B, 0x47, 0x86, 0x00,
                                  3,    0,    17,   0,    1,    0,    0,    0}));
  // The map move: target theme, stage, x and y, no fee and the warp argument 1.
  EXPECT_EQ(Bytes(BuildFieldMsg133(31, 3, 6214, 1032)),
            (std::vector<uint8_t>{0x05, 0x01, 0x85, 0x00, 0x1C, 0x00, 0xA6, 0x01, 0x0D, 0x0C,
                                  0x0B, 0x0A, 0x1F, 0x00, 0x03, 0x00, 0x46, 0x18, 0x08, 0x04,
                                  0,    0,    0,    0,    1,    0,    0,    0}));
  // The NPC exchange request: serial 0 and the kind, its item entries left empty.
  std::vector<uint8_t> exchange = {0x05, 0x01, 0xD8, 0x00, 0x2C, 0x00, 0x09,
                                   0x02, 0,    0,    0,    0,    0x2F, 0x03};
  exchange.resize(44);
  EXPECT_EQ(Bytes(BuildFieldMsg216(815)), exchange);
  // The party leave is its header alone, with the send serial.
  EXPECT_EQ(Bytes(BuildFieldMsg159()), (std::vector<uint8_t>{0x05, 0x01, 0x9F, 0x00, 0x0C, 0x00,
                                                             0xB0, 0x01, 0x0D, 0x0C, 0x0B, 0x0A}));
  // The trade's cancel is its header alone, with the send serial.
  EXPECT_EQ(Bytes(BuildFieldMsg150()), (std::vector<uint8_t>{0x05, 0x01, 0x96, 0x00, 0x0C, 0x00,
                                                             0xA7, 0x01, 0x0D, 0x0C, 0x0B, 0x0A}));
  // A quest given up: the quest, with the send serial.
  EXPECT_EQ(Bytes(BuildFieldMsg123(0x0203)),
            (std::vector<uint8_t>{0x05, 0x01, 0x7B, 0x00, 0x10, 0x00, 0x90, 0x01, 0x0D, 0x0C, 0x0B,
                                  0x0A, 0x03, 0x02, 0, 0}));
  // The guide step report: value, count and kind, serial 0; with no values its kind is 255.
  EXPECT_EQ(Bytes(BuildFieldMsg757(-2, 7, 3)),
            (std::vector<uint8_t>{0x05, 0x01, 0xF5, 0x02, 0x18, 0x00, 0x12, 0x04, 0, 0, 0, 0,
                                  0xFE, 0xFF, 0xFF, 0xFF, 7,    0,    0,    0,    3, 0, 0, 0}));
  EXPECT_EQ(Bytes(BuildFieldMsg757(0, 0, kNoGuideStepKind)),
            (std::vector<uint8_t>{0x05, 0x01, 0xF5, 0x02, 0x18, 0x00, 0x12, 0x04, 0,   0, 0, 0,
                                  0,    0,    0,    0,    0,    0,    0,    0,    255, 0, 0, 0}));
  // A dungeon text for the own handler: kind and id, serial 0, the text bytes empty.
  std::vector<uint8_t> dungeon = {0x05, 0x01, 0xE1, 0x01, 0x10, 0x01, 0xF6, 0x03,
                                  0,    0,    0,    0,    2,    0,    0xFF, 0xFF};
  dungeon.resize(272);
  EXPECT_EQ(Bytes(BuildFieldMsg481(2, -1)), dungeon);
  // A card's use: the card, the kind of the use and its byte, serial 0.
  EXPECT_EQ(Bytes(BuildFieldMsg581(0x01020304, 91014, 2)),
            (std::vector<uint8_t>{0x05, 0x01, 0x45, 0x02, 0x18, 0x00, 0x62, 0x03, 0, 0, 0, 0,
                                  4,    3,    2,    1,    0x86, 0x63, 0x01, 0x00, 2, 0, 0, 0}));
  // A notice's text: at most 27 bytes and a NUL, then the notice's id, serial 0; the avatar's
  // release is empty with no notice id.
  std::vector<uint8_t> notice = {0x05, 0x01, 0x1F, 0x02, 0x2C, 0x00, 0x50, 0x03, 0, 0, 0, 0};
  notice.resize(44);
  for (size_t i = 0; i < 27; ++i) notice[12 + i] = 'n';
  notice[42] = 0x34;
  notice[43] = 0x12;
  EXPECT_EQ(Bytes(BuildFieldMsg543(std::string(30, 'n'), 0x1234)), notice);
  std::vector<uint8_t> release = {0x05, 0x01, 0x1F, 0x02, 0x2C, 0x00, 0x50, 0x03, 0, 0, 0, 0};
  release.resize(44);
  release[42] = release[43] = 0xFF;
  EXPECT_EQ(Bytes(BuildFieldMsg543({}, kNoNoticeId)), release);
  // The sit request: the key byte, with the send serial.
  EXPECT_EQ(Bytes(BuildFieldMsg98(1)),
            (std::vector<uint8_t>{0x05, 0x01, 0x62, 0x00, 0x10, 0x00, 0x77, 0x01, 0x0D, 0x0C, 0x0B,
                                  0x0A, 1, 0, 0, 0}));
  // The runtime quest's request: the kind byte alone, serial 0.
  EXPECT_EQ(Bytes(BuildFieldMsg514(1)), (std::vector<uint8_t>{0x05, 0x01, 0x02, 0x02, 0x10, 0x00,
                                                              0x17, 0x03, 0, 0, 0, 0, 1, 0, 0, 0}));
  // The auction's sale page opening: the initial form, -1 at 24 and 28.
  std::vector<uint8_t> auction = {0x05, 0x01, 0x20, 0x03, 0x34, 0x00, 0x59, 0x04, 0, 0, 0, 0};
  auction.resize(52);
  std::fill(auction.begin() + 24, auction.begin() + 32, uint8_t{0xFF});
  EXPECT_EQ(Bytes(BuildFieldMsg800(kAuctionOpenSale)), auction);
  // The soul reset: the pocket byte alone at 12, the cell and the target, serial 0.
  EXPECT_EQ(Bytes(BuildFieldMsg491(2, 7, 0x01020304)),
            (std::vector<uint8_t>{0x05, 0x01, 0xEB, 0x01, 0x18, 0x00, 0x08, 0x03, 0, 0, 0, 0,
                                  2,    0,    0,    0,    7,    0,    0,    0,    4, 3, 2, 1}));
  // The storage moves: in (bag pocket and slot, tab, target, count) and out (tab, slot, target,
  // bag pocket, count), with the send serial.
  EXPECT_EQ(
      Bytes(BuildFieldMsg172(2, 5, 1, 9, 3)),
      (std::vector<uint8_t>{0x05, 0x01, 0xAC, 0x00, 0x18, 0x00, 0xC9, 0x01, 0x0D, 0x0C, 0x0B, 0x0A,
                            2,    0,    5,    0,    1,    0,    9,    0,    3,    0,    0,    0}));
  EXPECT_EQ(
      Bytes(BuildFieldMsg173(1, 9, 4, 2, 1)),
      (std::vector<uint8_t>{0x05, 0x01, 0xAD, 0x00, 0x18, 0x00, 0xCA, 0x01, 0x0D, 0x0C, 0x0B, 0x0A,
                            1,    0,    9,    0,    4,    0,    2,    0,    1,    0,    0,    0}));
  // The cash balance request is its header alone, with serial 0.
  EXPECT_EQ(Bytes(BuildFieldMsg229()),
            (std::vector<uint8_t>{0x05, 0x01, 0xE5, 0x00, 0x0C, 0x00, 0xF6, 0x01, 0, 0, 0, 0}));
  // The store purchase goes with serial 0, whatever the send serial.
  EXPECT_EQ(Bytes(BuildFieldMsg965(-2, 4001, 3)),
            (std::vector<uint8_t>{0x05, 0x01, 0xC5, 0x03, 0x18, 0x00, 0xE2, 0x04, 0, 0, 0, 0,
                                  0xFE, 0xFF, 0xFF, 0xFF, 0xA1, 0x0F, 0,    0,    3, 0, 0, 0}));
  // The emoticon for the relay: the character and the emoticon, serial 0.
  EXPECT_EQ(Bytes(BuildFieldMsg204(7, 61)),
            (std::vector<uint8_t>{0x05, 0x01, 0xCC, 0x00, 0x14, 0x00, 0xE5, 0x01, 0, 0,
                                  0,    0,    7,    0,    0,    0,    61,   0,    0, 0}));
  // The couple list's request and the battle match's end are their headers alone, serial 0.
  EXPECT_EQ(Bytes(BuildFieldMsg530()),
            (std::vector<uint8_t>{0x05, 0x01, 0x12, 0x02, 0x0C, 0x00, 0x23, 0x03, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(BuildFieldMsg677()),
            (std::vector<uint8_t>{0x05, 0x01, 0xA5, 0x02, 0x0C, 0x00, 0xB6, 0x03, 0, 0, 0, 0}));
  // The pet ride request: its value, serial 0.
  EXPECT_EQ(Bytes(BuildFieldMsg314(0x01020304)),
            (std::vector<uint8_t>{0x05, 0x01, 0x3A, 0x01, 0x10, 0x00, 0x4F, 0x02, 0, 0, 0, 0, 4, 3,
                                  2, 1}));
}

// The own damage reports: 45 carries the character and the layout's defaults (no hit source and
// no bonus skill, -1; the hit flag 1; the proc roll 100), 70 the amount with no attacker (-1);
// both go with the send serial. Every other body byte is left for the report's own hit.
TEST_F(FieldMsgBuildersTest, TheDamageReportsCarryTheirFirstFieldOverTheDefaults) {
  std::vector<uint8_t> report(76, 0);
  const std::vector<uint8_t> head = {0x05, 0x01, 45, 0x00, 76, 0x00};
  std::copy(head.begin(), head.end(), report.begin());
  const std::vector<uint8_t> built = Bytes(BuildFieldMsg45(0x01020304));
  report[6] = built[6];
  report[7] = built[7];
  const std::vector<std::pair<size_t, std::vector<uint8_t>>> fields = {
      {8, {0x0D, 0x0C, 0x0B, 0x0A}},  {12, {0x04, 0x03, 0x02, 0x01}},
      {36, {0xFF, 0xFF, 0xFF, 0xFF}}, {40, {1}},
      {44, {100, 0, 0, 0}},           {56, {0xFF, 0xFF, 0xFF, 0xFF}}};
  for (const auto& [at, bytes] : fields) std::copy(bytes.begin(), bytes.end(), report.begin() + at);
  EXPECT_EQ(built, report);
  EXPECT_EQ(BuildFieldMsg45(7).CharacterId(), 7u);
  EXPECT_EQ(BuildFieldMsg45(7).Damage(), 0);

  const FieldMsg70 damage = BuildFieldMsg70(-25);
  EXPECT_EQ(ReadFieldMsgHeader(damage.data()).type, 70);
  EXPECT_EQ(ReadFieldMsgHeader(damage.data()).serial, 0x0A0B0C0Du);
  EXPECT_EQ(damage.Amount(), -25);
  EXPECT_EQ(damage.AttackerId(), 0xFFFF);
  FieldMsg70 plain;
  plain.Init();
  plain.SetAmount(-25);
  EXPECT_EQ(Bytes(damage), Bytes(plain)) << "the builder is the layout's Init and the amount";
}

// The quest report, the personal shop's two closes, the trade offer, the party kick-out and the
// board-game message: each from its layout with the serial its rule gives, the fields the
// builder takes in place.
TEST_F(FieldMsgBuildersTest, TheQuestShopAndBoardGameMessagesCarryTheirFields) {
  std::vector<uint8_t> quest = {0x05, 0x01, 124, 0, 24,   0,    0,    0,    0x0D, 0x0C, 0x0B, 0x0A,
                                0x61, 0x03, 0,   0, 0x15, 0xCD, 0x5B, 0x07, 9,    0,    0,    0};
  const std::vector<uint8_t> built = Bytes(BuildFieldMsg124(865, 123456789, 9));
  quest[6] = built[6];
  quest[7] = built[7];
  EXPECT_EQ(built, quest);
  EXPECT_EQ(BuildFieldMsg124(865).RewardValue(), 0u);

  const FieldMsg209 close = BuildFieldMsg209();
  EXPECT_EQ(ReadFieldMsgHeader(close.data()).type, 209);
  EXPECT_EQ(ReadFieldMsgHeader(close.data()).serial, 0x0A0B0C0Du);
  EXPECT_EQ(close.OwnerIndex(), -1);
  const FieldMsg215 leave = BuildFieldMsg215();
  EXPECT_EQ(ReadFieldMsgHeader(leave.data()).size, 12);
  EXPECT_EQ(ReadFieldMsgHeader(leave.data()).serial, 0x0A0B0C0Du);

  const FieldMsg153 offer = BuildFieldMsg153(3, 17, 1);
  EXPECT_EQ((std::vector<uint8_t>(offer.data() + 8, offer.data() + 20)),
            (std::vector<uint8_t>{0x0D, 0x0C, 0x0B, 0x0A, 3, 0, 17, 0, 1, 0, 0, 0}));
  const FieldMsg160 kick = BuildFieldMsg160(4242);
  EXPECT_EQ(kick.PartyMemberId(), 4242);
  EXPECT_EQ(ReadFieldMsgHeader(kick.data()).serial, 0x0A0B0C0Du);

  const FieldMsg49 skill = BuildFieldMsg49(77, 640, 380, 31102, 2, 5, 4);
  std::vector<uint8_t> skill_head = {0x0D, 0x0C, 0x0B, 0x0A, 77, 0, 0, 0, 0x80, 0x02,
                                     0x7C, 0x01, 0x7E, 0x79, 0,  0, 2, 5, 4};
  EXPECT_EQ((std::vector<uint8_t>(skill.data() + 8, skill.data() + 27)), skill_head);
  for (size_t at = 27; at < FieldMsg49::kBytes; ++at) EXPECT_EQ(skill.data()[at], 0) << at;

  // The sale to the NPC shop: the send serial, the item, its place and the count.
  const FieldMsg35 sale = BuildFieldMsg35(8810001, 3, 17, 5);
  EXPECT_EQ((std::vector<uint8_t>(sale.data() + 8, sale.data() + 20)),
            (std::vector<uint8_t>{0x0D, 0x0C, 0x0B, 0x0A, 0x11, 0x6E, 0x86, 0x00, 3, 17, 5, 0}));
  const FieldMsg435 stall = BuildFieldMsg435();
  EXPECT_EQ(ReadFieldMsgHeader(stall.data()).serial, 0u);
  EXPECT_EQ(GetLe32(stall.data() + 12), 0xFFFFFFFFu);

  // The OX quiz's entry: serial 0 and the join byte, the rest 0.
  EXPECT_EQ(Bytes(BuildFieldMsg498(1)),
            (std::vector<uint8_t>{0x05, 0x01, 0xF2, 0x01, 16, 0, BuildFieldMsg498(1).data()[6],
                                  BuildFieldMsg498(1).data()[7], 0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(BuildFieldMsg498(0).Join(), 0);

  const FieldMsg396 board = BuildFieldMsg396(31, 58, 3);
  EXPECT_EQ(ReadFieldMsgHeader(board.data()).serial, 0u);
  EXPECT_EQ(board.CharacterId(), 31u);
  EXPECT_EQ(board.GameId(), 58);
  EXPECT_EQ(board.Command(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(board.Argument(i), -1) << i;
  for (size_t at = 36; at < FieldMsg396::kBytes; ++at) EXPECT_EQ(board.data()[at], 0) << at;
}

// The text command keeps at most its field's 60 bytes and goes with the send serial; a setting
// and a keeper move carry their fields and serial 0.
TEST_F(FieldMsgBuildersTest, ACommandIsCutAtItsFieldAndASettingAndAKeeperMoveCarryTheirFields) {
  const std::string gogo = "//gogo 3 1";
  const FieldMsg16 command = BuildFieldMsg16(gogo);
  const FieldMsgHeader head = ReadFieldMsgHeader(command.data());
  EXPECT_EQ(head.type, 16);
  EXPECT_EQ(head.size, 72);
  EXPECT_EQ(head.serial, 0x0A0B0C0Du);
  std::vector<uint8_t> body(gogo.begin(), gogo.end());
  body.resize(60);
  EXPECT_EQ(std::vector<uint8_t>(command.data() + 12, command.data() + 72), body);
  const FieldMsg16 cut = BuildFieldMsg16(std::string(64, 'x') + "tail");
  EXPECT_EQ(std::vector<uint8_t>(cut.data() + 12, cut.data() + 72), std::vector<uint8_t>(60, 'x'));

  const FieldMsg417 setting = BuildFieldMsg417(6, 1);
  EXPECT_EQ(ReadFieldMsgHeader(setting.data()).type, 417);
  EXPECT_EQ(ReadFieldMsgHeader(setting.data()).size, 16);
  EXPECT_EQ(ReadFieldMsgHeader(setting.data()).serial, 0u);
  EXPECT_EQ(std::vector<uint8_t>(setting.data() + 12, setting.data() + 16),
            (std::vector<uint8_t>{6, 0, 1, 0}));

  // A keeper move: kind, then the columns and rows of its two cells, with serial 0.
  const FieldMsg554 move = BuildFieldMsg554(3, 4, 0, 7, 0);
  EXPECT_EQ(ReadFieldMsgHeader(move.data()).type, 554);
  EXPECT_EQ(ReadFieldMsgHeader(move.data()).size, 20);
  EXPECT_EQ(ReadFieldMsgHeader(move.data()).serial, 0u);
  EXPECT_EQ(std::vector<uint8_t>(move.data() + 12, move.data() + 20),
            (std::vector<uint8_t>{3, 0, 0, 0, 4, 0, 7, 0}));
  // The pet combine: the pocket-5 cell (255 when none holds the item).
  const FieldMsg644 combine = BuildFieldMsg644(255);
  EXPECT_EQ(ReadFieldMsgHeader(combine.data()).type, 644);
  EXPECT_EQ(ReadFieldMsgHeader(combine.data()).serial, 0u);
  EXPECT_EQ(std::vector<uint8_t>(combine.data() + 12, combine.data() + 16),
            (std::vector<uint8_t>{255, 0, 0, 0}));
  EXPECT_EQ(BuildFieldMsg644(9).Cell(), 9);
}

TEST_F(FieldMsgBuildersTest, AnEmptiedQuickSlotCarriesTheEmptyWords) {
  const FieldMsg168 m =
      BuildFieldMsg168(1, 2, kEmptyQuickSlotContent, kEmptyQuickSlotWord, kEmptyQuickSlotWord, 0);
  EXPECT_EQ(std::vector<uint8_t>(m.data() + 12, m.data() + 28),
            (std::vector<uint8_t>{1, 0, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0,
                                  0, 0}));
  EXPECT_EQ(m.Content(), -1);
  EXPECT_EQ(m.Tab(), 0xFFFF);
}

// The named readers see what the builders wrote, signs and widths included.
TEST_F(FieldMsgBuildersTest, NamedFieldsReadBackWhatWasBuilt) {
  const FieldMsg108 move = BuildFieldMsg108(5, 255, 13, 4, -7);
  EXPECT_EQ(move.SourcePocket(), 5);
  EXPECT_EQ(move.SourceSlot(), 255);
  EXPECT_EQ(move.TargetPocket(), 13);
  EXPECT_EQ(move.TargetSlot(), 4);
  EXPECT_EQ(move.Count(), -7);
  const FieldMsg965 buy = BuildFieldMsg965(-1, 0xFFFFFFF0u, 101);
  EXPECT_EQ(buy.StoreListId(), -1);
  EXPECT_EQ(buy.GoodsId(), 0xFFFFFFF0u);
  EXPECT_EQ(buy.Count(), 101);
  EXPECT_EQ(BuildFieldMsg156(0).Result(), 0);
}

}  // namespace
}  // namespace vaelmoor
