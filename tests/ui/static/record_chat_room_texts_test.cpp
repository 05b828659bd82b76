// The record window's rows and counters, the chat room windows' texts and the name line.
#include "ui/static/record_chat_room_texts.h"
#include "gui/chat_room_ids.h"

#include <cstring>

#include "gui/create_chat_room_ids.h"
#include "gui/gui_ime_edit_box.h"
#include "net/chat_room_state.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/own_character.h"
#include "state/own_messenger.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// A sprite of `count` frames of w x h, each recording its draws.
void MakeFrames(jSprite& sprite, int count, int w, int h, std::vector<ImageDrawCall>* calls,
                int* releases) {
  // The old frames go first. The count and the array are then set to the same size, and the sprite
  // is marked as loaded once every frame owns its image.
  sprite.Clear();
  sprite.frameCount = count;
  sprite.frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto image = std::make_unique<RecordingSpriteImage>(calls, releases);
    image->width = image->displayWidth = static_cast<uint16_t>(w);
    image->height = image->displayHeight = static_cast<uint16_t>(h);
    sprite.frames[i].image = std::move(image);
  }
  sprite.imagesLoaded = 1;
}

// Gives the drawing code a stage to read its counters from and a record window at (100, 40). A row
// placed at (20, 30) therefore stands at (120, 70) on screen.
class RecordChatRoomTextsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    g_pMyStage = stage_.get();
    record_ = &Dialog(70980, 100, 40, 400, 400);
  }
  void TearDown() override {
    // The stage belongs to the fixture and is destroyed after TearDown, so the global pointer is
    // cleared first.
    g_pMyStage = nullptr;
    StaticTest::TearDown();
  }
  jSprite& Digits() { return GlobalSpriteTable()[717]; }
  // Frame numbers in the order they were drawn, which is also the reading order of the digits.
  std::vector<int> DigitFrames() {
    std::vector<int> out;
    for (const auto& [frame, call] : DrawsOf(Digits())) out.push_back(frame);
    return out;
  }
  std::unique_ptr<MyStage> stage_ = std::make_unique<MyStage>();
  CGUIDialog* record_ = nullptr;
};

// dx and dy are the shifts from the row's own place. For 70985 the text is centred on 120 - 6 =
// 114, so it starts at 110, and its top is 70 + 1 = 71.
TEST_F(RecordChatRoomTextsTest, EachColumnPlacesItsOwnTextAndAnEmptyTextHidesTheRow) {
  struct Case {
    uint32_t id;
    int32_t dx, dy;
  } cases[] = {{70981, 0, -2},  {70985, -6, 1}, {70991, 0, 1},   {71003, 0, 1},  {71010, -3, 1},
               {71021, 0, -15}, {71035, 0, -2}, {71041, 3, -15}, {71060, 0, -2}, {71062, 0, -2}};
  for (const Case& c : cases) {
    CGUIStatic& row = Static(*record_, c.id, 20, 30, nullptr);
    // The expected positions do not use this width: the text is centred on the row's x and not on
    // the middle of the row.
    row.width = 100;
    ClearDrawn();
    Draw(row);
    EXPECT_TRUE(Texts().empty()) << c.id;
    row.SetTextNoResize(u"A");
    ClearDrawn();
    Draw(row);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    EXPECT_EQ(drawn[0].text, "A");
    // Centred on x: the 8-pixel glyph starts 4 px left of it.
    EXPECT_EQ(drawn[0].x, 120 + c.dx - 4) << c.id;
    EXPECT_EQ(drawn[0].y, 70 + c.dy) << c.id;
  }
}

