// The gift pocket roulette: its spin, the request for the received item, the slow-down on the
// answer and its end.
#include "stage/gift_roulette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "platform/crt_random.h"
#include "stage/stage_field_handlers.h"
#include "stage_link_fixture.h"
#include "support/gift_pocket_port_fake.h"

namespace vaelmoor::test {
namespace {

// strncpy pads a short name with zeros and stops one byte before the array's end, so the short
// names used here end in a null.
GiftRouletteCandidate Candidate(const char* name) {
  GiftRouletteCandidate c;
  std::strncpy(c.Name.data(), name, c.Name.size() - 1);
  return c;
}

std::string Name(const GiftRouletteCandidate* c) {
  return c != nullptr ? std::string(c->Name.data()) : std::string("(none)");
}

class GiftRouletteTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    // The fixture's reset of the toolkit's state put the null pocket back.
    SetGiftPocketPort(&pocket_);
    // Open does nothing while a roulette exists, so one left over from another test would hide
    // this test's candidates.
    CloseGiftRoulette();
    pocket_.candidates = {Candidate("Sword"), Candidate("Shield"), Candidate("Ring")};
  }
  void TearDown() override {
    CloseGiftRoulette();
    StageLinkTest::TearDown();
  }
  void Steps(int32_t n) {
    for (int32_t i = 0; i < n; ++i) UpdateGiftRoulette(*stage_);
  }
  // The item id follows the 12-byte header as a little-endian word, which makes 16 bytes in all.
  static std::vector<uint8_t> Message710(uint32_t item) {
    std::vector<uint8_t> m(16);
    WriteFieldMsgHeader(m.data(), 710, 16, 0);
    PutLe32(m.data() + 12, item);
    return m;
  }

  GiftPocketPortFake pocket_;
};

TEST_F(GiftRouletteTest, OpenFillsAndShufflesOnceAndTheFirstChangeComesAtFrameThree) {
  // A fixed seed makes the shuffle repeatable; the names are still compared as a set, so the test
  // does not depend on the order.
  CrtSrand(7);
  GiftRoulette::Open(0, 1, 2);
  GiftRoulette* r = GetGiftRoulette();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(pocket_.asked, (std::vector<int32_t>{0}));
  EXPECT_EQ(pocket_.askedFlags, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 2}}));
  std::set<std::string> names;
  for (const auto& c : r->Candidates) names.insert(c.Name.data());
  EXPECT_EQ(names, (std::set<std::string>{"Sword", "Shield", "Ring"}));
  EXPECT_EQ(r->State, 2);
  EXPECT_EQ(r->Countdown, 200);
  EXPECT_EQ(r->Period, 6);
  // The arguments are kept crosswise: Open's second one, 1, lands in Arg2 and its third, 2, in
  // Arg1.
  EXPECT_EQ(r->Arg2, 1);
  EXPECT_EQ(r->Arg1, 2);
  // A second open while one exists changes nothing.
  GiftRoulette::Open(9, 0, 0);
  EXPECT_EQ(GetGiftRoulette(), r);
  EXPECT_EQ(r->PocketId, 0);
  // Three updates bring Frame to 3 with Index still 0, and the fourth moves Index to 1. The next
  // changes come at updates 11 and 18, the last one wrapping from 2 to 0.
  Steps(3);
  EXPECT_EQ(r->Index, 0);
  EXPECT_EQ(r->Frame, 3);
  Steps(1);
  EXPECT_EQ(r->Index, 1);
  // Frame runs 0..6: seven updates a swing, so the candidate changes every seventh update.
  Steps(7);
  EXPECT_EQ(r->Index, 2);
  Steps(7);
  EXPECT_EQ(r->Index, 0) << "back to the first after the last";
}

TEST_F(GiftRouletteTest, APocketIdOfZeroSpinsWithoutEverAskingTheServer) {
  Sent();
  GiftRoulette::Open(0, 1, 2);
  Steps(400);
  ASSERT_NE(GetGiftRoulette(), nullptr);
  EXPECT_EQ(GetGiftRoulette()->State, 2);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GiftRouletteTest, TheSpinAsksForTheItemThenStopsOnTheAnswerAndCloses) {
  ItemFileWriter file;
  // The answer carries only an item id, so the winner is found by the name this table gives it;
  // the capitals make the match with "Shield" depend on case being ignored.
  file.Add(ItemRecordWriter(0, 8010001, u"SHIELD"), 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  Sent();
  GiftRoulette::Open(5, 0x21, 0x43);
  GiftRoulette* r = GetGiftRoulette();
  // The 200 updates use up the countdown while State stays 2; update 201 sends the request and
  // moves to state 3.
  Steps(200);
  EXPECT_EQ(r->State, 2);
  Steps(1);
  EXPECT_EQ(r->State, 3);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 111u);
  EXPECT_EQ(sent[0][12], 0x21);
  EXPECT_EQ(sent[0][13], 0x43);
  Steps(50);
  EXPECT_EQ(r->State, 3) << "spins until the answer";

  const auto answer = Message710(8010001);
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 710, answer.data(), answer.size()));
  EXPECT_EQ(Name(r->Winner), "Shield") << "names compare without regard to case";
  EXPECT_EQ(r->State, 4);
  EXPECT_EQ(r->Period, 48);
  EXPECT_EQ(r->Countdown, 120);
  int32_t updates = 0;
  while (GetGiftRoulette() != nullptr && updates < 1000) {
    const int32_t phase = r->Phase;
    Steps(1);
    ++updates;
    // Once GetGiftRoulette() returns null, r no longer points to a live roulette, so Phase is read
    // only after this check.
    if (GetGiftRoulette() != nullptr) {
      EXPECT_GE(r->Phase, phase);
    }
  }
  EXPECT_EQ(GetGiftRoulette(), nullptr);
  // 120 updates of the result, then the closing state releases it at once: its phase is 2.
  EXPECT_EQ(updates, 121);
}

TEST_F(GiftRouletteTest, AnAnswerForAnItemNotAmongTheCandidatesLeavesNoWinner) {
  GiftRoulette::Open(5, 0, 0);
  GiftRoulette* r = GetGiftRoulette();
  const auto answer = Message710(8999999);
  OnGiftRouletteResult(*stage_, answer.data(), answer.size());
  // A missing winner does not hold up the end: State still moves on to 4.
  EXPECT_EQ(r->Winner, nullptr);
  EXPECT_EQ(r->State, 4);
  // Without a roulette the answer is dropped.
  CloseGiftRoulette();
  OnGiftRouletteResult(*stage_, answer.data(), answer.size());
  EXPECT_EQ(GetGiftRoulette(), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
