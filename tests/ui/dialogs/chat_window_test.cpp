// The chat window's fade, its hover test and the channel filters, with the chat controls' cases.
#include "ui/dialogs/chat_window.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "gui/chat_tab_port.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/ini_file.h"
#include "platform/message_queue.h"
#include "platform/window_messages.h"
#include "stage/chat_history.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_mouse_data.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/chat_shop_controls_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class ChatWindowTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
    GetChatDialogs().BuildChatDialogs();
    chat_list_.id = kChatList;
    elsewhere_.id = kInventoryGrid;
  }
  void TearDown() override {
    GUIHoverControl = nullptr;
    GuiMouseCaptured = 0;
    g_pChatHistory = nullptr;
    g_pMyStage = nullptr;
    stage_.reset();
    test::UiCaseTest::TearDown();
  }
  static CGUICheckBox* Box(uint32_t id) {
    return dynamic_cast<CGUICheckBox*>(GetChatDialogs().FilterBar().GetControlById(id));
  }
  // The toolkit flips a box before it reports the click.
  static void Toggle(CGUICheckBox* box) {
    ASSERT_NE(box, nullptr);
    box->SetCheckedInternal(box->checked ? 0 : 1, 0);
    Click(box);
  }
  // Remembers a line of filter tab `tab` as the chat line store does.
  void Remember(int32_t tab, const char16_t* text) {
    ChatHistoryEntry line;
    line.Tab = tab;
    line.Text = text;
    line.Red = 10 * tab;
    history_.Lines.push_back(line);
  }
  static std::vector<std::u16string> ShownLines() {
    std::vector<std::u16string> shown;
    const auto* list = static_cast<const CGUIListBox*>(
        GetChatDialogs().Window().GetControl(kChatList, kGuiListBox));
    if (list == nullptr) return shown;
    // The resize pads a short list with blank rows at its top.
    for (int32_t i = 0; i < list->GetItemCount(); ++i)
      if (list->GetItem(i)->text[0] != u'\0') shown.emplace_back(list->GetItem(i)->text);
    return shown;
  }
  test::ScratchDir scratch_;
  std::unique_ptr<MyStage> stage_;
  ChatHistory history_;
  CGUIStatic chat_list_{nullptr};
  CGUIStatic elsewhere_{nullptr};
  test::StringTableFixture strings_{{1043034, 100011}};
};

TEST_F(ChatWindowTest, FilterBoxesFadeInToTheirMaximumAndOutToNothing) {
  ChatWindow& w = ActiveChatWindow();
  GUIHoverControl = &elsewhere_;
  // From 229 down to 0 in 46 frames, then it stays.
  int32_t last = 229;
  for (int frame = 0; frame < 50; ++frame) last = w.FadeFilterBox(kChatFilterFirstBox, 229);
  EXPECT_EQ(last, 0);
  GUIHoverControl = &chat_list_;
  EXPECT_EQ(w.FadeFilterBox(kChatFilterFirstBox, 229), 5);
  for (int frame = 0; frame < 60; ++frame) last = w.FadeFilterBox(kChatFilterFirstBox, 229);
  EXPECT_EQ(last, 229);
  // Unchecked, the maximum drops at once to 178.
  EXPECT_EQ(w.FadeFilterBox(kChatFilterFirstBox, 178), 178);
  EXPECT_EQ(w.FadeFilterBox(kChatFilterFirstBox, 178), 178);
  // Other boxes keep their own values; an id outside the bar reads 0 and changes nothing.
  EXPECT_EQ(w.FadeValue(kChatFilterWhisperBox), 229);
  EXPECT_EQ(w.FadeFilterBox(kChatAlwaysShownBox, 229), 0);
  // The installed port draws with the fade.
  GUIHoverControl = nullptr;
  EXPECT_EQ(GetChatTabPort().ChatTabAlpha(kChatFilterWhisperBox, 229), 224);
}

