// The inventory's avatar, member line, Raroda gauge, special items, decoration and page buttons.
#include "ui/static/inventory_avatar_cases.h"

#include <string>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/guild_messenger_ids.h"
#include "gui/inventory_window_ids.h"
#include "net/messenger_server.h"
#include "objects/guild_mark_file.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "platform/gl_recording_graphics.h"
#include "platform/paths.h"
#include "resources/resource_services.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Draws single controls of the inventory and the guild messenger and checks the recorded sprite
// calls, quads and texts. Each test puts state into the globals the controls read (the project,
// the own pockets, the slot table, the UI avatars), calls Draw on a control and then looks at the
// log. Draws pile up in that log until it is cleared, so a test clears it before each new step.
// Tests that need a character call MakeLocalPlayer first.
class InventoryAvatarTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    inventory_ = &Dialog(kInventoryDialogId, 100, 50, 300, 400);
  }
  void TearDown() override {
    // The globals are emptied before the base teardown and before the members go, because
    // g_pProject points at project_ and the icon map can hold pointers to a test's own sprites.
    g_pProject = nullptr;
    g_pRarodaSlotTbl.reset();
    GetResourcesState().item_icons.clear();
    StaticTest::TearDown();
  }
  // Each control is placed at (10, 20) in its dialog, so expected positions start at (110, 70) for
  // the inventory and at (310, 120) for a messenger at (300, 100).
  CGUIStatic& At(CGUIDialog& d, uint32_t id, jSprite* sprite = nullptr) {
    return Static(d, id, 10, 20, sprite);
  }
  // The local player with a 40 x 60 body whose draws are recorded.
  jObject_MyPlayer& MakeLocalPlayer() {
    g_pProject = &project_;
    MakeSprite(body_, {{40, 60}}, &calls_, &releases_);
    project_.CreateMyPlayer(&body_, motions_.get(), 1001, 0, 0.0, 0.0, 1, 1, 1.0f);
    return *project_.GetMyPlayer();
  }
  // Records of the slot table: kind, level, points.
  static void SlotRows(const std::vector<std::array<uint32_t, 3>>& rows) {
    // The rows reach the table object only through this file, since the object is made without
    // arguments. The file therefore has to be written, and cached paths dropped, before the object
    // is created. Keys run from 1 in the order of the rows.
    TblFileWriter table;
    table.Column(5, "nID").Column(5, "kind").Column(5, "level").Column(5, "points");
    uint32_t key = 1;
    for (const auto& r : rows) table.Record().U32(key++).U32(r[0]).U32(r[1]).U32(r[2]);
    table.WriteChart("tb_RarodaSlot.tbl");
    ClearPathCache();
    g_pRarodaSlotTbl = std::make_unique<RarodaSlotTbl>();
  }

  CGUIDialog* inventory_ = nullptr;
  jProject project_;
  jSprite body_;
  std::unique_ptr<jMotionSet> motions_ = MakeUniformMotionSet(32);
};

// The figure is the one the own appearance and look change dress (their tests are the road's):
// the control only places and draws it, and the own equipment alone does not dress it.
TEST_F(InventoryAvatarTest, TheOwnLookStandsAtTheControlAndFollowsTheDialog) {
  CGUIStatic& avatar = At(*inventory_, kInventoryAvatar);
  Draw(avatar);
  EXPECT_TRUE(calls_.empty()) << "no local player";
  MakeLocalPlayer();
  jObject_Player* preview = Ui().avatars.PreviewAvatar.get();
  ASSERT_NE(preview, nullptr) << "made with the state";
  WearBody(*preview, &body_, motions_.get());
  // An item in the own equipment must leave the figure alone; the dress layer is still 0 after the
  // draw.
  Own().Pockets().equipment[1].itemId = 8110001;
  Draw(avatar);
  auto drawn = DrawsOf(body_);
  ASSERT_EQ(drawn.size(), 1u);
  // The figure is centred on a point 20 px right of and 85 px below the control's corner. Half of
  // the 40 x 60 body is taken off, which gives x 110 + 20 - 20 = 110 and y 70 + 85 - 30 = 125.
  EXPECT_EQ(drawn[0].second.x, 110 + 20 - 20);
  EXPECT_EQ(drawn[0].second.y, 70 + 85 - 30);
  EXPECT_EQ(preview->Layer(jObject_Player::kDressLayer).value, 0u) << "not dressed by the draw";
  // Only the dialog moves, 100 px to the right, so x becomes 210. The position is worked out at
  // each draw and the same preview object is used again.
  inventory_->SetLocation(200, 50);
  calls_.clear();
  Draw(avatar);
  drawn = DrawsOf(body_);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].second.x, 210 + 20 - 20);
  EXPECT_EQ(Ui().avatars.PreviewAvatar.get(), preview) << "the same object";
}

