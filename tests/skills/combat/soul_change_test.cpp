#include "skills/combat/soul_change.h"

#include <gtest/gtest.h>

#include <memory>

#include "field/field_own_player_port.h"
#include "field/quick_slot_release.h"
#include "gamedata/startup_data.h"
#include "gui/item_drag_state.h"
#include "objects/effect_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "skills/combat/combat_messages.h"
#include "skills/combat/player_combat_fixture.h"
#include "skills/skills_state.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "support/inventory_preview_port_fake.h"
#include "support/quick_slots_port_fake.h"
#include "world/scene_field_own_player.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kSoulPeer = 21;
constexpr int32_t kFoodItem = 8820001;  // a pocket-3 item

class SoulChangeTest : public PlayerCombatTest {
 protected:
  void SetUp() override {
    PlayerCombatTest::SetUp();
    SoulChangeLooks& looks = GetSkillsState().SoulLooks;
    looks.bodySprite = &soul_body_;
    looks.bodyMotions = character_motions_.get();
    looks.changeSprite = &change_;
    looks.releaseSprite = &release_;
  }
  void TearDown() override {
    BoySprite.reset();
    GirlSprite.reset();
    PlayerCombatTest::TearDown();
  }

  static void Change(int32_t who, uint16_t kind, int32_t dress = -1, uint8_t notice = 0) {
    FieldMsg609 m;
    m.Init();
    m.SetU16(12, static_cast<uint16_t>(who));
    m.SetU16(14, kind);
    m.SetU32(16, static_cast<uint32_t>(dress));
    m.SetU16(20, 7);
    m.SetU8(22, notice);
    CombatMessages().OnSoulChange(m.data(), FieldMsg609::kBytes);
  }
  static QuickSlotEntry Skill(int32_t id, uint16_t tab, uint16_t index) { return {id, tab, index}; }
  // The dress 9510001's pack in avatar slot 73.
  static bool LoadDress9510001() {
    std::filesystem::create_directories("data/Avatar/JQV");
    const std::vector<PackRecord> sprites{{0, 0, {9510001}, PlainSpriteRecord("dress", 1)}};
    const std::vector<PackRecord> motions{{0, 0, {9510001}, PlainMotionRecord("dress", 1)}};
    WriteBytes("data/Avatar/JQV/JQV_VaelDress.csp", SpritePackBytes(sprites));
    WriteBytes("data/Avatar/JQV/JQV_VaelDress.cmo", MotionPackBytes(motions));
    return LoadSpriteIntoEx(73, u"./data/Avatar/JQV/JQV_VaelDress.csp",
                            u"./data/Avatar/JQV/JQV_VaelDress.cmo", false);
  }

  QuickSlotsPortFake slots_;
  jSprite body_;
  jSprite soul_body_;
  jSprite change_;
  jSprite release_;
};

TEST_F(SoulChangeTest, TheSoulFormSwapsTheSkillBarAndASecondOneLosesTheNormalSet) {
  slots_.banks[QuickSlotsPort::kBarLive][0] = Skill(101, 0, 0);
  slots_.banks[QuickSlotsPort::kBarSoulSave][0] = Skill(201, 1, 1);
  HeldItemRef.itemId = 8820001;
  Change(kOwnId, 2);
  EXPECT_EQ(own_->m_soulForm, 1);
  EXPECT_EQ(own_->sprite, &soul_body_);
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_EQ(own_->GetPart(66)->enchantLevel(), 7) << "the soul weapon value";
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kBarLive][0].itemId, 201);
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kBarNormalSave][0].itemId, 101);
  ASSERT_EQ(SparksOfKind(2519).size(), 1u);
  EXPECT_EQ(stage_->BuffBarsData().OwnSoulFormActive, 1);
  EXPECT_EQ(HeldItemRef.itemId, -1) << "a held item of the normal layout is let go";

  // The form is not tested first: the soul set is saved as the normal one.
  Change(kOwnId, 2);
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kBarNormalSave][0].itemId, 201);
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kBarLive][0].itemId, 201);
}

// The change effect at the soul form grows: the own one by 0.1 a frame, another character's by
// 0.01.
TEST_F(SoulChangeTest, TheSoulFormsEffectGrowsFasterForTheOwnCharacter) {
  Character(2, kSoulPeer);
  Change(kOwnId, 2);
  Change(kSoulPeer, 2);
  ASSERT_EQ(SparksOfKind(2519).size(), 2u);
  ASSERT_EQ(sparks_.effects.size(), 2u);
  EXPECT_EQ(sparks_.effects[0]->growing, 1);
  EXPECT_FLOAT_EQ(sparks_.effects[0]->scaleStep, 0.1f);
  EXPECT_EQ(sparks_.effects[1]->growing, 1);
  EXPECT_FLOAT_EQ(sparks_.effects[1]->scaleStep, 0.01f);
}

