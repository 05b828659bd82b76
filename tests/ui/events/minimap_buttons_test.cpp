// The minimap's size buttons and tabs, the name menus' whisper and letter buttons and the channel
// change question's OK, pressed as the toolkit reports them.
#include "ui/events/minimap_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/messenger_server.h"
#include "net/packet.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/window_messages.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_channel_change.h"
#include "stage/stage_state.h"
#include "support/event_map_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/leave_stage_port_fake.h"
#include "support/loopback_server.h"
#include "support/map_location_port_fake.h"
#include "support/messenger_windows_port_fake.h"
#include "support/scene_event_state_port_fake.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/stage_leave_case.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the minimap's size buttons, its tabs, the name menus and the channel question by sending
// clicks and mouse messages to dialogs built as in play, then reads back dialog geometry, stage
// state, notices and sent packets. The base fixture builds the minimap and its popups over a
// three-frame background sprite, and two further fixtures add filled name lists or a channel
// table. Much of what the handlers touch is global, so each fixture's teardown has to put it back
// or the next test starts from altered dialogs. The fakes declared inside a test stand in for the
// other windows and map checks its handlers ask about.
constexpr int32_t kSmallW = 160, kSmallH = 40;
constexpr int32_t kMediumW = 232, kMediumH = 170;
constexpr int32_t kLargeW = 532, kLargeH = 440;

