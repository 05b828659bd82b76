// The storage courier: its start delay, the storage list request and copy, the delivery's
// phases, the ready countdown, the icon's click and the open check's refusals.
#include "features/courier/storage_courier.h"
#include "field/field_state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "../features_test_fixture.h"
#include "core/screen_size.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "features/courier/courier_wiring.h"
#include "features/courier/storage_courier_adapter.h"
#include "features/elements/property_inventory.h"
#include "features/features_wiring.h"
#include "features/field_handlers/character_state_notices.h"
#include "field/field_message_registry.h"
#include "field/field_message_wiring.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_gates.h"
#include "gui/auction_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/guild_cafe_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_trade.h"
#include "support/event_games_port_fake.h"
#include "support/gate_player_port_fake.h"
#include "support/leave_stage_port_fake.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"
#include "ui/inventory/captions_state.h"
#include "world/field_role_server.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kItemKind = 8890121;
constexpr int32_t kDollKind = 9232061;

// The fixture owns a courier and steps it by hand, one Update per frame, with the own figure at
// (400, 300). The phases run from -1, the start delay, over 0, waiting for entries, 1 and 2, the
// doll's approach and throw, 3, its leaving, and 4, the label's fade, to 5, the icon ready for
// clicks. Many tests skip ahead by writing Phase and the fields that go with it. Windows are found
// through GUIManager's list, and the open check's refusals are read from the recent system
// messages.
class StorageCourierTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    ClearRecentSystemMessages();
    own_.x = 400.0;
    own_.y = 300.0;
    // The stage borrows the figure, and TearDown clears the pointer while own_ still exists.
    stage_->LocalPlayer = &own_;
    // The pulse step is shared and not part of the courier, so a fresh courier alone would not put
    // it back.
    CourierPulseStep() = 10;
    courier_.Create(kItemKind, kDollKind);
  }
  void TearDown() override {
    // The list holds plain pointers, among them one to storage_, so it is emptied before the
    // fixture goes.
    GUIManager.dialogList.RemoveAll();
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    stage_->LocalPlayer = nullptr;
    ResetGuiState();
    FeaturesTest::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) courier_.Update();
  }
  // The courier past its delay with a list, in phase 5, its icon's box at (100..140, 50..90).
  void ReadyInPhaseFive() {
    courier_.EntryCount = 1;
    // Marks the list as already asked for, so Update sends no request. With EntryCount at 1 the
    // phases run as they do after a real list.
    courier_.Requested = 1;
    courier_.Phase = 5;
    // The label's time counts as used up, so these tests see the icon without a label still
    // waiting to fade.
    courier_.LabelTime = StorageCourier::kLabelFrames;
    courier_.Ready = 1;
    courier_.Icon.inUse = 1;
    courier_.Icon.hitBox = Rect{100, 50, 140, 90};
  }
  // A hidden storage window 70563 of 300 x 200 with its two tabs and two lists.
  CGUIDialog& StorageWindow() {
    storage_.id = kCashStorageDialogId;
    storage_.width = 300;
    storage_.height = 200;
    storage_.visible = 0;
    storage_.AddRadioButton(kCashStorageTab, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    storage_.AddRadioButton(kCashStorageGiftTab, 1, 20, 0, nullptr, 0, 1, 1, nullptr);
    storage_.AddListBox(kCashStorageList, 0, 20, 100, 100, nullptr, 0, 0, nullptr);
    storage_.AddListBox(kCashStorageGiftList, 0, 20, 100, 100, nullptr, 0, 0, nullptr);
    // The window starts on the gift side with the item list hidden, so a test that opens it can
    // tell that the courier switched the lists.
    storage_.GetControlById(kCashStorageList)->visible = 0;
    storage_.GetControlById(kCashStorageGiftList)->visible = 1;
    // The list keeps a pointer to the member, so a test builds this window once and then shows or
    // hides it.
    GUIManager.dialogList.Add(&storage_);
    return storage_;
  }
  std::vector<std::u16string> BoxTexts() {
    std::vector<std::u16string> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.push_back(r.text);
    return out;
  }

  jObject_MyPlayer own_;
  StorageCourier courier_;
  CGUIDialog storage_;
};

// Two conditions hold the delivery back: the delay, which ends on exactly the 200th Update, and an
// entry count of zero, which keeps phase 0 however long it lasts.
TEST_F(StorageCourierTest, NothingShowsForTheFirst200FramesNorWithoutEntries) {
  Frames(199);
  EXPECT_EQ(courier_.Phase, -1);
  Frames(1);
  EXPECT_EQ(courier_.Phase, 0);
  EXPECT_EQ(courier_.StartDelay, 0);
  // Without entries the phases do not run, whatever the frames.
  Frames(400);
  EXPECT_EQ(courier_.Phase, 0);
  EXPECT_EQ(courier_.Doll->inUse, 0);
  EXPECT_EQ(courier_.Icon.inUse, 0);
  // A list starts the delivery: the doll appears left of and below the player.
  courier_.OnEntryList(FieldMsg460{}.Init().data());
  EXPECT_EQ(courier_.EntryCount, 1);
  // One frame is enough, because phase 0 looks at the entry count on each Update. The doll then
  // starts at 400 - 55 = 345 and 300 + 25 = 325.
  Frames(1);
  EXPECT_EQ(courier_.Phase, 1);
  EXPECT_EQ(courier_.Doll->inUse, 1);
  EXPECT_DOUBLE_EQ(courier_.Doll->x, 400 - 55);
  EXPECT_DOUBLE_EQ(courier_.Doll->y, 300 + 25);
}

