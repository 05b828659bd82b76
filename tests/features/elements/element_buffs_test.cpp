/*
 * Checks the own character's timed element buffs: how one starts, refreshes, runs down and is
 * announced, and how state messages change the flags behind them. The fixture registers the buff
 * bar dialog and four buff items; the tests then call the inventory or feed in raw messages, and
 * read back timers, icons and sent reports. The first test fixes how element and level are packed
 * into one word, and later tests find such a word in the reports.
 */
#include <gtest/gtest.h>

#include <array>

#include "elements_test_fixture.h"
#include "field/field_message_registry.h"
#include "gui/hud_bar_ids.h"
#include "stage/my_stage_buff_bars_data.h"
#include "support/player_report_sink_fake.h"

namespace vaelmoor::test {
namespace {

class ElementBuffsTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    dialogs_.Add(kBuffBarDialogId);
    // UpdateElementBuffs counts these durations down at 40 ticks a second, so the items run for
    // 40, 100, 120 and 4 ticks. Element 4 has no item, which is why element 5 uses timer slot 3.
    AddBuffItem(8872011, 1.0f);
    AddBuffItem(8872021, 2.5f);
    AddBuffItem(8872031, 3.0f);
    AddBuffItem(8872051, 0.1f);
  }
  void TearDown() override {
    dialogs_.Clear();
    ElementsTest::TearDown();
  }
  std::vector<uint32_t> Icons() {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < BuffIconCount(*stage_); ++i) ids.push_back(BuffIconAt(*stage_, i));
    return ids;
  }
  static std::array<uint8_t, 24> StateMessage(int32_t id, std::array<uint8_t, 5> flags) {
    std::array<uint8_t, 24> m{};
    // The type stands at offset 2, the length at 4, the character id at 12 and the flags from 16,
    // one byte per element with element 1 first.
    PutLe16(m.data() + 2, 501);
    PutLe16(m.data() + 4, 24);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    for (size_t i = 0; i < 5; ++i) m[16 + i] = flags[i];
    return m;
  }
  TestDialogs dialogs_;
};

TEST_F(ElementBuffsTest, TheStateWordOfTheLastArmourRoll) {
  const struct {
    int32_t element, level;
    uint16_t word;
  } cases[] = {
      {8, 7, 0x013B},                    // element 3, level 7, active
      {6, 10, 0x0151},                   // element 1, level 10
      {3, 2, 0x0110},                    // a weapon roll's element has no place; level 2, active
      {10, 11, 0x0105},                  // level 11 has no place
      {0, 5, 0x0028},                    // no element: the level alone, not active
      {-2, 0, 0x0000},  {7, 0, 0x0002},  // no level: not active
  };
  for (const auto& c : cases) {
    // The element takes the low three bits, the level starts at bit 3 and 0x100 is the active bit.
    // Armour rolls store element + 5, so 8 gives 3, and 3 + (7 << 3) + 0x100 = 0x13B.
    inventory_->rolledElement = c.element;
    inventory_->rolledLevel = c.level;
    EXPECT_EQ(inventory_->GetElementStateWord(), c.word) << c.element << " " << c.level;
  }
}

TEST_F(ElementBuffsTest, ABuffRunsForItsDurationWithOneIcon) {
  inventory_->SetElementBuff(2, 0);
  EXPECT_EQ(inventory_->buffItemId, 8872021u);
  EXPECT_EQ(inventory_->GetBuffTimer(1), 100);  // 2.5 s
  EXPECT_EQ(Icons(), std::vector<uint32_t>{8872021});
  // A refresh changes only the timer.
  inventory_->SetBuffTimer(1, 7);
  inventory_->SetElementBuff(2, 0);
  EXPECT_EQ(inventory_->GetBuffTimer(1), 100);
  EXPECT_EQ(Icons(), std::vector<uint32_t>{8872021});
  // Element 4 has no buff; an unknown element keeps the last buff item.
  inventory_->SetElementBuff(4, 0);
  EXPECT_EQ(inventory_->buffItemId, 8872021u);
  inventory_->SetBuffTimer(1, 3);
  // The timer returns to 100 because buffItemId still names element 2's item, which is started
  // again; element 9 supplies none of its own.
  inventory_->SetElementBuff(9, 0);
  EXPECT_EQ(inventory_->GetBuffTimer(1), 100);
  // Clearing ends it and takes the icon away.
  inventory_->SetElementBuff(2, 1);
  EXPECT_EQ(inventory_->GetBuffTimer(1), 0);
  EXPECT_TRUE(Icons().empty());
}

