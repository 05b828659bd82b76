/*
 * Tests MusaWindow, which keeps the character's soul slots and works out from them the visible
 * list, the skill step levels and the element bonus. One group of tests sets the window's fields
 * directly and calls a single calculation. Another builds the 613, 616 and 618 messages byte by
 * byte and passes them to OnSlotList, OnSoulEquip and OnSoulExp, then checks both the window and
 * what reached the fake state port. Init has to run first, since it fills the soul definitions and
 * experience limits that the other methods look up. The skill table is global, so it is cleared
 * around each test.
 */
#include "objects/musa_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "support/field_request_port_fake.h"
#include "support/musa_state_port_fake.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace vaelmoor {
namespace {

// std::to_string gives only ASCII digits and a minus sign, so widening each char on its own yields
// correct UTF-16.
std::u16string Number(int32_t v) {
  const std::string t = std::to_string(v);
  return std::u16string(t.begin(), t.end());
}

// A skill file whose skills carry these faction requirements (-1 none).
void LoadSoulSkills(const std::vector<std::pair<int32_t, int32_t>>& skills) {
  std::vector<uint8_t> file;
  // The record count comes first, then the fields of each skill. AddSkillField is given no field
  // name, so the order of these calls alone tells which value is the id and which the faction; a
  // field added or dropped shifts all that follow.
  test::AddSkillField(file, Number(static_cast<int32_t>(skills.size())));
  for (const auto& [id, faction] : skills) {
    for (const char16_t* v : {u"0", u"0", u"0", u"0"}) test::AddSkillField(file, v);
    test::AddSkillField(file, Number(id));
    test::AddSkillField(file, u"Soul");
    for (const char16_t* v : {u"0", u"0", u"1.0", u"0", u"0", u"0"}) test::AddSkillField(file, v);
    file.insert(file.end(), 256, 0);
    for (const char16_t* v : {u"0", u"-1"}) test::AddSkillField(file, v);
    test::AddSkillField(file, Number(faction));
    for (const char16_t* v : {u"0", u"0", u"0", u"0"}) test::AddSkillField(file, v);
  }
  test::ScratchDir scratch;
  test::WriteBytes("M000011.spr", file);
  GetSkillTable().Clear();
  // A failed ASSERT_TRUE returns only from this helper; the calling test carries on with whatever
  // the table then holds.
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
}

// A 613 slot list: (id, level, exp) per slot from 0.
std::vector<uint8_t> SlotList(uint8_t equipped, const std::vector<SoulSlot>& slots,
                              uint8_t event = 0, uint8_t counter = 0) {
  // The layout holds 12 slots: level bytes from 14, ids from 28 and experience from 76, four bytes
  // each, so ids end at 28 + 48 = 76 and experience at 76 + 48 = 124, where the event byte sits.
  // Slot 1 has its level at 15, its id at 32 and its experience at 80. A list of more than 12
  // slots would overwrite the next block.
  std::vector<uint8_t> m(128, 0);
  PutLe16(m.data() + 2, 613);
  PutLe16(m.data() + 4, 128);
  m[12] = equipped;
  m[13] = counter;
  for (size_t k = 0; k < slots.size(); ++k) {
    m[14 + k] = static_cast<uint8_t>(slots[k].level);
    PutLe32(m.data() + 28 + 4 * k, static_cast<uint32_t>(slots[k].id));
    PutLe32(m.data() + 76 + 4 * k, static_cast<uint32_t>(slots[k].exp));
  }
  m[124] = event;
  return m;
}

std::vector<uint8_t> SoulEquip(int32_t index, int32_t soulId, int8_t slot, uint8_t action) {
  std::vector<uint8_t> m(24, 0);
  PutLe16(m.data() + 2, 616);
  PutLe16(m.data() + 4, 24);
  PutLe32(m.data() + 12, static_cast<uint32_t>(index));
  PutLe32(m.data() + 16, static_cast<uint32_t>(soulId));
  // The slot is a signed value in one byte, so -1 travels as 0xFF.
  m[20] = static_cast<uint8_t>(slot);
  m[21] = action;
  return m;
}

// Both amounts are unsigned here, which lets a test send values that do not fit a positive
// int32_t.
std::vector<uint8_t> SoulExp(uint32_t total, uint32_t exp) {
  std::vector<uint8_t> m(20, 0);
  PutLe16(m.data() + 2, 618);
  PutLe16(m.data() + 4, 20);
  PutLe32(m.data() + 12, total);
  PutLe32(m.data() + 16, exp);
  return m;
}

class MusaWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    ResetFieldState();
    // OnSoulEquip treats a message with this index as the player's own and passes other indexes on
    // to the world, so the equip tests use 77 for the one and 12 for the other.
    MyCharacterId = 77;
    GetSkillTable().Clear();
    state_.player = &player_;
    musa_.Init();
  }
  void TearDown() override { GetSkillTable().Clear(); }

  // Puts a different soul at level 1 into each named slot: slot k gets id 8843801 + k.
  void Fill(std::initializer_list<int32_t> filled) {
    for (int32_t k : filled) musa_.m_aSlot[static_cast<size_t>(k)] = {8843801 + k, 1, 0};
  }

  test::MusaStatePortFake state_;
  jObject_MyPlayer player_;
  MusaWindow musa_;
};