TEST_F(StorageCourierTest, TheDollWalksUpThrowsTheIconAndWaitsAtLeast80Frames) {
  courier_.EntryCount = 1;
  // 200 frames of delay and one more in which phase 0 sees the entry and starts the doll.
  Frames(201);
  ASSERT_EQ(courier_.Phase, 1);
  int frames = 0;
  // The limit of 200 keeps a doll that never arrives from hanging the test; the phase check after
  // the loop then reports it.
  while (courier_.Phase == 1 && frames < 200) {
    courier_.Update();
    ++frames;
  }
  ASSERT_EQ(courier_.Phase, 2);
  EXPECT_DOUBLE_EQ(courier_.Doll->x, 400);
  // The throw happens above the figure, at 300 - 85 = 215, and the icon is to land at (435, 255),
  // to the right and lower than the doll.
  EXPECT_DOUBLE_EQ(courier_.Doll->y, 300 - 85);
  EXPECT_EQ(courier_.Icon.inUse, 1);
  EXPECT_EQ(courier_.Icon.landX, 400 + 35);
  EXPECT_EQ(courier_.Icon.landY, 300 - 45);
  // The icon has not landed (motion 0): the doll keeps waiting past 80 frames.
  Frames(120);
  EXPECT_EQ(courier_.Phase, 2);
  EXPECT_GE(courier_.ThrowWait, 80);
  // The landing is set by hand, since the 120 updates before did not bring it about. Leaving phase
  // 2 takes both the landing and a wait of at least 80, and the wait is long over, so the next
  // frame moves on.
  courier_.Icon.motion = 1;
  Frames(1);
  ASSERT_EQ(courier_.Phase, 3);
  // It walks off to the right below the player and disappears there.
  frames = 0;
  while (courier_.Phase == 3 && frames < 200) {
    courier_.Update();
    ++frames;
  }
  EXPECT_EQ(courier_.Phase, 4);
  EXPECT_DOUBLE_EQ(courier_.Doll->x, 400 + 55);
  EXPECT_DOUBLE_EQ(courier_.Doll->y, 300 + 25);
  // The doll goes out of use at its end point, (455, 325), which mirrors its start point about the
  // figure.
  EXPECT_EQ(courier_.Doll->inUse, 0);
}

TEST_F(StorageCourierTest, TheLabelFadesInInTenthsAndEndsExactlyAtOne) {
  courier_.EntryCount = 1;
  courier_.Requested = 1;
  courier_.Phase = 4;
  float expected = 0.0f;
  int frames = 0;
  // The number of steps is computed with the same float additions and not written down. In single
  // precision ten steps of 0.1f give about 1.0000001, already past one, while exact tenths would
  // need an eleventh step.
  while (expected <= 1.0f) {
    expected += 0.1f;
    ++frames;
  }
  Frames(frames - 1);
  EXPECT_EQ(courier_.Phase, 4);
  EXPECT_LE(courier_.LabelAlpha, 1.0f);
  EXPECT_EQ(courier_.LabelShown, 1);
  Frames(1);
  EXPECT_EQ(courier_.Phase, 5);
  // The sum overshoots slightly, so the last step must set the alpha to exactly 1.0f; without that
  // the comparison would fail.
  EXPECT_EQ(courier_.LabelAlpha, 1.0f);
  // In phase 5 the icon follows the player.
  own_.x = 520.0;
  Frames(1);
  EXPECT_DOUBLE_EQ(courier_.Icon.x, 520.0);
  // In phase 5 the icon sits 40 above the figure, at 300 - 45 + 5 = 260.
  EXPECT_DOUBLE_EQ(courier_.Icon.y, 300.0 - 45.0 + 5.0);
}

// The doll and the icon are drawn fixed to the screen: on a scrolled map they take the own
// figure's place on the screen, not its world position.
TEST_F(StorageCourierTest, OnAScrolledMapTheCourierTakesTheOwnFiguresScreenPlace) {
  ASSERT_NE(g_pProject, nullptr);
  // The scene's own map view is put aside and moved back at the end, so later code finds the scene
  // as it was.
  std::unique_ptr<jMapView> kept = std::move(g_pProject->mapView);
  g_pProject->mapView = std::make_unique<jMapView>();
  g_pProject->mapView->cameraX = 128.0f;
  g_pProject->mapView->cameraY = 96.0f;
  own_.x = 640.0;
  own_.y = 672.0;
  // A single frame is still inside the start delay, so this also shows that the target and the
  // icon's place are set from the first Update on.
  courier_.EntryCount = 1;
  Frames(1);
  EXPECT_EQ(courier_.TargetX, 640 - 128);
  EXPECT_EQ(courier_.TargetY, 672 - 96);
  // The camera is subtracted before the icon's offset: 640 - 128 + 11 = 523 across and 672 - 96 -
  // 46 = 530 down.
  EXPECT_DOUBLE_EQ(courier_.Icon.x, 640.0 - 128.0 + 11.0);
  EXPECT_DOUBLE_EQ(courier_.Icon.y, 672.0 - 96.0 - 46.0);
  // Following in phase 5, after the view has moved on with the figure.
  courier_.Phase = 5;
  own_.x = 700.0;
  // Figure and camera both move by 60, so the place on the screen stays 700 - 188 = 512. An icon
  // tied to the world position would be drawn at 700.
  g_pProject->mapView->cameraX = 188.0f;
  Frames(1);
  EXPECT_DOUBLE_EQ(courier_.Icon.x, 700.0 - 188.0);
  EXPECT_DOUBLE_EQ(courier_.Icon.y, 672.0 - 96.0 - 40.0);
  g_pProject->mapView = std::move(kept);
}