// The minimap and its popups built over a background whose three frames differ in size, the
// quest windows that hang below it, and a stage.
class MinimapButtonsTest : public test::UiCaseTest {
 protected:
  // The background frames go into the global sprite table before the dialogs are built over them.
  // The three quest windows get different sizes, so a position worked out from the wrong window's
  // width shows up as a wrong number.
  void SetUp() override {
    jSprite& map = Background();
    auto made = test::FramesOfSize({{kSmallW, kSmallH}, {kMediumW, kMediumH}, {kLargeW, kLargeH}});
    map.frames = std::move(made->frames);
    map.frameCount = made->frameCount;
    BuildMinimapDialog();
    BuildMinimapFriendListDialog();
    BuildMinimapGuildListDialog();
    BuildMinimapAreaListDialog();
    BuildMinimapFriendMenuDialog();
    BuildMinimapAreaMenuDialog();
    call_ = &Other(kQuestCallDialogId, false, 100, 60);
    tab_ = &Other(kQuestCallClosedDialogId, false, 30, 20);
    timer_ = &Other(kQuestTimeDialogId, false, 90, 30);
    g_pMyStage = &stage_;
  }
  // GUIManager.dialogList holds plain pointers to the dialogs in others_, so it is emptied before
  // others_ destroys them. The minimap dialogs are global and outlive the test, which is why their
  // controls, visibility and frame index are reset by hand.
  void TearDown() override {
    g_pMyStage = nullptr;
    GUIManager.dialogList.RemoveAll();
    MinimapDialogs& m = GetMinimapDialogs();
    for (CGUIDialog* d :
         {&m.MinimapDialog, &m.MinimapFriendListDialog, &m.MinimapGuildListDialog,
          &m.MinimapAreaListDialog, &m.MinimapFriendMenuDialog, &m.MinimapAreaMenuDialog}) {
      d->RemoveAllControls();
      d->visible = 0;
      d->frameIndex = 0;
    }
    for (auto& d : others_) d->RemoveAllControls();
    others_.clear();
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.visible = 0;
    Background().frames.reset();
    Background().frameCount = 0;
    ResetStageState();
    test::UiCaseTest::TearDown();
  }
  // Finds the sprite's slot by name, so the tests change the very table entry that SetUp fills and
  // TearDown empties.
  static jSprite& Background() {
    return GlobalSpriteTable()[static_cast<size_t>(GuiSpriteSlot(u"dialog_minimap2.spr"))];
  }
  static CGUIDialog& Map() { return GetMinimapDialogs().MinimapDialog; }
  // Makes a bare dialog and registers it with GUIManager. Each one has its own heap allocation, so
  // the returned reference and pointers such as call_ stay valid when others_ grows.
  CGUIDialog& Other(uint32_t id, bool visible, int32_t w = 50, int32_t h = 50) {
    others_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *others_.back();
    d.id = id;
    d.visible = visible ? 1 : 0;
    d.width = w;
    d.height = h;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  // A control that is not there gives (-1, -1), so the test fails on a comparison instead of
  // dereferencing null. SizeOf does the same.
  static std::pair<int32_t, int32_t> At(uint32_t id) {
    const CGUIControl* c = Map().GetControlById(id);
    return c != nullptr ? std::pair(c->x, c->y) : std::pair(-1, -1);
  }
  static std::pair<int32_t, int32_t> SizeOf(uint32_t id) {
    const CGUIControl* c = Map().GetControlById(id);
    return c != nullptr ? std::pair(c->width, c->height) : std::pair(-1, -1);
  }
  static void Press(uint32_t id) { Click(Map().GetControlById(id)); }
  static std::pair<int32_t, int32_t> Size() { return {Map().width, Map().height}; }

  // The stage is a member, and g_pMyStage points at it only between SetUp and TearDown.
  MyStage stage_;
  CGUIDialog* call_ = nullptr;
  CGUIDialog* tab_ = nullptr;
  CGUIDialog* timer_ = nullptr;
  std::vector<std::unique_ptr<CGUIDialog>> others_;
  // The texts these ids yield are the letter T and the number, so a notice expected as T1010141
  // names the string id that was used.
  test::StringTableFixture strings_{{1010141, 1100055, 1051068, 1050933}};
};

TEST_F(MinimapButtonsTest, ShrinkingGoesLargeToMediumToSmallAndStaysSmall) {
  // Grown to the large size first (its layout is the enlarge button's).
  Map().frameIndex = 2;
  // Width and x are set together so that the right edge lies at 492 + 532 = 1024. That contact is
  // what makes the shrink move the dialog to 1024 - 232 = 792.
  Map().width = kLargeW;
  Map().x = 1024 - kLargeW;
  Press(kMinimapShrinkButton);
  EXPECT_EQ(Map().frameIndex, 1);
  EXPECT_EQ(Size(), std::pair(kMediumW, kMediumH));
  EXPECT_EQ(Map().x, 1024 - kMediumW) << "it touched the right edge and stays on it";
  EXPECT_EQ(Map().rect.left, 1024 - kMediumW);
  EXPECT_EQ(SizeOf(kMinimapView), std::pair(218, 130));
  EXPECT_EQ(At(kMinimapShrinkButton), std::pair(190, 142));
  EXPECT_EQ(At(kMinimapEnlargeButton), std::pair(178, 142));
  EXPECT_EQ(std::tuple(At(kMinimapAreaTab), At(kMinimapNpcSearchTab), At(kMinimapQuestHelperTab)),
            std::tuple(std::pair(137, 138), std::pair(101, 138), std::pair(62, 138)));
  EXPECT_EQ(std::tuple(At(kMinimapChannelList).first, At(kMinimapNameLine).first,
                       At(kMinimapChannelLabel).first),
            std::tuple(144, 89, 150));
  // The second press shows that small is the lower limit: frame, size and control positions must
  // come out the same again. Against the medium layout the buttons and tabs keep their x and move
  // up by 110, from 142 to 32 and from 138 to 28.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    Press(kMinimapShrinkButton);
    EXPECT_EQ(Map().frameIndex, 0);
    EXPECT_EQ(Size(), std::pair(kSmallW, kSmallH));
    EXPECT_EQ(Map().captionHeight, 10);
    EXPECT_EQ(SizeOf(kMinimapView), std::pair(0, 0));
    EXPECT_EQ(At(kMinimapShrinkButton), std::pair(190, 32));
    EXPECT_EQ(At(kMinimapEnlargeButton), std::pair(178, 32));
    EXPECT_EQ(std::tuple(At(kMinimapAreaTab), At(kMinimapNpcSearchTab), At(kMinimapQuestHelperTab)),
              std::tuple(std::pair(137, 28), std::pair(101, 28), std::pair(62, 28)));
  }
}

TEST_F(MinimapButtonsTest, AMediumMinimapAwayFromTheEdgeKeepsItsPlaceWhenShrunkFromLarge) {
  Map().frameIndex = 2;
  Map().width = kLargeW;
  // The right edge is at 300 + 532 = 832, clear of the screen's edge, so x must not change.
  Map().x = 300;
  Press(kMinimapShrinkButton);
  EXPECT_EQ(Map().x, 300);
  // Its right edge left of x 10: back to the left screen edge.
  Map().frameIndex = 2;
  // The first press left the width at 232, so the right edge is now at -227 + 232 = 5. That is
  // under the limit of 10, and the dialog returns to x 0.
  Map().x = -kMediumW + 5;
  Press(kMinimapShrinkButton);
  EXPECT_EQ(Map().x, 0);
}