TEST_F(RecordChatRoomTextsTest, TheCountersShowTwoDigitsOnlyAboveNineAtTheDialogsPlaces) {
  // The digits 0 to 9 are frames 30 to 39, so the sprite needs 40 frames.
  MakeFrames(Digits(), 40, 1, 1, &calls_, &releases_);
  CGUIStatic& count = Static(*record_, 71009, 20, 30, nullptr);
  struct Case {
    int32_t a, b;
    std::vector<int> frames;
  } cases[] = {{7, 0, {37, 30}}, {42, 10, {34, 32, 31, 30}}, {123, 99, {32, 33, 39, 39}}};
  // 7 and 0 give one digit each, frames 37 and 30. 42 gives 34 and 32. Of 123 the last two digits
  // are left, 2 and 3, so a value over 99 loses its hundreds.
  for (const Case& c : cases) {
    stage_->WindowsData().RecordWindowValueA = c.a;
    stage_->WindowsData().RecordWindowValueB = c.b;
    ClearDrawn();
    Draw(count);
    EXPECT_EQ(DigitFrames(), c.frames) << c.a;
  }
  // The second value is still 99 from the last case, so four digits are drawn: tens and units of
  // 42, then those of 99.
  stage_->WindowsData().RecordWindowValueA = 42;
  ClearDrawn();
  Draw(count);
  const auto draws = DrawsOf(Digits());
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].second.y, 40 + 325);
  EXPECT_LT(draws[0].second.x, draws[1].second.x);
  EXPECT_EQ(draws[1].second.x - draws[0].second.x, 20);
  // draws[1] and draws[3] are the units of the two counters, so this is the distance from one
  // counter to the other.
  EXPECT_EQ(draws[3].second.x - draws[1].second.x, 135);
}

TEST_F(RecordChatRoomTextsTest, TheTitleCoverShowsOnlyOverAnEmptyUnfocusedBox) {
  CGUIDialog& form = Dialog(kCreateChatRoomDialogId, 50, 50, 300, 200);
  CGUIStatic& cover = Static(form, kCreateChatRoomPasswordCover, 10, 20, nullptr);
  // Draws the cover afresh and returns what reached the white sprite. An empty result means that
  // the cover stayed hidden.
  const auto covers = [&] {
    ClearDrawn();
    Draw(cover);
    return DrawsOf(white_);
  };
  EXPECT_TRUE(covers().empty()) << "no title box";
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(form.AddIMEEditBox(kCreateChatRoomPasswordBox, u"", 48, 0, 10, 20, 119, 16, 1, &box));
  const auto shown = covers();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second.colour, 0xFFC8C8C8u);
  EXPECT_EQ(shown[0].second.x, 60);
  EXPECT_EQ(shown[0].second.y, 70);
  GUIFocusControl = box;
  EXPECT_TRUE(covers().empty()) << "focused";
  // The focus is taken away again before the text is set, so the last check fails or passes on the
  // typed text alone.
  GUIFocusControl = nullptr;
  box->buffer.SetText(u"x", 1);
  EXPECT_TRUE(covers().empty()) << "typed";
}

// The room information ends with its own flush: its lines are read from the drawn quads as
// (left, top, width), 8 pixels a glyph (the quads lie half a pixel up and left).
class ChatRoomInformationTest : public RecordChatRoomTextsTest {
 protected:
  void SetUp() override {
    RecordChatRoomTextsTest::SetUp();
    // The code page is a global, so the old value is kept for TearDown. 1252 has one byte per
    // character, which makes a field's byte count equal to its number of glyphs.
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 1252;
    g_ChatRoomState.room = {};
  }
  void TearDown() override {
    g_ChatRoomState.room = {};
    ClientCodePage = saved_code_page_;
    RecordChatRoomTextsTest::TearDown();
  }
  struct Line {
    int32_t x, y, w;
    bool operator==(const Line&) const = default;
  };
  // Each draw is read as one quad per line of text. The window width is a parameter because it
  // decides whether the lines are shown.
  std::vector<Line> Lines(int32_t width) {
    CGUIDialog& room = Dialog(kChatRoomDialogId, 0, 0, width, 400);
    CGUIStatic& info = Static(room, kChatRoomMemberPanel, 10, 10, nullptr);
    // The first draw loads the font's glyphs, which the title's fitting measures.
    Draw(info);
    textDevice_.quads.clear();
    Draw(info);
    EXPECT_TRUE(Texts().empty()) << "flushed";
    std::vector<Line> out;
    // The cast drops the half pixel: a line placed at 85 lies at 84.5 and is read as 84.
    for (const auto& q : textDevice_.quads)
      out.push_back({static_cast<int32_t>(q.v[0].x), static_cast<int32_t>(q.v[0].y),
                     static_cast<int32_t>(q.v[1].x - q.v[0].x)});
    return out;
  }
  ChatRoomBlock& Room() { return g_ChatRoomState.room; }
  void Title(const char* text) {
    // The copy below brings no terminator, so these zeros end the title. The text has to be
    // shorter than the field.
    Room().title.fill(0);
    std::memcpy(Room().title.data(), text, std::strlen(text));
  }
  StringTableFixture texts_{{}, {{1140334, " people"}}};
  uint32_t saved_code_page_ = 0;
};