// The stage's courier step raises the display suppression in the view modes that hide it.
TEST_F(StorageCourierTest, TheStageStepSuppressesTheIconInViewModesOneAndTwo) {
  InstallFeatures();
  for (const auto& [mode, suppressed] :
       std::vector<std::pair<int32_t, uint8_t>>{{1, 1}, {2, 1}, {3, 0}, {0, 0}}) {
    // The modes come in the order 1, 2, 3, 0, so mode 3 follows a raised flag and must lower it
    // again. A step that could only raise it would fail there.
    GetStageState().GmViewMode = mode;
    GetStageFrameDialogPort().UpdateStorageCourier();
    EXPECT_EQ(GetStageState().DisplaySuppressed, suppressed) << mode;
  }
}

TEST_F(StorageCourierTest, TheLabelFadesOutAfter200FramesOfPhaseFive) {
  courier_.EntryCount = 1;
  courier_.Requested = 1;
  courier_.Phase = 5;
  courier_.LabelShown = 1;
  courier_.LabelAlpha = 1.0f;
  // The label keeps its full alpha through the 200th frame; the fade begins after it. During the
  // fade the time stays at 200 and does not count on, and the 30 frames below are enough to bring
  // the alpha to 0.
  Frames(StorageCourier::kLabelFrames);
  EXPECT_EQ(courier_.LabelTime, 200);
  EXPECT_EQ(courier_.LabelAlpha, 1.0f);
  Frames(30);
  EXPECT_EQ(courier_.LabelTime, 200);
  EXPECT_EQ(courier_.LabelAlpha, 0.0f);
  EXPECT_EQ(courier_.LabelShown, 0);
}

TEST_F(StorageCourierTest, TheFirstUpdateAsksForTheListOnceAndARestartAsksAgain) {
  test::LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server));
  Frames(3);
  EXPECT_EQ(courier_.TargetX, 400);
  EXPECT_EQ(courier_.TargetY, 300);
  EXPECT_DOUBLE_EQ(courier_.Icon.x, 411.0);
  EXPECT_DOUBLE_EQ(courier_.Icon.y, 254.0);
  // The request is a bare header of 12 bytes, with the id 0x01CB at offset 2. The whole message is
  // compared, so a stray byte in the header fails as well.
  const std::vector<uint8_t> ask = {0x05, 0x01, 0xCB, 0x01, 0x0C, 0x00,
                                    0xDC, 0x02, 0x00, 0x00, 0x00, 0x00};
  auto asks = [&](size_t bytes) {
    int n = 0;
    for (const auto& m : test::ClientMessages(server, bytes)) {
      if (m.size() >= 4 && GetLe16(m.data() + 2) == 0x01CB) {
        EXPECT_EQ(m, ask);
        ++n;
      }
    }
    return n;
  };
  // Three frames have passed and one request is expected. The argument is the total sent since the
  // test began, so the second check passes 24 for two requests.
  EXPECT_EQ(asks(12), 1);
  // A restart during the delay keeps phase -1 but asks again on the next update.
  courier_.Restart();
  EXPECT_EQ(courier_.Phase, -1);
  EXPECT_EQ(courier_.Requested, 0);
  // The request does not wait for the delay to end: it leaves on the next Update although the
  // phase is still -1.
  Frames(1);
  EXPECT_EQ(asks(24), 2);
}

TEST_F(StorageCourierTest, ARestartReplaysTheDeliveryFromPhaseZero) {
  ReadyInPhaseFive();
  courier_.LabelShown = 1;
  courier_.Doll->inUse = 1;
  // A restart after the delay does not repeat it and goes straight to phase 0. The entry count is
  // kept, so the doll can set out again without waiting for a new list.
  courier_.Restart();
  EXPECT_EQ(courier_.Phase, 0);
  EXPECT_EQ(courier_.StartDelay, 0);
  EXPECT_EQ(courier_.LabelTime, 0);
  EXPECT_EQ(courier_.LabelShown, 0);
  EXPECT_EQ(courier_.Ready, 0);
  EXPECT_EQ(courier_.Pulse, 255);
  EXPECT_EQ(courier_.Icon.inUse, 0);
  EXPECT_EQ(courier_.Doll->inUse, 0);
  EXPECT_EQ(courier_.EntryCount, 1);
}

TEST_F(StorageCourierTest, TheCountdownShowsFiveMinusTheFramesOverForty) {
  struct Case {
    int32_t wait;
    int32_t seconds;
  };
  // The division drops the remainder, so the cases sit on both sides of a step: 39 / 40 is 0 and
  // shows 5, while 40 / 40 is 1 and shows 4. At 199 the result is 5 - 4 = 1, and at 200 it reaches
  // 0.
  for (const Case& c :
       {Case{0, 5}, Case{39, 5}, Case{40, 4}, Case{79, 4}, Case{199, 1}, Case{200, 0}})
    EXPECT_EQ(StorageCourier::CountdownSeconds(c.wait), c.seconds) << c.wait;
}

