// The roulette opened through the installed features spins the pocket's prizes from the
// gift-pocket file and stops on the received one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../../../gamedata/gamedata_test_files.h"
#include "../../features_test_fixture.h"
#include "features/features_wiring.h"
#include "gamedata/item_database.h"
#include "gui/gift_pocket_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/file_io.h"
#include "stage/gift_roulette.h"

namespace vaelmoor {
namespace {

// Writes a gift-pocket file of ten tab-separated numbers per line, opens the roulette through the
// installed features and compares its candidates with the lines of one pocket. A result message
// then names an item, and the roulette must pick the candidate of that item as its winner. The
// names come from the item database, so the fixture fills it before the roulette opens.
std::string Line(int pocket, int item, int count, int valueA, int valueB) {
  return std::to_string(pocket) + "\t0\t" + std::to_string(item) + "\t0\t0\t" +
         std::to_string(count) + "\t0\t" + std::to_string(valueA) + "\t" + std::to_string(valueB) +
         "\t0\n";
}

class GiftPocketCandidatesTest : public test::FeaturesTest {
 protected:
  // The roulette is global and could be left open by an earlier test, so it is closed first. The
  // two items parsed here are the ones the file's lines refer to by id, which is how Sword and
  // Shield become candidate names.
  void SetUp() override {
    FeaturesTest::SetUp();
    CloseGiftRoulette();
    InstallFeatures();
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0);
    file.Add(test::ItemRecordWriter(0, 8010002, u"Shield"), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  // The port is global as well and is taken out so that later tests start without it.
  void TearDown() override {
    CloseGiftRoulette();
    SetGiftPocketPort(nullptr);
    FeaturesTest::TearDown();
  }
};

TEST_F(GiftPocketCandidatesTest, TheRouletteSpinsThePocketsPrizesAndStopsOnTheReceivedOne) {
  ASSERT_TRUE(WriteFileAtomic("other/giftpocket.dat", Line(6000, 8010001, 9, 9, 9) +
                                                          Line(5000, 8010001, 1, 10, 11) +
                                                          Line(5000, 8010002, 2, 20, 21)));
  GiftRoulette::Open(5000, 1, 2);
  GiftRoulette* r = GetGiftRoulette();
  ASSERT_NE(r, nullptr);
  // Copied into tuples and sorted because the candidates' order is not fixed; by name Shield comes
  // before Sword, although its line is second in the file.
  std::vector<std::tuple<std::string, int32_t, int32_t, int32_t>> got;
  for (const GiftRouletteCandidate& c : r->Candidates)
    got.emplace_back(c.Name.data(), c.Values[0], c.Values[1], c.Values[2]);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::tuple<std::string, int32_t, int32_t, int32_t>>{
                     {"Shield", 2, 20, 21}, {"Sword", 1, 10, 11}}))
      << "only pocket 5000's lines, with the names of their items";

  // The message is 16 bytes long with the item id at byte 12. Item 8010002 belongs to Shield, so
  // that candidate must become the winner.
  std::vector<uint8_t> result(16);
  WriteFieldMsgHeader(result.data(), 710, 16, 0);
  PutLe32(result.data() + 12, 8010002);
  OnGiftRouletteResult(*stage_, result.data(), result.size());
  ASSERT_NE(r->Winner, nullptr);
  EXPECT_STREQ(r->Winner->Name.data(), "Shield");
}

// No file is written here. The roulette still opens, just without candidates.
TEST_F(GiftPocketCandidatesTest, WithoutTheFileThePocketHasNoCandidates) {
  GiftRoulette::Open(5000, 0, 0);
  ASSERT_NE(GetGiftRoulette(), nullptr);
  EXPECT_TRUE(GetGiftRoulette()->Candidates.empty());
}

}  // namespace
}  // namespace vaelmoor