TEST_F(MusaWindowTest, UsableSlotsFollowTheSoulLevelThresholds) {
  // Pairs of soul level and usable slots, chosen on both sides of a threshold. They fit four slots
  // below level 30, a fifth at 30 and one more per 20 levels: 169 gives 5 + 139 / 20 = 11 in whole
  // numbers, and 170 gives 12. Level 900 shows that 12 is the ceiling.
  const std::array<std::pair<int32_t, int32_t>, 7> cases{
      {{0, 4}, {29, 4}, {30, 5}, {49, 5}, {50, 6}, {169, 11}, {170, 12}}};
  for (const auto& [level, usable] : cases) {
    state_.soulLevel = level;
    musa_.ComputeUsableSlots();
    EXPECT_EQ(musa_.m_nUsableSlots, usable) << "soul level " << level;
  }
  state_.soulLevel = 900;
  musa_.ComputeUsableSlots();
  EXPECT_EQ(musa_.m_nUsableSlots, 12);
}

TEST_F(MusaWindowTest, RegisteringRefusesASoulOrItsPairInAUsableSlot) {
  struct Case {
    int32_t held;
    int32_t heldSlot;
    int32_t item;
    bool can;
  };
  // Paired souls differ by 10 in their id, such as 8843802 and 8843812, and the refusal works in
  // both directions. 8843901 and 8843801 differ by 100 and are not a pair.
  const Case cases[] = {
      {8843802, 0, 8843812, false},
      {8843812, 0, 8843802, false},
      {8843802, 0, 8843802, false},
      {8843901, 1, 8843801, true},
      {8843904, 2, 8843914, false},
      {8843803, 0, 8843804, true},
      // A slot above the usable count no longer counts.
      {8843802, 5, 8843812, true},
  };
  for (const Case& c : cases) {
    // Empties the slots again, so the soul held in this row is the only one that can cause a
    // refusal.
    musa_.Init();
    musa_.m_aSlot[static_cast<size_t>(c.heldSlot)].id = c.held;
    EXPECT_EQ(musa_.CanRegisterSoul(c.item), c.can) << c.held << " / " << c.item;
  }
}

TEST_F(MusaWindowTest, DefinitionsAndTablesAfterInit) {
  const SoulDef* def = musa_.FindSoulDef(8843813);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->element, 6);
  EXPECT_EQ(def->faction, 1);
  EXPECT_EQ(def->skillBase, 2030);
  // -1 finds the first free record, definition 15.
  EXPECT_EQ(musa_.FindSoulDef(-1), &musa_.m_aDef[14]);
  EXPECT_EQ(musa_.FindSoulDef(8843999), nullptr);
  // Index is the level minus 1. Levels 1, 3 and 20 allow 5000, 7000 and 24000, as the experience
  // test below also relies on.
  EXPECT_EQ(musa_.m_anMaxExp[0], 5000);
  EXPECT_EQ(musa_.m_anMaxExp[19], 24000);
  EXPECT_EQ(musa_.m_aFrames[3].id, 8843804);
  EXPECT_EQ(musa_.m_aFrames[3].illust, 8);
  EXPECT_EQ(musa_.m_nCooldownFrame, 60);
  EXPECT_EQ(musa_.m_nEquippedSlot, -1);
}

TEST_F(MusaWindowTest, ResetClearsTheSessionButKeepsTheTables) {
  Fill({0, 1});
  musa_.m_nEquippedSlot = 1;
  // Cell points are set up apart from the session, so they have to survive Reset along with the
  // definitions.
  musa_.m_aPoint[2] = {421, 288};
  musa_.m_EffectQueue.push_back(1);
  musa_.Reset();
  EXPECT_EQ(musa_.m_aSlot[0].id, 0);
  EXPECT_EQ(musa_.m_nEquippedSlot, -1);
  EXPECT_TRUE(musa_.m_EffectQueue.empty());
  EXPECT_EQ(musa_.m_aPoint[2].x, 421);
  EXPECT_NE(musa_.FindSoulDef(8843801), nullptr);
}