TEST_F(StorageCourierTest, AClosedStorageKeepsTheIconUnreadyUntilItIsHiddenAndFiveSecondsPass) {
  CGUIDialog& storage = StorageWindow();
  ReadyInPhaseFive();
  // SuspendClick clears both the ready flag and its wait, and Update then has to count 200 frames
  // before the icon answers again.
  courier_.SuspendClick();
  EXPECT_EQ(courier_.Ready, 0);
  EXPECT_EQ(courier_.ReadyWait, 0);
  Frames(199);
  EXPECT_EQ(courier_.Ready, 0);
  Frames(1);
  EXPECT_EQ(courier_.Ready, 1);
  // With the storage open the icon stays unready however long it waits.
  courier_.SuspendClick();
  storage.visible = 1;
  Frames(250);
  // The wait runs on while the window is open but stops at 200 instead of reaching 250. Once the
  // window is hidden nothing is left to wait for, so one frame makes the icon ready.
  EXPECT_EQ(courier_.ReadyWait, 200);
  EXPECT_EQ(courier_.Ready, 0);
  storage.visible = 0;
  Frames(1);
  EXPECT_EQ(courier_.Ready, 1);
}

TEST_F(StorageCourierTest, AClickOnTheReadyIconOpensTheStorageOnItsItemTab) {
  test::StringTableFixture texts({});
  CGUIDialog& storage = StorageWindow();
  ReadyInPhaseFive();
  // The icon's box spans 100 to 140 across, so 150 misses it although 60 is within its height.
  courier_.OnLButtonDown(0, 0, 0, 150, 60);  // outside the icon
  EXPECT_EQ(storage.visible, 0);
  courier_.OnLButtonDown(0, 0, 0, 120, 70);
  ASSERT_EQ(storage.visible, 1);
  EXPECT_EQ(storage.GetRadioButton(kCashStorageTab)->checked, 1);
  EXPECT_EQ(storage.GetRadioButton(kCashStorageGiftTab)->checked, 0);
  EXPECT_EQ(storage.GetControlById(kCashStorageList)->visible, 1);
  EXPECT_EQ(storage.GetControlById(kCashStorageGiftList)->visible, 0);
  // The window is placed by its lower right corner, 50 from the screen's right edge and 100 above
  // its bottom, which is why its own 300 x 200 is subtracted.
  EXPECT_EQ(storage.x, GetScreenWidth() - 50 - 300);
  EXPECT_EQ(storage.y, GetScreenHeight() - 100 - 200);
  EXPECT_EQ(storage.focus, 1);
}

