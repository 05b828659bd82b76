// The gift-pocket prize list: the first run of the pocket's lines, the counted prize, the
// 16-bit count, the missing file and lines that do not hold ten numbers.
#include "features/minigame/pocket/gift_pocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/minigame/pocket/pocket_item_table_adapter.h"
#include "gui/gift_pocket_port.h"
#include "platform/crt_random.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "stage/gift_roulette.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Checks the reader of the prize list on files written into a scratch directory, first by itself
// and finally behind the port that the roulette uses. A line holds ten tab-separated numbers, with
// the pocket first, the item third, the count sixth and the two values eighth and ninth. Loading
// shuffles the prizes, so the tests compare sorted copies, and message boxes are recorded so that
// errors can be counted.
std::string Line(int pocket, int item, int count, int valueA, int valueB) {
  return std::to_string(pocket) + "\t0\t" + std::to_string(item) + "\t0\t0\t" +
         std::to_string(count) + "\t0\t" + std::to_string(valueA) + "\t" + std::to_string(valueB) +
         "\t0\n";
}

class GiftPocketTest : public test::ScratchDirTest {
 protected:
  // The assertion leaves only this helper when writing fails; the failure is recorded, but the
  // calling test goes on.
  void Write(const std::string& text) {
    ASSERT_TRUE(WriteFileAtomic("other/giftpocket.dat", text));
  }
  // The prizes' (count, valueA, valueB), in file order whatever the shuffle did.
  static std::vector<std::tuple<int, int, int>> Values(const GiftPocket& p) {
    std::vector<std::tuple<int, int, int>> v;
    for (const GiftPocketPrize& r : p.prizes)
      v.emplace_back(r.count, static_cast<int>(r.valueA), static_cast<int>(r.valueB));
    // The count is compared first, so expected lists are written by rising count, whatever order
    // their lines have in the file.
    std::sort(v.begin(), v.end());
    return v;
  }
  RecordedMessageBoxes boxes_;
};

TEST_F(GiftPocketTest, OnlyTheFirstRunOfThePocketsLinesIsRead) {
  // Two lines of pocket 5000 follow each other, then one of 6000 ends the run. The last line, with
  // count 4, belongs to 5000 too but is not read.
  Write(Line(6000, 8800011, 9, 9, 9) + Line(5000, 8800011, 1, 10, 11) +
        Line(5000, 8860111, 3, 20, 45) + Line(6000, 8800012, 2, 30, 31) +
        Line(5000, 8800013, 4, 40, 41));
  GiftPocket pocket;
  CrtSrand(3);
  pocket.Load(5000, 1, 2);
  // Item 8860111 is the counted prize: its second value, 45, becomes the count in place of the 3
  // in the file, and the value itself reads 0.
  EXPECT_EQ(Values(pocket), (std::vector<std::tuple<int, int, int>>{{1, 10, 11}, {45, 20, 0}}));
  EXPECT_EQ(pocket.pocketId, 5000u);
  EXPECT_EQ(pocket.flagA, 1);
  EXPECT_EQ(pocket.flagB, 2);
  EXPECT_EQ(pocket.displayE, 2u);
  EXPECT_EQ(pocket.displayF, 200u);
  EXPECT_EQ(boxes_.size(), 0u);
}

TEST_F(GiftPocketTest, TheCountKeepsItsLowSixteenBitsAndBrokenLinesHoldNoPrize) {
  // 70000 - 65536 = 4464 is what remains of the first count. The two broken lines are skipped
  // without ending the run, so the prize with count 7 after them is still found.
  Write(Line(5000, 8800011, 70000, 1, 2) + "5000\t1\t2\n" + "garbage\n" +
        Line(5000, 8800012, 7, 3, 4));
  GiftPocket pocket;
  pocket.Load(5000, 0, 0);
  EXPECT_EQ(Values(pocket), (std::vector<std::tuple<int, int, int>>{{7, 3, 4}, {4464, 1, 2}}));
}

TEST_F(GiftPocketTest, AMissingFileTellsSoAndAnUnlistedPocketHasNoPrizes) {
  GiftPocket pocket;
  // Two old prizes are planted, since a load that finds no file must still empty the list.
  pocket.prizes.resize(2);
  pocket.Load(5000, 0, 0);
  EXPECT_TRUE(pocket.prizes.empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"IPEError");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"error");
  // Now the file opens but lists only another pocket, so the result is empty again, this time for
  // a different reason.
  Write(Line(6000, 8800011, 1, 1, 1));
  pocket.Load(5000, 0, 0);
  EXPECT_TRUE(pocket.prizes.empty());
}

TEST_F(GiftPocketTest, TheShuffleKeepsEveryPrize) {
  GiftPocket pocket;
  // The counts 0 to 4 are all different, so a prize lost or doubled by the shuffle would show in
  // the sorted list.
  for (uint16_t k = 0; k < 5; ++k) pocket.prizes.push_back(GiftPocketPrize{{}, k, 0, 0, nullptr});
  CrtSrand(11);
  pocket.Shuffle();
  std::vector<int> counts;
  for (const auto& p : pocket.prizes) counts.push_back(p.count);
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The roulette's opening reads the pocket through the reader: its box for a missing file, its
// prizes otherwise.
TEST_F(GiftPocketTest, TheRoulettesOpeningReadsThePocketWithTheReadersErrorBox) {
  PocketItemTableAdapter adapter;
  // The port keeps a pointer to the local adapter, so it has to be cleared before the test
  // returns.
  SetGiftPocketPort(&adapter);
  CloseGiftRoulette();
  GiftRoulette::Open(5000, 1, 2);
  ASSERT_NE(GetGiftRoulette(), nullptr);
  EXPECT_TRUE(GetGiftRoulette()->Candidates.empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"IPEError");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"error");
  CloseGiftRoulette();
  // With the file present the second opening must yield both prizes and leave the number of boxes
  // at the one from the first opening.
  Write(Line(5000, 8800011, 1, 10, 11) + Line(5000, 8800012, 2, 20, 21));
  GiftRoulette::Open(5000, 1, 2);
  ASSERT_NE(GetGiftRoulette(), nullptr);
  std::vector<int32_t> counts;
  for (const auto& c : GetGiftRoulette()->Candidates) counts.push_back(c.Values[0]);
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(boxes_.size(), 1u) << "a file that opens shows no box";
  CloseGiftRoulette();
  SetGiftPocketPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor
