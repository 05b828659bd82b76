// The character window's figures on the road: the own appearance (message 30) and look change
// (message 92) arrive through the field link's dispatcher and dress them, and the inventory
// draws the figure as they left it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../gui/gui_test_support.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/static_content_port.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/state_state.h"
#include "support/character_form_port_fake.h"
#include "ui/events/gui_event_table.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_case_table.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_wiring.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

constexpr uint32_t kOwnId = 5;
constexpr uint32_t kSecondBody = 8110002;
constexpr uint32_t kSword = 8010001;
constexpr uint32_t kAxe = 8010002;

class CharacterWindowAvatarTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetStateState();
    ResetUiState();
    GetStaticCaseTable().Clear();
    GetGuiEventTable().Clear();
    InstallUi();
    CreateCharacterWindowAvatars(GetStaticContentState().avatars);
    g_pMyInfoState = state_.get();
    state_->loaded = 1;
    MyCharacterId = kOwnId;
    ASSERT_NO_FATAL_FAILURE(
        LoadPartPack(49, "data/Avatar/Avatar_dress", {kTestBodyLook, kSecondBody}));
    ASSERT_NO_FATAL_FAILURE(LoadPartPack(48, "data/Avatar/Avatar_weapon", {kSword, kAxe}));
    ASSERT_NO_FATAL_FAILURE(LoadMap(1, 1));
    // The dispatcher hands on messages only while the field link is up.
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = nullptr;
    // The figures go before the scene whose particles they hold.
    ResetUiState();
    GetStaticCaseTable().Clear();
    GetGuiEventTable().Clear();
    SetStaticContentPort(nullptr);
    StageTest::TearDown();
  }
  static jObject_Player& Window() { return *GetStaticContentState().avatars.PreviewAvatar; }
  static jObject_Player& Soul() { return *GetStaticContentState().avatars.AltPreviewAvatar; }
  // The own appearance in the second body kind, wearing the sword and the test body as dress.
  static FieldMsg30 OwnAppearance(const std::string& name) {
    FieldMsg30 m = Appearance(kOwnId, 600, 500);
    std::memset(m.data() + 16, 0, 40);
    std::memcpy(m.data() + 16, name.data(), name.size());
    m.SetU8(64, 2);
    for (uint8_t i = 0; i < 6; ++i) m.SetU8(65 + i, static_cast<uint8_t>(10 + i));
    m.SetU8(76, 4);                // ride mode
    m.SetU8(77, 7);                // form kind
    m.SetU32(108, kSword);         // E0
    m.SetU32(100, kTestBodyLook);  // E1
    return m;
  }
  static void Arrive(const FieldMsg30& m) {
    GetFieldServer().OnPacket(30, m.data(), FieldMsg30::kBytes);
  }
  static FieldMsg92 LookChange(uint32_t weapon, uint32_t base_look) {
    FieldMsg92 m;
    m.Init();
    m.SetU32(12, kOwnId);
    m.SetU32(44, weapon);     // E0
    m.SetU32(36, base_look);  // E1
    m.SetU32(68, base_look);
    m.SetU8(188, 1);  // companions kept
    return m;
  }
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  LoopbackServer server_;
};

