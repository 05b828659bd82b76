#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../field/field_test_support.h"
#include "../resources/text_test_support.h"
#include "charselect/select_stage_port.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/core_state.h"
#include "core/stage_entry_port.h"
#include "device/input_layer.h"
#include "field/character_state_port.h"
#include "field/field_message_registry.h"
#include "field/field_server.h"
#include "field/field_settings.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/item_cooldown_port.h"
#include "field/map_change_port.h"
#include "field/map_objects_port.h"
#include "field/own_state_stage_port.h"
#include "field/pet_messages_port.h"
#include "field/result_messages_port.h"
#include "field/stage_messages_port.h"
#include "field/udp_client.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/startup_steps_port.h"
#include "gui/buff_cancel_port.h"
#include "gui/channel_change_port.h"
#include "gui/edit_box_key_port.h"
#include "gui/follow_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/quest_route_port.h"
#include "gui/stage_flags_port.h"
#include "gui/system_message.h"
#include "net/messenger_stage_port.h"
#include "net/net_state.h"
#include "net/stage_port.h"
#include "objects/event_costume_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_touch_port.h"
#include "objects/object_stage_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/seance_ports.h"
#include "objects/shadow_stage_port.h"
#include "objects/special_costume_port.h"
#include "platform/code_page.h"
#include "platform/input_devices.h"
#include "platform/paths.h"
#include "platform/web_component.h"
#include "resources/effect_resources.h"
#include "resources/resource_services.h"
#include "resources/text_renderer.h"
#include "scripting/script_stage_port.h"
#include "stage/aura_state_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "state/attack_stage_port.h"
#include "state/buff_bar_port.h"
#include "state/ride_map_port.h"
#include "state/skill_window_port.h"
#include "support/headless_key_press.h"
#include "support/loopback_server.h"
#include "support/pack_file_builder.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "support/test_text_renderer.h"
#include "tables/map_location_port.h"
#include "tables/table_catalogue.h"
#include "world/equip_npc_parts_port.h"
#include "world/project_file.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_project.h"
#include "world/world_canvas.h"
#include "world/world_project.h"
#include "world/world_state.h"

namespace vaelmoor::test {

// Connects the field server to `server` on 127.0.0.1 as the stage's link: in the field, with no
// close notice, the send serial at 300.
inline void LinkFieldServer(LoopbackServer& server) {
  ASSERT_TRUE(server.ok());
  ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server.port()), 1u);
  ASSERT_TRUE(server.WaitAccepted(1));
  GetFieldServer().SetInField(true);
  GetFieldServer().SetCloseNotice(false);
  SendSerial = 300;
}

// What the client has sent to `server`, wrappers opened: waits until the opened messages hold
// `bytes` (0: no wait), then a short quiet wait. The count is of the messages, not of the wire:
// the client packs its wrappers, so the wire may never hold that many bytes.
inline std::vector<std::vector<uint8_t>> ClientMessages(LoopbackServer& server, size_t bytes) {
  for (uint32_t waited = 0; bytes > 0 && waited < 3000; waited += 5) {
    size_t opened = 0;
    for (const std::vector<uint8_t>& m : SplitClientStream(server.received())) opened += m.size();
    if (opened >= bytes) break;
    SleepMs(5);
  }
  SleepMs(50);
  return SplitClientStream(server.received());
}

// Dialogs a test puts in the GUI manager's list; each is taken out of the list again and freed
// by Clear() or when the holder goes.
class TestDialogs {
 public:
  TestDialogs() = default;
  TestDialogs(const TestDialogs&) = delete;
  TestDialogs& operator=(const TestDialogs&) = delete;
  ~TestDialogs() { Clear(); }

  // A dialog of that id and size in the list, shown unless `shown` is false.
  CGUIDialog& Add(uint32_t id, bool shown = true, int32_t width = 0, int32_t height = 0) {
    owned_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& dialog = *owned_.back();
    dialog.id = id;
    dialog.width = width;
    dialog.height = height;
    dialog.visible = shown ? 1 : 0;
    GUIManager.dialogList.Add(&dialog);
    return dialog;
  }
  void Clear() {
    for (const auto& dialog : owned_) {
      const int32_t at = GUIManager.dialogList.IndexOf(dialog.get());
      if (at >= 0) GUIManager.dialogList.Remove(at);
    }
    owned_.clear();
  }

 private:
  std::vector<std::unique_ptr<CGUIDialog>> owned_;
};

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  ClearPathCache();
}

// The body look every test character wears: an avatar part with one plain frame.
inline constexpr uint32_t kTestBodyLook = 8110001;
inline constexpr world::Canvas::Colour kTileRed{250, 0, 0, 255};

// Writes "Data/Project/t<theme>_s<stage>.prj" with a map of 32-pixel cells (one screen by
// default) whose back layer is one red tile everywhere.
inline void WriteTestMap(int32_t theme, int32_t stage, int32_t columns = 32, int32_t rows = 24) {
  const std::string stem = "t" + std::to_string(theme) + "_s" + std::to_string(stage);
  world::WorldProject p;
  p.map_name = "Test " + stem;
  p.tile_file = "/Data/Project/" + stem + ".til";
  p.map_file = "/Data/Project/" + stem + ".map";
  p.theme = theme;
  p.stage = stage;
  p.width = columns * 32;
  p.height = rows * 32;
  for (int kind : {1, 2, 3, 8}) {
    p.kinds[static_cast<size_t>(kind - 1)].width = p.width;
    p.kinds[static_cast<size_t>(kind - 1)].height = p.height;
  }
  world::WorldMap map;
  map.columns = columns;
  map.rows = rows;
  map.layer1.assign(static_cast<size_t>(columns * rows), world::EmptyMapCell());
  map.layer2.assign(static_cast<size_t>(columns * rows), world::EmptyMapCell());
  for (world::PrjMapCell& cell : map.layer2) cell.tileNumber = 0;
  world::Canvas sheet(1024, 32, world::kClear);
  sheet.FillRect(0, 0, 32, 32, kTileRed);
  WriteFileBytes("Data/Project/" + stem + ".prj", world::ProjectFileBytes(p));
  WriteFileBytes("Data/Project/" + stem + ".map", world::MapDataFileBytes(map));
  WriteFileBytes("Data/Project/" + stem + ".til", world::TileDataFileBytes(0, &sheet));
}

// Writes and loads one pack of a sprite group with a one-frame record for each id, in id order.
inline void LoadPartPack(int32_t group, const std::string& stem, const std::vector<uint32_t>& ids) {
  std::vector<PackRecord> sprites, motions;
  for (uint32_t id : ids) {
    sprites.push_back({0, 0, {id}, PlainSpriteRecord("part", 1)});
    motions.push_back({0, 0, {id}, PlainMotionRecord("part", 1)});
  }
  WriteFileBytes(stem + ".csp", SpritePackBytes(sprites));
  WriteFileBytes(stem + ".cmo", MotionPackBytes(motions));
  const std::u16string wide(stem.begin(), stem.end());
  ASSERT_TRUE(LoadSpriteIntoEx(group, u"./" + wide + u".csp", u"./" + wide + u".cmo", false));
}