TEST_F(ChatWindowTest, AHeldChatControlCountsAsHoveredOnlyWithoutAHoveredControl) {
  EXPECT_FALSE(IsChatAreaHovered());
  GuiMouseCaptured = 1;
  EXPECT_TRUE(IsChatAreaHovered());
  GUIHoverControl = &elsewhere_;
  EXPECT_FALSE(IsChatAreaHovered());
  for (uint32_t id :
       {uint32_t{kChatList}, 20008u, uint32_t{kChatListFrame}, uint32_t{kChatSizeHandle},
        uint32_t{kChatFilterLastBox}, uint32_t{kTradeChatList}}) {
    chat_list_.id = id;
    GUIHoverControl = &chat_list_;
    EXPECT_TRUE(IsChatAreaHovered()) << id;
  }
  chat_list_.id = kChatInputBack;
  EXPECT_FALSE(IsChatAreaHovered());
  // The background step: +5 below the maximum while hovered, -5 above 0 when not, else the
  // value itself.
  GUIHoverControl = &elsewhere_;
  EXPECT_EQ(ChatFadeStep(10, 180), -5);
  EXPECT_EQ(ChatFadeStep(0, 180), 0);
  chat_list_.id = kChatList;
  GUIHoverControl = &chat_list_;
  EXPECT_EQ(ChatFadeStep(10, 180), 5);
  EXPECT_EQ(ChatFadeStep(180, 180), 180);
}

TEST_F(ChatWindowTest, TheFilterBoxesToggleTheCurrentModesRowButNeverItsOwnChannel) {
  auto& presets = stage_->Chat().ChatTabFilterPresets;
  stage_->Chat().ChatTab = 0;
  Toggle(Box(kChatFilterGuildBox));
  EXPECT_EQ(presets[0][1], 0);
  EXPECT_FALSE(Box(kChatFilterGuildBox)->checked);
  Toggle(Box(kChatFilterGuildBox));
  EXPECT_EQ(presets[0][1], 1);
  // Whisper mode: its own box stays on and checked; another channel toggles.
  stage_->Chat().ChatTab = 3;
  Toggle(Box(kChatFilterWhisperBox));
  EXPECT_EQ(presets[3][3], 1);
  EXPECT_TRUE(Box(kChatFilterWhisperBox)->checked);
  Toggle(Box(kChatFilterPartyBox));
  EXPECT_EQ(presets[3][2], 1);
  Toggle(Box(kChatFilterLastBox));
  EXPECT_EQ(presets[3][6], 1);
}

// A box's click replays the remembered lines through the new filter and keeps the presets in
// the settings file, so the choice outlives the run.
TEST_F(ChatWindowTest, AFilterBoxReplaysTheRememberedLinesAndSavesThePresets) {
  g_pChatHistory = &history_;
  Remember(0, u"normal one");
  Remember(1, u"guild one");
  Remember(2, u"party one");
  Remember(1, u"guild two");
  stage_->Chat().ChatTab = 0;
  Toggle(Box(kChatFilterGuildBox));
  EXPECT_EQ(ShownLines(), (std::vector<std::u16string>{u"normal one", u"party one"}));
  EXPECT_EQ(GetProfileInt("All", "Guild", -1, "./UserData/GameUISetting.ini"), 0);
  Toggle(Box(kChatFilterGuildBox));
  EXPECT_EQ(ShownLines(),
            (std::vector<std::u16string>{u"normal one", u"guild one", u"party one", u"guild two"}));
  const auto* list =
      static_cast<const CGUIListBox*>(GetChatDialogs().Window().GetControl(kChatList, kGuiListBox));
  EXPECT_EQ(list->GetItem(list->GetItemCount() - 1)->colour, 0xFF0AFFFFu)
      << "the line keeps its own colour";
  EXPECT_EQ(GetProfileInt("All", "Guild", -1, "./UserData/GameUISetting.ini"), 1);
  // A target replays through its mode's row: the party target shows the party line only.
  CGUIDialog& menu = GetChatDialogs().TargetMenu();
  menu.SetVisible(1);
  Click(menu.GetControlById(kChatTargetTab2));
  EXPECT_EQ(ShownLines(), (std::vector<std::u16string>{u"party one"}));
}

