#pragma once

// The fixtures of the field role's tests: the client's own field link against the role, and the
// client's own stage on the sample map against it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../field/field_test_support.h"
#include "app/config_files.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "core/stage_entry_port.h"
#include "device/input_layer.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/field_feature_message_wiring.h"
#include "field/field_message_registry.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_player_port.h"
#include "field/map_objects_port.h"
#include "field/options_port.h"
#include "field/own_state_stage_port.h"
#include "field/party_port.h"
#include "field/relay_message_registry.h"
#include "field/stage_messages_port.h"
#include "field/trade_port.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/skill_tables.h"
#include "gui/buff_cancel_port.h"
#include "gui/edit_box_key_port.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/key_config_port.h"
#include "net/messenger_stage_port.h"
#include "objects/effect_steering_port.h"
#include "objects/event_costume_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_object.h"
#include "objects/monster_touch_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/seance_ports.h"
#include "objects/shadow_stage_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/special_costume_port.h"
#include "platform/code_page.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "scripting/npc_script_registry.h"
#include "scripting/scripting_state.h"
#include "skills/skill_perform_port.h"
#include "skills/skills_state.h"
#include "skills/skills_wiring.h"
#include "stage/effect_update_port.h"
#include "stage/monster_messages_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_skill_port.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "stage/target_test_port.h"
#include "state/attack_stage_port.h"
#include "state/buff_bar_port.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/skill_use_port.h"
#include "state/state_field_own_state.h"
#include "state/state_state.h"
#include "support/headless_key_press.h"
#include "tables/map_location_port.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/events/leave_stage_port.h"
#include "ui/quick_slot_banks.h"
#include "ui/ui_wiring.h"
#include "world/equip_npc_parts_port.h"
#include "world/field_role_server.h"
#include "world/particle_manager.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_project.h"
#include "world/world_field_map.h"
#include "world/world_files.h"
#include "world/world_generator.h"
#include "world/world_packs.h"
#include "world/world_settings.h"
#include "world/world_state.h"
#include "world/world_wiring.h"

namespace vaelmoor::world {

// The client's field link against the role, with the entry the client's start-up would have.
class FieldRoleLinkTest : public test::FieldTest {
 protected:
  void SetUp() override {
    test::FieldTest::SetUp();
    // The link runs without the options dialog: the options as no file and no dialog give them,
    // also after a test of this binary installed the ui's dialog-backed options.
    SetOptionsPort(nullptr);
    LoginAccountId = u"tester";
    LaunchLine = "KOREA 127.0.0.1 15100 VAELWORLD";
    LaunchLineRefresh = 0;
    entry_.name = u"Walker";
    entry_.selected_index = 0;
    entry_.selected.name = "Walker";
    entry_.build = settings_.field_build_number;
    ChapterIndex = 0;
    ChapterPhase = 0;
    // The client's start-up gives the field cipher its key B.
    saved_cipher_ = FieldCipher();
    SetUpLinkCiphers();
  }
  void TearDown() override {
    FieldCipher() = saved_cipher_;
    LoginAccountId.clear();
    LaunchLine.clear();
    LaunchLineRefresh = 1;
    ChapterIndex = 0;
    ChapterPhase = 0;
    test::FieldTest::TearDown();
  }
  // Runs the client's receive step until `done` holds (at most `timeout_ms`).
  template <typename Done>
  bool Pump(Done done, uint32_t timeout_ms = 3000) {
    const uint32_t start = TickCount();
    while (!done()) {
      if (TickCount() - start > timeout_ms) return false;
      if (SocketPendingBytes(GetFieldServer().GetSocket()) > 0) GetFieldServer().OnReceive();
      SleepMs(5);
    }
    return true;
  }
  void Connect(FieldRoleServer& role) {
    ASSERT_TRUE(role.ok());
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", role.ports()[0]), 1u);
  }
  // The arrival (29) on the ordered map.
  void SendArrival() {
    FieldMsg29 arrival;
    arrival.Init();
    arrival.SetU32(12, settings_.field_character_index);
    arrival.SetU16(16, static_cast<uint16_t>(settings_.map_theme));
    arrival.SetU16(18, static_cast<uint16_t>(settings_.map_stage));
    ASSERT_GT(GetFieldServer().SendPacket(arrival.data(), FieldMsg29::kSize), 0);
  }