TEST_F(InventoryAvatarTest, SoulFormOutsideTheInventoryDrawsTheSecondLookAndViewingNeedsItsAvatar) {
  MakeLocalPlayer();
  CGUIDialog& messenger = Dialog(kGuildMessengerDialogId, 300, 100, 400, 300);
  CGUIStatic& own = At(*inventory_, kInventoryAvatar);
  CGUIStatic& other = At(messenger, kInventoryAvatar);
  jSprite soul_body;
  MakeSprite(soul_body, {{40, 60}}, &calls_, &releases_);
  WearBody(*Ui().avatars.PreviewAvatar, &body_, motions_.get());
  WearBody(*Ui().avatars.AltPreviewAvatar, &soul_body, motions_.get());
  // The flag sits on the first preview avatar, yet it decides which of the two avatars a control
  // outside the inventory draws.
  Ui().avatars.PreviewAvatar->m_soulForm = 1;
  Draw(own);
  EXPECT_EQ(DrawsOf(body_).size(), 1u) << "the inventory keeps the own look";
  EXPECT_TRUE(DrawsOf(soul_body).empty());
  calls_.clear();
  Draw(other);
  EXPECT_TRUE(DrawsOf(body_).empty());
  ASSERT_EQ(DrawsOf(soul_body).size(), 1u) << "the messenger draws the second look";
  EXPECT_EQ(DrawsOf(soul_body)[0].second.x, 310 + 20 - 20);
  // With the second avatar gone the messenger's control does not fall back to the first one.
  Ui().avatars.AltPreviewAvatar.reset();
  calls_.clear();
  Draw(other);
  EXPECT_TRUE(calls_.empty()) << "without the second look nothing";
  // The flag is cleared again so that viewing another player is the only reason left for the empty
  // draw.
  Ui().avatars.PreviewAvatar->m_soulForm = 0;
  ViewingOtherPlayer = 1;
  Draw(own);
  EXPECT_TRUE(calls_.empty()) << "the viewed look is not made";
}

