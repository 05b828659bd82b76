// The small dialogs' fixed texts, numbered lines, item name, dictionary pages and the chat room
// window's name line and tooltip.
#include "ui/static/small_dialog_texts.h"
#include "gui/chat_room_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/shared_control_ids.h"

#include "../../gamedata/gamedata_test_files.h"
#include "../../support/monster_dictionary_port_fake.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/event_page_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_services.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/own_character.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor::test {
namespace {

// Draws the small dialogs' controls one at a time and checks the texts, pictures or device quads
// that result. Most cases go through Drawn, which places a control without text in a common
// window, so what appears comes from the string table or from game state set by the test. The chat
// room cases build their own window and look at the device's quads, because their output does not
// stay queued. Tests that change global state put it back themselves.
class SmallDialogTextsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kSharedEventDialogId, 100, 50, 300, 400);
  }
  // Adds a new control, draws it alone and returns what was queued. The defaults put it at 120,80
  // on screen, the base for the expected positions below.
  std::vector<QueuedText> Drawn(uint32_t id, int32_t x = 20, int32_t y = 30) {
    CGUIStatic& s = Static(*window_, id, x, y, nullptr);
    ClearDrawn();
    Draw(s);
    return Texts();
  }
  CGUIDialog* window_ = nullptr;
  // Each listed id reads as "T" followed by its number, so an expected string also proves which id
  // was looked up.
  StringTableFixture texts_{{1111026, 1032014, 1032019, 1140104, 1074176, 1015168, 1010104, 170903,
                             1140064, 1140043, 1043048}};
};

TEST_F(SmallDialogTextsTest, TheFixedTextsStandInTheirPlaceAndColour) {
  // Positions are on screen. Against the base of 120,80 most lines are two pixels lower, while the
  // panic prompt stands 23 right and 7 down.
  struct Case {
    uint32_t id;
    const char* text;
    int32_t x, y;
    uint32_t colour;
  } cases[] = {{kHolidayDressTitle, "T1111026", 120, 82, 0xFF00FF00u},
               {kHolidayDressInfoLine, "T1032014", 120, 84, 0xFFFFFFFFu},
               {kHolidayDressShortageLine, "T1032019", 120, 82, 0xFFFF0000u},
               {kGoldPigTitle, "T1140104", 120, 82, 0xFF00FF00u},
               {70400, "T1074176", 120, 82, 0xFFFF0000u},
               {kEnchantRepairHelp, "T1010104", 120, 82, 0xFFFFFFFFu},
               {70398, "T1015168", 118, 82, 0xFF00FF00u},
               {kPanicMessagePrompt, "T170903", 143, 87, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    const auto drawn = Drawn(c.id);
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    EXPECT_EQ(drawn[0].text, c.text);
    EXPECT_EQ(drawn[0].x, c.x) << c.id;
    EXPECT_EQ(drawn[0].y, c.y) << c.id;
    EXPECT_EQ(drawn[0].colour, c.colour) << c.id;
  }
}

TEST_F(SmallDialogTextsTest, ATableTextIsCutTo255Characters) {
  // Hides the fixture's table for this test only, with an explicit text of 300 characters in place
  // of a numbered one.
  StringTableFixture longer{{}, {{1032014, std::string(300, 'a')}}};
  const auto drawn = Drawn(kHolidayDressInfoLine);
  // Adds up the pieces, so the check holds whether the text is queued whole or split over several
  // entries.
  size_t total = 0;
  for (const QueuedText& t : drawn) total += t.text.size();
  EXPECT_EQ(total, 255u);
}

// Texts are placed from the control, but the pictures from the dialog's corner at 100,50. The
// caption picture therefore stands at x 100 although its control is at 120, and the lower pictures
// are checked at 50 + 159 = 209 down and 100 + 56 = 156 across.
TEST_F(SmallDialogTextsTest, TheTextEntryWindowDrawsItsPicturesFromTheDialogsCorner) {
  jSprite& captions = GlobalSpriteTable()[511];
  jSprite& slots = GlobalSpriteTable()[512];
  // Frame 11 is the highest one drawn, so the sprite needs twelve frames.
  std::initializer_list<std::pair<int, int>> twelve = {{4, 4}, {4, 4}, {4, 4}, {4, 4},
                                                       {4, 4}, {4, 4}, {4, 4}, {4, 4},
                                                       {4, 4}, {4, 4}, {4, 4}, {4, 4}};
  MakeSprite(captions, twelve, &calls_, &releases_);
  MakeSprite(slots, twelve, &calls_, &releases_);
  const auto upper = Drawn(70477);
  ASSERT_EQ(upper.size(), 1u);
  EXPECT_EQ(upper[0].text, "T1140064");
  EXPECT_EQ(upper[0].x, 118);
  EXPECT_EQ(upper[0].y, 98);
  const auto caption = DrawsOf(captions);
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0].first, 11);
  EXPECT_EQ(caption[0].second.x, 100);
  const auto lower = Drawn(70478);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_EQ(lower[0].colour, 0xFFFF19FFu);
  const auto pictures = DrawsOf(slots);
  // Order matters as well as number: frame 8 is drawn first and frame 7 after it.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].first, 8);
  EXPECT_EQ(pictures[0].second.y, 209);
  EXPECT_EQ(pictures[1].first, 7);
  EXPECT_EQ(pictures[1].second.x, 156);
}