  WorldSettings settings_;
  PacketCipher saved_cipher_;
};

// The client's own stage on the sample map, linked to the role: the role's entry and map order
// are taken, the stage loads the ordered map from the world's own files with every port of the
// stage, the world, the skills and the quick slots installed, and the arrival is sent, so that
// the role's appearance, character, skill, quick-slot and monster messages reach the real stage
// and own state. Everything set up here is put back in TearDown however a test ends.
class FieldRoleStageTest : public FieldRoleLinkTest {
 protected:
  void SetUp() override {
    FieldRoleLinkTest::SetUp();
    code_page_ = ServiceCodePage();
    ClientCodePage = 949;
    SetServiceCodePage(949);
    ResetStageState();
    ResetStateState();
    ResetGuiState();
    ResetWorldState();
    ResetResourcesState();
    ResetSkillsState();
    ResetUiState();
    info_.OnStageEnter();
    g_pMyInfoState = &info_;
    SetFieldOwnStatePort(&own_);
    InstallUi();
    GetSkillTable().Clear();
    std::filesystem::create_directories("table");
    ASSERT_TRUE(WriteBytes("table/M000011.spr", SkillFileBytes(WorldSkills(settings_))));
    ASSERT_TRUE(GetSkillTable().Load(u"table/M000011.spr"));
    // The default key map: Z is the first quick slot, Space the basic attack.
    std::filesystem::create_directories("Data");
    HeadlessInput::Reset();
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
  }
  void TearDown() override {
    if (role_ != nullptr) role_->Stop();
    g_pMyStage = nullptr;
    stage_object_.reset();
    input_.reset();
    HeadlessInput::Reset();
    GUIManager.dialogList.RemoveAll();
    SetFieldOwnStatePort(nullptr);
    SetQuickSlotsPort(nullptr);
    g_pMyInfoState = nullptr;
    // What InstallWorld, InstallStage and InstallSkills put in.
    SetObjectMapPort(nullptr);
    SetObjectPoolPort(nullptr);
    SetParticleEmitPort(nullptr);
    SetEffectSteeringPort(nullptr);
    SetMinimapScenePort(nullptr);
    SetFieldOwnPlayerPort(nullptr);
    SetMapLocationPort(nullptr);
    SetAttackStagePort(nullptr);
    SetMessengerStagePort(nullptr);
    SetStageEntryPort(nullptr);
    SetMonsterTouchPort(nullptr);
    SetMonsterContactPort(nullptr);
    SetPetModeRulesPort(nullptr);
    SetSeanceStagePort(nullptr);
    SetMonsterEffectPort(nullptr);
    SetSpecialCostumePort(nullptr);
    SetEditBoxKeyPort(nullptr);
    SetSceneDrawStagePort(nullptr);
    SetEventCostumePort(nullptr);
    SetEquipNpcPartsPort(nullptr);
    SetStageMessagesPort(nullptr);
    SetMapObjectsPort(nullptr);
    SetStageFrameDialogPort(nullptr);
    // What InstallFeatures puts in besides.
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    SetPartyPort(nullptr);
    // The key adapters read a key config that only a stage's creation fills: left in, they
    // close every quick-slot cell for the tests after this one.
    SetKeyConfigPort(nullptr);
    ResetFeaturesState();
    SetOwnStateStagePort(nullptr);
    SetBuffBarPort(nullptr);
    SetShadowStagePort(nullptr);
    SetBuffCancelPort(nullptr);
    SetGateStagePort(nullptr);
    SetEffectUpdatePort(nullptr);
    SetStageSkillPort(nullptr);
    SetSkillUsePort(nullptr);
    SetSkillPerformPort(nullptr);
    SetSkillEffectSpawnPort(nullptr);
    SetMonsterMessagesPort(nullptr);
    SetTargetTestPort(nullptr);
    GetSkillTable().Clear();
    ReleaseSceneParticles();
    ReleaseWorldScene();
    ReleaseEffectResources();
    ResetResourcesState();
    ResetSkillsState();
    ResetUiState();
    ResetWorldState();
    ResetGuiState();
    ResetStateState();
    ResetStageState();
    ClientCodePage = 0;
    SetServiceCodePage(code_page_);
    // The link fixture puts back the field stage, dispatch and link ports it had replaced.
    FieldRoleLinkTest::TearDown();
    role_.reset();
  }

  // Starts the role with settings_, takes its entry and map order, loads the map with the real
  // stage and sends the arrival; true once the own character stands on the map with its items,
  // its quick slot and the role's monster. With `by_map_change` the stage's own map change loads
  // the ordered map and sends the arrival, as the real client's does.
  // The world written with settings_ and read as the client's start-up reads it: the
  // configuration, the tables, the map-change tables and the NPC scripts' functions.
  void LoadWorldAsTheClient() {
    std::string error;
    GenerateWorld(".", LaunchForm::kArea, error, settings_);
    ASSERT_TRUE(error.empty()) << error;
    LoadClientConfig();
    CreateTableSingletons();
    CreateMapChangeTables();
    RegisterNpcScriptFunctions();
  }
  // Then the stage entered by a map change with the game dialogs built, as the loading chapter
  // leaves it, and the stage the running chapter. With `game_data_tables` the start-up's game
  // data tables (the title table among them) are loaded before the dialogs are built.
  void EnterWorldStage(bool game_data_tables = false) {
    ASSERT_NO_FATAL_FAILURE(LoadWorldAsTheClient());
    if (game_data_tables) CreateGameDataTables();
    BuildGameDialogs();
    Enter(true);
    ChapterTable[kChapterStage] = g_pMyStage;
    ChapterIndex = kChapterStage;
    ChapterPhase = 4;
  }
  // Undoes both (also after the first alone), before the fixture's own tear-down.
  void LeaveWorldStage() {
    ChapterTable[kChapterStage] = nullptr;
    ChapterIndex = 0;
    ChapterPhase = 0;
    ReleaseGameDialogs();
    ResetScriptingState();
    ReleaseCatalogueTables();
    ReleaseClientConfig();
  }
  void Enter(bool by_map_change = false) {
    role_ = std::make_unique<FieldRoleServer>(std::vector<uint16_t>{0}, record_path_, 60000,
                                              settings_, 0);
    Connect(*role_);
    ASSERT_TRUE(Pump([&] { return role_->WaitForType(24, 0); })) << "no entry reply";
    ASSERT_TRUE(Pump([&] { return !stage_.map_changes.empty(); })) << "no map order";
    const std::array<int32_t, 4> order = stage_.map_changes[0];

    CreateWorldScene();
    CreateSceneParticles();
    for (const WorldFile& file : FieldMapFiles(settings_))
      ASSERT_TRUE(WriteBytes(file.path, file.bytes));
    // The skin pack, as the data start-up loads it, wears the drawn body and its motions; the
    // loading chapter's packs give the effects, the damage numbers, the monsters' attacks, the
    // worn weapon and the basic attack's effects.
    for (const WorldFile& file : AvatarPackFiles()) ASSERT_TRUE(WriteBytes(file.path, file.bytes));
    for (const WorldFile& file : LoadingChapterFiles())
      ASSERT_TRUE(WriteBytes(file.path, file.bytes));
    CreateEffectResources();
    ASSERT_TRUE(LoadSpriteIntoEx(65, u"./data/Avatar/Avatar_skin.csp",
                                 u"./data/Avatar/Avatar_skin.cmo", false));
    ASSERT_TRUE(LoadSpriteIntoEx(80, u"./data/OBJ/effect/number.csp",
                                 u"./data/OBJ/effect/number.cmo", false));
    ASSERT_TRUE(LoadSpriteIntoEx(43, u"./data/obj/effect/mattack.csp",
                                 u"./data/obj/effect/mattack.cmo", false));
    // The worn weapon and the basic attack's effects that its frames name.
    ASSERT_TRUE(LoadSpriteIntoEx(48, u"./data/Avatar/Avatar_weapon.csp",
                                 u"./data/Avatar/Avatar_weapon.cmo", false));
    ASSERT_TRUE(LoadSpriteIntoEx(37, u"./data/obj/effect/attack.csp",
                                 u"./data/obj/effect/attack.cmo", false));
    // The weapon icons, which the monster's loot shows on the ground.
    ASSERT_TRUE(
        LoadItemIconGroup(0, u"./data/OBJ/Item/DP_weapon.csp", u"./data/OBJ/Item/itemicon.cmo"));
    ClearPathCache();
    StageState& state = GetStageState();
    if (!by_map_change) {
      const std::string project = "./Data/Project/" + FieldProjectName(settings_);
      ASSERT_TRUE(g_pProject->LoadProject(std::u16string(project.begin(), project.end())));
    }
    // The map change as it ends: the current map is the one the role placed the character on.
    state.CurrentTheme = state.WarpTheme = order[0];
    state.CurrentStage = state.WarpStage = order[1];
    // The real handlers in place of the field fixture's recorder, which puts its own back.
    GetFieldMessageRegistry().Clear();
    GetRelayMessageRegistry().Clear();
    // The field's own handlers of the feature messages (the character information list among
    // them), as the field installer puts them in before the later folders'.
    InstallFieldFeatureMessages();
    InstallWorld();
    InstallStage();
    InstallSkills();
    InstallFeatures();
    stage_object_ = std::make_unique<MyStage>();
    g_pMyStage = stage_object_.get();
    g_pMyStage->StageStarted = 1;
    GetFieldServer().SetCloseNotice(false);

    if (by_map_change)
      g_pMyStage->ChangeMap(order[0], order[1], order[2], order[3]);
    else
      SendArrival();
    ASSERT_TRUE(Pump([&] {
      return g_pMyStage->LocalPlayer != nullptr && info_.Pockets().pockets[0][0].itemId != 0 &&
             GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 0).itemId != -1 &&
             FindMonster() != nullptr;
    })) << "the own character, its quick slot or the monster did not arrive";
    player_ = g_pMyStage->LocalPlayer;
  }

