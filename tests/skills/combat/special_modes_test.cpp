/*
 * Transform records go through the combat message handler, and the tests read the outcome back
 * from the characters, the own combat state, the windows' copy, the effects, the sounds and the
 * stage. The record's mode picks the family: 1 is the anger, 3 takes a numbered form, 6 puts on
 * the soul body or a plain one, and 0 leaves the current mode. Within modes 3 and 6 the form byte
 * picks the variant. The fixture lends its own sprites, figure and dialog to globals, so teardown
 * has to unhook them before the members are destroyed.
 */
#include "skills/combat/special_modes.h"

#include <gtest/gtest.h>

#include <memory>

#include "gamedata/startup_data.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_drag_state.h"
#include "objects/objects_state.h"
#include "resources/resource_test_files.h"
#include "skills/combat/combat_messages.h"
#include "skills/combat/player_combat_fixture.h"
#include "skills/skills_state.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/stage_state.h"
#include "state/own_combat.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {
namespace {

// A server id, not a slot: the tests seat it in slot 3, so a lookup that took the id for an index
// would miss it.
constexpr int32_t kFormPeer = 21;

// The transformations with the soul body pair, the girl and boy bodies, the form loader's answer
// and the windows' copy OwnAvatarA; the own character and player 21 stand in their bodies.
class SpecialModesTest : public PlayerCombatTest {
 protected:
  // The base setup runs first because it provides own_, which is dressed here.
  void SetUp() override {
    PlayerCombatTest::SetUp();
    SoulChangeLooks& looks = GetSkillsState().SoulLooks;
    looks.bodySprite = &soul_body_;
    looks.bodyMotions = character_motions_.get();
    GirlSprite = std::make_unique<jSprite>();
    GirlMotionSet = MakeUniformMotionSet(32);
    BoySprite = std::make_unique<jSprite>();
    BoyMotionSet = MakeUniformMotionSet(32);
    own_->sprite = &own_body_;
    avatar_.motionSet = character_motions_.get();
    avatar_.sprite = &own_body_;
    OwnAvatarA = &avatar_;
    buff_bar_.id = kBuffBarDialogId;
    // The list gets the address of a fixture member, so TearDown empties it while the dialog still
    // exists.
    GUIManager.dialogList.Add(&buff_bar_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    OwnAvatarA = nullptr;
    GirlSprite.reset();
    GirlMotionSet.reset();
    BoySprite.reset();
    BoyMotionSet.reset();
    PlayerCombatTest::TearDown();
  }

  // A null sprite gives an empty name, so a lost look shows up as a failed comparison instead of a
  // crash.
  static std::u16string SpriteName(const jSprite* sprite) {
    return sprite != nullptr ? std::u16string(sprite->name.c_str()) : std::u16string();
  }
  // The id travels as 16 bits, so -1 goes out as 65535.
  static void Transform(int32_t who, uint16_t mode, uint8_t form) {
    TransformMsg m;
    m.Init();
    m.SetU16(12, static_cast<uint16_t>(who));
    m.SetU16(14, mode);
    m.SetU8(16, form);
    CombatMessages().OnTransform(m.data(), TransformMsg::kBytes);
  }

  // The forms' files are read from here.
  ScratchDir scratch_;
  // The bodies are separate objects because the tests tell which one is worn by comparing
  // addresses.
  jSprite soul_body_;
  jSprite own_body_;
  jObject_Player avatar_;
  CGUIDialog buff_bar_;
};

TEST_F(SpecialModesTest, AngerGrowsItsEffectAndOnlyTheOwnOneSounds) {
  RecordingSoundPlayer sounds({"sound/ETC/anger_1.wav"});
  jObject_Player& peer = Character(3, kFormPeer);
  Transform(kOwnId, 1, 0);
  EXPECT_EQ(own_->m_nModeCode, 1);
  EXPECT_EQ(info_->Combat().specialMode, 1);
  EXPECT_EQ(avatar_.m_rideMode, 1) << "the window's copy follows";
  ASSERT_EQ(SparksOfKind(2114).size(), 1u);
  ASSERT_EQ(sparks_.effects.size(), 1u);
  EXPECT_EQ(sparks_.effects[0]->growing, 1);
  // The own anger effect grows by 0.01 a step, while the own soul form's grows by 0.1.
  EXPECT_FLOAT_EQ(sparks_.effects[0]->scaleStep, 0.01f);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 460);
  EXPECT_EQ(sounds.Started()[0].path, "sound/ETC/anger_1.wav");