// The character window's figure of the own character takes the soul body with it and leaves it
// again on the release, keeping the dress id; the second figure only takes the soul-form flag.
TEST_F(SoulChangeTest, TheCharacterWindowsFigureFollowsTheOwnForm) {
  jObject_Player figure;
  jObject_Player second;
  InventoryPreviewPortFake figures;
  figures.window = &figure;
  figures.soul = &second;
  Change(kOwnId, 2);
  EXPECT_EQ(figure.m_soulForm, 1);
  EXPECT_EQ(figure.sprite, &soul_body_);
  ASSERT_NE(figure.GetPart(66), nullptr);
  EXPECT_EQ(figure.GetPart(66)->enchantLevel(), 7);
  EXPECT_EQ(second.m_soulForm, 1);
  EXPECT_EQ(second.sprite, nullptr) << "the second figure keeps its look";

  Change(kOwnId, 4, 77);
  EXPECT_EQ(figure.m_soulForm, 0);
  EXPECT_NE(figure.sprite, &soul_body_);
  EXPECT_EQ(figure.sprite, own_->sprite) << "both take the body of the own body avatar";
  EXPECT_EQ(figure.m_soulDressIndex, 77);
}

TEST_F(SoulChangeTest, TheReleaseRestoresTheNormalSetButAMovedPocket3ItemComesBackEmpty) {
  own_->m_bodyAvatarId = 8110001;
  slots_.banks[QuickSlotsPort::kBarLive][0] = Skill(101, 0, 0);
  slots_.banks[QuickSlotsPort::kBarLive][1] = {kFoodItem, 3, 4};
  slots_.banks[QuickSlotsPort::kBarLive][2] = {kFoodItem, 3, 5};
  info_->Pockets().pockets[2][4].itemId = kFoodItem;
  info_->Pockets().pockets[2][5].itemId = kFoodItem;
  Change(kOwnId, 2);
  // In soul form the stack of slot 4 is used up and another item takes its place.
  info_->Pockets().pockets[2][4].itemId = 8820002;
  slots_.banks[QuickSlotsPort::kBarLive][0] = Skill(201, 1, 1);
  Change(kOwnId, 4, 9510001);

  const auto& live = slots_.banks[QuickSlotsPort::kBarLive];
  EXPECT_EQ(live[0].itemId, 101);
  EXPECT_EQ(live[1].itemId, -1);
  EXPECT_EQ(live[1].pocket, 0xFFFF);
  EXPECT_EQ(live[2].itemId, kFoodItem) << "its slot still holds it";
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kBarSoulSave][0].itemId, 201);
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kBarNormalSave][0].itemId, -1);
  EXPECT_EQ(own_->m_soulForm, 0);
  EXPECT_EQ(stage_->BuffBarsData().OwnSoulFormActive, 0);
  EXPECT_EQ(own_->m_soulPartsHidden, 0);
  EXPECT_EQ(own_->m_soulDressIndex, 9510001);
  EXPECT_EQ(own_->m_soulCooldown, 200);
  ASSERT_NE(own_->m_soulEffectA, nullptr);
  EXPECT_EQ(own_->m_soulEffectA->GetTypeId(), 2);
  EXPECT_EQ(own_->m_soulEffectA->sprite, &release_);
}

TEST_F(SoulChangeTest, TheReleaseSwitchesOffTheBarsToggledSkills) {
  info_->Skills().skillTab0[2] = {};
  info_->Skills().skillTab0[2].id = 5;
  info_->Skills().skillTab0[2].on = 1;
  info_->Skills().skillTab0[2].timerA = 30;
  info_->Skills().skillTab0[2].optionFlag = 1;
  slots_.SetSkillReference(0, 0, 2);
  slots_.banks[QuickSlotsPort::kBarLive][0] = Skill(5, 0, 2);
  own_->SetPendingAction(33, 0);
  own_->m_soulForm = 1;
  Change(kOwnId, 4);
  const SkillData& record = info_->Skills().skillTab0[2];
  EXPECT_EQ(record.on, 0);
  EXPECT_EQ(record.optionFlag, 0);
  EXPECT_EQ(record.timerA, 0);
  EXPECT_EQ(own_->m_nUseSkillId, 0);
  EXPECT_EQ(own_->m_cUseSkillLevel, 1);
}

