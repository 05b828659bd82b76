/*
 * Passes shadow messages straight to their handler and checks how shadows are summoned, dressed,
 * strengthened, replaced and dismissed. The own shadow takes slot 0 of the shadow pool, needs the
 * shadow skill and gets its strength from the own combat values. Another player's shadow takes a
 * slot from 1 and copies the character with that id. The fixture lends the handler an own state, a
 * sprite and a buff bar through global registrations, which have to be undone after each test.
 */
#include "skills/combat/player_shadow_message.h"

#include <gtest/gtest.h>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "skills/combat/combat_messages.h"
#include "skills/combat/player_combat_fixture.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/own_buffs.h"
#include "state/own_combat.h"
#include "state/own_skills.h"
#include "state/state_shadow_own_state.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kShadowPeer = 21;

// The own state answering the shadows, and the shadow skill 32206 in the skill book at level 2
// with 40 % (row 0) at every level.
class PlayerShadowMessageTest : public PlayerCombatTest {
 protected:
  // The base set-up comes first because own_ is used right after it. The port and the dialog list
  // receive addresses of fixture members, not copies made here.
  void SetUp() override {
    PlayerCombatTest::SetUp();
    SetShadowOwnStatePort(&own_state_);
    own_->sprite = &body_;
    buff_bar_.id = kBuffBarDialogId;
    GUIManager.dialogList.Add(&buff_bar_);
  }
  // The dialog list and the port outlive the fixture, so both must let go of its members before it
  // is destroyed, or the next test would meet dangling pointers. The base tear-down runs last,
  // mirroring SetUp.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    SetShadowOwnStatePort(nullptr);
    PlayerCombatTest::TearDown();
  }
  // Both halves are needed: the book record says that the skill is known and at which level, and
  // the skill file supplies the percentage for it.
  void LearnShadowSkill(int32_t id) {
    SkillData& record = info_->Skills().skillTab0[0];
    record.id = id;
    record.level = 2;
    LoadSkillFile({{id, {{0, 40.0f}}}});
  }
  // Calls the handler directly, so these tests do not depend on its registration for a message
  // type. The owner is at 12 and the value at 16; a value of -1 keeps its bits through the
  // unsigned cast.
  static void Shadow391(int32_t owner, int32_t value) {
    PlayerShadowMsg m;
    m.Init();
    m.SetU32(12, static_cast<uint32_t>(owner));
    m.SetU32(16, static_cast<uint32_t>(value));
    OnPlayerShadowMessage(m.data(), PlayerShadowMsg::kBytes);
  }
  // Counts the used slots of the whole pool, slot 0 included, so a leftover or doubled shadow
  // shows up wherever it sits.
  static int32_t ShadowsOf(int32_t owner) {
    int32_t n = 0;
    for (const jObject_PlayerShadow& s : g_pProject->playerShadows)
      n += s.inUse != 0 && s.serverId == owner ? 1 : 0;
    return n;
  }

  StateShadowOwnState own_state_;
  jSprite body_;
  CGUIDialog buff_bar_;
};

TEST_F(PlayerShadowMessageTest, TheOwnShadowNeedsTheSkillAndFightsWithItsPercentage) {
  Shadow391(kOwnId, 1);
  EXPECT_EQ(ShadowsOf(kOwnId), 0) << "no shadow skill, no shadow";

  LearnShadowSkill(32206);
  // At 40 % these become 400, 200, 1200000000 and, from 2.8, 2. The third exceeds the largest
  // signed 32-bit number, 2147483647, so a signed read would turn it negative. The bonus of 250
  // set below becomes 100 in the same way.
  info_->Combat().attack = {1000, 500, 3000000000u, 7, 0, 0, 0, 0};
  info_->Buffs().mpBonusA.bonus = 250;
  own_->m_combat.duelFlag = 1;
  own_->name.Assign(u"Walker");
  Shadow391(kOwnId, 1);
  ASSERT_EQ(ShadowsOf(kOwnId), 1);
  const jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  EXPECT_EQ(shadow.inUse, 1) << "slot 0 is the own shadow's";
  EXPECT_EQ(shadow.sprite, &body_);
  EXPECT_EQ(shadow.m_combat.duelFlag, 1);
  EXPECT_EQ(std::u16string(shadow.name.c_str()), u"Walker");
  const OwnCombat& c = info_->Combat();
  EXPECT_EQ(c.fieldValues[0], 400u);
  EXPECT_EQ(c.fieldValues[1], 200u);
  EXPECT_EQ(c.fieldValues[2], 1200000000u) << "read as unsigned";
  EXPECT_EQ(c.fieldValues[3], 2u) << "truncated";
  EXPECT_EQ(c.fieldValuesB[0], 100);

  // A second summons replaces it.
  Shadow391(kOwnId, 3);
  EXPECT_EQ(ShadowsOf(kOwnId), 1);
}