// FreeWarpCount alone decides which lines appear, and the line's place after the first id gives
// its number. With two destinations the last line is empty; with a count of 40 it shows "3. "
// although its label was never filled.
TEST_F(SmallDialogTextsTest, TheFreeWarpLinesNumberTheDestinationsTheListHolds) {
  StageState& stage = GetStageState();
  // copy writes four characters and no terminator, so the name ends only because the rest of the
  // field is zero.
  std::u16string(u"Port").copy(stage.FreeWarpPoints[0].label.data(), 4);
  // A name that fills its field is read to the field's end and no further.
  stage.FreeWarpPoints[1].label.fill(u'N');
  stage.FreeWarpCount = 2;
  EXPECT_EQ(Drawn(kFreeWarpFirstLine)[0].text, "1. Port");
  EXPECT_EQ(Drawn(kFreeWarpFirstLine + 1)[0].text, "2. " + std::string(128, 'N'));
  EXPECT_TRUE(Drawn(kFreeWarpLastLine).empty());
  stage.FreeWarpCount = 40;
  EXPECT_EQ(Drawn(kFreeWarpLastLine)[0].text, "3. ");
  // Resets the whole shared state, as both the labels and the count were changed.
  stage = StageState{};
}

TEST_F(SmallDialogTextsTest, TheFourOptionLinesNeedTheOptionObject) {
  EXPECT_TRUE(Drawn(50508).empty()) << "no stage";
  MyStage stage;
  g_pMyStage = &stage;
  EXPECT_TRUE(Drawn(50508).empty()) << "no option object";
  stage.WindowsData().AttachedPanel = std::make_unique<FourChoiceDialog>();
  stage.WindowsData().AttachedPanel->texts = {u"Run", u"Hide", u"Fight", u"Wait"};
  EXPECT_EQ(Drawn(50508)[0].text, "1 : Run");
  EXPECT_EQ(Drawn(50511)[0].text, "4 : Wait");
  stage.WindowsData().AttachedPanel.reset();
  // The stage is a local object, so the global pointer must be dropped before it goes out of
  // scope.
  g_pMyStage = nullptr;
}

// Three states are told apart: no item picked (0), an id without a record (8850501) and an id with
// one. Only the last draws a name, so the lookup has to allow for a missing record.
TEST_F(SmallDialogTextsTest, TheSelectBoxNamesThePickedItemWhenItHasARecord) {
  constexpr int32_t kBox = 8850500;
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, kBox, u"Chest"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  GetStaticContentState().SelectBoxItemId = 0;
  EXPECT_TRUE(Drawn(kSelectBoxCaption).empty());
  GetStaticContentState().SelectBoxItemId = 8850501;
  EXPECT_TRUE(Drawn(kSelectBoxCaption).empty());
  GetStaticContentState().SelectBoxItemId = kBox;
  const auto drawn = Drawn(kSelectBoxCaption);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "Chest");
  EXPECT_EQ(drawn[0].colour, 0xFFA5FEE0u);
  // The parsed record sits in the shared database, which is emptied again for later tests.
  GetItemDatabase() = ItemDatabase{};
}

// The control hands the drawing over to the dictionary port, and the fake must be alive during the
// draw to record that single call.
TEST_F(SmallDialogTextsTest, TheMonsterDictionaryDrawsItsOwnPages) {
  MonsterDictionaryPortFake dictionary;
  Drawn(kMonsterDictionaryPage);
  EXPECT_EQ(dictionary.calls, (std::vector<std::string>{"draw"}));
}

TEST_F(SmallDialogTextsTest, TheChatRoomTooltipShowsOnlyOverTheInfoButton) {
  CGUIDialog& room = Dialog(kChatRoomDialogId, 0, 0, 700, 400);
  CGUIButton* button = nullptr;
  ASSERT_TRUE(room.AddButton(kChatRoomInfoButton, 200, 100, nullptr, 0, 1, &button));
  // The hover test depends on this rectangle. The first mouse point, 100,100, lies left of it, and
  // 210,105 lies inside.
  button->rcScreen = Rect{200, 100, 240, 120};
  CGUIStatic& tip = Static(room, kChatRoomTooltip, 0, 0, nullptr);
  GuiMouse.x = 100;
  GuiMouse.y = 100;
  textDevice_.quads.clear();
  Draw(tip);
  EXPECT_TRUE(textDevice_.quads.empty());
  GuiMouse.x = 210;
  GuiMouse.y = 105;
  Draw(tip);
  ASSERT_FALSE(textDevice_.quads.empty());
  // The tooltip's own control is at 0,0, so these bounds show that the box is placed elsewhere,
  // near the hovered button.
  EXPECT_GE(textDevice_.quads[0].v[0].x, 239.0f);
  EXPECT_GE(textDevice_.quads[0].v[0].y, 114.0f);
  GuiMouse = {};
}

// The name is withheld until the own state is marked loaded, even though it is already filled in.
// Once loaded, it is drawn and flushed in the same call, which leaves quads on the device and
// nothing in the queue.
TEST_F(SmallDialogTextsTest, TheChatRoomNameLineWaitsForTheLoadedState) {
  CGUIDialog& room = Dialog(kChatRoomDialogId, 0, 0, 700, 400);
  CGUIStatic& name = Static(room, kChatRoomNameText, 50, 50, nullptr);
  std::u16string(u"Mira").copy(Own().Character().characterName, 4);
  Own().loaded = 0;
  textDevice_.quads.clear();
  Draw(name);
  EXPECT_TRUE(textDevice_.quads.empty());
  Own().loaded = 1;
  Draw(name);
  EXPECT_FALSE(textDevice_.quads.empty()) << "drawn and flushed";
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace vaelmoor::test
