// The interface settings file written when a drag of the lower-left panel ends, and read back
// after a change of resolution.
#include "ui/game_ui_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "dialog_build_fixture.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/interface_settings_port.h"
#include "gui/relayout_hud_port.h"
#include "platform/ini_file.h"
#include "support/scratch_dir.h"
#include "ui/ui_state.h"

#include "gui/chat_ids.h"
#include "gui/system_dialog_ids.h"
#include "stage/my_stage.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class GameUiSettingsTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
    InstallUi();
  }
  void TearDown() override {
    SetInterfaceSettingsPort(nullptr);
    GameDialogBuildTest::TearDown();
  }
  static void Write(const char* section, const char* key, const std::string& value) {
    WriteProfileString(section, key, value, "./UserData/GameUISetting.ini");
  }
  // A file with every chat size above 0, as only a fuller writer leaves it.
  static void WriteAllChatSizes(int32_t listLines) {
    for (const char* key : {"DialogHeight", "ChatListboxHeight", "SystemListboxHeight",
                            "PartyListboxHeight", "WhisperListboxHeight", "AlliListboxHeight",
                            "GuildListboxHeight", "StaticChatYPosition", "ChatTargetBtnYPosition",
                            "ChatTargetStaticYPosition", "ChatYPosition", "ChatShowYPosition"})
      Write("ChatSize", key, "10");
    Write("ChatSize", "ChatListBoxSize", std::to_string(listLines));
    Write("ChatSize", "WindowMode", "1280");
  }
  static std::string Value(const char* section, const char* key) {
    return GetProfileString(section, key, "absent", "./UserData/GameUISetting.ini");
  }
  test::ScratchDir scratch_;
};

TEST_F(GameUiSettingsTest, TheInstalledSaveWritesThePanelTheChatAndThePresets) {
  CGUIDialog* panel = FindDialog(kGameInfoTabDialogId);
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  CGUIDialog* show = FindDialog(kChatFilterBarDialogId);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(chat, nullptr);
  ASSERT_NE(show, nullptr);
  panel->x = 37;
  panel->y = 411;
  chat->y = 250;
  show->y = 232;
  if (CGUICheckBox* toggle = show->GetCheckBox(kChatAlwaysShownBox)) toggle->checked = 1;
  GetInterfaceSettingsPort().SaveInterfaceSettings();
  EXPECT_EQ(Value("GameInfo", "PosX"), "37");
  EXPECT_EQ(Value("GameInfo", "PosY"), "411");
  EXPECT_EQ(Value("ChatShow", "IsChecked"),
            show->GetCheckBox(kChatAlwaysShownBox) != nullptr ? "1" : "0");
  EXPECT_EQ(Value("ChatSize", "DialogHeight"), std::to_string(chat->height));
  EXPECT_EQ(Value("ChatSize", "ChatYPosition"), "250");
  EXPECT_EQ(Value("ChatSize", "ChatShowYPosition"), "232");
  EXPECT_EQ(Value("ChatSize", "WindowMode"), "1024");
  // No stage: the presets as they start, tab k shows channel k alone.
  EXPECT_EQ(Value("All", "Mentor"), "1");
  EXPECT_EQ(Value("Guild", "Guild"), "1");
  EXPECT_EQ(Value("Guild", "Party"), "0");
  EXPECT_EQ(Value("Mentor", "Mentor"), "1");
  EXPECT_EQ(Value("UIVersion", "Version"), "1.1");

  // A second save after the panel moved replaces the values, one line per key.
  panel->x = 5;
  GetInterfaceSettingsPort().SaveInterfaceSettings();
  EXPECT_EQ(Value("GameInfo", "PosX"), "5");
  IniFile file;
  ASSERT_TRUE(file.Load("./UserData/GameUISetting.ini"));
  EXPECT_EQ(file.KeyNames("GameInfo").size(), 2u);
  EXPECT_EQ(file.SectionNames().size(), 10u);
}