// The own shadow wears the own look: the look bytes, the soul values, what the own equipment
// layers wear (the shared hair layer's hat goes back to the hat's place) and their part values.
TEST_F(PlayerShadowMessageTest, TheOwnShadowWearsTheOwnLook) {
  LearnShadowSkill(32206);
  own_->m_look0 = 3;
  own_->m_look1 = 4;
  own_->m_lookClass = 2;
  own_->m_look3 = 7;
  own_->m_look4 = 9;
  own_->m_look5 = 1;
  own_->m_soulForm = 1;
  own_->m_soulLevel = 42;
  own_->m_soulDressIndex = 5;
  own_->Layer(kLayerWeapon).value = 18010000;
  own_->Layer(kLayerDress).value = 8110000;
  own_->Layer(kLayerHair).value = 8610004;  // a hat
  own_->Layer(kLayerEye).value = 9110001;
  own_->Layer(kLayerWeapon).SetPartValue(6);
  // The second weapon layer gets a part value but no item, and the shadow is still expected to
  // show enchant level 6 there.
  own_->Layer(kLayerWeapon2).SetPartValue(6);
  own_->Layer(kLayerDress).SetPartValue(11);
  Shadow391(kOwnId, 1);
  ASSERT_EQ(ShadowsOf(kOwnId), 1);
  const jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  EXPECT_EQ(shadow.m_look0, 3);
  EXPECT_EQ(shadow.m_look1, 4);
  EXPECT_EQ(shadow.m_lookClass, 2);
  EXPECT_EQ(shadow.m_look3, 7);
  EXPECT_EQ(shadow.m_look4, 9);
  EXPECT_EQ(shadow.m_look5, 1);
  EXPECT_EQ(shadow.m_soulForm, 1);
  EXPECT_EQ(shadow.m_soulLevel, 42);
  EXPECT_EQ(shadow.m_soulDressIndex, 5);
  using L = jObject_Player;
  EXPECT_EQ(shadow.Layer(L::kWeaponLayer).value, 18010000u);
  EXPECT_EQ(shadow.Layer(L::kDressLayer).value, 8110000u);
  EXPECT_EQ(shadow.Layer(L::kHairLayer).value, 8610004u);
  EXPECT_EQ(shadow.Layer(L::kEyeLayer).value, 9110001u);
  EXPECT_EQ(shadow.Layer(L::kMantleLayer).value, 0u) << "an empty own layer stays bare";
  EXPECT_EQ(shadow.Layer(L::kWeaponLayer).enchantLevel(), 6);
  EXPECT_EQ(shadow.Layer(L::kWeapon2Layer).enchantLevel(), 6);
  EXPECT_EQ(shadow.Layer(L::kDressLayer).enchantLevel(), 11);
}

TEST_F(PlayerShadowMessageTest, ADismissalFadesTheShadowAndValueZeroTakesTheIcons) {
  LearnShadowSkill(32206);
  Shadow391(kOwnId, 1);
  // The reference stays good through the dismissal, because the shadow lives in a pool slot and
  // only begins to fade.
  jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  ASSERT_EQ(shadow.inUse, 1);
  AddBuffIcon(*stage_, 32206, 400);
  ASSERT_EQ(BuffIconCount(*stage_), 1);
  Shadow391(kOwnId, -1);
  EXPECT_EQ(shadow.nFadeState, 2);
  // Alpha is still full right after the message: the dismissal only sets the fade state and leaves
  // the fading to later steps.
  EXPECT_FLOAT_EQ(shadow.m_alpha, 255.0f);
  EXPECT_EQ(BuffIconCount(*stage_), 1) << "only value 0 takes the icons";
  Shadow391(kOwnId, 0);
  EXPECT_EQ(BuffIconCount(*stage_), 0);
}

TEST_F(PlayerShadowMessageTest, AnotherPlayersShadowCopiesItsOwnerIntoAFreeSlot) {
  jObject_Player& peer = Character(3, kShadowPeer);
  peer.sprite = &body_;
  peer.m_combat.duelFlag = 1;
  peer.m_lookClass = 2;
  peer.name.Assign(u"Mira");
  // No skill has been learned in this test, so a shadow here shows that the skill is asked for the
  // own one only.
  Shadow391(kShadowPeer, 5);
  ASSERT_EQ(ShadowsOf(kShadowPeer), 1);
  const jObject_PlayerShadow* shadow = nullptr;
  // The search leaves out slot 0, which is checked separately below, so a shadow placed there by
  // mistake would leave the pointer null.
  for (int32_t i = 1; i < kPlayerSlots; ++i)
    if (g_pProject->playerShadows[i].inUse != 0) shadow = &g_pProject->playerShadows[i];
  ASSERT_NE(shadow, nullptr) << "a slot from 1";
  EXPECT_EQ(g_pProject->playerShadows[0].inUse, 0);
  EXPECT_EQ(shadow->sprite, &body_);
  EXPECT_EQ(shadow->m_lookClass, 2);
  EXPECT_EQ(shadow->m_combat.duelFlag, 1);
  EXPECT_EQ(std::u16string(shadow->name.c_str()), u"Mira");
  EXPECT_EQ(info_->Combat().fieldValues[0], 0u) << "no strength step for others";
  // The same owner again: the count must stay at 1, as with a second summons of the own shadow.
  Shadow391(kShadowPeer, 5);
  EXPECT_EQ(ShadowsOf(kShadowPeer), 1);
  // No character has this id, so there is no look, sprite or name to take over and no slot is
  // used.
  Shadow391(kShadowPeer + 1, 5);
  EXPECT_EQ(ShadowsOf(kShadowPeer + 1), 0) << "nobody to copy";
}

}  // namespace
}  // namespace vaelmoor::test