TEST_F(ChatRoomInformationTest, TheRoomsIndexTitleTextAndCountAreShownInTheWideWindowOnly) {
  // The number is stored from 0 and shown from 1, so 4 is drawn as "5".
  Room().roomNumber = 4;
  Room().roomLimit = 3;
  Title("Tea");
  std::memcpy(Room().ownerName.data(), "open", 4);
  // 665 is the widest window that still draws nothing; one pixel more brings all four lines.
  EXPECT_TRUE(Lines(665).empty());
  // Centred on P.x + 79 = 89: "5", "Tea", "open", "3 people".
  EXPECT_EQ(Lines(666), (std::vector<Line>{{84, 9, 8}, {76, 30, 24}, {72, 53, 32}, {56, 74, 64}}));
}

TEST_F(ChatRoomInformationTest, ALongTitleIsCutToSeventyPixelsWithDots) {
  // Twelve letters are 96 pixels wide. Eight of them, 64 pixels, stay within 70 and a ninth would
  // not. The dots are added on top, so the cut line is 88 pixels wide.
  Title("ABCDEFGHIJKL");
  const auto lines = Lines(700);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1].w, 11 * 8) << "eight letters and the dots";
  Title("ABCDEFGH");
  EXPECT_EQ(Lines(700)[1].w, 8 * 8) << "64 pixels fit whole";
}

TEST_F(ChatRoomInformationTest, AServerTitleWithoutItsEndIsReadWithinItsField) {
  Room().title.fill('W');
  Room().ownerName.fill('Q');
  // An owner name read past its end would run into these letters and come out as 24 glyphs, 192
  // pixels instead of 160.
  Room().password = {'P', 'P', 'P', 'P', 0};
  const auto lines = Lines(700);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].w, 11 * 8) << "cut, not read past its 64 bytes";
  EXPECT_EQ(lines[2].w, 20 * 8) << "the owner's 20 bytes, not the password after them";
}

TEST_F(RecordChatRoomTextsTest, TheNumberLinesHideZeroAndTheNameLineWaitsForTheState) {
  CGUIDialog& d = Dialog(71678, 0, 0, 300, 300);
  CGUIStatic& first = Static(d, 71676, 10, 10, nullptr);
  // A text of "0" is hidden like an empty one, while "12" is drawn 8 pixels below the static's own
  // top.
  first.SetTextNoResize(u"0");
  Draw(first);
  EXPECT_TRUE(Texts().empty());
  first.SetTextNoResize(u"12");
  Draw(first);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "12");
  EXPECT_EQ(drawn[0].y, 18);

  CGUIStatic& name = Static(d, 71547, 40, 40, nullptr);
  // The copy writes four letters and no terminator, so the name ends at the zeros already in the
  // field.
  std::u16string(u"Mira").copy(Own().Character().characterName, 4);
  // The name is set but the state is not loaded, so the flag alone keeps the line empty. The
  // second draw needs no ClearDrawn because the first left nothing.
  Own().loaded = 0;
  ClearDrawn();
  Draw(name);
  EXPECT_TRUE(Texts().empty());
  Own().loaded = 1;
  Draw(name);
  const auto named = Texts();
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].text, "Mira");
  EXPECT_EQ(named[0].y, 38);
  EXPECT_FLOAT_EQ(named[0].scale, 0.66f);
}

}  // namespace
}  // namespace vaelmoor::test
