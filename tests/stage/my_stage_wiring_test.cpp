// The stage's creation, map change, arrival and frame calling the link, table and overlay steps
// in their places.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../resources/text_test_support.h"
#include "area_link_file.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/startup_data.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "objects/my_player_object.h"
#include "platform/message_box.h"
#include "platform/system_info.h"
#include "platform/wide_text.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/gate_own_state_port_fake.h"
#include "support/sized_sprite.h"
#include "support/stage_skill_port_fake.h"
#include "support/video_capture_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Puts a link table at the path where the stage's Create looks for it. Each line names a map and
// the maps it leads to.
void WriteLinks(const std::vector<AreaLinkFileLine>& lines) {
  const std::string text = AreaLinkText(lines);
  WriteFileBytes("zKorea/table/arealink.dat", std::vector<uint8_t>(text.begin(), text.end()));
}

// Writes a one-row price table; the test reads column C back as the entry's ItemId.
void WriteHiddenPrices() {
  EtbWriter w(1, 1);
  w.IntColumn(u"A").IntColumn(u"B").IntColumn(u"C").IntColumn(u"D").IntColumn(u"E");
  w.Set(0, 0, u"C", 5001).Set(0, 0, u"E", 300);
  w.Save(std::filesystem::path(Utf16ToUtf8(TableFilePath(u"Hidden_cash.etb"))));
}

// Builds a dungeon entry with just enough for its notice: a map to match, a one-letter text and a
// ShowTime of 3, which the map-change test sees as 3 * 40 = 120 frames. Clear runs first so that
// the remaining fields have defined values.
InDunEntry Dungeon(int32_t id, int32_t theme, int32_t stage) {
  InDunEntry e;
  e.Clear();
  e.Id = id;
  e.Theme = theme;
  e.Stage = stage;
  e.ShowTime = 3;
  e.Text[0] = u'x';
  return e;
}

class StageWiringTest : public StageTest {};

TEST_F(StageWiringTest, CreateLoadsTheLinksAndPricesAndClearsTheRouteTarget) {
  WriteLinks({{1, 1, {{1, 2}}}, {1, 2, {{1, 1}}}});
  WriteHiddenPrices();
  // The route target is filled with a live one first, so the inactive flag, the -1 values and the
  // empty name below must come from Create.
  stage_->RoutesData().NpcTargetActive = 1;
  stage_->RoutesData().NpcTargetTheme = 4;
  stage_->RoutesData().NpcTargetStage = 2;
  stage_->RoutesData().NpcTargetName = u"Mara";
  stage_->Create();
  // Asserted because the next line reads the second node.
  ASSERT_EQ(stage_->RoutesData().AreaLinks.size(), 2u);
  EXPECT_EQ(stage_->RoutesData().AreaLinks[1].Stage, 2);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
  EXPECT_EQ(stage_->RoutesData().NpcTargetTheme, -1);
  EXPECT_EQ(stage_->RoutesData().NpcTargetStage, -1);
  EXPECT_TRUE(stage_->RoutesData().NpcTargetName.empty());
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
  ASSERT_EQ(stage_->NpcText().HiddenCashEntries.size(), 1u);
  EXPECT_EQ(stage_->NpcText().HiddenCashEntries[0].ItemId, 5001);
  stage_->ReleaseResources();
  // The tables lie on disk and would be found by later tests that create a stage.
  std::filesystem::remove("zKorea/table/arealink.dat");
  std::filesystem::remove(std::filesystem::path(Utf16ToUtf8(TableFilePath(u"Hidden_cash.etb"))));
}