TEST_F(ElementBuffsTest, ABuffItemTheDatabaseLacksStartsNothing) {
  GetItemDatabase() = ItemDatabase{};
  inventory_->SetElementBuff(3, 0);
  // The id is stored even though the lookup fails; the timer and the icon need the item itself.
  EXPECT_EQ(inventory_->buffItemId, 8872031u);
  EXPECT_EQ(inventory_->GetBuffTimer(2), 0);
  EXPECT_TRUE(Icons().empty());
}

TEST_F(ElementBuffsTest, AnEndedBuffIsAnnouncedToPeersAndRelay) {
  PlayerReportSinkFake sink(own_);
  inventory_->SetElementBuff(5, 0);
  ASSERT_EQ(inventory_->GetBuffTimer(3), 4);
  inventory_->lastElement = 10;
  inventory_->lastLevel = 4;
  own_.m_wHitFlags = 0x0155;
  // The buff has four ticks, and only the update that brings the timer to 0 reports, so three
  // updates must stay silent.
  for (int32_t i = 0; i < 3; ++i) inventory_->UpdateElementBuffs();
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_EQ(inventory_->GetBuffTimer(3), 1);
  inventory_->UpdateElementBuffs();
  EXPECT_EQ(inventory_->GetBuffTimer(3), 0);
  EXPECT_TRUE(Icons().empty());
  EXPECT_EQ(inventory_->rolledElement, 0);
  EXPECT_EQ(inventory_->lastElement, -1);
  EXPECT_EQ(inventory_->lastLevel, -1);
  EXPECT_EQ(own_.m_wHitFlags, 0);
  ASSERT_EQ(sink.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 45}, {'r', 45}}));
  for (const auto& sent : sink.sent) {
    ASSERT_EQ(sent.bytes.size(), 76u);
    EXPECT_EQ(GetLe32(sent.bytes.data() + 12), static_cast<uint32_t>(kOwnId));
    // Element 5 with the active bit and no level: the word names the buff that ended, although
    // lastLevel was 4 before.
    EXPECT_EQ(GetLe16(sent.bytes.data() + 52), 0x0105);
  }
  EXPECT_EQ(GetLe32(sink.sent[1].bytes.data() + 8), static_cast<uint32_t>(kOwnId));
  // Nothing more once it ended.
  inventory_->UpdateElementBuffs();
  EXPECT_EQ(sink.sent.size(), 2u);
}

TEST_F(ElementBuffsTest, TheOwnStateMessageEndsBuffsWhoseFlagWentOff) {
  FeatureMessage(501, StateMessage(kOwnId, {1, 1, 1, 1, 1}).data(), 24);
  EXPECT_EQ(std::vector<uint8_t>(own_.m_resultFlags, own_.m_resultFlags + 5),
            (std::vector<uint8_t>{1, 1, 1, 1, 1}));
  inventory_->SetElementBuff(1, 0);
  inventory_->SetElementBuff(5, 0);
  inventory_->SetElementBuff(3, 0);
  FeatureMessage(501, StateMessage(kOwnId, {1, 0, 1, 1, 1}).data(), 24);
  EXPECT_EQ(inventory_->GetBuffTimer(0), 40);
  EXPECT_EQ(inventory_->GetBuffTimer(2), 120);
  FeatureMessage(501, StateMessage(kOwnId, {1, 1, 1, 1, 0}).data(), 24);
  // The flag going off leaves one tick, not zero, so the next update ends the buff on the usual
  // path, with icon removal and both reports.
  EXPECT_EQ(inventory_->GetBuffTimer(3), 1);
  EXPECT_EQ(own_.m_resultFlags[4], 0);
  PlayerReportSinkFake sink(own_);
  inventory_->UpdateElementBuffs();
  EXPECT_EQ(Icons(), (std::vector<uint32_t>{8872011, 8872031}));
  ASSERT_EQ(sink.sent.size(), 2u);
  EXPECT_EQ(GetLe16(sink.sent[0].bytes.data() + 52), 0x0105);
}