TEST_F(MinimapButtonsTest, EnlargingGoesSmallToMediumToLargeAndStaysLarge) {
  Map().frameIndex = 0;
  Press(kMinimapEnlargeButton);
  EXPECT_EQ(Map().frameIndex, 1);
  EXPECT_EQ(Size(), std::pair(kMediumW, kMediumH));
  EXPECT_EQ(At(kMinimapShrinkButton), std::pair(190, 142));
  EXPECT_EQ(At(kMinimapQuestHelperTab), std::pair(62, 138));
  EXPECT_EQ(Map().x, 1024 - kMediumW) << "the medium layout never moves the dialog";
  // From x 792 the large layout would reach 792 + 532 = 1324, so x is pulled back to 492. The
  // second press finds x already there and must change nothing.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    Press(kMinimapEnlargeButton);
    EXPECT_EQ(Map().frameIndex, 2);
    EXPECT_EQ(Size(), std::pair(kLargeW, kLargeH));
    EXPECT_EQ(Map().x, 1024 - kLargeW) << "pulled back inside the screen";
    // The buttons and tabs stand 300 further right than in the medium layout, which is the width
    // difference 532 - 232. The channel list and the name line do not follow that step: they go
    // from 144 to 445 and from 89 to 226.
    EXPECT_EQ(At(kMinimapShrinkButton), std::pair(490, 418));
    EXPECT_EQ(At(kMinimapEnlargeButton), std::pair(478, 418));
    EXPECT_EQ(SizeOf(kMinimapView), std::pair(518, 406));
    EXPECT_EQ(std::tuple(At(kMinimapChannelLabel).first, At(kMinimapChannelList).first,
                         At(kMinimapNameLine).first),
              std::tuple(450, 445, 226));
    EXPECT_EQ(std::tuple(At(kMinimapAreaTab), At(kMinimapNpcSearchTab), At(kMinimapQuestHelperTab)),
              std::tuple(std::pair(437, 414), std::pair(401, 414), std::pair(362, 414)));
  }
}

TEST_F(MinimapButtonsTest, TheIconStripAndTheQuestWindowsFollowTheMinimapsSize) {
  timer_->visible = 1;
  // The call window is hidden: its closed tab hangs below the minimap.
  Map().frameIndex = 0;
  Press(kMinimapEnlargeButton);
  // The anchor keeps 20 pixels between the icon strip and the minimap's left edge: 1024 - 20 - 232
  // = 772 for medium, and 844 once the map is small.
  EXPECT_EQ(GetStageState().HudIconAnchorX, 1024 - 20 - kMediumW);
  EXPECT_EQ(std::pair(tab_->x, tab_->y), std::pair(1024 - 30, kMediumH));
  // The timer lines up with the minimap's own right edge, while the closed tab lines up with the
  // screen's. Both hang at the minimap's height, 170.
  EXPECT_EQ(std::pair(timer_->x, timer_->y), std::pair(Map().x + kMediumW - 90, kMediumH));
  // With the call window shown, that window is the one placed below the map, at 1024 - 100 = 924
  // and y 40. The tab keeps y 170 from the earlier press, which shows that just one of the two is
  // moved.
  call_->visible = 1;
  Press(kMinimapShrinkButton);
  EXPECT_EQ(GetStageState().HudIconAnchorX, 1024 - 20 - kSmallW);
  EXPECT_EQ(std::pair(call_->x, call_->y), std::pair(1024 - 100, kSmallH));
  EXPECT_EQ(std::pair(tab_->x, tab_->y), std::pair(1024 - 30, kMediumH)) << "left where it was";
  // A hidden minimap leaves the timer at the top.
  Map().visible = 0;
  Press(kMinimapEnlargeButton);
  EXPECT_EQ(timer_->y, 0);
}

TEST_F(MinimapButtonsTest, TheEnlargeButtonWaitsOrRefusesOnSomeMapsAndWarps) {
  test::FeatureWindowPortFake features;
  struct Row {
    const char* name;
    int32_t warpTheme, theme, stage;
    bool traGr;
    const char16_t* notice;
  };
  // Two rows refuse with a notice and two without one, so an empty notice text is an expected
  // result here and not a gap in the table. The last row is refused for its stage number, as the
  // press after the loop shows.
  const Row rows[] = {
      {"event map 106", 0, 106, 2, true, u"T1010141"},
      {"warp to 1353", 1353, 1, 1, false, u""},
      {"warp to 33", 33, 1, 1, false, u"T1100055"},
      {"theme 100 stage 4", 0, 100, 4, false, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this reset the notice of one row would still be the newest in the next, and the rows
    // that expect silence would fail.
    MainNoticeLines = CNoticeLines{};
    Map().frameIndex = 0;
    features.traGrMap = row.traGr;
    GetStageState().WarpTheme = row.warpTheme;
    GetStageState().CurrentTheme = row.theme;
    GetStageState().CurrentStage = row.stage;
    Press(kMinimapEnlargeButton);
    EXPECT_EQ(Map().frameIndex, 0);
    EXPECT_EQ(std::get<0>(NewestNotice()), row.notice);
  }
  // The theme is still 100 from the last row. The stage going from 4 to 5 is the one condition
  // that differs, and the same press now enlarges the map.
  GetStageState().CurrentStage = 5;
  GetStageState().WarpTheme = 0;
  features.traGrMap = false;
  Press(kMinimapEnlargeButton);
  EXPECT_EQ(Map().frameIndex, 1) << "theme 100 from stage 5 on";
}

TEST_F(MinimapButtonsTest, AMissingFrameKeepsTheSizeAndReadsNothingOutsideTheSprite) {
  // Only the count is lowered, so frame index 2 lies outside the sprite. The button still advances
  // frameIndex to 2, but the size has to stay at the medium 232 by 170 because there is no frame
  // to take it from.
  Background().frameCount = 2;  // no large frame
  Map().frameIndex = 1;
  Press(kMinimapEnlargeButton);
  EXPECT_EQ(Map().frameIndex, 2);
  EXPECT_EQ(Size(), std::pair(kMediumW, kMediumH));
  // Kept to show that the anchor did not hold the medium value while the frame was missing.
  // Shrinking to a frame that exists brings it to 772 again.
  const uint16_t anchor = GetStageState().HudIconAnchorX;
  Press(kMinimapShrinkButton);
  EXPECT_EQ(Map().frameIndex, 1);
  EXPECT_EQ(GetStageState().HudIconAnchorX, 1024 - 20 - kMediumW);
  EXPECT_NE(anchor, GetStageState().HudIconAnchorX);
  Background().frameCount = 3;
}

TEST_F(MinimapButtonsTest, TheQuestHelperTabHidesBothPanelsAndRestoresTheClosedTab) {
  // With both panels up, hiding and restoring is not a plain undo: the second press brings back
  // the closed tab and leaves the call window hidden.
  call_->visible = 1;
  tab_->visible = 1;
  Press(kMinimapQuestHelperTab);
  EXPECT_FALSE(call_->visible);
  EXPECT_FALSE(tab_->visible);
  EXPECT_EQ(GetUiState().QuestHelperHidden, 1);
  Press(kMinimapQuestHelperTab);
  EXPECT_FALSE(call_->visible);
  EXPECT_TRUE(tab_->visible);
  EXPECT_EQ(GetUiState().QuestHelperHidden, 0);
  // The call window alone comes back alone.
  tab_->visible = 0;
  // Here the call window is the only one up before the two presses, so the restore must depend on
  // what was visible when the panels were hidden.
  call_->visible = 1;
  Press(kMinimapQuestHelperTab);
  Press(kMinimapQuestHelperTab);
  EXPECT_TRUE(call_->visible);
  EXPECT_FALSE(tab_->visible);
}

TEST_F(MinimapButtonsTest, TheNpcSearchTabTogglesTheSearchButRefusesOnSomeMaps) {
  test::FeatureWindowPortFake features;
  test::SceneEventStatePortFake events;
  test::EventMapPortFake maps;
  // The search window starts hidden and registered, so its visible flag can only become true
  // through the tab.
  CGUIDialog& search = Other(kNpcSearchDialogId, false);
  struct Row {
    const char* name;
    int32_t theme;
    bool whisper, battle, traGr;
  };
  // Each row switches on one reason to refuse and leaves the other three off, so every reason is
  // shown to be enough alone. All four give the same notice.
  for (const Row& row :
       {Row{"theme 102", 102, false, false, false}, Row{"whisper map", 1, true, false, false},
        Row{"battle map", 1, false, true, false}, Row{"event map 106", 106, false, false, true}}) {
    SCOPED_TRACE(row.name);
    MainNoticeLines = CNoticeLines{};
    GetStageState().CurrentTheme = row.theme;
    events.whisperMap = row.whisper;
    maps.whisper_battle = row.battle;
    features.traGrMap = row.traGr;
    Press(kMinimapNpcSearchTab);
    EXPECT_FALSE(search.visible);
    EXPECT_EQ(NewestNotice(), std::tuple(std::u16string(u"T1010141"), 255, 0, 0, 1600));
  }
  // With all the fakes' flags off and an ordinary theme the tab works as a toggle: the first press
  // shows the window and the second hides it.
  events.whisperMap = maps.whisper_battle = features.traGrMap = false;
  GetStageState().CurrentTheme = 1;
  Press(kMinimapNpcSearchTab);
  EXPECT_TRUE(search.visible);
  Press(kMinimapNpcSearchTab);
  EXPECT_FALSE(search.visible);
}

TEST_F(MinimapButtonsTest, TheGuildButtonRefusesOnWhisperMapsAndWithoutAGuild) {
  test::EventMapPortFake maps;
  maps.whisper_battle = true;
  MainNoticeLines = CNoticeLines{};
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, kMinimapGuildButton, nullptr);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1010141");
  // The player has no guild during this press either, so the empty box list shows that the map
  // check ends the handling before the guild check can raise its message.
  EXPECT_TRUE(RecentSystemMessages().empty());
  maps.whisper_battle = false;
  OnGUIEvent(kGuiEventClicked, kMinimapGuildButton, nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1051068"}) << "no guild";
}

TEST_F(MinimapButtonsTest, TheChannelLabelOpensTheListWithTheEightChannels) {
  CurrentServerName = u"Vael";
  CGUIControl* label = Map().GetControlById(kMinimapChannelLabel);
  CGUIListControl* list = Map().GetListControl(kMinimapChannelList);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(list, nullptr);
  // The mouse position is in screen coordinates, two pixels inside the label's top left corner.
  const int32_t x = label->rcScreen.left + 2, y = label->rcScreen.top + 2;
  const auto move = [&](int32_t px, int32_t py) {
    label->HandleMouse(WM_MOUSEMOVE, px, py, 0, MakeLParam(px, py));
  };
  // The small minimap has no room for it.
  Map().frameIndex = 0;
  move(x, y);
  EXPECT_FALSE(list->visible);
  EXPECT_EQ(list->GetRowCount(), 0);
  Map().frameIndex = 1;
  // The fixed clock gives the opening time an exact value, 7000, to be found in
  // ChannelListOpenTime.
  SetTestClock(7000, LocalTime{});
  move(x, y);
  EXPECT_TRUE(list->visible);
  ASSERT_EQ(list->GetRowCount(), 8);
  // A row's text is the server name and the row index plus one, so row 0 reads Vael 1 and row 7
  // reads Vael 8.
  EXPECT_EQ(list->GetRow(0)->cells.at(0), u"Vael 1");
  EXPECT_EQ(list->GetRow(7)->cells.at(0), u"Vael 8");
  EXPECT_EQ(list->GetRow(7)->colour, 0xFFC0C0C0u);
  EXPECT_EQ(GetStageState().ChannelListOpenTime, 7000u);
  // Off the label but still open: filled again, not doubled.
  move(x - 200, y);
  EXPECT_EQ(list->GetRowCount(), 8);
  // On the gt event map it stays shut.
  list->visible = 0;
  list->RemoveAllRows();
  test::MapLocationPortFake location;
  location.theme = 105;
  location.stage = 12;
  move(x, y);
  EXPECT_FALSE(list->visible);
  ClearTestClock();
  CurrentServerName.clear();
}

// The name menus: the name comes from the selected row of the shown list.
class NameMenuButtonsTest : public MinimapButtonsTest {
 protected:
  // The two lists keep the name in different columns: the friend list in column 0 and the area
  // list in column 1, behind the level. A handler that read one fixed column would pick up "Lv 12"
  // or "online" as a name.
  void SetUp() override {
    MinimapButtonsTest::SetUp();
    MinimapDialogs& m = GetMinimapDialogs();
    CGUIListControl* friends = m.MinimapFriendListDialog.GetListControl(kMinimapFriendList);
    CGUIListControl* area = m.MinimapAreaListDialog.GetListControl(kMinimapAreaList);
    ASSERT_NE(friends, nullptr);
    ASSERT_NE(area, nullptr);
    for (const char16_t* name : {u"Wren", u"Ash"}) {
      friends->AddRow(name, 0xFFFFFFFF, 0, 0);
      friends->SetCellText(friends->GetRowCount() - 1, 1, u"online");
    }
    area->AddRow(u"Lv 12", 0xFFFFFFFF, 0, 0);
    area->SetCellText(0, 1, u"Rook");
    // The second friend is selected, so taking the first row by mistake would give Wren and not
    // Ash.
    friends->selected = 1;
    area->selected = 0;
    chat_ = &Other(kChatWindowDialogId, true);
    chat_->AddStatic(kChatTargetCaption, 0, 0, nullptr, 0, 1, nullptr);
  }
  // Returns "?" when the caption is missing or is not a static text, which matches none of the
  // names used here.
  static std::u16string Caption(const CGUIDialog& chat) {
    const auto* label = dynamic_cast<const CGUIStatic*>(chat.GetControlById(kChatTargetCaption));
    return label != nullptr ? std::u16string(label->text) : u"?";
  }
  CGUIDialog* chat_ = nullptr;
};

TEST_F(NameMenuButtonsTest, WhisperTakesTheShownListsNameAndClosesBothMenus) {
  MinimapDialogs& m = GetMinimapDialogs();
  struct Row {
    CGUIDialog* list;
    uint32_t button;
    const char16_t* name;
  };
  for (const Row& row : {Row{&m.MinimapFriendListDialog, kMinimapFriendWhisperButton, u"Ash"},
                         Row{&m.MinimapAreaListDialog, kMinimapAreaWhisperButton, u"Rook"}}) {
    SCOPED_TRACE(row.button);
    // Only the list under test should be showing, since the shown list decides where the name
    // comes from. The row's own list is hidden again at the end of the pass.
    m.MinimapFriendListDialog.visible = 0;
    row.list->visible = 1;
    m.MinimapFriendMenuDialog.visible = 1;
    m.MinimapAreaMenuDialog.visible = 1;
    // The tab and its filter entry are cleared on every pass, so the second row cannot succeed on
    // what the first one left behind.
    stage_.Chat().ChatTab = 0;
    stage_.Chat().ChatTabFilterPresets[3][3] = 0;
    OnGUIEvent(kGuiEventClicked, row.button, nullptr);
    EXPECT_EQ(stage_.Chat().WhisperTarget, row.name);
    EXPECT_EQ(stage_.Events().LetterTargetName, row.name);
    EXPECT_EQ(stage_.Chat().ChatTab, 3);
    EXPECT_EQ(stage_.Chat().ChatTabFilterPresets[3][3], 1);
    EXPECT_EQ(Caption(*chat_), row.name);
    EXPECT_EQ(chat_->focus, 1);
    EXPECT_FALSE(m.MinimapFriendMenuDialog.visible);
    EXPECT_FALSE(m.MinimapAreaMenuDialog.visible);
    EXPECT_EQ(stage_.Events().ListPickIndex, -1);
    row.list->visible = 0;
  }
}

TEST_F(NameMenuButtonsTest, AWhisperToALongNameCutsOnlyTheCaption) {
  MinimapDialogs& m = GetMinimapDialogs();
  CGUIListControl* friends = m.MinimapFriendListDialog.GetListControl(kMinimapFriendList);
  const std::u16string name = u"Wwwwwwwwwwwwwwwwwww";
  friends->AddRow(name, 0xFFFFFFFF, 0, 0);
  friends->selected = friends->GetRowCount() - 1;
  m.MinimapFriendListDialog.visible = 1;
  OnGUIEvent(kGuiEventClicked, kMinimapFriendWhisperButton, nullptr);
  EXPECT_EQ(stage_.Chat().WhisperTarget, name);
  EXPECT_LT(Caption(*chat_).size(), name.size()) << "the caption keeps what fits 76 pixels";
  m.MinimapFriendListDialog.visible = 0;
}

TEST_F(NameMenuButtonsTest, LetterOpensTheLetterPageForTheNameAndClearsTheDraft) {
  test::MessengerWindowsPortFake letters;
  MinimapDialogs& m = GetMinimapDialogs();
  m.MinimapFriendListDialog.visible = 1;
  m.MinimapFriendMenuDialog.visible = 1;
  MessengerWindowState& draft = GetMessengerWindowState();
  // Filling both buffers with 7 leaves no zeros in them, so the 40 and 1024 zeros counted later
  // must come from the button clearing the draft.
  draft.LetterRecipient.fill(7);
  draft.LetterBody.fill(7);
  GetMessengerDialogs().MessengerDialog.id = kMessengerDialogId;
  OnGUIEvent(kGuiEventClicked, kMinimapFriendLetterButton, nullptr);
  EXPECT_FALSE(m.MinimapFriendMenuDialog.visible);
  ASSERT_EQ(letters.calls.size(), 1u);
  EXPECT_EQ(std::tuple(letters.calls[0].dialog, letters.calls[0].page, letters.calls[0].name),
            std::tuple(kMessengerDialogId, 2, std::u16string(u"Ash")));
  EXPECT_EQ(GetMessengerDialogs().MessengerDialog.focus, 1);
  EXPECT_EQ(std::count(draft.LetterRecipient.begin(), draft.LetterRecipient.end(), 0), 40);
  EXPECT_EQ(std::count(draft.LetterBody.begin(), draft.LetterBody.end(), 0), 1024);
  EXPECT_TRUE(stage_.Chat().WhisperTarget.empty()) << "a letter sets no whisper target";
  // With no list shown nothing is taken.
  m.MinimapFriendListDialog.visible = 0;
  // With both lists hidden the letter page still opens, using the name already stored. The first
  // call carried Ash, so reading "kept" from the last call also proves that a second call was
  // made.
  stage_.Events().LetterTargetName = u"kept";
  OnGUIEvent(kGuiEventClicked, kMinimapFriendLetterButton, nullptr);
  EXPECT_EQ(letters.calls.back().name, u"kept");
  GetMessengerWindowState() = {};
  GetMessengerDialogs().MessengerDialog.id = 0;
  GetMessengerDialogs().MessengerDialog.focus = 0;
}

// The whole channel move as the player makes it: a row of the channel list asks, OK confirms,
// the stage takes its leave, and the re-login's select-server request names the channel.
class ChannelChangeConfirmTest : public MinimapButtonsTest {
 protected:
  void SetUp() override {
    MinimapButtonsTest::SetUp();
    // The port refers to a member of this fixture, so TearDown takes it away before the object is
    // destroyed.
    SetChannelChangePort(&channels_);
    MyCharSelect& select = GetMyCharSelect();
    select.channel_table().Clear();
    select.SetServerIndex(2);
    select.SetChannelIndex(0);
    // All eight channels get the same state and 10 of 100 users, so no row is treated differently
    // because of its load. The current channel is index 0, and the tests ask for other ones.
    for (int32_t c = 0; c < 8; ++c) {
      ChannelRecord* record = select.channel_table().Find(2, c);
      ASSERT_NE(record, nullptr);
      record->state = 1;
      record->userCount = 10;
      record->capacity = 100;
    }
    list_ = Map().GetListControl(kMinimapChannelList);
    ASSERT_NE(list_, nullptr);
    for (int32_t c = 1; c <= 8; ++c) list_->AddRow(u"Channel", 0xFFC0C0C0, 0, 0);
    list_->visible = 1;
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
  }
  void TearDown() override {
    SetChannelChangePort(nullptr);
    GetMyCharSelect().channel_table().Clear();
    GetMyCharSelect().SetServerIndex(0);
    GetMyCharSelect().SetChannelIndex(0);
    GetGuildDialogState() = {};
    ServerMoveRequested = 0;
    GetLeaveFlowState() = {};
    ClearTestClock();
    MinimapButtonsTest::TearDown();
  }
  // The release over the row; the question it shows.
  std::u16string AskFor(int32_t row) {
    ClearRecentSystemMessages();
    // The release always lands near the top of the list, so the row comes from this selection and
    // not from the mouse position. AskFor(2) therefore asks about channel 3.
    list_->selected = row;
    const int32_t x = list_->x + 5 + Map().x, y = list_->y + 3 + Map().y;
    list_->HandleMouse(WM_LBUTTONUP, x, y, 0, MakeLParam(x, y));
    // Anything but exactly one box of the channel question's kind gives an empty string, so the
    // caller's comparison fails on a refusal or a second message too.
    const auto boxes = RecentSystemMessages();
    return boxes.size() == 1 && boxes[0].kind == kMinimapChannelQuestion ? boxes[0].text
                                                                         : std::u16string();
  }

  StageChannelChange channels_;
  CGUIListControl* list_ = nullptr;
  test::StringTableFixture texts_{{1050933}, {{100035, "Move to %d?"}}};
};

TEST_F(ChannelChangeConfirmTest, OkTearsTheStageDownTellsTheServerAndReLogsIntoTheChannel) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::LeaveStagePortFake leave;
  // An open trade makes the leave add a trade cancel, which is the first of the two packets
  // checked below.
  leave.trade_open = true;
  SetTestClock(5000, LocalTime{});
  ASSERT_EQ(AskFor(2), u"Move to 3?");
  EXPECT_EQ(GetStageState().TargetChannelNumber, 3);
  CGUIButton* ok = SystemMessageDialog.GetButton(kMinimapChannelYes);
  ASSERT_NE(ok, nullptr) << "the question's OK";
  // The selection is moved away after the question. OK must still use the stored channel number 3
  // and then mark row 3 - 1 = 2 again.
  list_->SelectRow(0);
  Click(ok);
  EXPECT_FALSE(SystemMessageDialog.visible);
  // The order matters as well as the set: the gt event is let go first, ahead of the step that can
  // still refuse the move.
  EXPECT_EQ(leave.calls, (std::vector<std::string>{"gt", "faction", "trade", "reply", "bossraid"}));
  ASSERT_EQ(leave.replies.size(), 1u);
  EXPECT_EQ(GetLe16(leave.replies[0].data() + 2), 201);
  EXPECT_EQ(ServerMoveRequested.load(), 1) << "the re-login";
  EXPECT_EQ(GetStageState().StageLoadingCountdown, 400);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
  EXPECT_EQ(list_->selected, 2) << "the minimap marks the channel to come";
  EXPECT_EQ(GetMyCharSelect().GetRequestTime(), 5000u);
  // The trade cancel, then the channel change with its 1 and no serial.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 150);
  ASSERT_EQ(sent[1].size(), 16u);
  EXPECT_EQ(Type(sent[1]), 1027);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 1u);

  // The re-login's select-server request carries the channel the question named.
  test::LoopbackServer login;
  ASSERT_TRUE(login.ok());
  ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", std::to_string(login.port())), 1);
  ASSERT_TRUE(login.WaitAccepted(1));
  SelectedServerId = 2;
  SendSelectServer(stage_);
  // The expected packet is built with the same packet class, with the channel as the one-based 3
  // the question named, so the test does not spell out the payload layout.
  CPacketSelectServer expected;
  expected.group_id = 2;
  expected.server_id = 3;
  const CPacketStream& payload = expected.Write();
  // The payload travels with six more bytes, four before it and two after it. The comparison below
  // skips those and checks only what lies between.
  const size_t bytes = static_cast<size_t>(payload.GetLength()) + 6;
  ASSERT_TRUE(login.WaitReceived(bytes));
  const std::vector<uint8_t> wire = login.received();
  ASSERT_EQ(wire.size(), bytes);
  EXPECT_TRUE(std::equal(wire.begin() + 4, wire.end() - 2, payload.GetData()));
  GetChannelServer().Disconnect();
  ServerMoveSelectSent = 0;
}