// A click on a chat filter box flips the open tab's flag for that channel and saves the file at
// once; the tab's own channel stays on.
TEST_F(GameUiSettingsTest, AFilterBoxClickSavesThePresetsAtOnce) {
  MyStage stage;
  g_pMyStage = &stage;
  stage.Chat().ChatTab = 1;
  CGUIDialog* bar = FindDialog(kChatFilterBarDialogId);
  ASSERT_NE(bar, nullptr);
  CGUIControl* party = bar->GetControlById(kChatFilterFirstBox + 2);
  ASSERT_NE(party, nullptr);
  OnGUIEvent(kGuiEventClicked, kChatFilterFirstBox + 2, party);
  EXPECT_EQ(Value("Guild", "Party"), "1");
  EXPECT_EQ(Value("Guild", "Guild"), "1");
  EXPECT_EQ(Value("UIVersion", "Version"), "1.1");
  CGUIControl* guild = bar->GetControlById(kChatFilterFirstBox + 1);
  ASSERT_NE(guild, nullptr);
  OnGUIEvent(kGuiEventClicked, kChatFilterFirstBox + 1, guild);
  EXPECT_EQ(Value("Guild", "Guild"), "1") << "a tab always shows its own channel";
  OnGUIEvent(kGuiEventClicked, kChatFilterFirstBox + 2, party);
  EXPECT_EQ(Value("Guild", "Party"), "0");
  g_pMyStage = nullptr;
}

// The re-layout after a resolution change places the panel where the port's read says.
TEST_F(GameUiSettingsTest, TheSavedPanelPlaceIsReadBackThroughTheRelayoutPort) {
  CGUIDialog* panel = FindDialog(kGameInfoTabDialogId);
  ASSERT_NE(panel, nullptr);
  panel->x = 37;
  panel->y = 411;
  GetInterfaceSettingsPort().SaveInterfaceSettings();
  const GameUISettings got = GetRelayoutHudPort().LoadGameUISettings(GetScreenHeight());
  EXPECT_EQ(got.posX, 37);
  EXPECT_EQ(got.posY, 411);
  EXPECT_EQ(GetUiState().SavedPanelPosY, 411);
  // A file written by the save alone lacks the per-channel chat heights: the width it was
  // written at is not taken.
  EXPECT_EQ(GetUiState().SavedScreenWidth, 0);
}

TEST_F(GameUiSettingsTest, ThePanelPlaceIsClampedToTheScreen) {
  CGUIDialog* panel = FindDialog(kGameInfoTabDialogId);
  ASSERT_NE(panel, nullptr);
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  struct Case {
    int32_t x, y, wantX, wantY;
  };
  for (const Case& c : {Case{-5, 100, 0, 100}, Case{20, -1, 20, 0},
                        Case{w - panel->width + 1, 30, w - panel->width, 30},
                        Case{10, h - panel->height + 1, 10, h - panel->height - 20},
                        Case{10, h - panel->height, 10, h - panel->height}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Write("GameInfo", "PosX", std::to_string(c.x));
    Write("GameInfo", "PosY", std::to_string(c.y));
    Write("UIVersion", "Version", "1.1");
    const GameUISettings got = GetRelayoutHudPort().LoadGameUISettings(h);
    EXPECT_EQ(got.posX, c.wantX);
    EXPECT_EQ(got.posY, c.wantY);
  }
}

TEST_F(GameUiSettingsTest, AMissingFileOrAnotherVersionOnlyPutsThePanelBack) {
  UiState& ui = GetUiState();
  ui.SavedPanelPosX = 12;
  ui.ChatShowFlag = 0;
  GameUISettings got = LoadGameUISettings(768);
  EXPECT_EQ(got.posX, 12) << "the x is kept";
  EXPECT_EQ(got.posY, 518);
  EXPECT_EQ(got.chatShow, 0);
  for (const char* version : {"1.10", "1.0", ""}) {
    SCOPED_TRACE(version);
    Write("GameInfo", "PosX", "300");
    Write("GameInfo", "PosY", "300");
    Write("UIVersion", "Version", version);
    got = LoadGameUISettings(600);
    EXPECT_EQ(got.posX, 12);
    EXPECT_EQ(got.posY, 350);
    EXPECT_EQ(got.chatShow, 0);
  }
  // The version right: the file's place, and a missing chat-show section reads as shown.
  Write("UIVersion", "Version", "1.1");
  got = LoadGameUISettings(600);
  EXPECT_EQ(got.posX, 300);
  EXPECT_EQ(got.posY, 300);
  EXPECT_EQ(got.chatShow, 1);
  Write("ChatShow", "IsChecked", "0");
  EXPECT_EQ(LoadGameUISettings(600).chatShow, 0);
}

TEST_F(GameUiSettingsTest, EveryChatSizeSavedPutsBackTheChatsEmptyLinesAtMost44) {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  ASSERT_NE(chat, nullptr);
  auto* lines = static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox));
  ASSERT_NE(lines, nullptr);
  Write("UIVersion", "Version", "1.1");
  struct Case {
    int32_t saved, inserted;
  };
  for (const Case& c : {Case{44, 44}, Case{45, 4}, Case{3, 3}}) {
    SCOPED_TRACE(c.saved);
    lines->RemoveAllItems();
    lines->AddItem(u"kept", 0, 0);
    WriteAllChatSizes(c.saved);
    LoadGameUISettings(768);
    ASSERT_EQ(lines->GetItemCount(), c.inserted + 1);
    EXPECT_EQ(std::u16string(lines->GetItem(c.inserted)->text), u"kept");
    EXPECT_EQ(std::u16string(lines->GetItem(0)->text), u"");
    EXPECT_EQ(GetUiState().SavedScreenWidth, 1280);
  }
  // One size missing: only the default layout's two blank rows, and the width is not taken.
  lines->RemoveAllItems();
  GetUiState().SavedScreenWidth = 0;
  WriteProfileString("ChatSize", "GuildListboxHeight", std::nullopt,
                     "./UserData/GameUISetting.ini");
  LoadGameUISettings(768);
  EXPECT_EQ(lines->GetItemCount(), 2);
  EXPECT_EQ(GetUiState().SavedScreenWidth, 0);
}