TEST_F(CharacterWindowAvatarTest, TheOwnAppearanceDressesBothFiguresAtTheirPlace) {
  // A name that fills its whole field: the window's figure holds 20 characters.
  Arrive(OwnAppearance("ABCDEFGHIJKLMNOPQRST"));
  ASSERT_NE(g_pMyStage->LocalPlayer, nullptr);
  EXPECT_EQ(g_pMyStage->LocalPlayer->typeId, 1002) << "the own object follows the body kind";
  for (jObject_Player* figure : {&Window(), &Soul()}) {
    SCOPED_TRACE(figure == &Window() ? "window" : "soul");
    EXPECT_EQ(figure->sprite, LoadAvatarPart(static_cast<int32_t>(kTestBodyLook)));
    EXPECT_EQ(figure->motionSet, GetAvatarPart(static_cast<int32_t>(kTestBodyLook)));
    ASSERT_NE(figure->sprite, nullptr);
    EXPECT_EQ(figure->typeId, 1001);
    EXPECT_EQ(figure->inUse, 1);
    EXPECT_EQ(figure->visible, 1);
    EXPECT_EQ(figure->motion, 0);
    EXPECT_EQ(figure->frame, 0);
    EXPECT_EQ(figure->x, 100.0);
    EXPECT_EQ(figure->y, 100.0);
    EXPECT_EQ(std::u16string(figure->name.c_str()), u"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(figure->m_look0, 10);
    EXPECT_EQ(figure->m_lookClass, 12);
    EXPECT_EQ(figure->m_look5, 15);
    EXPECT_EQ(figure->m_rideMode, 4);
    EXPECT_EQ(figure->m_transformKind, 7);
    EXPECT_EQ(figure->Layer(jObject_Player::kWeaponLayer).value, kSword);
    EXPECT_NE(figure->Layer(jObject_Player::kWeaponLayer).sprite, nullptr);
    EXPECT_EQ(figure->Layer(jObject_Player::kDressLayer).value, kTestBodyLook);
    EXPECT_EQ(figure->serverId, static_cast<int32_t>(kOwnId));
  }
  // A second appearance starts them over: nothing of the first stays.
  FieldMsg30 bare = OwnAppearance("Wren");
  bare.SetU32(108, 0);
  bare.SetU8(64, 1);
  Arrive(bare);
  EXPECT_EQ(std::u16string(Window().name.c_str()), u"Wren");
  EXPECT_EQ(Window().Layer(jObject_Player::kWeaponLayer).sprite, nullptr);
  EXPECT_EQ(Soul().Layer(jObject_Player::kWeaponLayer).sprite, nullptr);
}

// Both figures take the record's visibility, ninth look byte, part values, soul growth level,
// owner and soul part value; the window's figure alone takes the own monster form.
TEST_F(CharacterWindowAvatarTest, BothFiguresTakeTheRecordsValuesAndTheWindowsItsMonsterForm) {
  CharacterFormPortFake forms;
  FieldMsg30 m = OwnAppearance("Wren");
  m.SetU8(74, 2);  // visibility
  m.SetU8(73, 9);  // look extra
  m.SetU8(76, 3);  // ride mode 3
  m.SetU8(77, 2);  // monster form 2
  m.SetU8(221, 1);
  m.SetU16(226, 31);
  m.SetU8(222, 1);
  m.SetU16(228, 32);
  m.SetU32(324, 77);  // growth level
  m.SetU16(336, 5);   // soul part value
  Arrive(m);
  for (jObject_Player* figure : {&Window(), &Soul()}) {
    SCOPED_TRACE(figure == &Window() ? "window" : "soul");
    EXPECT_EQ(figure->m_appearance.visibilityMode, 2);
    EXPECT_EQ(figure->m_appearance.lookExtra, 9);
    EXPECT_EQ(figure->Layer(jObject_Player::kWeaponLayer).enchantLevel(), 31);
    EXPECT_EQ(figure->Layer(jObject_Player::kWeapon2Layer).enchantLevel(), 31);
    EXPECT_EQ(figure->Layer(jObject_Player::kDressLayer).enchantLevel(), 32);
    EXPECT_EQ(figure->m_soulLevel, 77);
    EXPECT_EQ(figure->m_appearance.soulOwnerId, static_cast<int32_t>(kOwnId));
  }
  EXPECT_EQ(Window().sprite, &forms.form_sprite);
  EXPECT_EQ(Soul().sprite, LoadAvatarPart(static_cast<int32_t>(kTestBodyLook)));
}

TEST_F(CharacterWindowAvatarTest, AnotherCharactersAppearanceLeavesTheFiguresAlone) {
  FieldMsg30 other = OwnAppearance("Rowan");
  other.SetU32(12, kOwnId + 1);
  Arrive(other);
  EXPECT_EQ(Window().sprite, nullptr);
  EXPECT_EQ(Soul().sprite, nullptr);
}

TEST_F(CharacterWindowAvatarTest, TheOwnLookChangeRedressesTheWindowsFigureAndItsBody) {
  // In the plain form (ride mode 0) the body follows the look; a form keeps its own body.
  FieldMsg30 plain = OwnAppearance("Wren");
  plain.SetU8(76, 0);
  Arrive(plain);
  ASSERT_NE(g_pMyStage->LocalPlayer, nullptr);
  ASSERT_EQ(g_pMyStage->LocalPlayer->GetModeCode(), 0);
  FieldMsg92 change = LookChange(kAxe, kSecondBody);
  change.SetU8(157, 1);   // flag A
  change.SetU16(162, 9);  // value A
  change.SetU8(166, 4);   // part byte
  GetFieldServer().OnPacket(92, change.data(), FieldMsg92::kBytes);
  EXPECT_EQ(Window().Layer(jObject_Player::kWeaponLayer).value, kAxe);
  EXPECT_EQ(Window().Layer(jObject_Player::kWeaponLayer).enchantLevel(), 9) << "its part values";
  EXPECT_EQ(Window().Layer(jObject_Player::kWeapon2Layer).enchant(0), 4);
  EXPECT_NE(Window().Layer(jObject_Player::kWeaponLayer).sprite, nullptr);
  EXPECT_EQ(Window().Layer(jObject_Player::kDressLayer).value, kSecondBody);
  EXPECT_EQ(Window().sprite, LoadAvatarPart(static_cast<int32_t>(kSecondBody)));
  EXPECT_EQ(Window().motionSet, GetAvatarPart(static_cast<int32_t>(kSecondBody)));
  EXPECT_EQ(Soul().Layer(jObject_Player::kWeaponLayer).value, kSword) << "the soul look stays";
  // In soul form the body stays; the look still changes.
  g_pMyStage->LocalPlayer->m_soulForm = 1;
  const FieldMsg92 back = LookChange(kSword, kTestBodyLook);
  GetFieldServer().OnPacket(92, back.data(), FieldMsg92::kBytes);
  EXPECT_EQ(Window().Layer(jObject_Player::kWeaponLayer).value, kSword);
  EXPECT_EQ(Window().sprite, LoadAvatarPart(static_cast<int32_t>(kSecondBody)));
  EXPECT_EQ(Window().m_soulForm, 1) << "it takes the own soul-form flag";
}

TEST_F(CharacterWindowAvatarTest, TheInventoryDrawsTheFigureTheAppearanceDressed) {
  Arrive(OwnAppearance("Wren"));
  ASSERT_NE(Window().sprite, nullptr);
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  // The body records its draws.
  MakeSprite(*Window().sprite, {{40, 60}}, &calls, &releases);
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  inventory.width = 300;
  inventory.height = 400;
  inventory.SetLocation(100, 50);
  inventory.visible = 1;
  GUIManager.dialogList.Add(&inventory);
  CGUIStatic* avatar = nullptr;
  ASSERT_TRUE(inventory.AddStatic(kInventoryAvatar, 10, 20, nullptr, 0, 1, &avatar));
  EXPECT_TRUE(GetStaticContentPort().Render(*avatar));
  GUIManager.dialogList.RemoveAll();
  int body_draws = 0;
  for (const ImageDrawCall& c : calls) body_draws += FrameIn(*Window().sprite, c) >= 0 ? 1 : 0;
  EXPECT_EQ(body_draws, 1);
  EXPECT_EQ(Window().x, 110 + 20.0);
  EXPECT_EQ(Window().y, 70 + 85.0);
  EXPECT_EQ(Window().Layer(jObject_Player::kWeaponLayer).value, kSword) << "as 30 dressed it";
}

}  // namespace
}  // namespace vaelmoor::test