// A kite the own player flies comes down with the channel change; an unflown one is untouched.
TEST_F(ChannelChangeConfirmTest, TheChannelChangeTakesDownTheOwnPlayersKite) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::LeaveStagePortFake leave;
  jObject_MyPlayer player;
  stage_.LocalPlayer = &player;
  struct Case {
    uint8_t shown;
    int32_t drag_after;
  };
  // The unflown kite keeps its drag of 7, which shows that the record is left alone. The flown one
  // has both its shown flag and its drag set to 0.
  for (const Case& c : {Case{0, 7}, Case{1, 0}}) {
    SCOPED_TRACE(int{c.shown});
    player.m_effectRecord.shown = c.shown;
    player.m_effectRecord.dragX = 7;
    ASSERT_EQ(AskFor(2), u"Move to 3?");
    CGUIButton* ok = SystemMessageDialog.GetButton(kMinimapChannelYes);
    ASSERT_NE(ok, nullptr);
    Click(ok);
    EXPECT_EQ(player.m_effectRecord.shown, 0);
    EXPECT_EQ(player.m_effectRecord.dragX, c.drag_after);
    // The first pass leaves the stage marked as ending, so the leave state is cleared for the
    // second pass to start fresh.
    GetLeaveFlowState() = {};
  }
  stage_.LocalPlayer = nullptr;
}