TEST_F(SoulChangeTest, TheChangeEffectIsOwnedAndTheOneBeforeIsDeleted) {
  struct Watched final : jObject_Effect {
    explicit Watched(bool& deleted) : deleted_(deleted) {}
    ~Watched() override { deleted_ = true; }
    bool& deleted_;
  };
  bool deleted = false;
  own_->m_soulEffectA = std::make_unique<Watched>(deleted);
  info_->Skills().skillTab0[3].id = 1;  // the basic skill goes off as the change begins
  info_->Skills().skillTab0[3].on = 1;
  info_->Skills().skillTab0[4].id = 2;
  info_->Skills().skillTab0[4].on = 1;
  Change(kOwnId, 1);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(info_->Skills().skillTab0[3].on, 0);
  EXPECT_EQ(info_->Skills().skillTab0[4].on, 1);
  ASSERT_NE(own_->m_soulEffectA, nullptr);
  EXPECT_EQ(own_->m_soulEffectA->GetTypeId(), 1);
  EXPECT_EQ(own_->m_soulEffectA->sprite, &change_);
  EXPECT_EQ(own_->m_soulEffectA->IsVisible(), 0);
  EXPECT_EQ(own_->m_soulState, 0);
  EXPECT_EQ(own_->m_soulTargetId, kOwnId);
}

TEST_F(SoulChangeTest, AReturnOrADressThatDoesNotApplyChangesNothing) {
  jSprite body;
  own_->sprite = &body;
  Change(kOwnId, 5);
  EXPECT_EQ(own_->sprite, &body);
  EXPECT_EQ(own_->m_soulForm, 0);
  // No dress part 73 of that id: nothing is worn.
  Change(kOwnId, 3, 9510001);
  EXPECT_EQ(own_->m_soulPartsHidden, 0);
  EXPECT_EQ(own_->sprite, &body);
  // A short record or no map view: nothing.
  FieldMsg609 m;
  m.Init();
  m.SetU16(12, kOwnId);
  m.SetU16(14, 2);
  CombatMessages().OnSoulChange(m.data(), 23);
  EXPECT_EQ(own_->m_soulForm, 0);
  g_pProject->mapView.reset();
  Change(kOwnId, 2);
  EXPECT_EQ(own_->m_soulForm, 0);
}

TEST_F(SoulChangeTest, ADressWithoutItsWeaponIsWornWithThePreviousWeapon) {
  ASSERT_TRUE(LoadDress9510001());
  jSprite weapon;
  own_->GetPart(66)->sprite = &weapon;
  Change(kOwnId, 3, 9510002);
  EXPECT_EQ(own_->m_soulPartsHidden, 0) << "no dress of that id";
  Change(kOwnId, 3, 9510001);
  EXPECT_EQ(own_->m_soulPartsHidden, 1);
  EXPECT_EQ(own_->m_soulDressIndex, 9510001);
  ASSERT_NE(own_->sprite, nullptr);
  EXPECT_NE(own_->sprite, &soul_body_);
  EXPECT_EQ(own_->GetPart(66)->sprite, &weapon) << "the dress weapon did not load";

  // Another kind while dressed in soul form takes the dress off; the soul body stays.
  own_->m_soulForm = 1;
  Change(kOwnId, 5);
  EXPECT_EQ(own_->m_soulPartsHidden, 0);
  EXPECT_EQ(own_->m_soulForm, 1);
  EXPECT_EQ(own_->sprite, &soul_body_);
}

TEST_F(SoulChangeTest, AnotherCharacterReturnsToItsGendersBodyOrToItsBodyAvatar) {
  BoySprite = std::make_unique<jSprite>();
  GirlSprite = std::make_unique<jSprite>();
  jObject_Player& boy = Character(3, kSoulPeer);
  boy.m_lookClass = 1;
  jObject_Player& girl = Character(8, kSoulPeer);
  girl.inUse = 0;  // every slot with the index, in use or not
  Change(kSoulPeer, 2);
  EXPECT_EQ(boy.m_soulForm, 1);
  EXPECT_EQ(boy.sprite, &soul_body_);
  EXPECT_EQ(girl.m_soulForm, 1);
  Change(kSoulPeer, 4, 77);
  EXPECT_EQ(boy.sprite, BoySprite.get());
  EXPECT_EQ(girl.sprite, GirlSprite.get());
  EXPECT_EQ(boy.m_soulForm, 0);
  EXPECT_EQ(boy.m_soulDressIndex, 77);
  ASSERT_NE(boy.m_soulEffectA, nullptr);
  EXPECT_EQ(boy.m_soulEffectA->GetTypeId(), 2);

  // Another kind in soul form: the body-avatar item's look, the dress id kept.
  Change(kSoulPeer, 2);
  boy.m_equipIds[11] = 8110001;
  Change(kSoulPeer, 6, 99);
  EXPECT_EQ(boy.m_soulForm, 0);
  EXPECT_EQ(boy.sprite, nullptr) << "no avatar pack holds the item";
  EXPECT_EQ(boy.m_soulDressIndex, 77);
}