TEST_F(StorageCourierTest, AClickDoesNothingWhileUnreadyOrAnInventoryWindowIsOpen) {
  test::StringTableFixture texts({});
  CGUIDialog& storage = StorageWindow();
  ReadyInPhaseFive();
  courier_.Ready = 0;
  courier_.OnLButtonDown(0, 0, 0, 120, 70);
  EXPECT_EQ(storage.visible, 0);
  courier_.Ready = 1;
  CGUIDialog other;
  // Another window being open is enough to stop the click, even though the icon is ready and the
  // click hits it.
  other.id = kAuctionSellDialogId;
  other.visible = 1;
  GUIManager.dialogList.Add(&other);
  courier_.OnLButtonDown(0, 0, 0, 120, 70);
  EXPECT_EQ(storage.visible, 0);
  // A refusing map stops it too, with its box.
  other.visible = 0;
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 25;
  courier_.OnLButtonDown(0, 0, 0, 120, 70);
  EXPECT_EQ(storage.visible, 0);
  // The records are not cleared in between, so a single box also shows that the two refusals
  // before this one were silent.
  EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(StorageCourierTest, TheInventoryButtonOpensTheStorageWhileReadyOrWithoutEntries) {
  test::StringTableFixture texts({1063038});
  CGUIDialog& storage = StorageWindow();
  // The button works when the courier is ready or has no entries; an unready courier that holds
  // entries refuses. The open check still comes on top: in the last case the courier is ready, but
  // the map of theme 10 stage 25 refuses.
  struct Case {
    uint8_t ready;
    int32_t entries;
    int32_t theme;
    uint8_t opens;
  };
  for (const Case& c : {Case{0, 1, 1, 0}, Case{0, 0, 1, 1}, Case{1, 1, 1, 1}, Case{1, 1, 10, 0}}) {
    SCOPED_TRACE(testing::Message() << int{c.ready} << " " << c.entries << " " << c.theme);
    storage.visible = 0;
    storage.GetControlById(kCashStorageList)->visible = 0;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = 25;
    courier_.Ready = c.ready;
    courier_.EntryCount = c.entries;
    courier_.OpenFromInventory();
    EXPECT_EQ(storage.visible, c.opens);
    EXPECT_EQ(storage.GetControlById(kCashStorageList)->visible, c.opens);
    if (c.opens != 0) {
      EXPECT_EQ(storage.x, GetScreenWidth() - 50 - 300);
      EXPECT_EQ(storage.y, GetScreenHeight() - 100 - 200);
      // Opened on its storage tab, focused, and clicked where it is drawn.
      EXPECT_EQ(storage.GetRadioButton(kCashStorageTab)->checked, 1);
      EXPECT_EQ(storage.GetRadioButton(kCashStorageGiftTab)->checked, 0);
      EXPECT_EQ(storage.GetControlById(kCashStorageGiftList)->visible, 0);
      EXPECT_EQ(storage.focus, 1);
      // The rect is what clicks are tested against, so it has to move together with x and y;
      // otherwise the window would be drawn in one place and clicked in another.
      EXPECT_EQ(storage.rect.left, storage.x);
      EXPECT_EQ(storage.rect.top, storage.y);
    }
    // Puts the window back on its gift side without focus, so the next case that opens it must
    // again set the tab, the lists and the focus.
    storage.focus = 0;
    if (CGUIRadioButton* gifts = storage.GetRadioButton(kCashStorageGiftTab)) gifts->checked = 1;
    if (CGUIRadioButton* items = storage.GetRadioButton(kCashStorageTab)) items->checked = 0;
    storage.GetControlById(kCashStorageGiftList)->visible = 1;
  }
}

// While the property window works (its shared busy flag is 1) the storage window is kept closed,
// whatever the courier's phase; once it is done the storage stays as it is.
TEST_F(StorageCourierTest, ThePropertyWindowsWorkKeepsTheStorageClosed) {
  CGUIDialog& storage = StorageWindow();
  storage.visible = 1;
  // Update must cope with having no own state at all: it skips the busy flag and leaves the window
  // alone.
  courier_.Update();
  EXPECT_EQ(storage.visible, 1) << "no own state";
  MyInfoState info;
  g_pMyInfoState = &info;
  courier_.Update();
  EXPECT_EQ(storage.visible, 1);
  info.Display().service.serviceBusy = 2;
  courier_.Update();
  EXPECT_EQ(storage.visible, 1) << "only the value 1 closes it";
  info.Display().service.serviceBusy = 1;
  courier_.Update();
  // The window is closed by Update even in phase -1, so this check stands before and apart from
  // the delay's counting.
  EXPECT_EQ(storage.visible, 0);
  EXPECT_EQ(courier_.Phase, -1) << "the start delay goes on";
  info.Display().service.serviceBusy = 0;
  // The courier does not reopen the window when the work ends. The test shows it by hand to see
  // that it is no longer closed.
  storage.visible = 1;
  courier_.Update();
  EXPECT_EQ(storage.visible, 1);
  // The global must not outlive the local object it points to.
  g_pMyInfoState = nullptr;
}

TEST_F(StorageCourierTest, TheOpenCheckRefusesInItsOrder) {
  const std::vector<int32_t> ids = {1120010, 1120041, 1065044, 1100102, 1064040, 1064042,
                                    1065197, 1065207, 1074285, 1063038, 1061057, 1110009,
                                    1043014, 1080110, 1051052, 1032249};
  test::StringTableFixture texts(ids);
  struct Case {
    const char* name;
    int32_t theme;
    int32_t stage;
    int8_t fishing;
    int8_t mining;
    int32_t war;
    uint32_t dialog;
    std::u16string box;  // empty: no box
  };
  // Each case sets one reason to refuse on an otherwise ordinary place, except the first, which
  // also uses theme 102. That theme has a notice of its own, so seeing the fishing box alone
  // proves that fishing is tested earlier.
  const Case cases[] = {
      {"fishing before the theme's notice", 102, 1, 1, 0, 0, 0, u"T1120010"},
      {"mining", 1, 5, 0, 1, 0, 0, u"T1120041"},
      {"theme 100 stage 42", 100, 42, 0, 0, 0, 0, u"T1100102"},
      {"theme 23 stage 17", 23, 17, 0, 0, 0, 0, u"T1064040"},
      {"theme 35 stage 2", 35, 2, 0, 0, 0, 0, u"T1064042"},
      {"chaos war", 10, 41, 0, 0, 0, 0, u"T1065197"},
      {"chaos server war lobby", 301, 0, 0, 0, 0, 0, u"T1065207"},
      {"infinity dungeon", 2001, 1, 0, 0, 0, 0, u"T1074285"},
      {"faction zone map", 10, 25, 0, 0, 0, 0, u"T1063038"},
      {"guild war", 1, 5, 0, 0, 2, 0, u"T1061057"},
      {"window 27000", 1, 5, 0, 0, 0, kNpcShopDialogId, u"T1110009"},
      {"window 35400", 1, 5, 0, 0, 0, kGuildCafeDialogId, u"T1051052"},
      {"kb quiz", 100, 43, 0, 0, 0, 0, u"T1032249"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageState& s = GetStageState();
    s.CurrentTheme = c.theme;
    s.CurrentStage = c.stage;
    s.FishingStateA = c.fishing;
    s.FishingStateB = c.mining;
    GuildWarState = c.war;
    CGUIDialog window;
    window.id = c.dialog;
    window.visible = 1;
    // An id of 0 means the case needs no window, so none is put on the list.
    if (c.dialog != 0) GUIManager.dialogList.Add(&window);
    ClearRecentSystemMessages();
    EXPECT_FALSE(courier_.CanOpen());
    // The whole list is compared, so a check that went on after its first refusal and showed a
    // second box would fail.
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
    // The window lives for one round of the loop, so the list must drop it before the round ends.
    GUIManager.dialogList.RemoveAll();
  }
  GetStageState().FishingStateA = GetStageState().FishingStateB = 0;
  GuildWarState = 0;
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  ClearRecentSystemMessages();
  // The control case: theme 1 stage 5 with the states cleared refuses nothing, so the refusals
  // above came from what each case set.
  EXPECT_TRUE(courier_.CanOpen());
  EXPECT_TRUE(BoxTexts().empty());
}

// The refusals of the activities and the own character's states, each alone on an ordinary map;
// the gamble's box fills its format with the game's name.
TEST_F(StorageCourierTest, TheOpenCheckRefusesTheActivitiesAndTheOwnCharactersStates) {
  // The gamble's box uses two strings: the format 1140083 and the game's name 1140301. Filled in,
  // they read "busy in T1140301".
  test::StringTableFixture texts({1060029, 1065034, 1040007, 1090037, 1030032, 1030058, 1090112,
                                  1140098, 1100096, 1140301, 1140083},
                                 {{1140083, "busy in %s"}});
  test::EventGamesPortFake games;
  test::LeaveStagePortFake leave;
  MyInfoState info;
  g_pMyInfoState = &info;
  struct Case {
    const char* name;
    std::function<void()> make;
    std::u16string box;
  };
  const Case cases[] = {
      {"guild war phase 2", [] { GetStageState().GuildWarPhase = 2; }, u"T1060029"},
      {"a duel", [this] { stage_->Notices().PvpActive = 1; }, u"T1065034"},
      {"own private shop open", [] { PrivateShopState = 2; }, u"T1040007"},
      {"the second shop open", [&info] { info.Trade().StallState = 2; }, u"T1040007"},
      {"a skill slot held", [] { HeldSlotContent.id = 21103; }, u"T1090037"},
      {"the pair record set", [&leave] { leave.pair_set = true; }, u"T1030032"},
      {"second pending byte", [this] { own_.m_actionStateBytes[1] = 1; }, u"T1030058"},
      {"pending request", [this] { own_.m_actionStateValue = -1; }, u"T1030058"},
      {"third activity byte", [this] { own_.m_actionLocks[2] = 1; }, u"T1090112"},
      {"a kite in the air", [this] { own_.m_effectRecord.shown = 1; }, u"T1140098"},
      {"the gamble open", [&games] { games.gamble_open = true; }, u"busy in T1140301"},
  };
  // Undoes the states that the cases set and returns to theme 1 stage 5. A new case that touches
  // another state must be added here too, or it would refuse in the cases after it.
  const auto clear = [&] {
    GetStageState().GuildWarPhase = 0;
    stage_->Notices().PvpActive = 0;
    PrivateShopState = 0;
    info.Trade().StallState = 0;
    own_.m_effectRecord.shown = 0;
    HeldSlotContent.Clear();
    leave.pair_set = false;
    own_.m_actionStateBytes = {};
    own_.m_actionStateValue = 0;
    own_.m_actionLocks = {};
    games.gamble_open = false;
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 5;
    ClearRecentSystemMessages();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    c.make();
    EXPECT_FALSE(courier_.CanOpen());
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
  }
  // Phase 1 of the war, shops being set up or in their sale and a negative pending byte refuse
  // nothing.
  for (uint32_t second : {1u, 3u}) {
    SCOPED_TRACE(second);
    clear();
    GetStageState().GuildWarPhase = 1;
    PrivateShopState = 1;
    info.Trade().StallState = second;
    // 0xFF in the first pending byte is -1 when read as signed. It must not refuse, so a plain
    // test against zero would be wrong for this byte.
    own_.m_actionStateBytes[0] = 0xFF;
    EXPECT_TRUE(courier_.CanOpen());
    EXPECT_TRUE(BoxTexts().empty());
  }
  // The war phase is tested before the private shop.
  GetStageState().GuildWarPhase = 2;
  // Both states refuse on their own with different boxes; with both set, the war's text shows
  // which one is tested first.
  PrivateShopState = 2;
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1060029"});
  // The instance themes come before the kite.
  clear();
  own_.m_effectRecord.shown = 1;
  // The kite alone would give T1140098. Theme 1500 answers instead, so the theme is tested before
  // the figure's effect.
  GetStageState().CurrentTheme = 1500;
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1100096"});
  clear();
  // The own shop's close message ends the second shop's refusal.
  info.Trade().StallState = 2;
  EXPECT_FALSE(courier_.CanOpen());
  std::array<uint8_t, 20> closed{};
  WriteFieldMsgHeader(closed.data(), 0x01AD, closed.size(), 0);
  // The message names the character at 12. It has to be the own id here, as it is the own state's
  // StallState that the handler is expected to clear.
  PutLe32(closed.data() + 12, static_cast<uint32_t>(kOwnId));
  PutLe32(closed.data() + 16, 3);
  CharacterStateNotices::OnPrivateShopClosedEx(closed.data());
  EXPECT_EQ(info.Trade().StallState, 0u);
  // Removes the box of the refusal before the message.
  ClearRecentSystemMessages();
  EXPECT_TRUE(courier_.CanOpen());
  clear();
  g_pMyInfoState = nullptr;
}

// While the property window shows, a running work of its modes refuses with its own text, in
// the work order; the same works with the window hidden refuse nothing.
TEST_F(StorageCourierTest, ThePropertyWindowsRunningWorksRefuseWhileItShows) {
  test::StringTableFixture texts(
      {1081003, 1070011, 1080049, 1113085, 1080052, 1082015, 210011, 1016097});
  ResetCaptionsState();
  // The reference is valid until ReleasePropertyInventory at the end, so the cases and clear,
  // which capture it, must not run after that.
  PropertyInventory& property = CreatePropertyInventory();
  CGUIDialog window;
  window.id = kCaptionsDialogId;
  window.visible = 1;
  GUIManager.dialogList.Add(&window);
  struct Case {
    const char* name;
    std::function<void()> make;
    std::u16string box;
  };
  // Each work has a text of its own, so the box tells which one refused. The last case runs two at
  // once, and the text of 500007 shows that it comes before the element attach.
  const Case cases[] = {
      {"500007", [] { ModeWork(500007).running = 1; }, u"T1081003"},
      {"500008", [] { ModeWork(500008).running = 1; }, u"T1070011"},
      {"500061 shares 500009's flag", [] { ModeWork(500061).running = 1; }, u"T1080049"},
      {"500044", [] { ModeWork(500044).running = 1; }, u"T1113085"},
      {"the element attach", [&property] { property.attachActive = 1; }, u"T1080052"},
      {"the rainbow upgrade", [&property] { property.rainbowActive = 1; }, u"T1082015"},
      {"500019", [] { ModeWork(500019).running = 1; }, u"T210011"},
      {"500057", [] { ModeWork(500057).running = 1; }, u"T1016097"},
      {"500007 before the attach",
       [&property] {
         property.attachActive = 1;
         ModeWork(500007).running = 1;
       },
       u"T1081003"},
  };
  const auto clear = [&] {
    ResetCaptionsState();
    // 500061 is not in this list because it shares the flag of 500009, which clears both.
    for (uint32_t mode : {500007u, 500008u, 500009u, 500044u, 500019u, 500057u})
      ModeWork(mode).running = 0;
    property.attachActive = 0;
    property.rainbowActive = 0;
    ClearRecentSystemMessages();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    window.visible = 1;
    c.make();
    EXPECT_FALSE(courier_.CanOpen());
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
    // The work is still running and just the window is hidden. That the courier now opens shows
    // that the works count solely while the window is visible.
    window.visible = 0;
    ClearRecentSystemMessages();
    EXPECT_TRUE(courier_.CanOpen());
    EXPECT_TRUE(BoxTexts().empty());
  }
  clear();
  ReleasePropertyInventory();
}

// The own state's protected byte refuses after the pair record; the request id 0x01C0 keeps
// refuses after the instance themes and before the property window's works.
TEST_F(StorageCourierTest, TheProtectedByteAndTheWaitingRequestRefuseInTheirPlaces) {
  test::StringTableFixture texts({1020048, 1030032, 1022029, 1100096, 1081003});
  test::LeaveStagePortFake leave;
  MyInfoState info;
  g_pMyInfoState = &info;
  info.MyInfoFlagA = 1;
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1020048"});
  ClearRecentSystemMessages();
  // The protected byte is still 1, so two reasons hold at once and the pair record's box shows
  // that it is tested first.
  leave.pair_set = true;
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1030032"});
  leave.pair_set = false;
  info.MyInfoFlagA = 2;
  ClearRecentSystemMessages();
  EXPECT_TRUE(courier_.CanOpen()) << "only 1 refuses";

  ResetCaptionsState();
  CGUIDialog window;
  window.id = kCaptionsDialogId;
  window.visible = 1;
  GUIManager.dialogList.Add(&window);
  ModeWork(500007).running = 1;
  // The running work of 500007 would refuse with T1081003. With a request waiting as well, the
  // request's box appears instead, which puts it ahead of the works.
  stage_->WindowsData().RunTimeRequestId = 3;
  ClearRecentSystemMessages();
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1022029"});
  // Now three reasons hold together, and the theme's box wins over the request and the work.
  GetStageState().CurrentTheme = 1500;
  ClearRecentSystemMessages();
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1100096"});
  GetStageState().CurrentTheme = 1;
  stage_->WindowsData().RunTimeRequestId = 0;
  ModeWork(500007).running = 0;
  ResetCaptionsState();
  g_pMyInfoState = nullptr;
}

// The scene's attached object refuses only with its flag set, after the waiting request and
// before the property window's works.
TEST_F(StorageCourierTest, TheScenesFlaggedAttachedObjectRefusesInItsPlace) {
  test::StringTableFixture texts({1022029, 1113089, 1081003});
  jObject held;
  // Object and flag are needed together: a held object without the flag and a flag without an
  // object both let the storage open.
  for (const auto& [object, flag, opens] : {std::tuple<jObject*, uint8_t, bool>{&held, 1, false},
                                            {&held, 0, true},
                                            {nullptr, 1, true}}) {
    g_pProject->attachedObject = object;
    g_pProject->attachedObjectFlag = flag;
    ClearRecentSystemMessages();
    EXPECT_EQ(courier_.CanOpen(), opens);
    EXPECT_EQ(BoxTexts(),
              opens ? std::vector<std::u16string>{} : std::vector<std::u16string>{u"T1113089"});
  }
  g_pProject->attachedObject = &held;
  g_pProject->attachedObjectFlag = 1;
  // With the flagged object still in place, a waiting request takes over the box; once it is
  // cleared, the object in turn comes before the running work below.
  stage_->WindowsData().RunTimeRequestId = 2;
  ClearRecentSystemMessages();
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1022029"});
  stage_->WindowsData().RunTimeRequestId = 0;
  ResetCaptionsState();
  CGUIDialog window;
  window.id = kCaptionsDialogId;
  window.visible = 1;
  GUIManager.dialogList.Add(&window);
  ModeWork(500007).running = 1;
  ClearRecentSystemMessages();
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113089"});
  ResetCaptionsState();
  // held is a local object, so the scene must let go of it before the test ends.
  g_pProject->attachedObject = nullptr;
  g_pProject->attachedObjectFlag = 0;
}

TEST_F(StorageCourierTest, Theme102ShowsARedNoticeAndALockRefusesSilently) {
  test::StringTableFixture texts({1065044});
  GetStageState().CurrentTheme = 102;
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_TRUE(BoxTexts().empty());
  // This theme answers with a line among the notices and no box, so a caller that looks at the
  // boxes alone would see no reason for the refusal.
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1065044");
  EXPECT_EQ(MainNoticeLines.red[0], 255);
  EXPECT_EQ(MainNoticeLines.green[0], 50);
  MainNoticeLines = CNoticeLines{};
  GetStageState().CurrentTheme = 1;
  test::GatePlayerPortFake players;
  players.player = GatePlayerState{};
  // The lock refuses without a box or a notice, so the false result is the sole sign of it.
  players.player->lockValue1 = 1;
  EXPECT_FALSE(courier_.CanOpen());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(MainNoticeLines.count, 0);
  // No own character: the lock is not read.
  players.player.reset();
  EXPECT_TRUE(courier_.CanOpen());
}

TEST_F(StorageCourierTest, TheStorageListMessageReachesTheStagesCourier) {
  InstallFieldMessages();
  InstallCourier();
  StorageCourierAdapter& adapter = GetStorageCourierAdapter();
  std::vector<uint8_t> m(1092, 0);
  WriteFieldMsgHeader(m.data(), 460, 1092, 0);
  PutLe32(m.data() + 16, 777);
  // Without a courier the list goes nowhere.
  adapter.Release();
  FieldMessageHandler* handler = GetFieldMessageRegistry().Find(460);
  ASSERT_NE(handler, nullptr);
  handler->OnFieldMessage(m.data(), m.size());
  EXPECT_FALSE(adapter.Exists());
  adapter.Create(kItemKind, kDollKind);
  ASSERT_NE(adapter.Courier(), nullptr);
  // A new courier starts with its wait already at 200, so the five seconds apply after a suspended
  // click and not after its creation.
  EXPECT_EQ(adapter.Courier()->ReadyWait, 200);
  handler->OnFieldMessage(m.data(), m.size());
  EXPECT_EQ(adapter.Courier()->EntryCount, 1);
  // The courier keeps the message at its own offsets: the 777 written at 16 is found at 16 of the
  // copy.
  EXPECT_EQ(GetLe32(adapter.Courier()->EntryList.data() + 16), 777u);
  // The sample world's answer: one entry, the list whole.
  adapter.Courier()->EntryCount = 0;
  const std::vector<uint8_t> world = world::FieldRoleServer::StorageList();
  ASSERT_EQ(world.size(), 1092u);
  // 0x01CC is 460, the id under which the handler was looked up above.
  EXPECT_EQ(GetLe16(world.data() + 2), 0x01CC);
  handler->OnFieldMessage(world.data(), world.size());
  EXPECT_EQ(adapter.Courier()->EntryCount, 1);
  EXPECT_EQ(GetLe32(adapter.Courier()->EntryList.data() + 12), 8010003u);
  EXPECT_EQ(GetLe32(adapter.Courier()->EntryList.data() + 48), 0u);
  adapter.Release();
  // The port is a global as well, so it is cleared once the adapter has let go of its courier.
  SetStorageCourierPort(nullptr);
}

TEST_F(StorageCourierTest, ASentGiftsResultReplaysTheStagesDelivery) {
  test::StringTableFixture texts({});
  test::LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server));
  InstallFieldMessages();
  InstallCourier();
  // The gift's result (234) is the cash shop's message.
  InstallCashShop();
  StorageCourierAdapter& adapter = GetStorageCourierAdapter();
  adapter.Create(kItemKind, kDollKind);
  // The adapter owns this courier, so the reference holds until its Release below.
  StorageCourier& courier = *adapter.Courier();
  courier.EntryCount = 1;
  courier.Requested = 1;
  courier.Phase = 5;
  courier.LabelShown = 1;
  FieldMessageHandler* handler = GetFieldMessageRegistry().Find(234);
  ASSERT_NE(handler, nullptr);
  struct Case {
    int32_t result;
    int32_t phase;
  };
  // Result 3 comes first and must leave phase 5 untouched; result 2 then restarts the delivery at
  // phase 0. In the other order the phase would already be 0 when the 3 arrived.
  for (const Case& c : {Case{3, 5}, Case{2, 0}}) {
    std::vector<uint8_t> m(16, 0);
    WriteFieldMsgHeader(m.data(), 234, 16, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(c.result));
    handler->OnFieldMessage(m.data(), m.size());
    EXPECT_EQ(courier.Phase, c.phase) << c.result;
  }
  // The restart also clears the request flag, so the next Update asks the server for the list
  // anew.
  EXPECT_EQ(courier.Requested, 0);
  EXPECT_EQ(courier.LabelShown, 0);
  adapter.Release();
  SetStorageCourierPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor
