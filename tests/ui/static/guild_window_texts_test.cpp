// The guild windows' panels, marks, notices, ranking board and shared captions.
#include "ui/static/guild_window_texts.h"
#include "gui/alliance_battle_ids.h"
#include "ui/dialogs/guild_dialogs.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "device/render_device.h"
#include "field/field_state.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "net/guild_mark_store_port.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/file_io.h"
#include "platform/gl_recording_graphics.h"
#include "platform/image_codec.h"
#include "platform/paths.h"
#include "stage/my_stage.h"
#include "stage/my_stage_guild_marks.h"
#include "stage/stage_guild_mark_store.h"
#include "state/own_character.h"
#include "static_test_fixture.h"
#include "support/server_choice_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// The windows read their data from global records, so the tests fill raw bytes at the offsets the
// messages use and compare what is drawn. All zero means no guild, because the guild name at
// offset 28 is then empty.
class GuildWindowTextsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // These three buffers are shared with other tests and are cleared on both sides, so each test
    // sets only the bytes it needs.
    GetMessengerServer().guildInfo.fill(0);
    ServerTexts = {};
    ParcelNotice.fill(0);
    window_ = &Dialog(kGuildMessengerDialogId, 100, 50, 500, 400);
  }
  void TearDown() override {
    GetMessengerServer().guildInfo.fill(0);
    ServerTexts = {};
    ParcelNotice.fill(0);
    StaticTest::TearDown();
  }
  // Writes four bytes in the machine's own order at a byte offset. There is no bounds check, so at
  // + 4 must stay within the record.
  template <size_t N>
  static void Put(std::array<uint8_t, N>& r, size_t at, int32_t v) {
    std::memcpy(r.data() + at, &v, 4);
  }
  // Copies the letters without a terminator. A shorter name ends at the zeros already in the
  // record, and a name that fills its field has no end mark at all, which one test uses on
  // purpose.
  template <size_t N>
  static void PutText(std::array<uint8_t, N>& r, size_t at, const std::string& text) {
    std::memcpy(r.data() + at, text.data(), text.size());
  }
  std::vector<std::string> DrawnTexts(CGUIStatic& s) {
    ClearDrawn();
    Draw(s);
    return TextStrings();
  }
  CGUIDialog* window_ = nullptr;
  StringTableFixture strings_{{1021101, 1021102, 1021103, 10178, 1234}};
};

TEST_F(GuildWindowTextsTest, WithoutAGuildThePanelDrawsNothingButTheNameStaticStillRuns) {
  // The stone sprite is supplied so that an empty result comes from the missing guild and not from
  // a missing picture.
  jSprite stone;
  MakeSprite(stone, {{8, 8}, {8, 8}}, &calls_, &releases_);
  Ui().sprites.guildStone = &stone;
  CGUIStatic& panel = Static(*window_, kGuildMessengerDataText, 0, 0, nullptr);
  EXPECT_TRUE(DrawnTexts(panel).empty());
  EXPECT_TRUE(DrawsOf(stone).empty());
  // Draw still reports true for the name static without a guild, in contrast to the panel's lack
  // of output this is about the call itself.
  EXPECT_TRUE(Draw(Static(*window_, kGuildMessengerAllianceNoticeCount, 0, 0, nullptr)));
}

TEST_F(GuildWindowTextsTest, TheStoneValuesShowTheirLowBytesSigned) {
  auto& g = GetMessengerServer().guildInfo;
  PutText(g, 28, "Lions");
  // Offset 88 holds the id of a string-table text, and -1 means there is none.
  Put(g, 88, -1);
  // The stones use the five values after the first, each cut to its low byte and read as signed:
  // 300 - 256 = 44, 200 - 256 = -56, 5 stays 5, 255 becomes -1 and 128 becomes -128.
  ServerTexts.eventPeriod = {7, 300, 200, 5, 255, 128};
  const auto drawn = DrawnTexts(Static(*window_, kGuildMessengerDataText, 0, 0, nullptr));
  // The last five runs are the stone values in their order.
  ASSERT_GE(drawn.size(), 5u);
  const std::vector<std::string> stones(drawn.end() - 5, drawn.end());
  EXPECT_EQ(stones, (std::vector<std::string>{"44", "-56", "5", "-1", "-128"}));
  EXPECT_EQ(drawn.front(), "Lions");
  // Text id -1 draws no string-table text.
  for (const std::string& t : drawn) EXPECT_EQ(t.rfind("T", 0), std::string::npos) << t;
  Put(g, 88, 1234);
  const auto with_text = DrawnTexts(Static(*window_, kGuildMessengerDataText, 0, 0, nullptr));
  EXPECT_NE(std::find(with_text.begin(), with_text.end(), "T1234"), with_text.end());
}