TEST_F(ElementBuffsTest, StateMessagesOfOtherCharactersGoToTheirPlayers) {
  jObject_Player& a = PlacePlayer(3, 77, 0, 0, 0);
  jObject_Player& b = PlacePlayer(9, 77, 0, 0, 0);
  FeatureMessage(501, StateMessage(77, {0, 2, 0, 3, 0}).data(), 24);
  EXPECT_EQ(a.m_resultFlags[1], 2);
  EXPECT_EQ(a.m_resultFlags[3], 3);
  EXPECT_EQ(b.m_resultFlags[1], 0);  // the first player with the id only
  // An absent id changes nothing; a message cut before its flags gives their defaults 0.
  FeatureMessage(501, StateMessage(78, {9, 9, 9, 9, 9}).data(), 24);
  EXPECT_EQ(a.m_resultFlags[0], 0);
  auto cut = StateMessage(77, {9, 9, 9, 9, 9});
  PutLe16(cut.data() + 4, 16);
  // The cut falls right after the id, which fills bytes 12 to 15, so the player is still found and
  // loses the old flags.
  FeatureMessage(501, cut.data(), 16);
  EXPECT_EQ(a.m_resultFlags[1], 0);
  EXPECT_EQ(a.m_resultFlags[3], 0);
}

TEST_F(ElementBuffsTest, TheListMessageSetsEachEntryWithinItsCount) {
  jObject_Player& a = PlacePlayer(0, 61, 0, 0, 0);
  jObject_Player& b = PlacePlayer(1, 62, 0, 0, 0);
  inventory_->SetElementBuff(2, 0);
  // A header of 16 bytes and 200 entries of 12 bytes make 2416. The entry count stands at offset
  // 12.
  std::vector<uint8_t> m(2416);
  PutLe16(m.data() + 2, 502);
  PutLe16(m.data() + 4, 2416);
  auto entry = [&](size_t i, int32_t id, uint8_t flag) {
    PutLe32(m.data() + 16 + 12 * i, static_cast<uint32_t>(id));
    for (size_t f = 0; f < 5; ++f) m[16 + 12 * i + 4 + f] = flag;
  };
  entry(0, 61, 4);
  entry(1, kOwnId, 0);
  entry(2, 62, 6);
  // Count 0 changes nothing.
  FeatureMessage(502, m.data(), m.size());
  EXPECT_EQ(a.m_resultFlags[0], 0);
  // Two entries: the third stays unread; the own entry sets the flags without ending buffs.
  PutLe32(m.data() + 12, 2);
  own_.m_resultFlags[0] = 1;
  FeatureMessage(502, m.data(), m.size());
  EXPECT_EQ(a.m_resultFlags[4], 4);
  EXPECT_EQ(own_.m_resultFlags[0], 0);
  EXPECT_EQ(b.m_resultFlags[0], 0);
  EXPECT_EQ(inventory_->GetBuffTimer(1), 100);
  // A count above 200 reads the 200 entries the message holds.
  PutLe32(m.data() + 12, 5000);
  // Reading now reaches entry 2, and with it player 62; the entries after it are all zero.
  FeatureMessage(502, m.data(), m.size());
  EXPECT_EQ(b.m_resultFlags[2], 6);
}

}  // namespace
}  // namespace vaelmoor::test