// The stage's calls reach the filter through the port ui installs; every box starts checked,
// so a box the mode's row leaves off must be unchecked, and -1 leaves none checked.
TEST_F(ChatWindowTest, TheTabFilterUnchecksEveryChannelBoxBeforeCheckingTheModesRow) {
  stage_->Chat().ChatTabFilterPresets[3][5] = 1;
  struct Row {
    int32_t mode;
    std::array<bool, 7> checked;  // boxes 22101..22107
  };
  const Row rows[] = {
      {0, {true, true, true, true, true, true, true}},
      {3, {false, false, false, true, false, true, false}},
      {2, {false, false, true, false, false, false, false}},
      {-1, {false, false, false, false, false, false, false}},
      {7, {false, false, false, false, false, false, false}},
  };
  uint8_t always = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterLastBox; ++id)
      Box(id)->SetCheckedInternal(1, 0);
    always = always != 0 ? 0 : 1;
    Box(kChatAlwaysShownBox)->SetCheckedInternal(always, 0);
    GetGuiDispatchPort().ApplyChatTabFilter(7, 7, row.mode);
    for (uint32_t c = 0; c < 7; ++c)
      EXPECT_EQ(Box(kChatFilterFirstBox + c)->checked != 0, row.checked[c]) << c;
    EXPECT_EQ(Box(kChatAlwaysShownBox)->checked, always) << "never touched";
  }
}

TEST_F(ChatWindowTest, TheTargetButtonTogglesTheMenuAndATargetSetsTheMode) {
  CGUIDialog& menu = GetChatDialogs().TargetMenu();
  CGUIButton* target = GetChatDialogs().Window().GetButton(kChatTargetButton);
  ASSERT_NE(target, nullptr);
  const uint8_t before = menu.visible;
  Click(target);
  EXPECT_NE(menu.visible, before);
  Click(target);
  EXPECT_EQ(menu.visible, before);
  // The party target: mode 2, its filter row in the boxes, the menu hidden.
  menu.SetVisible(1);
  CGUIControl* party = menu.GetControlById(kChatTargetTab2);
  ASSERT_NE(party, nullptr);
  Click(party);
  EXPECT_EQ(stage_->Chat().ChatTab, 2);
  EXPECT_FALSE(menu.visible);
  EXPECT_TRUE(Box(kChatFilterPartyBox)->checked);
  EXPECT_FALSE(Box(kChatFilterFirstBox)->checked);
  // The whisper target asks for the name.
  Click(menu.GetControlById(kChatTargetWhisper));
  EXPECT_EQ(stage_->Chat().ChatTab, 3);
  EXPECT_EQ(RecentSystemMessages().back().kind, 37620);
}

// A player's click on the target button, through the manager's mouse routing with a frame drawn
// between the press and the release, opens the menu; a second click closes it.
TEST_F(ChatWindowTest, AClickOnTheTargetButtonThroughTheMouseOpensTheMenu) {
  CGUIDialog& window = GetChatDialogs().Window();
  CGUIDialog& menu = GetChatDialogs().TargetMenu();
  CGUIButton* target = window.GetButton(kChatTargetButton);
  ASSERT_NE(target, nullptr);
  window.SetVisible(1);
  menu.SetVisible(0);
  // Without the art the window and its button have no size and the window is a few rows high,
  // under the size handle and the filter bar: the layout the world's art gives in play.
  window.width = 440;
  window.height = 167;
  window.SetLocation(0, GetScreenHeight() - window.height);
  window.UpdateRect();
  target->SetLocation(6, window.height - 23);
  target->SetSize(32, 16);
  window.Refresh();
  const int64_t at = MakeLParam(window.x + target->x + target->width / 2,
                                window.y + target->y + target->height / 2);
  for (const uint8_t shown : {1, 0}) {
    GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, at);
    GUIManager.RenderDialogs();
    GUIManager.DispatchMouse(nullptr, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(menu.visible, shown);
  }
}