TEST_F(InventoryAvatarTest, TheGuildMarkShowsOnTheMessengersPagesOneAndFiveFromEveryAvatar) {
  auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
  // The device takes ownership of the graphics object, so this plain pointer is kept for reading
  // the calls. It is valid only as long as the device lives.
  RecordingGraphics* rec = g.get();
  CRenderDevice device;
  ASSERT_TRUE(device.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
  g_pRenderDevice = &device;
  // Declared after the device, so it is destroyed before it: the global pointer is cleared while
  // the device still exists, and this also happens when an ASSERT leaves the test early.
  struct Restore {
    Rect clip = DrawClipRect;
    ~Restore() {
      g_pRenderDevice = nullptr;
      DrawClipRect = clip;
    }
  } restore;
  SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  jObject_MyPlayer& player = MakeLocalPlayer();
  player.m_guildMark = std::make_unique<jDib16>();
  ASSERT_TRUE(player.m_guildMark->CreateTexture(nullptr, 8, 8, D3DFMT_A8R8G8B8, nullptr, 0));
  player.m_guildMark->textureWidth = player.m_guildMark->displayWidth = 8;
  player.m_guildMark->textureHeight = player.m_guildMark->displayHeight = 8;
  CGUIDialog& messenger = Dialog(kGuildMessengerDialogId, 300, 100, 400, 300);
  CGUIStatic& own = At(*inventory_, kInventoryAvatar);
  // Counts the mark quads since the last call and clears the log, so each step sees only its own
  // draws. Every quad fan must be centred at (592, 382): the messenger's corner plus (288, 278)
  // plus half of the 8 px mark. That holds even when the inventory's avatar is the control being
  // drawn.
  auto marks = [&] {
    int n = 0;
    for (const auto& call : rec->calls()) {
      if (call.kind != RecordingGraphics::CallKind::kQuadFan) continue;
      EXPECT_EQ(call.constants[0], 300 + 288 + 4.0f);
      EXPECT_EQ(call.constants[1], 100 + 278 + 4.0f);
      ++n;
    }
    rec->ClearCalls();
    return n;
  };
  struct Case {
    int32_t page;
    int shown;
  };
  for (const Case& c : {Case{1, 1}, Case{5, 1}, Case{3, 0}, Case{0, 0}}) {
    Ui().GuildMessengerPageNumber = c.page;
    Draw(own);
    EXPECT_EQ(marks(), c.shown) << c.page;
  }
  Ui().GuildMessengerPageNumber = 5;
  Draw(At(messenger, kInventoryAvatar));
  EXPECT_EQ(marks(), 1) << "the messenger's own avatar draws it too";
  ViewingOtherPlayer = 1;
  Draw(own);
  EXPECT_EQ(marks(), 0) << "viewing without the viewed avatar draws nothing at all";
  ViewingOtherPlayer = 0;
  // The page is still 5 here, so the presence of this static alone keeps the mark away.
  messenger.AddStatic(14485, 0, 0, nullptr, 0, 1, nullptr);
  Draw(own);
  EXPECT_EQ(marks(), 0) << "a messenger page with static 14485";
  messenger.visible = 0;
  // The player belongs to the fixture and outlives the local device, so the mark's texture is
  // released here while the device exists.
  player.m_guildMark.reset();
}

TEST_F(InventoryAvatarTest, TheRarodaGaugeShowsTheLevelsFrameClippedToItsPoints) {
  // Level 3 has two rows of kind 0 and one of kind 1. 150 points give 25 percent, which is 150 /
  // 600, so neither the 400 of the first row nor the 50 of the other kind is the divisor.
  SlotRows({{0, 3, 400}, {1, 3, 50}, {0, 3, 600}, {0, 2, 100}});
  struct Case {
    int32_t level, points, percent;
  };
  // The result is held between 0 and 100: 900 points give 100 and -10 give 0. Without a row, level
  // 5 counts as full and level 4 as empty.
  for (const Case& c : {Case{3, 150, 25}, Case{3, 900, 100}, Case{3, -10, 0}, Case{5, 1, 100},
                        Case{2, 50, 50}, Case{4, 50, 0}})
    EXPECT_EQ(RarodaGaugePercent(c.level, c.points), c.percent) << c.level << " " << c.points;
  jSprite gauge;
  MakeSprite(gauge, {{100, 10}, {100, 10}, {100, 10}, {100, 10}, {100, 10}}, &calls_, &releases_);
  CGUIStatic& bar = At(*inventory_, kInventoryRarodaGauge, &gauge);
  // The level and points are the words that message 980's handler stores.
  const auto raroda = [](int32_t level, int32_t points) {
    PlayerStatBlock[kRarodaSlotLevelWord] = level;
    PlayerStatBlock[kRarodaPointsWord] = points;
  };
  raroda(3, 150);
  Draw(bar);
  auto drawn = DrawsOf(gauge);
  ASSERT_EQ(drawn.size(), 1u);
  // The frame is the level less one, here 3 - 1 = 2, and 25 percent of the 100 px frame puts the
  // clip's right edge at 25.
  EXPECT_EQ(drawn[0].first, 2);
  EXPECT_EQ(drawn[0].second.kind, "clipped");
  EXPECT_EQ(drawn[0].second.right, 25);
  calls_.clear();
  // The points stay at 150 on purpose: at level 5 the bar is full whatever they are.
  raroda(5, 150);
  Draw(bar);
  drawn = DrawsOf(gauge);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 4);
  EXPECT_EQ(drawn[0].second.right, 100);
  calls_.clear();
  raroda(0, 150);
  Draw(bar);
  EXPECT_TRUE(calls_.empty());
  ResetFieldState();
}

TEST_F(InventoryAvatarTest, TheMemberLineShowsTheGradeAndTheGuildNameInTheFactionColour) {
  StringTableFixture texts({}, {{1015030, "Grade %d"}});
  // Only digits at the very start count: "5x" gives 5, while "_7" and an empty text give 0.
  EXPECT_EQ(MemberTagGrade(u"07_Rowan"), 7);
  EXPECT_EQ(MemberTagGrade(u"12_Rowan"), 12);
  EXPECT_EQ(MemberTagGrade(u"5x"), 5);
  EXPECT_EQ(MemberTagGrade(u""), 0);
  EXPECT_EQ(MemberTagGrade(u"_7"), 0);
  CGUIDialog& messenger = Dialog(kGuildMessengerDialogId, 300, 100, 400, 300);
  CGUIStatic& line = At(messenger, kInventoryGuildName);
  // The grade is the number the local player's guild mark key starts with.
  jObject_MyPlayer& me = MakeLocalPlayer();
  StoreGuildText(me.m_guildMarkKey, u"07_Rowan");
  auto& record = GetMessengerServer().guildInfo;
  record.fill(0);
  const std::string guild = "Thornwatch_and_more_letters";  // longer than its 20 bytes
  // The 27 letters start at byte 28 and run 7 bytes past the 20-byte name field. The line has to
  // stop at the field's end, because no zero byte ends the name inside it.
  std::copy(guild.begin(), guild.end(), record.begin() + 28);
  Own().Character().faction = 1;
  Draw(line);
  ASSERT_EQ(Texts().size(), 2u);
  // The shown grade is 100 less the number in the key: 07 gives 93, and the empty key used below
  // gives 100.
  EXPECT_EQ(Texts()[0].text, "Grade 93");
  EXPECT_EQ(Texts()[0].x, 310 - 48);
  EXPECT_EQ(Texts()[1].text, guild.substr(0, 20)) << "cut to its field";
  EXPECT_EQ(Texts()[1].colour, 0xFFF79C2Au);
  ClearDrawn();
  me.m_guildMarkKey.fill(0);
  Own().Character().faction = 0;
  Draw(line);
  EXPECT_EQ(Texts().at(0).text, "Grade 100");
  EXPECT_EQ(Texts().at(1).colour, 0xFF32FF32u);
  ClearDrawn();
  messenger.visible = 0;
  Draw(line);
  EXPECT_TRUE(Texts().empty());
  record.fill(0);
}