// A missing file, another version or a chat size not above 0 puts the chat back to its default
// two-row layout; a stored layout for this screen width keeps the list as it is.
TEST_F(GameUiSettingsTest, TheDefaultChatLayoutRunsUnlessEveryChatSizeIsSaved) {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  ASSERT_NE(chat, nullptr);
  auto* lines = static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox));
  ASSERT_NE(lines, nullptr);
  const int32_t default_height = lines->height;
  struct Case {
    const char* name;
    const char* version;
    const char* size;  // the value of one chat size; nullptr writes none of them
  };
  for (const Case& c : {Case{"no file", nullptr, nullptr}, Case{"version", "1.10", nullptr},
                        Case{"saved alone", "1.1", nullptr}, Case{"zero", "1.1", "0"},
                        Case{"negative", "1.1", "-3"}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("./UserData/GameUISetting.ini");
    if (c.version != nullptr) Write("UIVersion", "Version", c.version);
    if (c.size != nullptr) {
      WriteAllChatSizes(3);
      Write("ChatSize", "PartyListboxHeight", c.size);
    }
    lines->SetSize(lines->width, default_height + 64);
    chat->SetLocation(chat->x, 40);
    LoadGameUISettings(GetScreenHeight());
    EXPECT_EQ(lines->height, default_height);
    EXPECT_EQ(chat->y, GetScreenHeight() - chat->height);
  }
  // Every size saved at this width: the layout is the stored one, and a later default pass
  // leaves the list's height alone.
  std::filesystem::remove("./UserData/GameUISetting.ini");
  Write("UIVersion", "Version", "1.1");
  WriteAllChatSizes(3);
  Write("ChatSize", "WindowMode", std::to_string(GetScreenWidth()));
  lines->SetSize(lines->width, default_height + 64);
  LoadGameUISettings(GetScreenHeight());
  EXPECT_EQ(lines->height, default_height + 64);
  GetChatDialogs().ResetChatLayout();
  EXPECT_EQ(lines->height, default_height + 64);
}

TEST_F(GameUiSettingsTest, TheChatTabBoxesTakeTheFirstPresetWithoutAnEvent) {
  CGUIDialog* show = FindDialog(kChatFilterBarDialogId);
  ASSERT_NE(show, nullptr);
  std::vector<CGUICheckBox*> boxes;
  for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterTab5Box; ++id) {
    boxes.push_back(show->GetCheckBox(id));
    ASSERT_NE(boxes.back(), nullptr) << id;
    boxes.back()->checked = 0;
  }
  Write("UIVersion", "Version", "1.1");
  // The preset sections are written but not read back: the first preset as it stands (all on).
  Write("All", "Guild", "0");
  LoadGameUISettings(768);
  for (CGUICheckBox* box : boxes) EXPECT_EQ(box->checked, 1) << box->id;
}

}  // namespace
}  // namespace vaelmoor