  Transform(kFormPeer, 1, 0);
  EXPECT_EQ(peer.m_rideMode, 1);
  EXPECT_EQ(SparksOfKind(2114).size(), 2u);
  // The own spark was added first, so index 1 is the peer's; its value is the server id 21, not
  // slot 3.
  EXPECT_EQ(SparksOfKind(2114)[1].value, kFormPeer);
  EXPECT_EQ(sounds.Started().size(), 1u) << "no anger sound for another character";

  // Leaving the anger clears the own mode copy and its gauge.
  info_->Combat().specialModeGauge = 300;
  Transform(kOwnId, 0, 0);
  EXPECT_EQ(info_->Combat().specialMode, 0);
  EXPECT_EQ(info_->Combat().specialModeGauge, 0);
}

TEST_F(SpecialModesTest, AMonsterFormTakesItsFilesAndAFailedLoadKeepsTheLook) {
  jObject_Player& peer = Character(3, kFormPeer);
  jSprite peer_body;
  peer.sprite = &peer_body;
  Transform(kOwnId, 3, 4);  // its files are missing
  // The indices, the mode and the form byte are set even though the load fails; only the look
  // stays behind.
  EXPECT_EQ(GetStageState().FormSpriteIndex, 142);
  EXPECT_EQ(GetStageState().FormMotionIndex, 83);
  EXPECT_EQ(own_->sprite, &own_body_);
  EXPECT_EQ(own_->m_nModeCode, 3);
  EXPECT_EQ(own_->m_combat.formByte, 4);

  WriteTestSprite("Data/OBJ/Monster/M001501.spr", "crow");
  WriteTestMotion("Data/OBJ/Monster/M000202.mot", "crow", 4);
  // The same mode and form are sent again: the repeat is not skipped and the earlier failure does
  // not stick.
  Transform(kOwnId, 3, 4);
  ASSERT_NE(own_->sprite, &own_body_);
  EXPECT_EQ(SpriteName(own_->sprite), u"crow");

  WriteTestSprite("Data/OBJ/PET/pet_204_1.spr", "pet");
  WriteTestMotion("Data/OBJ/PET/pet_204_2.mot", "pet", 4);
  own_->m_nUseSkillId = 31101;
  Transform(kOwnId, 3, 5);  // the pet form keeps the last entries
  EXPECT_EQ(GetStageState().FormSpriteIndex, 142);
  EXPECT_EQ(SpriteName(own_->sprite), u"pet");
  EXPECT_EQ(own_->m_combat.formSprite, own_->sprite);
  EXPECT_EQ(own_->m_nUseSkillId, 0);
  EXPECT_EQ(avatar_.sprite, own_->sprite);

  WriteTestSprite("Data/OBJ/Monster/M000702.spr", "bear");
  WriteTestMotion("Data/OBJ/Monster/m000702_1.mot", "bear", 4);
  Transform(kFormPeer, 3, 12);
  EXPECT_EQ(SpriteName(peer.sprite), u"bear");
  EXPECT_EQ(peer.m_combat.formByte, 12);
  // The indices belong to the stage, not to a character: the peer's form replaces the 83 left by
  // the own form 4.
  EXPECT_EQ(GetStageState().FormMotionIndex, 404);
}

TEST_F(SpecialModesTest, FormSixOnlyStancesAndFormSevenRestoresAfterTheModeIsSet) {
  Transform(kOwnId, 3, 6);
  EXPECT_EQ(own_->m_stanceByte, 2);
  EXPECT_EQ(own_->sprite, &own_body_) << "form 6 loads no files";
  own_->m_nUseSkillId = 5;
  // Form 6 left the stance at 2, so the 0 below can only come from this record. The restore does
  // not undo the mode 3 and form byte 7 that came with it.
  Transform(kOwnId, 3, 7);
  EXPECT_EQ(own_->m_nModeCode, 3);
  EXPECT_EQ(own_->m_combat.formByte, 7);
  EXPECT_EQ(own_->m_stanceByte, 0) << "the restore clears the stance";
  EXPECT_EQ(own_->m_nUseSkillId, 0);
}

TEST_F(SpecialModesTest, LeavingAModeOfTwoToFiveRewindsAndTakesTheSixteenIcons) {
  // Three of the mode icons plus one foreign icon, 31101, make four; leaving the mode takes the
  // three and one remains.
  for (const int32_t id : {8849032, 8890438, 8890124}) AddBuffIcon(*stage_, id, 400);
  AddBuffIcon(*stage_, 31101, 400);
  own_->m_nModeCode = 3;
  own_->m_soulForm = 1;  // keeps the test's body, which has frames to rewind
  own_->SetMotion(0);
  own_->SetFrame(1);
  // Without this guard the rewind check would also pass if the frame had never left 0.
  ASSERT_EQ(own_->GetFrame(), 1);
  info_->Combat().specialModeCount = 4;
  Transform(kOwnId, 0, 0);
  EXPECT_EQ(own_->GetFrame(), 0);
  EXPECT_EQ(BuffIconCount(*stage_), 1) << "only the sixteen mode icons go";
  EXPECT_EQ(info_->Combat().specialModeCount, 0);
}

TEST_F(SpecialModesTest, TheSoulFormKeepsItsBodyThroughARestore) {
  RecordingSoundPlayer sounds({"sound/ETC/WhisperOfMonsterHost.wav"});
  // Real ids are put in first so that the reset to -1 is visible.
  HeldSlotContent.id = 4;
  HoverContent.id = 5;
  Transform(kOwnId, 6, 1);
  EXPECT_EQ(own_->m_soulForm, 1);
  EXPECT_EQ(own_->sprite, &soul_body_);
  EXPECT_EQ(own_->m_soulValue2, 200);
  EXPECT_EQ(stage_->BuffBarsData().OwnSoulFormActive, 1);
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_EQ(HoverContent.id, -1);
  ASSERT_EQ(SparksOfKind(2519).size(), 1u);
  EXPECT_FLOAT_EQ(sparks_.effects[0]->scaleStep, 0.1f);
  ASSERT_EQ(sounds.Started().size(), 1u) << "the effect stands in view";
  EXPECT_EQ(sounds.Started()[0].id, 544);

  // The mode is set by hand so that the record below surely leaves mode 6. The body avatar id
  // offers the restore another look to choose, and the soul flag has to win over it.
  own_->m_nModeCode = 6;
  own_->m_bodyAvatarId = 11000001;
  Transform(kOwnId, 0, 0);
  EXPECT_EQ(own_->sprite, &soul_body_) << "the soul flag keeps the body";
  EXPECT_EQ(own_->m_soulForm, 1);
}

TEST_F(SpecialModesTest, AnotherCharactersSoulFormLeavesTheOwnFlagsAlone) {
  jObject_Player& peer = Character(3, kFormPeer);
  HeldSlotContent.id = 4;
  Transform(kFormPeer, 6, 2);
  EXPECT_EQ(peer.m_soulForm, 1);
  EXPECT_EQ(peer.sprite, &soul_body_);
  // The peer's value is 65 here, where the own character got 200 in the test before.
  EXPECT_EQ(peer.m_soulValue2, 65);
  EXPECT_EQ(stage_->BuffBarsData().OwnSoulFormActive, 0);
  EXPECT_EQ(HeldSlotContent.id, 4);
  EXPECT_EQ(SparksOfKind(2519).size(), 1u);
}

TEST_F(SpecialModesTest, ThePlainBodiesWearTheirBodyAndHoldTheTimer) {
  // The flag and the speed start at nonzero values, so the zeros below show that form 4 clears
  // both.
  own_->m_soulForm = 1;
  own_->moveSpeed = 4.0f;
  Transform(kOwnId, 6, 4);
  EXPECT_EQ(own_->sprite, GirlSprite.get());
  EXPECT_EQ(own_->motionSet, GirlMotionSet.get());
  EXPECT_EQ(own_->m_soulForm, 0);
  EXPECT_EQ(own_->GetTimer(), 200);
  EXPECT_FLOAT_EQ(own_->moveSpeed, 0.0f);
  jObject_Player& peer = Character(3, kFormPeer);
  Transform(kFormPeer, 6, 3);
  EXPECT_EQ(peer.sprite, BoySprite.get());
}

TEST_F(SpecialModesTest, AnIdThatNamesNobodyChangesNothing) {
  jObject_Player& free_slot = g_pProject->players[5];
  // The free slot carries -1, the very value sent next, so a match on it would transform an empty
  // slot.
  free_slot.serverId = -1;
  Transform(-1, 1, 0);
  // No character is seated with id 21 in this test, so this record finds nobody either.
  Transform(kFormPeer, 1, 0);
  EXPECT_EQ(free_slot.m_rideMode, 0);
  EXPECT_TRUE(SparksOfKind(2114).empty());
}

}  // namespace
}  // namespace vaelmoor::test