TEST_F(InventoryAvatarTest, PageButtonsSpecialItemsAndTheDecorationDrawTheirFrames) {
  jSprite& pages = GlobalSpriteTable()[773];
  MakeSprite(pages, {{20, 20}, {20, 20}, {20, 20}, {20, 20}, {20, 20}, {20, 20}}, &calls_,
             &releases_);
  CGUIStatic& page = At(*inventory_, kInventoryConvenienceFirstEntry + 1);
  page.stateFrameBase = 3;
  // States 1, 2 and 3 add 0, 1 and 2 to the base frame 3. State 0 shows the same frame as state 3,
  // which is 5.
  for (auto [state, frame] : {std::pair{1, 3}, std::pair{2, 4}, std::pair{3, 5}, std::pair{0, 5}}) {
    page.mouseState = state;
    calls_.clear();
    Draw(page);
    auto drawn = DrawsOf(pages);
    ASSERT_EQ(drawn.size(), 1u) << state;
    EXPECT_EQ(drawn[0].first, frame) << state;
    EXPECT_EQ(drawn[0].second.x, 110);
  }
  jSprite& dialog = GlobalSpriteTable()[192];
  MakeSprite(dialog,
             std::initializer_list<std::pair<int, int>>(
                 {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}),
             &calls_, &releases_);
  calls_.clear();
  Draw(At(*inventory_, kInventoryConvenienceAnchor));
  ASSERT_EQ(DrawsOf(dialog).size(), 1u);
  EXPECT_EQ(DrawsOf(dialog)[0].first, 9);
  jSprite icon;
  MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  GetResourcesState().item_icons[7300005].sprite = &icon;
  GetResourcesState().item_icons[7530001].sprite = &icon;
  // The cells show what messages 968 and 982 left in the own state.
  Own().Pockets().msg968Values[1] = 7300005;
  Own().Pockets().msg982Items[0].itemId = 7530001;
  calls_.clear();
  Draw(At(*inventory_, kInventoryFirstExtendedCell));
  EXPECT_TRUE(DrawsOf(icon).empty()) << "entry 0 is empty";
  // The log is not cleared between these two draws, so the two icons counted below are one from
  // each cell. The second extended cell reads entry 1 of the values.
  Draw(At(*inventory_, kInventoryFirstExtendedCell + 1));
  Draw(At(*inventory_, kInventoryPocket15Cell));
  auto drawn = DrawsOf(icon);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].second.kind, "ex");
  EXPECT_EQ(drawn[0].second.colour, 0xFFFFFFFFu);
}

TEST_F(InventoryAvatarTest, TheLastItemCursorMarksThePendingPocketTab) {
  CGUIStatic& cursor = At(*inventory_, kInventoryLastItemCursor);
  auto sprite = std::make_unique<jSprite>();
  MakeSprite(*sprite, {{8, 8}, {8, 8}, {8, 8}}, &calls_, &releases_);
  // Ownership moves to the display state in the next step, so the address is kept to find the
  // marker's draws.
  const jSprite* marker = sprite.get();
  Own().Display().displayState.itemCursorSprite = std::move(sprite);
  Draw(cursor);
  EXPECT_TRUE(DrawsOf(*marker).empty()) << "no item pending";
  ItemCursorState& pending = Own().Display().displayState.itemCursorState;
  pending.mode = 1;
  pending.pocketTab = 3;
  pending.slot = 4;
  Draw(cursor);
  const auto drawn = DrawsOf(*marker);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].first, 2);
  // Measured from the dialog's corner (100, 50), not from the control at (110, 70). Tab 3 gives x
  // 100 + 111 - 24 = 187 and y 282.
  EXPECT_EQ(drawn[0].second.x, 100 + 37 * 3 - 24);
  EXPECT_EQ(drawn[0].second.y, 50 + 232);
  EXPECT_TRUE(TextStrings().empty());
}

}  // namespace
}  // namespace vaelmoor::test