// A press on the chat's size handle starts the resize; the stage's routing ends it with the
// button's release and keeps the new layout in the settings file. Before, the resize never
// ended and no button took the hover again.
TEST_F(ChatWindowTest, TheChatResizeEndsWithTheReleaseAndSavesTheLayout) {
  CGUIDialog& window = GetChatDialogs().Window();
  CGUIButton* handle = window.GetButton(kChatSizeHandle);
  ASSERT_NE(handle, nullptr);
  window.SetVisible(1);
  window.width = 440;
  window.height = 167;
  window.SetLocation(0, GetScreenHeight() - window.height);
  window.UpdateRect();
  handle->SetLocation(200, 2);
  handle->SetSize(32, 8);
  window.Refresh();
  const auto at = static_cast<uint32_t>(MakeLParam(window.x + 210, window.y + 5));
  RouteMouseToDialogs(*stage_, nullptr, WM_LBUTTONDOWN, MK_LBUTTON, at, 0, 0);
  ASSERT_EQ(ChatResizeDragActive, 1) << "the press starts the resize";
  RouteMouseToDialogs(*stage_, nullptr, WM_MOUSEMOVE, MK_LBUTTON, at, 0, 0);
  EXPECT_EQ(ChatResizeDragActive, 1) << "a move goes on resizing";
  EXPECT_EQ(GetProfileInt("ChatSize", "DialogHeight", -1, "./UserData/GameUISetting.ini"), -1);
  RouteMouseToDialogs(*stage_, nullptr, WM_LBUTTONUP, 0, at, 0, 0);
  EXPECT_EQ(ChatResizeDragActive, 0);
  EXPECT_EQ(GuiMouseCaptured, 0);
  EXPECT_EQ(GetProfileInt("ChatSize", "DialogHeight", -1, "./UserData/GameUISetting.ini"),
            window.height);
}

// The name box's OK closes the box and leaves the keyboard with the chat line: the typed line
// goes there, not nowhere while the stage waits for it.
TEST_F(ChatWindowTest, TheWhisperNamesOkLeavesTheKeyboardWithTheChatLine) {
  // The popup shows at once on this thread.
  ResetMessageQueue();
  BindMessageQueueToThisThread();
  BuildSystemMessageDialog(nullptr);
  Click(GetChatDialogs().TargetMenu().GetControlById(kChatTargetWhisper));
  ASSERT_TRUE(SystemMessageDialog.visible);
  CGUIIMEEditBox* name = SystemMessageDialog.GetIMEEditBox(kSystemMessageWhisperNameBox);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(GUIFocusControl, name) << "the box takes the keys typed next";
  name->buffer.SetText(u"Rival", 5);
  Click(SystemMessageDialog.GetControlById(kSystemMessageWhisperNameOkButton));
  EXPECT_FALSE(SystemMessageDialog.visible);
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Rival");
  EXPECT_EQ(stage_->Chat().ChatTab, 3);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
  EXPECT_EQ(GUIFocusControl, GetChatDialogs().Window().GetControlById(kChatInputLine));
  GUIFocusControl = nullptr;
  ResetMessageQueue();
}

// A long whisper name is kept whole as the target; the caption beside the chat line shows what
// fits 76 pixels of it.
TEST_F(ChatWindowTest, TheWhisperCaptionShowsWhatFitsSeventySixPixels) {
  ResetMessageQueue();
  BindMessageQueueToThisThread();
  BuildSystemMessageDialog(nullptr);
  Click(GetChatDialogs().TargetMenu().GetControlById(kChatTargetWhisper));
  CGUIIMEEditBox* name = SystemMessageDialog.GetIMEEditBox(kSystemMessageWhisperNameBox);
  ASSERT_NE(name, nullptr);
  name->buffer.SetText(u"Wanderer1234", 12);
  Click(SystemMessageDialog.GetControlById(kSystemMessageWhisperNameOkButton));
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Wanderer1234");
  const CGUIStatic* caption = GetChatDialogs().Window().GetStatic(kChatTargetCaption);
  ASSERT_NE(caption, nullptr);
  const std::u16string shown = caption->text;
  EXPECT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), 12u) << "cut at 76 pixels";
  EXPECT_EQ(std::u16string(u"Wanderer1234").substr(0, shown.size()), shown);
  GUIFocusControl = nullptr;
  ResetMessageQueue();
}

TEST_F(ChatWindowTest, ClosingTheShopWhileTheNumberEntryIsOpenHidesBothWithoutARefresh) {
  BuildSecondSmallInputDialog();
  BuildNpcShopDialog();
  BuildShopRepurchaseDialog();
  CGUIDialog& shop = GetNpcShopDialogs().NpcShopDialog;
  shop.SetVisible(1);
  GetNpcShopDialogs().ShopRepurchaseDialog.SetVisible(1);
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  entry.SetVisible(1);
  Click(shop.GetButton(kShopOutButton));
  EXPECT_FALSE(shop.visible);
  EXPECT_FALSE(GetNpcShopDialogs().ShopRepurchaseDialog.visible);
  EXPECT_FALSE(entry.visible);
}

}  // namespace
}  // namespace vaelmoor