TEST_F(StageWiringTest, AMapChangeResetsTheDungeonDisplayAndPicksTheEnteredDungeon) {
  LoadMap(1, 1);
  // Two entries, with the wanted one second: the expected index 1 then proves a match on theme and
  // stage instead of a default to the first entry.
  stage_->InDun().InDunEntries = {Dungeon(11, 5, 1), Dungeon(22, 1101, 2)};
  // The three timers are running before the move, so a -1 afterwards can only be the reset.
  stage_->InDun().InDunTextTimer = 50;
  stage_->InDun().InDunLimitTimer = 900;
  stage_->InDun().InDunResultTimer = 30;
  WriteTestMap(1101, 2);
  stage_->ChangeMap(1101, 2, 100, 100);
  EXPECT_EQ(stage_->InDun().InDunTextTimer, -1);
  EXPECT_EQ(stage_->InDun().InDunLimitTimer, -1);
  EXPECT_EQ(stage_->InDun().InDunResultTimer, -1);
  EXPECT_EQ(stage_->InDun().InDunEntries.size(), 2u) << "the table stays";
  EXPECT_EQ(stage_->InDun().InDunEntryIndex, 1);
  EXPECT_EQ(stage_->InDun().InDunNoticeDelay, GetStageSettings().dungeon_notice_delay_frames);

  // The delay's end starts the entry's text as a kind-1 dungeon message.
  stage_->InDun().InDunNoticeDelay = 1;
  // A delay of 1 runs out in this one call, which both sets it to 0 and starts the message.
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(stage_->InDun().InDunNoticeDelay, 0);
  EXPECT_EQ(stage_->InDun().InDunEntryId, 22);
  EXPECT_EQ(stage_->InDun().InDunMessageKind, 1);
  EXPECT_EQ(stage_->InDun().InDunTextTimer, 3 * 40);

  // The dungeon's shown-once flag is set now: entering it again gives no second text.
  stage_->Map().MapChangePending = 0;
  // No arrival message is handled between the moves in this test, so it clears the pending flag
  // itself before asking again.
  stage_->ChangeMap(1101, 2, 100, 100);
  // The entry is still picked on the second visit; what is withheld is the notice, shown by the
  // delay of -1.
  EXPECT_EQ(stage_->InDun().InDunEntryIndex, 1);
  EXPECT_EQ(stage_->InDun().InDunNoticeDelay, -1);

  // A map without a dungeon entry picks none.
  stage_->Map().MapChangePending = 0;
  stage_->ChangeMap(1, 1, 100, 100);
  EXPECT_EQ(stage_->InDun().InDunEntryIndex, -1);
  EXPECT_EQ(stage_->InDun().InDunNoticeDelay, -1);
}

TEST_F(StageWiringTest, TheOwnArrivalAfterAMapChangeMovesTheRouteOnByOneMap) {
  std::vector<AreaLinkNode> nodes;
  // Three maps in a row, 1/1 to 1/2 to 1/3. The player stands on the middle one and wants to reach
  // the last, so the next hop is 1/3.
  ASSERT_TRUE(BuildAreaLinks(
      AreaLinkText({{1, 1, {{1, 2}}}, {1, 2, {{1, 1}, {1, 3}}}, {1, 3, {{1, 2}}}}), nodes));
  stage_->RoutesData().AreaLinks = std::move(nodes);
  stage_->RoutesData().NpcTargetActive = 1;
  stage_->RoutesData().NpcTargetTheme = 1;
  stage_->RoutesData().NpcTargetStage = 3;
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 2;
  MyCharacterId = 7;
  FieldStagePort& port = GetFieldStagePort();

  // Another character's appearance, or the own one without a map change, searches nothing.
  FieldMsg30 other = Appearance(8, 100, 100);
  // The search needs two things together: a pending map change and the own character's id. Here
  // the change is pending but the id is a stranger's; in the next step it is the other way round.
  stage_->Map().MapChangePending = 1;
  port.OnCharacterAppear(other);
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
  FieldMsg30 own = Appearance(7, 100, 100);
  stage_->Map().MapChangePending = 0;
  port.OnCharacterAppear(own);
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);

  stage_->Map().MapChangePending = 1;
  own = Appearance(7, 100, 100);
  port.OnCharacterAppear(own);
  // Asserted before the pointer is read below.
  ASSERT_NE(stage_->RoutesData().RouteNextHop, nullptr);
  EXPECT_EQ(stage_->RoutesData().RouteNextHop->Stage, 3);
  // The id is global; 0 takes character 7 back out for the tests that follow.
  MyCharacterId = 0;
}