  // The role's monster in the scene's pool, or null.
  jObject_Monster* FindMonster() const {
    return g_pProject != nullptr ? g_pProject->FindMonsterById(settings_.field_monster_id)
                                 : nullptr;
  }
  // One frame: the keyboard holding exactly `keys`, the received messages, the stage's update.
  void Frame(std::initializer_list<uint8_t> keys) {
    KeyboardState keyboard{};
    for (uint8_t k : keys) keyboard[k] = 0x80;
    HeadlessInput::SetKeyboardState(keyboard);
    input_->Update();
    if (SocketPendingBytes(GetFieldServer().GetSocket()) > 0) GetFieldServer().OnReceive();
    stage_object_->Update();
  }
  // Frames with nothing held until `done` holds, at most `frames` of them.
  template <typename Done>
  bool Frames(Done done, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame({});
      SleepMs(2);
    }
    return done();
  }
  // A press seen by the stage's key pass alone: one poll with nothing held, one with `keys`.
  void Press(std::initializer_list<uint8_t> keys) {
    test::PressOnly(*input_, keys);
    ProcessStageKeys(*stage_object_, player_);
  }
  // Waits until the role has recorded everything the client sent so far: a keep-alive goes out
  // last, and the link keeps order.
  void Settle() {
    std::vector<uint8_t> marker(16);
    WriteFieldMsgHeader(marker.data(), 0x0720, 16, 0);
    const size_t before = Count(0x0720);
    ASSERT_GT(GetFieldServer().SendPacket(marker.data(), 16), 0);
    for (int i = 0; i < 600 && Count(0x0720) == before; ++i) SleepMs(5);
    ASSERT_GT(Count(0x0720), before) << "the keep-alive never reached the role";
  }
  // The role's record of the link's messages of `type`.
  std::vector<std::vector<uint8_t>> Recorded(uint16_t type) const {
    std::vector<std::vector<uint8_t>> out;
    for (const ReceivedMessage& m : role_->Messages())
      if (m.connection != 0 && m.well_framed && m.payload.size() >= 12 &&
          GetLe16(m.payload.data() + 2) == type)
        out.push_back(m.payload);
    return out;
  }
  size_t Count(uint16_t type) const { return Recorded(type).size(); }

  std::unique_ptr<FieldRoleServer> role_;
  // The role's record file (none when empty): it alone keeps the role's answers.
  std::string record_path_;
  std::unique_ptr<MyStage> stage_object_;
  jObject_MyPlayer* player_ = nullptr;
  MyInfoState info_;
  StateFieldOwnState own_;
  std::unique_ptr<cInputLayer> input_;
  uint32_t code_page_ = 0;
};

}  // namespace vaelmoor::world
