#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../field/field_test_support.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "objects/my_player_object.h"
#include "platform/input_devices.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/quick_slots_port_fake.h"

namespace vaelmoor::test {

// A stage on a loaded map with its own state and local player, linked to an in-process field
// server on 127.0.0.1, with the headless keyboard; what the client sent is read back up to a
// marker. Dialogs a test adds are taken out of the manager again.
class StageLinkTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    ResetGameDataState();
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");  // the default key map
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    FieldReportsPaused = 1;  // message 118 without an own player object
    info_->loaded = 1;
    info_->Stats().hp = 100;
    g_pMyInfoState = info_.get();
    stage_->StageStarted = 1;
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 20;
    player_.SetPos(300, 300);
    stage_->LocalPlayer = &player_;
    MainNoticeLines.count = 0;
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    input_.reset();
    HeadlessInput::Reset();
    ResetGameDataState();
    ResetGuiState();
    StageTest::TearDown();
  }
  // One poll with nothing held, then one holding exactly `keys`, then the key pass.
  void Press(std::initializer_list<uint8_t> keys) {
    PressOnly(*input_, keys);
    ProcessStageKeys(*stage_, &player_);
  }
  // What the client sent since the last call: a marker (947) closes each batch.
  std::vector<std::vector<uint8_t>> Sent() {
    GetFieldServer().SendMsg947();
    ++markers_;
    for (int i = 0; i < 600; ++i) {
      const auto all = SplitClientStream(server_.received());
      std::vector<std::vector<uint8_t>> batch;
      int32_t seen = 0;
      for (const auto& m : all) {
        if (m.size() == 12 && GetLe16(m.data() + 2) == 947) {
          if (++seen == markers_) return batch;
          batch.clear();
          continue;
        }
        batch.push_back(m);
      }
      SleepMs(5);
    }
    ADD_FAILURE() << "the marker never arrived";
    return {};
  }
  static std::vector<uint32_t> Types(const std::vector<std::vector<uint8_t>>& messages) {
    std::vector<uint32_t> types;
    for (const auto& m : messages) types.push_back(m.size() >= 12 ? GetLe16(m.data() + 2) : 0);
    return types;
  }
  // The notice texts as their ids ("T<id>" in the test string table).
  static std::vector<int32_t> Notices() {
    std::vector<int32_t> out;
    for (const NoticeRecord& n : NoticeRecords())
      out.push_back(std::stoi(std::string(n.text.begin() + 1, n.text.end())));
    return out;
  }
  // A managed dialog of that id, size and place, hidden unless `shown`.
  CGUIDialog& AddDialog(uint32_t id, bool shown = false, int32_t w = 100, int32_t h = 60) {
    return owned_.Add(id, shown, w, h);
  }
  // Section-6 item records: (id, kind, sub-kind, usable byte, body type).
  struct Item6 {
    int32_t id;
    int32_t kind;
    int32_t subKind = 0;
    uint8_t usable = 1;
    uint8_t body = 0;
  };
  static void LoadItems(std::initializer_list<Item6> items) {
    ItemFileWriter file;
    for (const Item6& i : items)
      file.Add(ItemRecordWriter(6, i.id)
                   .Field(3, i.body)
                   .Field(4, static_cast<uint32_t>(i.kind))
                   .Field(5, static_cast<uint32_t>(i.subKind))
                   .Field(12, i.usable),
               6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  // Skill table entries (id, the kind byte message 118 carries), written and loaded.
  static void LoadSkills(std::initializer_list<std::pair<int32_t, int32_t>> skills) {
    std::vector<uint8_t> file;
    AddSkillField(file, std::u16string(1, static_cast<char16_t>(u'0' + skills.size())));
    for (const auto& [id, kind] : skills) {
      auto text = [](int32_t v) {
        std::u16string t;
        for (char c : std::to_string(v)) t.push_back(static_cast<char16_t>(c));
        return t;
      };
      for (const char16_t* v : {u"3", u"-20", u"30", u"4"}) AddSkillField(file, v);
      AddSkillField(file, text(id));
      AddSkillField(file, u"Skill");
      AddSkillField(file, u"1");
      AddSkillField(file, text(kind));
      for (const char16_t* v : {u"2.5", u"10", u"11", u"0"}) AddSkillField(file, v);
      file.insert(file.end(), 256, 0);
      for (const char16_t* v : {u"1", u"15", u"16", u"0", u"18", u"19", u"20"})
        AddSkillField(file, v);
    }
    WriteBytes("M000011.spr", file);
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  }

  LoopbackServer server_;
  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer player_;
  QuickSlotsPortFake slots_;
  int32_t markers_ = 0;
  TestDialogs owned_;
};

}  // namespace vaelmoor::test