TEST_F(StageWiringTest, TheDataStartUpLoadsTheDungeonTextsAndThenTheNpcTexts) {
  {
    // Both tables missing: their boxes come in the start-up's order.
    RecordedMessageBoxes boxes;
    GetStartupStepsPort().LoadFeatureTexts(TableFolder());
    // Two boxes mean that a missing dungeon table does not stop the NPC texts from being tried.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, u"InDunText Load Failed");
    EXPECT_EQ(boxes.boxes()[1].text, u"NpcText.etb Load Failed");
  }
  EtbWriter dungeon(1, 1);
  dungeon.IntColumn(u"A").TextColumn(u"B");
  for (const char16_t* c : {u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L"})
    dungeon.IntColumn(c);
  // The test reads column A back as the dungeon's Id and J as its Theme; the cells it leaves unset
  // are not checked.
  dungeon.Set(0, 0, u"A", 31).Set(0, 0, u"B", u"Deep vault").Set(0, 0, u"J", 1101);
  dungeon.Save(std::filesystem::path(Utf16ToUtf8(TableFilePath(u"indun_text.etb"))));
  EtbWriter npc(1, 1);
  npc.IntColumn(u"A").IntColumn(u"B").IntColumn(u"C").TextColumn(u"D");
  for (const char16_t* c :
       {u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N", u"O", u"P", u"Q"})
    npc.IntColumn(c);
  // Column B comes back as the entry's Key1, and D holds the text itself.
  npc.Set(0, 0, u"B", 700).Set(0, 0, u"D", u"Welcome");
  npc.Save(std::filesystem::path(Utf16ToUtf8(TableFilePath(u"npc_text.etb"))));
  RecordedMessageBoxes boxes;
  GetStartupStepsPort().LoadFeatureTexts(TableFolder());
  EXPECT_EQ(boxes.size(), 0u);
  ASSERT_EQ(stage_->InDun().InDunEntries.size(), 1u);
  EXPECT_EQ(stage_->InDun().InDunEntries[0].Id, 31);
  EXPECT_EQ(stage_->InDun().InDunEntries[0].Theme, 1101);
  ASSERT_EQ(stage_->NpcText().NpcTextEntries.size(), 1u);
  EXPECT_EQ(stage_->NpcText().NpcTextEntries[0].Key1, 700);
}

TEST_F(StageWiringTest, TheMallLoginDialogOpensItsPageOnceNothingCoversIt) {
  CGUIDialog mall;
  mall.id = kOrbrinEventDialogId;
  mall.x = 100;
  mall.y = 50;
  mall.visible = 1;
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  GUIManager.dialogList.Add(&mall);
  GUIManager.dialogList.Add(&box);
  struct Case {
    const char* what;
    uint8_t key_config, encyclopedia, box_shown, mall_shown;
    int32_t state;
  } blocked[] = {{"key configuration open", 1, 0, 0, 1, 1}, {"encyclopedia open", 0, 1, 0, 1, 1},
                 {"message box shown", 0, 0, 1, 1, 1},      {"dialog hidden", 0, 0, 0, 0, 1},
                 {"not asked for", 0, 0, 0, 1, 0},          {"already open", 0, 0, 0, 1, 2}};
  for (const Case& c : blocked) {
    stage_->WindowsData().KeyConfigOpen = c.key_config;
    stage_->WindowsData().EncyclopediaOpen = c.encyclopedia;
    box.visible = c.box_shown;
    mall.visible = c.mall_shown;
    stage_->WindowsData().MallLoginState = c.state;
    // The page record grows over time, so the count before the update is compared, not a fixed
    // number.
    const size_t pages = RecordedWebPages().size();
    UpdateAfterWorldDialogs(*stage_);
    EXPECT_EQ(RecordedWebPages().size(), pages) << c.what;
    EXPECT_EQ(stage_->WindowsData().MallLoginState, c.state) << c.what;
  }
  // With the obstacles gone, the same call opens the page and moves the state from 1 to 2. State 2
  // is one of the blocked rows above, so the page opens once and not on every frame.
  stage_->WindowsData().KeyConfigOpen = stage_->WindowsData().EncyclopediaOpen = 0;
  box.visible = 0;
  mall.visible = 1;
  stage_->WindowsData().MallLoginState = 1;
  UpdateAfterWorldDialogs(*stage_);
  ASSERT_FALSE(RecordedWebPages().empty());
  EXPECT_EQ(RecordedWebPages().back(), GetStageSettings().mall_login_address);
  EXPECT_EQ(stage_->WindowsData().MallLoginState, 2);
  EXPECT_EQ(GetStageState().WebPageWide, 1);
  EXPECT_EQ(mall.focus, 1);
  EXPECT_NE(stage_->WindowsData().WebWindow, 0u);
  ResetPendingWindows(*stage_);
  // mall and box are locals, and the global list holds their addresses.
  GUIManager.dialogList.RemoveAll();
  ClearRecordedWebPages();
}

// A frame of the stage with its own character, a text renderer and the overlays' sprites.
class StageFrameWiringTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    GUIManager.dialogList.RemoveAll();
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
    // One sprite frame and a single motion with one frame are enough to create the player and draw
    // it.
    sprite_.frameCount = 1;
    sprite_.frames = std::make_unique<jSpriteFrame[]>(1);
    motions_.motionCount = 1;
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
    own_ = CreateMyPlayer(*stage_, &sprite_, &motions_, 1001, 0, 400, 400, 1);
    ASSERT_NE(own_, nullptr);
    // The portal test places its warp area relative to this point.
    own_->SetPos(400, 400);
    stage_->LocalPlayer = own_;
    stage_->StageStarted = 1;
    ScreenFadeAlpha = 0;
  }
  // By now the test body has ended and the sprites it lent to the stage are gone, so their
  // pointers are dropped before the base tear-down works on the stage. The shared sprite slot, the
  // renderer pointer, the warps and the mouse position are global and are put back as well.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    GetGuiServices().textRenderer = nullptr;
    GlobalSpriteTable()[280].Clear();
    stage_->RoutesData().RouteArrowSprite = nullptr;
    stage_->NpcText().NpcIllustSprite = nullptr;
    stage_->NpcText().ResourceLoadingSprite = nullptr;
    stage_->OverlaysData().SoulTimeSprite = nullptr;
    stage_->LocalPlayer = nullptr;
    g_pProject->warps.clear();
    g_pProject->warpCount = 0;
    MouseX = 0;
    MouseY = 0;
    ResetGuiState();
    StageTest::TearDown();
  }
  CGUIDialog& Dialog(uint32_t id, int32_t x, int32_t y) {
    CGUIDialog& dialog = dialogs_.Add(id, true, 400, 300);
    dialog.x = x;
    dialog.y = y;
    return dialog;
  }
  // Looks for text by its colour alone: true if any recorded quad has it. Quads pile up from draw
  // to draw, so a test that expects false after an earlier true has to clear them first.
  bool TextIn(uint32_t colour) const {
    for (const QuadCall& q : text_device_.quads)
      if (q.colour == colour) return true;
    return false;
  }
  // Fills in the area and the target map; the other fields keep what WarpRecord gives them.
  static WarpRecord Portal(Rect area, int32_t theme, int32_t stage) {
    WarpRecord w;
    w.area = area;
    w.targetTheme = theme;
    w.targetStage = stage;
    return w;
  }

  StringTableFixture texts_{{110000, 1111041, 1111042, 1015513}, {}};
  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  TestDialogs dialogs_;
  jSprite sprite_;
  jMotionSet motions_;
  jObject_MyPlayer* own_ = nullptr;
};

TEST_F(StageFrameWiringTest, TheWorldPartDrawsPortalLabelsTheRouteArrowAndTheSkillCaption) {
  std::vector<ImageDrawCall> arrow_calls;
  // Sixteen frames of one size, so whichever frame the arrow's direction selects has an image to
  // draw and is counted.
  auto arrow = FramesOfSize(std::vector<std::pair<int, int>>(16, {20, 10}), &arrow_calls);
  stage_->RoutesData().RouteArrowSprite = arrow.get();
  std::vector<AreaLinkNode> nodes;
  ASSERT_TRUE(BuildAreaLinks(AreaLinkText({{1, 1, {{2, 1}}}, {2, 1, {}}}), nodes));
  stage_->RoutesData().AreaLinks = std::move(nodes);
  stage_->RoutesData().NpcTargetActive = 1;
  // Map 5/5 is not in the links. No search is made here; the next hop is set by hand two lines
  // below.
  stage_->RoutesData().NpcTargetTheme = 5;
  stage_->RoutesData().NpcTargetStage = 5;
  // Points into the vector itself, so it is set after the nodes were moved in, and the vector must
  // not change while the pointer is in use.
  stage_->RoutesData().RouteNextHop = &stage_->RoutesData().AreaLinks[1];
  // The portal begins 20 to the right of the player at 400/400 and spans the player's height,
  // which makes it near enough for a label. It leads to 2/1, the next hop, so the arrow has a
  // target.
  g_pProject->warps = {Portal(Rect{420, 380, 480, 420}, 2, 1)};
  g_pProject->warpCount = 1;
  stage_->WorldData().SkillCaptionTab = 0;
  stage_->WorldData().SkillCaptionIndex = 0;
  stage_->WorldData().SkillCaptionTimer = 5;

  ASSERT_EQ(stage_->Draw(), 1);
  ASSERT_EQ(stage_->RoutesData().PortalLabels.size(), 1u);
  // One drawn frame raises the label's alpha to 10.
  EXPECT_EQ(stage_->RoutesData().PortalLabels[0].alpha, 10)
      << "the label of the near portal fades in";
  EXPECT_EQ(arrow_calls.size(), 1u) << "the arrow towards the portal to the next hop";
  EXPECT_EQ(stage_->WorldData().SkillCaptionTimer, 4) << "the caption's time runs in the draw";
}

TEST_F(StageFrameWiringTest, TheDungeonDisplayComesBeforeTheNpcTextThenTheSmallMarks) {
  std::vector<ImageDrawCall> calls;
  auto result = FramesOfSize({{40, 20}, {40, 20}}, &calls);
  // Taken before the sprite is moved into the stage: result is empty afterwards, but the image
  // stays at the same address.
  const SpriteImage* result_image = result->frames[0].image.get();
  stage_->InDun().InDunResultSprite = std::move(result);
  stage_->InDun().InDunResultTimer = 50;
  stage_->InDun().InDunResultAlpha = 200;
  stage_->InDun().InDunResultValue = 1;
  // Shares the call list with the result sprite, so the positions in that list give the drawing
  // order between the two.
  auto illust = FramesOfSize({{300, 200}}, &calls);
  // Has no call list, so the border's pieces do not appear among the recorded draws.
  auto border = FramesOfSize({{10, 10}, {10, 10}, {10, 10}});
  stage_->NpcText().NpcIllustSprite = illust.get();
  stage_->NpcText().ResourceLoadingSprite = border.get();
  // An NPC text for any map of kind 1: the illustration without bands, no portrait, no text.
  stage_->NpcText().NpcTextKind = 1;
  stage_->NpcText().NpcTextTimer = stage_->NpcText().NpcTextDuration = 10;
  stage_->NpcText().NpcTextKey2 = 1;
  stage_->NpcText().NpcTextParams = {0, -1, -1, -1, -1, -1};
  stage_->NpcText().NpcTextAlpha2 = 0x40;

  ASSERT_EQ(stage_->Draw(), 1);
  // Gives the position of an image's first draw, or -1 if it was not drawn. The two ASSERT_GE
  // checks rule out -1 before the positions are compared or used as an index.
  const auto first_of = [&](const SpriteImage* image) {
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].image == image) return static_cast<int>(i);
    return -1;
  };
  const int dungeon = first_of(result_image);
  const int npc = first_of(illust->frames[0].image.get());
  ASSERT_GE(dungeon, 0);
  ASSERT_GE(npc, 0);
  EXPECT_LT(dungeon, npc);
  // The alpha sits in the top byte over white: the result's 200 is 0xC8, which gives 0xC8FFFFFF,
  // and the illustration's 0x40 gives 0x40FFFFFF.
  EXPECT_EQ(calls[static_cast<size_t>(dungeon)].colour, 0xC8FFFFFFu);
  EXPECT_EQ(calls[static_cast<size_t>(npc)].colour, 0x40FFFFFFu);
  stage_->NpcText().NpcIllustSprite = nullptr;
  stage_->NpcText().ResourceLoadingSprite = nullptr;
}