TEST_F(GuildWindowTextsTest, TheGuildNameTakesTheFactionColourAndStaysInItsField) {
  auto& g = GetMessengerServer().guildInfo;
  // A name of all 20 bytes runs into the next field: only its own bytes are drawn.
  PutText(g, 28, "ABCDEFGHIJKLMNOPQRST");
  // The name field covers bytes 28 to 47, so these letters follow it directly and would show up in
  // the drawn name if the read did not stop at 20.
  PutText(g, 48, "XYZ");
  struct Case {
    uint8_t faction;
    uint32_t colour;
  } cases[] = {{0, 0xFF32FF32u}, {1, 0xFFF79C2Au}, {2, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    Own().Character().faction = c.faction;
    ClearDrawn();
    Draw(Static(*window_, kGuildMessengerAllianceNoticeCount, 10, 10, nullptr));
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(drawn[0].colour, c.colour);
  }
}

TEST_F(GuildWindowTextsTest, TheOtherGuildsFactionPicksItsText) {
  CGUIDialog& info = Dialog(kOtherGuildInfoDialogId, 0, 0, 300, 300);
  auto& v = GetMessengerServer().Records().otherGuild;
  PutText(v, 28, "Hawks");
  struct Case {
    int32_t faction;
    // Factions 0, 1 and 2 have texts of their own. Values on either side of that range, here 5 and
    // -1, fall back to one common text.
    const char* text;
  } cases[] = {{0, "T1021101"}, {1, "T1021102"}, {2, "T1021103"}, {5, "T10178"}, {-1, "T10178"}};
  for (const Case& c : cases) {
    Put(v, 4, c.faction);
    const auto drawn = DrawnTexts(Static(info, kOtherGuildInfoPanel, 0, 0, nullptr));
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], "Hawks");
    EXPECT_EQ(drawn[1], c.text) << c.faction;
  }
  // An empty record draws nothing. It also leaves the shared record clean for later tests, as
  // TearDown does not touch this one.
  v.fill(0);
  EXPECT_TRUE(DrawnTexts(Static(info, kOtherGuildInfoPanel, 0, 0, nullptr)).empty());
}

// The other guild's card as its messenger message opens it: the panel shows the card's record
// and the mark static the handler adds draws the mark the stage loaded from the guild's file.
TEST_F(GuildWindowTextsTest, TheOtherGuildsCardDrawsItsRecordAndTheMarkOfItsFile) {
  auto graphics = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
  // The device takes ownership of the graphics, so this plain pointer is kept to read the recorded
  // calls. It is good only while the device lives.
  RecordingGraphics* rec = graphics.get();
  CRenderDevice device;
  ASSERT_TRUE(
      device.CreateOn(std::move(graphics), nullptr, GetScreenWidth(), GetScreenHeight(), true));
  g_pRenderDevice = &device;
  // The clip rectangle is global. It is widened to the full screen for the draw and put back at
  // the end.
  const Rect clip = DrawClipRect;
  SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  MyStage stage;
  g_pMyStage = &stage;
  StageGuildMarkStore marks;
  SetGuildMarkStorePort(&marks);
  ServerChoicePortFake servers;
  servers.server_index = 2;
  MessengerEnabled = 1;
  GetMessengerServer().SetActive(1);
  std::filesystem::create_directories("UserData/GuildMark");
  const ImageArgb picture{16, 16, std::vector<uint32_t>(256, 0xFF3050F8u)};
  // The file name is built from three parts set in this test: the mark number 7 from the guild
  // directory, the guild's name and the server index 2.
  ASSERT_TRUE(WriteFileAtomic("UserData/GuildMark/07_Hawks_2.bmp", EncodeBmp24(picture)));
  // The path cache is emptied after the write so that a lookup from before the file existed cannot
  // answer for it.
  ClearPathCache();
  CGUIDialog& card = Dialog(kOtherGuildInfoDialogId, 0, 0, 300, 300);
  // Hidden on purpose, so that the check for visibility further down shows that the message opened
  // the card.
  card.visible = 0;

  // A header of 8 bytes with the message id and a count of 1, then one entry of 52 bytes: a number
  // at its start, the name at 4 and the mark number at 48. It goes first because the card's own
  // message carries no mark number.
  std::vector<uint8_t> directory(8 + 52, 0);
  PutLe16(directory.data(), 3107);
  PutLe32(directory.data() + 4, 1);
  PutLe32(directory.data() + 8, 31);
  std::memcpy(directory.data() + 12, "Hawks", 5);
  directory[8 + 48] = 7;
  GetMessengerServer().OnMessage(3107, directory.data(), static_cast<int32_t>(directory.size()));
  std::vector<uint8_t> info(108, 0);
  PutLe16(info.data(), 3115);
  // Offset 4 is the faction. The 1 picks text 1021102, which the panel check below expects.
  PutLe32(info.data() + 4, 1);
  std::memcpy(info.data() + 28, "Hawks", 5);
  GetMessengerServer().OnMessage(3115, info.data(), static_cast<int32_t>(info.size()));

  ASSERT_TRUE(card.visible);
  CGUIStatic* panel = card.GetStatic(kOtherGuildInfoPanel);
  ASSERT_NE(panel, nullptr);
  const auto texts = DrawnTexts(*panel);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Hawks");
  EXPECT_EQ(texts[1], "T1021102");
  CGUIStatic* mark = card.GetStatic(kOtherGuildMark);
  ASSERT_NE(mark, nullptr) << "the mark file is there";
  // Counts the quads recorded since the last call and empties the record, so two draws can be
  // checked separately. The constants hold the centre of the quad: the 16-pixel mark starts at
  // (79, 68) in the card, and half its size is 8.
  auto quads = [&] {
    int n = 0;
    for (const auto& call : rec->calls()) {
      if (call.kind != RecordingGraphics::CallKind::kQuadFan) continue;
      EXPECT_EQ(call.constants[0], static_cast<float>(card.x + 79 + 8));
      EXPECT_EQ(call.constants[1], static_cast<float>(card.y + 68 + 8));
      ++n;
    }
    rec->ClearCalls();
    return n;
  };
  rec->ClearCalls();
  Draw(*mark);
  EXPECT_EQ(quads(), 1);

  // With the stage's marks emptied the static still exists and may be drawn, but it finds no
  // picture.
  stage.GuildMarks() = {};
  Draw(*mark);
  EXPECT_EQ(quads(), 0) << "no mark, nothing drawn";
  // The globals set above point to objects local to this test, so they are cleared before those
  // objects go away, together with the records the two messages filled.
  GetMessengerServer().Records().otherGuild.fill(0);
  GetMessengerServer().Records().ClearData();
  GetMessengerServer().Records().guildDirectoryCount = 0;
  MessengerEnabled = 0;
  GetMessengerServer().SetActive(0);
  SetGuildMarkStorePort(nullptr);
  g_pMyStage = nullptr;
  DrawClipRect = clip;
  g_pRenderDevice = nullptr;
}

TEST_F(GuildWindowTextsTest, TheRankingBoardDrawsTenRowsAndTheOwnGuildOnlyWithAGuild) {
  CGUIDialog& board = Dialog(kSoulBoxRankingDialogId, 0, 0, 300, 300);
  // The ten values start at offset 12, four bytes each, and run from 100 down to 91. The own
  // guild's value stands apart at 252.
  for (int32_t r = 0; r < 10; ++r) Put(ParcelNotice, 12 + 4 * static_cast<size_t>(r), 100 - r);
  Put(ParcelNotice, 252, 42);
  CGUIStatic& rows = Static(board, kSoulBoxRankingBoard, 10, 20, nullptr);
  ClearDrawn();
  Draw(rows);
  auto drawn = Texts();
  // Empty names draw nothing, the values still do; row 0 is bold (a second copy).
  ASSERT_EQ(drawn.size(), 11u);
  EXPECT_EQ(drawn[0].text, "100");
  EXPECT_EQ(drawn[1].text, "100");
  EXPECT_EQ(drawn[0].colour, 0xFFFF6464u);
  // Row 0 takes two entries because of its bold copy, so row r is found at r + 1 from here on:
  // entry 2 is row 1, entry 4 is row 3 and entry 10 is row 9.
  EXPECT_EQ(drawn[2].colour, 0xFF5196FFu);
  EXPECT_EQ(drawn[4].colour, 0xFFFFFFFFu);
  // Rows are 23 pixels apart, which puts the last one at 20 + 207 = 227.
  EXPECT_EQ(drawn[10].y, 20 + 23 * 9);
  PutText(GetMessengerServer().guildInfo, 28, "Lions");
  ClearDrawn();
  Draw(rows);
  drawn = Texts();
  // The own guild adds its name and value to the 11 texts. Its value 42 was already set in the
  // first draw, so it is the name that brings the line out, at a fixed 262 below the control's
  // point.
  ASSERT_EQ(drawn.size(), 13u);
  EXPECT_EQ(drawn[11].text, "Lions");
  EXPECT_EQ(drawn[12].text, "42");
  EXPECT_EQ(drawn[12].y, 20 + 262);
}

TEST_F(GuildWindowTextsTest, NoticesAndSharedCaptionsDrawTheirOwnText) {
  CGUIStatic& notice = Static(*window_, kGuildMessengerNoticeText, 0, 0, nullptr);
  EXPECT_TRUE(DrawnTexts(notice).empty());
  notice.SetTextNoResize(u"meet at noon");
  EXPECT_EQ(DrawnTexts(notice), (std::vector<std::string>{"meet at noon"}));
  // Captions from several windows that do no more than show the text set on them.
  for (uint32_t id : std::initializer_list<uint32_t>{
           kGuildMessengerAllianceGuild1Name, kAllianceInfoLastText, 71608u, 71916u, 71983u}) {
    CGUIStatic& caption = Static(*window_, id, 0, 0, nullptr);
    caption.SetTextNoResize(u"cap");
    EXPECT_EQ(DrawnTexts(caption), (std::vector<std::string>{"cap"})) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
