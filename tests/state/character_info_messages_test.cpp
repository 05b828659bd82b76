/*
 * Builds character messages byte by byte, passes them to the handlers of a MyInfoState and checks
 * the fields they fill, from names and stats to skills, pets and equipment. Some handlers also
 * answer with a message of their own; the fixture attaches a send log, so those answers can be
 * read back from sent_. The handlers need OnStageEnter() first, which the fixture calls, and tests
 * that want the state before it build their own object. EnteringGame, the code page and the send
 * log are global, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "gui/gui_state.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/own_party.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "state/state_message_builder.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/map_location_port_fake.h"
#include "support/own_quest_script_port_fake.h"

namespace vaelmoor {
namespace {

using test::StateMessage;

class CharacterInfoTest : public ::testing::Test {
 protected:
  CharacterInfoTest() {
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
    ClientCodePage = 949;
  }
  void TearDown() override {
    ClientCodePage = 0;
    EnteringGame = 0;
    // The log points at sent_, a member of this fixture, so it must be detached before the fixture
    // is destroyed.
    SetStateSendLog(nullptr);
    ResetGuiState();
    ResetStateState();
  }
  // A full message of type 80 with its names at 12 and 32. Tests change single fields on a copy; a
  // later write to the same offset replaces the value set here.
  static StateMessage Info() {
    StateMessage m(80, 216);
    m.Text(12, "Walker").Text(32, "Second").U8(52, 1).U8(53, 17).U8(108, 2).U8(109, 1);
    m.I32(68, 900).I32(72, 800).I32(76, 1000).I32(80, 600).U16(110, 30).U16(160, 5);
    return m;
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  test::OwnQuestScriptPortFake quests_;
};

TEST_F(CharacterInfoTest, CharacterInfoStoresItsFieldsAndTheMoveInputs) {
  MyInfoState& s = *state_;
  s.OnCharacterInfo(Info().data(), 216);
  EXPECT_EQ(std::u16string(s.Character().characterName), u"Walker");
  EXPECT_EQ(std::u16string(s.Character().secondText), u"Second");
  EXPECT_EQ(s.Character().sex, 1);
  EXPECT_EQ(s.Character().level, 17);
  EXPECT_EQ(s.Stats().maxHp, 900);
  EXPECT_EQ(s.Stats().hp, 800);
  EXPECT_EQ(s.Stats().maxMp, 1000);
  EXPECT_EQ(s.Stats().mp, 600);
  EXPECT_EQ(s.Stats().baseStats[0], 30);
  EXPECT_EQ(s.Stats().statPoints, 5);
  // The move inputs drive the walk and jump speeds.
  EXPECT_FLOAT_EQ(s.GetMoveSpeed(), 24.0f);
  EXPECT_FLOAT_EQ(s.GetMoveSpeedB(), 3.6f);
}

TEST_F(CharacterInfoTest, InformationAndStatisticsCarryTheSameValuesAtTheirOwnPlaces) {
  // stats and attack are the offsets where two blocks of values begin. Inside the blocks both
  // messages use the same distances: baseStats[3] is at stats + 6, byte 116 in type 80 and byte 26
  // in type 96.
  struct Layout {
    uint16_t type;
    size_t size, stats, attack;
  };
  for (const Layout& l : {Layout{80, 216, 110, 120}, Layout{96, 92, 20, 28}}) {
    SCOPED_TRACE(l.type);
    StateMessage m(l.type, l.size);
    m.U16(l.stats + 6, 44).U32(l.attack + 28, 901).I32(l.attack + 32, 55).U8(l.attack + 36, 6);
    // statusValuesB runs in steps of two bytes from attack + 44, so index 5 is at + 54.
    // statusValueC takes + 56 and shifts what follows, which puts index 7 at + 60 and not at + 58.
    m.U16(l.attack + 40, 3).U16(l.attack + 42, 4).U16(l.attack + 44, 10).U16(l.attack + 54, 15);
    m.U16(l.attack + 56, 1234).U16(l.attack + 60, 18);
    // A new state for each layout, so values stored from the first message cannot satisfy the
    // checks on the second.
    auto fresh = std::make_unique<MyInfoState>();
    MyInfoState& s = *fresh;
    s.OnStageEnter();
    if (l.type == 80)
      s.OnCharacterInfo(m.data(), m.size());
    else
      s.OnStats(m.data(), m.size());
    EXPECT_EQ(s.Stats().baseStats[3], 44);
    EXPECT_EQ(s.Combat().attack[7], 901u);
    EXPECT_EQ(s.Combat().combatValue, 55);
    EXPECT_EQ(s.Combat().attackSpeed, 6);
    EXPECT_EQ(s.Stats().statPoints, 3);
    EXPECT_EQ(s.Stats().skillPoints, 4);
    EXPECT_EQ(s.Stats().statusValuesB[0], 10);
    EXPECT_EQ(s.Stats().statusValuesB[5], 15);
    EXPECT_EQ(s.Stats().statusValueC, 1234);
    EXPECT_EQ(s.Stats().statusValuesB[7], 18);
  }
}

TEST_F(CharacterInfoTest, StatusValueCFromFiftyThousandOnIsCleared) {
  // Both sides of the limit and the largest 16-bit value: 49999 is kept, 50000 and 65535 become 0.
  for (const auto& [value, kept] :
       {std::pair<uint16_t, uint16_t>{50000, 0}, {49999, 49999}, {65535, 0}}) {
    StateMessage m = Info();
    // Byte 176 is the attack block's start at 120 plus 56, the place of statusValueC in type 80.
    m.U16(176, value);
    state_->OnCharacterInfo(m.data(), m.size());
    EXPECT_EQ(state_->Stats().statusValueC, kept) << value;
  }
}

TEST_F(CharacterInfoTest, ATwentyByteNameWithoutTerminatorIsReadWithinItsField) {
  StateMessage m = Info();
  // Twenty letters fill bytes 12 to 31 completely, and the next text follows at byte 32 without a
  // zero between them.
  m.Text(12, "ABCDEFGHIJKLMNOPQRST").Text(32, "x");
  state_->OnCharacterInfo(m.data(), m.size());
  // The field keeps 19 characters and its terminator; nothing of the next text leaks in.
  EXPECT_EQ(std::u16string(state_->Character().characterName), u"ABCDEFGHIJKLMNOPQRS");
}

TEST_F(CharacterInfoTest, NothingIsStoredBeforeTheStageEnterOrFromAShortMessage) {
  MyInfoState fresh;
  fresh.OnCharacterInfo(Info().data(), 216);
  EXPECT_EQ(fresh.Character().level, 0);
  // One byte short of 216: the whole message is refused, including the fields that did arrive.
  state_->OnCharacterInfo(Info().data(), 215);
  EXPECT_EQ(state_->Character().level, 0);
}

TEST_F(CharacterInfoTest, FameGainAddsTheSignedChange) {
  state_->Character().fame = 20;
  state_->OnFameGain(StateMessage(94, 16).I32(12, -5).data(), 16);
  EXPECT_EQ(state_->Character().fame, 15);
  state_->OnFameGain(StateMessage(94, 16).I32(12, 7).data(), 16);
  EXPECT_EQ(state_->Character().fame, 22);
}

TEST_F(CharacterInfoTest, AttackUpdateFollowsTheBonusRuleOnlyWhenTheCombatValueChanges) {
  struct Case {
    int32_t bonus, a, expected;
  };
  // A stored bonus of 0 or less takes the sent value: -3 and 7 give 7. A positive one is kept
  // against a positive value, so 4 and 7 give 4, and falls to 0 against 0 or a negative value, so
  // 4 and -4 give 0.
  for (const Case& c : {Case{-3, 7, 7}, Case{4, 7, 4}, Case{4, -4, 0}, Case{0, 9, 9}, Case{5, 0, 0},
                        Case{-3, -2, -2}}) {
    state_->msg90Bonus() = c.bonus;
    // The message below raises this to 11. Without setting it back, the second pass would bring an
    // unchanged combat value and skip the rule.
    state_->Combat().combatValue = 10;
    state_->OnAttackUpdate(
        StateMessage(90, 36).U32(16, 500).U32(20, 400).I32(24, c.a).I32(28, 11).data(), 36);
    EXPECT_EQ(state_->msg90Bonus(), c.expected) << c.bonus << " " << c.a;
    EXPECT_EQ(state_->Combat().combatValue, 11);
    EXPECT_EQ(state_->Combat().attack[0], 500u);
    EXPECT_EQ(state_->Combat().attack[1], 400u);
  }
  // The same combat value changes the attack values alone.
  state_->msg90Bonus() = 4;
  // combatValue is already 11 from the loop, so the 7 sent here must not touch the bonus.
  state_->OnAttackUpdate(StateMessage(90, 36).U32(16, 1).U32(20, 2).I32(24, 7).I32(28, 11).data(),
                         36);
  EXPECT_EQ(state_->msg90Bonus(), 4);
  EXPECT_EQ(state_->Combat().attack[0], 1u);
}

TEST_F(CharacterInfoTest, GaugesUseTheFirstUnlockedPotionAtHalfTheSecondGauge) {
  MyInfoState& s = *state_;
  s.Stats().maxMp = 1000;
  s.Pockets().pockets[2][1] = test::StateItem(8843011, 3, 1);  // locked: skipped
  s.Pockets().pockets[2][4] = test::StateItem(8843011, 3);
  // 500 is exactly half of the maximum of 1000 and still uses a potion; 501 in the second call
  // does not.
  s.OnGauges(StateMessage(81, 24).I32(12, 70).I32(16, 500).data(), 24);
  EXPECT_EQ(s.Stats().hp, 70);
  EXPECT_EQ(s.Stats().mp, 500);
  ASSERT_EQ(sent_.size(), 1u);
  ASSERT_EQ(sent_[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 111);
  // The answer names the pocket counting from one and the slot from zero: 3 and 4 are
  // pockets[2][4], the first potion that is not locked.
  EXPECT_EQ(sent_[0][12], 3);
  EXPECT_EQ(sent_[0][13], 4);
  sent_.clear();
  s.OnGauges(StateMessage(81, 24).I32(12, 70).I32(16, 501).data(), 24);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(CharacterInfoTest, GaugesTellThePartyTheMaximaWithTheirBonuses) {
  MyInfoState& s = *state_;
  s.Stats().maxMp = 100;
  s.Stats().maxHp = 1000;
  // In each bonus the first and the third number count towards the maximum, the time of 40 does
  // not: 1000 + 10 + 3 + 20 + 4 is the 1037 expected below.
  s.Buffs().hpBonusA = {10, 40, 3};
  s.Buffs().hpBonusB = {20, 40, 4};
  // 90 of 100 is above half, so no potion message can get into the log and the party message is
  // the single one to expect.
  s.OnGauges(StateMessage(81, 24).I32(12, 900).I32(16, 90).data(), 24);
  EXPECT_TRUE(sent_.empty());  // not in a party
  GetPartyState().inParty = 1;
  s.OnGauges(StateMessage(81, 24).I32(12, 900).I32(16, 90).data(), 24);
  ASSERT_EQ(sent_.size(), 1u);
  ASSERT_EQ(sent_[0].size(), 32u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 161);
  EXPECT_EQ(GetLe32(sent_[0].data() + 16), 1037u);
  EXPECT_EQ(GetLe32(sent_[0].data() + 20), 900u);
  EXPECT_EQ(GetLe32(sent_[0].data() + 28), 90u);
}

TEST_F(CharacterInfoTest, AuxLimitIsReachedWhenTheCurrentMeetsThePreviousMaximum) {
  MyInfoState& s = *state_;
  s.Stats().auxMax = 30;
  // Byte 20 carries the current value and byte 22 the new maximum. The current value is compared
  // with the maximum stored before this message: 29 is below 30, so the limit is not reached, and
  // 40 is stored afterwards.
  s.OnGauges(StateMessage(81, 24).U16(20, 29).U16(22, 40).data(), 24);
  EXPECT_EQ(s.Stats().auxLimitReached, 0);
  EXPECT_EQ(s.Stats().auxMax, 40);
  // 40 meets the previous maximum of 40 although the same message raises it to 50. Storing the new
  // maximum before comparing would lose this case.
  s.OnGauges(StateMessage(81, 24).U16(20, 40).U16(22, 50).data(), 24);
  EXPECT_EQ(s.Stats().auxLimitReached, 1);
}

TEST_F(CharacterInfoTest, AuxLimitWaitsForTheFirstArrivalAfterTheGameStarts) {
  MyInfoState& s = *state_;
  s.Stats().auxMax = 30;
  EnteringGame = 1;
  // 30 meets the stored 30, but while EnteringGame is set the flag stays clear. The new maximum is
  // stored nevertheless, so the next message is compared with 40.
  s.OnGauges(StateMessage(81, 24).U16(20, 30).U16(22, 40).data(), 24);
  EXPECT_EQ(s.Stats().auxLimitReached, 0) << "the game is still being entered";
  EXPECT_EQ(s.Stats().auxMax, 40);
  EnteringGame = 0;
  s.OnGauges(StateMessage(81, 24).U16(20, 40).U16(22, 40).data(), 24);
  EXPECT_EQ(s.Stats().auxLimitReached, 1);
}

TEST_F(CharacterInfoTest, RelayGaugeIsTakenOnlyFromATrustedSender) {
  state_->Stats().mp = 5;
  // The last argument decides: with false the gauge keeps its 5, with true the same bytes store
  // 99.
  state_->OnRelayGauge(StateMessage(752, 16).I32(12, 99).data(), 16, false);
  EXPECT_EQ(state_->Stats().mp, 5);
  state_->OnRelayGauge(StateMessage(752, 16).I32(12, 99).data(), 16, true);
  EXPECT_EQ(state_->Stats().mp, 99);
}

TEST_F(CharacterInfoTest, SkillLevelChangesTheListedTabsAndAlwaysThePoints) {
  MyInfoState& s = *state_;
  // Byte 14 names the tab, 15 the index, 16 and 17 the two levels. Tab 5 is not one that this
  // message changes, so its level stays 0 while the points are still taken.
  s.OnSkillLevel(StateMessage(117, 20).U16(12, 7).U8(14, 5).U8(15, 0).U8(16, 9).data(), 20);
  EXPECT_EQ(s.Stats().skillPoints, 7);
  EXPECT_EQ(s.Skills().skillTab5[0].level, 0);
  // 9 is the last index of the tab, the highest one that must still be accepted.
  s.OnSkillLevel(StateMessage(117, 20).U16(12, 6).U8(14, 12).U8(15, 9).U8(16, 9).U8(17, 2).data(),
                 20);
  EXPECT_EQ(s.Skills().skillTab12[9].level, 9);
  EXPECT_EQ(s.Skills().skillTab12[9].level2, 2);
  // An index outside the tab's list, or a negative one, is ignored.
  s.OnSkillLevel(StateMessage(117, 20).U16(12, 5).U8(14, 0).U8(15, 10).U8(16, 9).data(), 20);
  // 0xFF is -1 as a signed byte. The points still follow the message, down to 4 here, although no
  // skill changes.
  s.OnSkillLevel(StateMessage(117, 20).U16(12, 4).U8(14, 0).U8(15, 0xFF).U8(16, 9).data(), 20);
  EXPECT_EQ(s.Stats().skillPoints, 4);
  for (const SkillData& skill : s.Skills().skillTab0) EXPECT_EQ(skill.level, 0);
}

TEST_F(CharacterInfoTest, Tab0SkillSetsTheMaskOrARecordWithinTheTab) {
  MyInfoState& s = *state_;
  test::MapLocationPortFake map;
  map.theme = 9;
  // With 0 at byte 20 the message sets the mask, with 1 it writes a skill record. For the value
  // 92002 the alpha depends on the map: 225 on theme 9, 255 on theme 3.
  s.OnTab0Skill(StateMessage(578, 28).I32(20, 0).I32(24, 92002).data(), 28);
  EXPECT_EQ(s.Display().maskBright, 1);
  EXPECT_FLOAT_EQ(s.Display().maskAlpha, 225.0f);
  map.theme = 3;
  s.OnTab0Skill(StateMessage(578, 28).I32(20, 0).I32(24, 92002).data(), 28);
  EXPECT_FLOAT_EQ(s.Display().maskAlpha, 255.0f);
  s.OnTab0Skill(StateMessage(578, 28).I32(20, 0).I32(24, 5).data(), 28);
  EXPECT_EQ(s.Display().maskBright, 0);
  EXPECT_EQ(s.Skills().msg578Value, 5);

  // A running timer, to show that a new record starts with timerA at 0 and does not inherit the
  // old one.
  s.Skills().skillTab0[3].timerA = 40;
  s.OnTab0Skill(StateMessage(578, 28).U8(12, 3).I32(20, 1).I32(24, 4100).data(), 28);
  EXPECT_EQ(s.Skills().skillTab0[3].id, 4100);
  EXPECT_EQ(s.Skills().skillTab0[3].level, 1);
  EXPECT_EQ(s.Skills().skillTab0[3].timerA, 0);
  EXPECT_EQ(s.Skills().msg578Index, 3);
  // Indexes outside 0..9 change nothing.
  for (uint8_t k : {uint8_t{10}, uint8_t{0xFF}}) {
    s.OnTab0Skill(StateMessage(578, 28).U8(12, k).I32(20, 1).I32(24, 4200).data(), 28);
    EXPECT_EQ(s.Skills().msg578Index, 3);
  }
  // Looks through the whole tab, since a wrong index could have written the record into some other
  // entry.
  for (const SkillData& skill : s.Skills().skillTab0) EXPECT_NE(skill.id, 4200);
}

TEST_F(CharacterInfoTest, EquipmentListClampsPetLevelsAndMarksAnEmptyPetSlot) {
  MyInfoState& s = *state_;
  // Levels are held within 1 to 10: 0 becomes 1, 15 becomes 10 and 4 stays.
  for (const auto& [sent, stored] : {std::pair<uint8_t, uint8_t>{0, 1}, {15, 10}, {4, 4}}) {
    StateMessage m(101, 2344);
    // Equipment ids are four bytes each from byte 12 on. Slot 10 holds the first pet and slot 15
    // the second; with an id there, the pet's fields are taken over.
    m.I32(12 + 4 * 10, 9210001).Text(1488, "Rex").U8(1508, sent).I32(1516, 33);
    m.I32(12 + 4 * 15, 9210002).U8(1557, sent).I32(2236, 77);
    s.OnEquipmentList(m.data(), m.size());
    EXPECT_EQ(s.Pets().pet1State.level, stored);
    EXPECT_EQ(s.Pets().pet2State.level, stored);
  }
  EXPECT_EQ(std::u16string(s.Pets().pet1State.name), u"Rex");
  EXPECT_EQ(s.Pets().pet1State.fullness, 33);
  // The 77 from byte 2236 ends up in bytes 48 to 51 of equipment[20], read here as raw bytes.
  EXPECT_EQ(GetLe32(reinterpret_cast<const uint8_t*>(&s.Pockets().equipment[20]) + 48), 77u);
  EXPECT_EQ(s.Character().guiByte, 40);
  EXPECT_FALSE(quests_.calls.empty());

  StateMessage empty(101, 2344);
  // Slots 10 and 15 carry no id this time. The name and the values 91 and 92 are sent all the
  // same, to show that they are ignored without a pet.
  empty.U32(2120, 5).Text(1488, "Other").U32(1532, 91).U32(1572, 92);
  s.OnEquipmentList(empty.data(), empty.size());
  // The empty slot is marked with all bits set and the word from byte 2120 is stored, while the
  // name keeps the Rex of the earlier message.
  EXPECT_EQ(s.Pets().pet1State.marker, 0xFFFFFFFFu);
  EXPECT_EQ(s.Pets().pet1State.words[0], 5u);
  EXPECT_EQ(std::u16string(s.Pets().pet1State.name), u"Rex");
  // The pet slots' bytes 48-51 come with their pets only.
  EXPECT_EQ(GetLe32(reinterpret_cast<const uint8_t*>(&s.Pockets().equipment[10]) + 48), 0u);
  EXPECT_EQ(GetLe32(reinterpret_cast<const uint8_t*>(&s.Pockets().equipment[15]) + 48), 0u);
}

}  // namespace
}  // namespace vaelmoor