TEST_F(StageFrameWiringTest, EachDrawnFrameAsksSkillsForTheProgressBoard) {
  StageSkillPortFake skills;
  ASSERT_EQ(stage_->Draw(), 1);
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(skills.board_draws, 2);
  EXPECT_EQ(skills.timer_updates, 0) << "drawing runs no skill timers";
}

TEST_F(StageFrameWiringTest, TheDeathBalloonNeedsADeadPlayerAndNoMapChange) {
  std::vector<ImageDrawCall> calls;
  {
    auto pieces = FramesOfSize(std::vector<std::pair<int, int>>(15, {10, 10}), &calls);
    // The balloon's pieces come from a slot of the global sprite table. The frames are moved into
    // it, so they outlive pieces, and TearDown clears the slot again.
    jSprite& slot = GlobalSpriteTable()[280];
    slot.frameCount = pieces->frameCount;
    slot.frames = std::move(pieces->frames);
    slot.imagesLoaded = 1;
  }
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_TRUE(calls.empty()) << "alive";
  own_->m_dead = 1;
  // The player is dead from here on, so what holds the balloon back in this draw is the pending
  // map change alone.
  stage_->Map().MapChangePending = 1;
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_TRUE(calls.empty()) << "a map change is under way";
  stage_->Map().MapChangePending = 0;
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_FALSE(calls.empty());
}