TEST_F(SoulChangeTest, TheDefaultIndexNamesNoFreeSlot) {
  jObject_Player& free_slot = *g_pProject->GetPlayer(12);
  free_slot.serverId = -1;
  Change(-1, 2);
  EXPECT_EQ(free_slot.m_soulForm, 0);
  EXPECT_EQ(free_slot.m_soulEffectA, nullptr);
  Change(-1, 1);
  EXPECT_EQ(free_slot.m_soulEffectA, nullptr);
}

// The soul form's arrival puts the skills in line with it: the normal form's area buff goes off
// and the soul skill comes on.
TEST_F(SoulChangeTest, TheSoulFormSwitchesOffTheNormalFormsAreaBuffs) {
  info_->Skills().skillTab2[0] = SkillData{.id = 21103, .on = 1};
  info_->Skills().skillTab6[0] = SkillData{.id = 114, .on = 0};
  Change(kOwnId, 2);
  EXPECT_EQ(info_->Skills().skillTab2[0].on, 0);
  EXPECT_EQ(info_->Skills().skillTab6[0].on, 1);
}

// What the soul change leaves on the own character is what the field reads as its second
// quick-slot bar: after a trade, a traded item's entry is let go in the live bank and then in the
// backup bank while the soul form is on (the live bank holds the soul set), in the second bar's
// bank otherwise; the dress is the byte after it.
TEST_F(SoulChangeTest, TheSoulFormIsTheBarTheFieldLetsTradedItemsGoFrom) {
  jObject_MyPlayer* scene_own =
      g_pProject->CreateMyPlayer(&body_, character_motions_.get(), 1, 0, 400.0, 300.0, 1, 1, 1.0f);
  ASSERT_NE(scene_own, nullptr);
  scene_own->m_bodyAvatarId = 8110001;
  stage_->LocalPlayer = scene_own;
  SceneFieldOwnPlayer field_view;
  SetFieldOwnPlayerPort(&field_view);
  std::array<std::pair<int32_t, int32_t>, 12> traded{};
  traded.fill({-1, -1});
  traded[0] = {4, 2};
  const auto trade_ends = [&] {
    slots_.banks[QuickSlotsPort::kBackup][5] = {8800002, 4, 2};
    slots_.banks[QuickSlotsPort::kSecondBar][5] = {8800002, 4, 2};
    ReleaseMarkedQuickSlots(traded);
    return std::pair{slots_.banks[QuickSlotsPort::kBackup][5].itemId,
                     slots_.banks[QuickSlotsPort::kSecondBar][5].itemId};
  };

  Change(kOwnId, 2);
  ASSERT_EQ(scene_own->m_soulForm, 1);
  EXPECT_EQ(trade_ends(), std::pair(-1, 8800002)) << "in soul form the backup holds the normal set";
  ASSERT_TRUE(field_view.OwnPlayer().has_value());
  EXPECT_EQ(field_view.OwnPlayer()->soulForm, 1);
  EXPECT_EQ(field_view.OwnPlayer()->soulPartsHidden, 0);
  ASSERT_TRUE(LoadDress9510001());
  Change(kOwnId, 3, 9510001);
  EXPECT_EQ(field_view.OwnPlayer()->soulPartsHidden, 1) << "the dress is worn";

  Change(kOwnId, 4, 9510001);
  ASSERT_EQ(scene_own->m_soulForm, 0);
  EXPECT_EQ(trade_ends(), std::pair(8800002, -1)) << "the normal form's second bar";
  EXPECT_EQ(field_view.OwnPlayer()->soulForm, 0);
  EXPECT_EQ(field_view.OwnPlayer()->soulPartsHidden, 0);

  SetFieldOwnPlayerPort(nullptr);
  stage_->LocalPlayer = own_;
}

}  // namespace
}  // namespace vaelmoor::test