TEST_F(ChannelChangeConfirmTest, TheRecruitmentBoardRefusesAfterTheGtEventLetGo) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::LeaveStagePortFake leave;
  // Each pass sets just one of the two messenger flags, so either one alone must be enough to
  // refuse.
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    GetMessengerServer().windowSecondFlag = which == 0 ? 1 : 0;
    GetMessengerServer().windowRequestDone = which == 1 ? 1 : 0;
    leave.calls.clear();
    ASSERT_EQ(AskFor(4), u"Move to 5?");
    // Drops the question from the recorded boxes, so the list compared below holds only what the
    // OK press raised.
    ClearRecentSystemMessages();
    Click(SystemMessageDialog.GetButton(kMinimapChannelYes));
    // Just the first of the five leave steps has run, so the trade, faction and boss raid are
    // still untouched when the refusal comes.
    EXPECT_EQ(leave.calls, std::vector<std::string>{"gt"});
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1050933"});
    EXPECT_EQ(ServerMoveRequested.load(), 0);
    SystemMessageDialog.visible = 0;
  }
  GetMessengerServer().windowSecondFlag = 0;
  GetMessengerServer().windowRequestDone = 0;
  EXPECT_TRUE(Sent().empty()) << "nothing told the server";
}

}  // namespace
}  // namespace vaelmoor