TEST_F(StageFrameWiringTest, TheSoulTimeMarkNeedsItsWindowShownAndTimeLeft) {
  GateOwnStatePortFake high;
  // Stays the same for all three draws, so it cannot be the reason why the first two show nothing.
  high.own.statusByte = 194;
  std::vector<ImageDrawCall> calls;
  auto mark = FramesOfSize({{30, 10}}, &calls);
  stage_->OverlaysData().SoulTimeSprite = mark.get();
  CGUIDialog& window = Dialog(kSoulIconDialogId, 120, 80);
  stage_->Frame().SoulTimeCounter = 0;
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_TRUE(calls.empty()) << "no time left";
  // Time is left now and the window is hidden; together with the first draw this shows that
  // neither condition is enough alone.
  stage_->Frame().SoulTimeCounter = 5;
  window.visible = 0;
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_TRUE(calls.empty()) << "window hidden";
  window.visible = 1;
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(StageFrameWiringTest, TheCapturePanelNeedsACaptureItsOptionAndItsPanel) {
  VideoCapturePortFake capture;
  CGUIDialog& setup = Dialog(kOptionsDialogId, 0, 0);
  CGUICheckBox* box = nullptr;
  setup.AddCheckBox(kOptionsCaptureIndicatorCheck, 0, 0, nullptr, 0, 1, 0, &box);
  ASSERT_NE(box, nullptr);
  CGUIDialog& panel = Dialog(kVideoCaptureInfoDialogId, 50, 60);
  // The panel's text is recognised by this colour, not by its words.
  constexpr uint32_t kFpsColour = 0xFFA5FB29u;
  struct Case {
    bool capturing;
    uint8_t checked;
    uint8_t panel_shown;
    bool drawn;
  } cases[] = {{true, 1, 1, true}, {false, 1, 1, false}, {true, 0, 1, false}, {true, 1, 0, false}};
  // The first row has all three conditions and is drawn; each of the others lacks one.
  for (const Case& c : cases) {
    capture.capturing = c.capturing;
    box->checked = c.checked;
    panel.visible = c.panel_shown;
    // Without this, the text drawn by the first case would still be found in the later ones.
    text_device_.quads.clear();
    ASSERT_EQ(stage_->Draw(), 1);
    // The braces turn the uint8_t flags into numbers; streamed directly, they would be printed as
    // characters.
    EXPECT_EQ(TextIn(kFpsColour), c.drawn) << c.capturing << int{c.checked} << int{c.panel_shown};
  }
}

TEST_F(StageFrameWiringTest, TheButtonHintsShowUnderTheMouse) {
  CGUIDialog& inventory = Dialog(kInventoryDialogId, 100, 100);
  CGUIButton* button = nullptr;
  inventory.AddButton(kInventoryLineUpButton, 0, 0, nullptr, 0, 1, &button);
  // Button at 0/0, size 20 by 20, in a dialog at 100/100: it covers 100 to 120 both ways, so a
  // mouse at 105/105 is over it.
  button->SetSize(20, 20);
  // Follows the resize, so that the button's area is worked out from the new size before the mouse
  // is tested against it.
  inventory.Refresh();
  MouseX = 105;
  MouseY = 105;
  ASSERT_EQ(stage_->Draw(), 1);
  EXPECT_TRUE(TextIn(0xFF32FA32u));
}

}  // namespace
}  // namespace vaelmoor::test