// A stage of its own over a fresh scene, its ports installed; everything put back afterwards.
class StageTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ResetCoreState();
    // Notices an earlier test left (not every fixture resets the GUI) would count as this one's.
    MainNoticeLines = CNoticeLines{};
    TopNoticeLines = CNoticeLines{};
    BannerNoticeLines = CNoticeLines{};
    ResetStageState();
    ResetNetState();
    ClientCodePage = 949;
    previous_code_page_ = ServiceCodePage();
    SetServiceCodePage(949);
    FieldSettings settings;
    settings.udp_bind_address = "127.0.0.1";
    settings.udp_first_port = 8000;
    SetFieldSettings(settings);
    ResetFieldState();
    ResetSystemMessageState();
    ResetWebComponentRecord();
    ResetWorldState();
    ResetResourcesState();
    ReleaseEffectResources();
    CreateEffectResources();
    CreateWorldScene();
    InstallStage();
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
  }
  void TearDown() override {
    g_pMyStage = nullptr;
    stage_.reset();
    // A map change makes the map and NPC name tables from this test's folder.
    ReleaseCatalogueTables();
    GetFieldServer().Disconnect();
    GetUdpClient().CloseSocket();
    SetFieldStagePort(nullptr);
    SetMapLocationPort(nullptr);
    SetStagePort(nullptr);
    SetAttackStagePort(nullptr);
    SetMessengerStagePort(nullptr);
    SetEditBoxKeyPort(nullptr);
    SetSceneDrawStagePort(nullptr);
    SetShadowStagePort(nullptr);
    SetBuffBarPort(nullptr);
    SetAuraStatePort(nullptr);
    SetMonsterTouchPort(nullptr);
    SetMonsterContactPort(nullptr);
    SetPetModeRulesPort(nullptr);
    SetSeanceStagePort(nullptr);
    SetSpecialCostumePort(nullptr);
    SetEventCostumePort(nullptr);
    SetPetMessagesPort(nullptr);
    SetResultMessagesPort(nullptr);
    SetEquipNpcPartsPort(nullptr);
    SetStageMessagesPort(nullptr);
    SetMapObjectsPort(nullptr);
    SetOwnStateStagePort(nullptr);
    SetBuffCancelPort(nullptr);
    SetGateStagePort(nullptr);
    SetFollowWindowPort(nullptr);
    SetStageEntryPort(nullptr);
    SetStartupStepsPort(nullptr);
    SetMonsterEffectPort(nullptr);
    SetItemCooldownPort(nullptr);
    SetObjectStagePort(nullptr);
    SetSeanceOwnerPort(nullptr);
    SetMapChangePort(nullptr);
    SetSkillWindowPort(nullptr);
    SetSelectStagePort(nullptr);
    SetChannelChangePort(nullptr);
    SetStageFlagsPort(nullptr);
    SetQuestRoutePort(nullptr);
    SetCharacterStatePort(nullptr);
    SetRideMapPort(nullptr);
    SetScriptStagePort(nullptr);
    ReleaseWorldScene();
    ReleaseEffectResources();
    ResetResourcesState();
    ResetWorldState();
    ResetSystemMessageState();
    ResetWebComponentRecord();
    ResetStageState();
    ResetFieldState();
    ResetCoreState();
    ClientCodePage = 0;
    SetServiceCodePage(previous_code_page_);
  }

  // The avatar pack that serves kTestBodyLook.
  static void LoadBodyLookPack() {
    const std::string stem = "data/Avatar/Avatar_dress";
    std::vector<PackRecord> sprites = {{0, 0, {kTestBodyLook}, PlainSpriteRecord("body", 1)}};
    std::vector<PackRecord> motions = {{0, 0, {kTestBodyLook}, PlainMotionRecord("body", 1)}};
    WriteFileBytes(stem + ".csp", SpritePackBytes(sprites));
    WriteFileBytes(stem + ".cmo", MotionPackBytes(motions));
    ASSERT_TRUE(LoadSpriteIntoEx(49, u"./" + std::u16string(stem.begin(), stem.end()) + u".csp",
                                 u"./" + std::u16string(stem.begin(), stem.end()) + u".cmo",
                                 false));
  }

  // Loads a written map into the scene as the map change does.
  static void LoadMap(int32_t theme, int32_t stage, int32_t columns = 32, int32_t rows = 24) {
    WriteTestMap(theme, stage, columns, rows);
    const std::string path =
        "./Data/Project/t" + std::to_string(theme) + "_s" + std::to_string(stage) + ".prj";
    ASSERT_TRUE(g_pProject->LoadProject(std::u16string(path.begin(), path.end())));
  }

  // An appearance message of the character `id` at (x, y) wearing the test body.
  static FieldMsg30 Appearance(uint32_t id, int16_t x, int16_t y) {
    FieldMsg30 m;
    m.Init();
    m.SetU32(12, id);
    std::memcpy(m.data() + 16, "Wren", 4);
    m.SetU16(60, static_cast<uint16_t>(x));
    m.SetU16(62, static_cast<uint16_t>(y));
    m.SetU8(64, 1);
    m.SetU32(132, kTestBodyLook);
    m.SetU8(254, 0xFF);  // no stance of type 402 (0 would build one)
    return m;
  }

  // A feature field message through the handler registered for its id, as the field link's
  // dispatcher hands it on.
  static void FeatureMessage(uint32_t id, const uint8_t* message, size_t available) {
    FieldMessageHandler* handler = GetFieldMessageRegistry().Find(id);
    ASSERT_NE(handler, nullptr) << id << " has no handler";
    handler->OnFieldMessage(message, available);
  }
  // Field message `id` through the handler registered for it, whole.
  static void Deliver(uint32_t id, const std::vector<uint8_t>& m) {
    FeatureMessage(id, m.data(), m.size());
  }
  template <class Message>
  static void Deliver(uint32_t id, const Message& m) {
    FeatureMessage(id, m.data(), Message::kBytes);
  }

  StringTableFixture strings_{{1150014, 1150079, 1015062}};
  std::unique_ptr<MyStage> stage_;
  uint32_t previous_code_page_ = 0;
};

}  // namespace vaelmoor::test