TEST_F(MusaWindowTest, ListWalksFromItsStartAndWraps) {
  musa_.m_nUsableSlots = 12;
  Fill({0, 1, 2, 3, 4, 5, 6});
  // Seven slots are filled, so the walk from 5 goes 5, 6 and then back to 0 instead of on to the
  // empty slot 7. It ends after five entries, the size of the list.
  musa_.m_nListStart = 5;
  musa_.FillList();
  ASSERT_EQ(musa_.m_nListCount, 5);
  EXPECT_EQ(musa_.m_anListEntry, (std::array<int32_t, 5>{5, 6, 0, 1, 2}));
  // The up and down buttons move the start by one.
  musa_.m_nListStart = 6;
  musa_.FillList();
  EXPECT_EQ(musa_.m_anListEntry[0], 6);
  musa_.m_nListStart = 4;
  musa_.FillList();
  EXPECT_EQ(musa_.m_anListEntry, (std::array<int32_t, 5>{4, 5, 6, 0, 1}));
}

TEST_F(MusaWindowTest, ListStopsOnAGapAndStaysEmptyWithoutSouls) {
  // Slot 1 is empty. Two slots count as filled, but the walk breaks off at the gap, so slot 2 is
  // never listed from this start.
  Fill({0, 2});
  musa_.m_nListStart = 0;
  musa_.FillList();
  EXPECT_EQ(musa_.m_nFilledSlots, 2);
  ASSERT_EQ(musa_.m_nListCount, 1);
  EXPECT_EQ(musa_.m_anListEntry[0], 0);
  musa_.Init();
  musa_.FillList();
  EXPECT_EQ(musa_.m_nListCount, 0);
}

TEST_F(MusaWindowTest, SkillStepLevelsBySoulLevel) {
  struct Case {
    int32_t soulLevel;
    std::array<int32_t, 8> levels;
  };
  // Step 0 has the soul's own level. A later step k has level - 2k + 2, held to 0..8: at soul
  // level 14, step 5 gets 14 - 10 + 2 = 6, while step 1 would get 14 and is cut to 8. At soul
  // level 5, step 4 would get -1 and becomes 0.
  const Case cases[] = {
      {5, {5, 5, 3, 1, 0, 0, 0, 0}},
      {14, {14, 8, 8, 8, 8, 6, 4, 2}},
      {20, {20, 8, 8, 8, 8, 8, 8, 8}},
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  musa_.m_nSelectedSlot = 0;
  for (const Case& c : cases) {
    musa_.m_aSlot[0] = {8843801, c.soulLevel, 0};
    for (int32_t step = 0; step < 8; ++step)
      EXPECT_EQ(musa_.GetSoulSkillLevel(step), c.levels[static_cast<size_t>(step)])
          << "soul level " << c.soulLevel << " step " << step;
  }
  EXPECT_EQ(musa_.GetSoulSkillLevel(-1), 0);
  // Without a player the answer is 0, although slot 0 still holds a level 20 soul at this point in
  // neither case but a level 0 one.
  state_.player = nullptr;
  EXPECT_EQ(musa_.GetSoulSkillLevel(0), 0);
}

TEST_F(MusaWindowTest, UpperStepsNeedTheFaction) {
  // The skill id is the soul's base plus the step, so 2014 is step 4 and 2012 is step 2 of soul
  // 8843801. Both records ask for a faction, which lets the loop show that step 2 passes
  // regardless.
  LoadSoulSkills({{2014, 2}, {2012, 2}});
  musa_.m_nEquippedSlot = 0;
  // Level 7 is exactly what step 4 needs, |2 * 4 - 1| = 7, so in the loop only the faction or a
  // completed quest decides. Step 5 needs 9 and fails further down.
  musa_.m_aSlot[0] = {8843801, 7, 0};
  struct Case {
    uint8_t faction;
    int32_t quest;
    int32_t result;
  };
  // With faction 0, either completed quest is enough to pass. Faction 1 passes as well as 2,
  // although the skill record names 2, and 255 has a result of its own.
  const Case cases[] = {{0, 0, 2}, {1, 0, 1}, {2, 0, 1}, {255, 0, 3}, {0, 2654, 1}, {0, 2655, 1}};
  for (const Case& c : cases) {
    state_.faction = c.faction;
    state_.completedQuests.clear();
    if (c.quest != 0) state_.completedQuests.insert(c.quest);
    EXPECT_EQ(musa_.CheckSoulSkillLevel(1, 4), c.result) << int(c.faction) << " " << c.quest;
    // Steps 0..3 never look at the faction.
    EXPECT_EQ(musa_.CheckSoulSkillLevel(1, 2), 1);
  }
  // Too low a soul level, no slot, and a step without its skill record.
  EXPECT_EQ(musa_.CheckSoulSkillLevel(1, 5), 0);
  EXPECT_EQ(musa_.CheckSoulSkillLevel(0, 0), 0);
  // Level 20 removes the level as a cause, so -1 can only come from skill 2016 having no record.
  musa_.m_aSlot[0].level = 20;
  EXPECT_EQ(musa_.CheckSoulSkillLevel(1, 6), -1);
}

TEST_F(MusaWindowTest, WhisperOfMonsterMapsPassEveryStep) {
  state_.whisperMap = true;
  // A level 0 soul and an empty skill table would fail the ordinary checks, so a result of 1 for
  // each step shows that the map overrides both.
  musa_.m_aSlot[0] = {8843801, 0, 0};
  musa_.m_nEquippedSlot = 0;
  for (int32_t step = 0; step < 8; ++step) EXPECT_EQ(musa_.CheckSoulSkillLevel(1, step), 1);
}

TEST_F(MusaWindowTest, ElementBonusNeedsSoulFormAndAMatchingNonWhiteElement) {
  struct Case {
    int32_t soul;
    int32_t card;
    uint8_t soulForm;
    uint32_t icon;
  };
  const Case cases[] = {
      {8843802, 2, 1, 9900001}, {8843812, 2, 1, 9900001}, {8843902, 1, 1, 9900003},
      {8843801, 0, 1, 0},       {8843901, 0, 1, 0},       {8843802, 3, 1, 0},
      {8843802, 2, 0, 0},       {8843802, -1, 1, 0},
  };
  for (const Case& c : cases) {
    player_.m_soulForm = c.soulForm;
    state_.cardElement = c.card;
    // Set before each call, so a row without a bonus also proves that the flag is cleared and not
    // merely left alone.
    musa_.m_bElementBonus = 1;
    musa_.FillSoulSlotInfo(c.soul);
    EXPECT_EQ(musa_.m_nElementIconId, c.icon) << c.soul << " card " << c.card;
    EXPECT_EQ(musa_.m_bElementBonus, c.icon != 0 ? 1 : 0);
  }
}

TEST_F(MusaWindowTest, SlotListWithoutAnEquippedSoulClearsTheSlots) {
  musa_.m_nSelectedSlot = 2;
  musa_.m_nEquippedSlot = 2;
  // 255 in the equipped byte means that no soul is equipped. The equipped, selected and target
  // markers all go to -1, yet the souls in the message are still stored and listed.
  const auto m = SlotList(255, {{8843801, 3, 100}, {8843802, 5, 200}}, 0, 9);
  musa_.OnSlotList(m.data(), m.size());
  EXPECT_EQ(musa_.m_nEquippedSlot, -1);
  EXPECT_EQ(musa_.m_nSelectedSlot, -1);
  EXPECT_EQ(musa_.m_nTargetSlot, -1);
  EXPECT_EQ(musa_.m_nSoulCounter, 9);
  EXPECT_TRUE(state_.soulSkills.empty());
  EXPECT_EQ(musa_.m_aSlot[1].id, 8843802);
  EXPECT_EQ(musa_.m_aSlot[1].level, 5);
  EXPECT_EQ(musa_.m_aSlot[1].exp, 200);
  EXPECT_EQ(musa_.m_nListCount, 2);
}

TEST_F(MusaWindowTest, SlotListLoadsTheEquippedSoulAndMarksTheNewestSlot) {
  musa_.m_nSelectedSlot = 1;
  auto m = SlotList(1, {{8843801, 3, 0}, {8843902, 5, 0}});
  musa_.OnSlotList(m.data(), m.size());
  ASSERT_EQ(state_.soulSkills.size(), 8u);
  // The equipped slot 1 holds 8843902, whose eight steps run from skill 3020. Its level 5 gives
  // step 2 the level 5 - 4 + 2 = 3.
  EXPECT_EQ(state_.soulSkills[0].id, 3020);
  EXPECT_EQ(state_.soulSkills[7].id, 3027);
  EXPECT_EQ(state_.soulSkills[2].level, 3);
  // Slots 3 and 5 filled at once: the last one is the target.
  m = SlotList(
      1,
      {{8843801, 3, 0}, {8843902, 5, 0}, {0, 0, 0}, {8843803, 1, 0}, {0, 0, 0}, {8843804, 1, 0}});
  musa_.OnSlotList(m.data(), m.size());
  EXPECT_EQ(musa_.m_nTargetSlot, 5);
}

TEST_F(MusaWindowTest, SlotListQueuesLevelChangesAndSelectsANewSlot) {
  // Events 1 and 2 are queued in the order they arrive; 7 is ignored, so the queue still has two
  // entries after the third message.
  auto m = SlotList(0, {{8843801, 3, 0}}, 1);
  musa_.OnSlotList(m.data(), m.size());
  m = SlotList(0, {{8843801, 2, 0}}, 2);
  musa_.OnSlotList(m.data(), m.size());
  m = SlotList(0, {{8843801, 2, 0}}, 7);
  musa_.OnSlotList(m.data(), m.size());
  EXPECT_EQ(musa_.m_EffectQueue, (std::vector<int32_t>{1, 2}));
  // The flag works once: the next list that fills a new slot selects it, opens the soul window and
  // clears the flag.
  musa_.m_bSelectNewSlot = 1;
  m = SlotList(0, {{8843801, 2, 0}, {8843803, 1, 0}});
  musa_.OnSlotList(m.data(), m.size());
  EXPECT_EQ(musa_.m_nSelectedSlot, 1);
  EXPECT_EQ(musa_.m_bSelectNewSlot, 0);
  EXPECT_EQ(state_.soulWindowOpened, 1);
}

TEST_F(MusaWindowTest, SlotListRefusesAShortRecordAndABadEquippedByte) {
  musa_.m_nSoulCounter = 4;
  auto m = SlotList(0, {{8843801, 3, 0}}, 0, 9);
  // The buffer is complete, but the length passed in is below 128. The whole message is dropped
  // before the counter or a slot changes.
  musa_.OnSlotList(m.data(), 100);
  EXPECT_EQ(musa_.m_nSoulCounter, 4);
  EXPECT_EQ(musa_.m_aSlot[0].id, 0);
  // 40 is neither one of the slots 0 to 11 nor the 255 for none, so no soul is equipped and no
  // skills are loaded.
  m = SlotList(40, {{8843801, 3, 0}});
  musa_.OnSlotList(m.data(), m.size());
  EXPECT_EQ(musa_.m_nEquippedSlot, -1);
  EXPECT_TRUE(state_.soulSkills.empty());
}

TEST_F(MusaWindowTest, OwnEquipWithoutASlotChangesNothing) {
  player_.m_soulWeaponId = 5;
  musa_.m_aSlot[0] = {8843802, 3, 0};
  // 12 is the first index past the last slot. Slot 0 does hold the soul named in the message, so
  // the refusal rests on the slot value alone.
  for (int8_t slot : {int8_t{-1}, int8_t{12}, int8_t{-7}}) {
    const auto m = SoulEquip(77, 8843802, slot, 1);
    musa_.OnSoulEquip(m.data(), m.size());
    EXPECT_EQ(player_.m_soulWeaponId, 5);
    EXPECT_EQ(musa_.m_nEquippedSlot, -1);
  }
  EXPECT_TRUE(state_.attachedKinds.empty());
}

TEST_F(MusaWindowTest, OwnEquipRestartsTheCooldownOnlyWhenAsked) {
  musa_.m_aSlot[2] = {8843802, 3, 0};
  musa_.m_nCooldownFrame = 40;
  auto m = SoulEquip(77, 8843802, 2, 1);
  musa_.OnSoulEquip(m.data(), m.size());
  // The equip itself takes effect without a request from this client; only the cooldown is left
  // where it was.
  EXPECT_EQ(musa_.m_nCooldownFrame, 40);
  EXPECT_EQ(musa_.m_nEquippedSlot, 2);
  EXPECT_EQ(player_.m_soulWeaponId, 8843802);
  EXPECT_EQ(state_.attachedKinds, (std::vector<int32_t>{145}));
  musa_.m_bEquipRequested = 1;
  player_.m_soulForm = 1;
  // The same message again, now with the request flag set: the cooldown restarts at 0 and the flag
  // is used up. Soul form changes the attached effect from 145 to 153.
  musa_.OnSoulEquip(m.data(), m.size());
  EXPECT_EQ(musa_.m_nCooldownFrame, 0);
  EXPECT_EQ(musa_.m_bEquipRequested, 0);
  EXPECT_EQ(state_.attachedKinds, (std::vector<int32_t>{145, 153}));
}

TEST_F(MusaWindowTest, OtherCharactersEquipGoesToTheWorldAndNeedsALoadedWorld) {
  auto m = SoulEquip(12, 8843903, 0, 1);
  musa_.OnSoulEquip(m.data(), m.size());
  ASSERT_EQ(state_.others.size(), 1u);
  EXPECT_EQ(state_.others[0].index, 12);
  EXPECT_EQ(state_.others[0].soulId, 8843903);
  EXPECT_EQ(state_.others[0].action, 1);
  EXPECT_EQ(musa_.m_nEquippedSlot, -1);
  // With the world not loaded the message is dropped, so the count stays at 1.
  state_.worldLoaded = false;
  musa_.OnSoulEquip(m.data(), m.size());
  EXPECT_EQ(state_.others.size(), 1u);
}

TEST_F(MusaWindowTest, SoulWeaponKindsByForm) {
  // Each row is a soul id, its effect kind without soul form and its kind with it. An unknown id
  // gives 0 for both.
  const std::array<std::array<int32_t, 3>, 5> cases{{{8843801, 150, 152},
                                                     {8843913, 149, 162},
                                                     {8843804, 147, 161},
                                                     {8843914, 148, 184},
                                                     {8843999, 0, 0}}};
  for (const auto& c : cases) {
    EXPECT_EQ(SoulWeaponEffectKind(c[0], false), c[1]) << c[0];
    EXPECT_EQ(SoulWeaponEffectKind(c[0], true), c[2]) << c[0];
  }
}

TEST_F(MusaWindowTest, SoulExpIsCappedAtTheLevelsMaximum) {
  LoadSoulSkills({{2020, -1}});
  struct Case {
    int32_t level;
    uint32_t exp;
    int32_t stored;
  };
  // Levels outside 1..20 are clamped before the table is read.
  const Case cases[] = {{3, 9000, 7000},       {3, 6500, 6500},  {20, 30000, 24000},
                        {0, 9000, 5000},       {-5, 9000, 5000}, {99, 99999, 24000},
                        {3, 0xFFFFFFF0u, 7000}};
  musa_.m_nEquippedSlot = 1;
  // Level 3 allows 7000, so 9000 is cut and 6500 is kept. 0xFFFFFFF0 has to be compared as
  // unsigned: as a signed number it would be -16 and slip under the limit.
  for (const Case& c : cases) {
    musa_.m_aSlot[1] = {8843802, c.level, 0};
    const auto m = SoulExp(123, c.exp);
    musa_.OnSoulExp(m.data(), m.size());
    EXPECT_EQ(musa_.m_aSlot[1].exp, c.stored) << c.level << " " << c.exp;
  }
  EXPECT_EQ(state_.totalSoulExp, 123u);
}

TEST_F(MusaWindowTest, SoulExpWithoutAnEquippedSoulOnlySetsTheTotal) {
  LoadSoulSkills({{2020, -1}});
  musa_.m_aSlot[0] = {8843802, 3, 10};
  auto m = SoulExp(456, 6000);
  musa_.OnSoulExp(m.data(), m.size());
  EXPECT_EQ(state_.totalSoulExp, 456u);
  EXPECT_EQ(musa_.m_aSlot[0].exp, 10);
  // An empty message changes nothing, so the total from the message before remains.
  musa_.OnSoulExp(nullptr, 0);
  EXPECT_EQ(state_.totalSoulExp, 456u);
}

TEST_F(MusaWindowTest, EquipRequestBytes) {
  // SendSoulEquipRequest takes no port argument, so the fake has to exist before the call for the
  // bytes to land in it.
  test::FieldRequestPortFake requests;
  SendSoulEquipRequest(3);
  ASSERT_EQ(requests.sent.size(), 1u);
  // Numbers are little-endian: 0x67, 0x02 is 615, 0x10, 0x00 is the length of 16, and the last
  // four bytes carry the slot 3.
  const std::vector<uint8_t> expected{0x05, 0x01, 0x67, 0x02, 0x10, 0x00, 0x7C, 0x03,
                                      0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
  EXPECT_EQ(requests.sent[0], expected);
}

}  // namespace
}  // namespace vaelmoor
