// The shop and service windows' price figures, placed texts, title id and look change avatar.
#include "ui/static/shop_service_window_cases.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/personal_shop_ids.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "gui/beauty_shop_ids.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/title_nickname_ids.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Draws the shop and service windows' controls and compares what comes out with worked-out
// positions, colours and strings. Price figures are flushed straight to the device, so they are
// measured through its quads with LeftOf and TopOf; texts that stay queued are read with Line or
// Texts, and pictures through DrawsOf. What a control shows also depends on globals such as
// PartnerCode, AccountLevel and g_pProject, which each case sets before it draws. SetUp and
// TearDown bracket the cases with a launch-globals reset.
class ShopServiceWindowCasesTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    ResetLaunchGlobals();
    purchase_ = &Dialog(kCashBuyDialogId, 100, 50, 300, 400);
  }
  void TearDown() override {
    ResetLaunchGlobals();
    // The avatar case points this at a project on its own stack. Clearing it here covers a fatal
    // assertion that leaves the test before its last line.
    g_pProject = nullptr;
    // The dialog belongs to the shared cash-buy dialogs, not to this fixture, so the move made by
    // the 1012 case would otherwise carry over into later tests.
    GetCashBuyDialogs().AuctionChargeBuyDialog.SetLocation(0, 0);
    StaticTest::TearDown();
  }
  // Puts a text on a price control of the purchase dialog. An existing control is reused, since
  // the case table asks for the same id under several codes. A new one sits at 20,30 inside the
  // dialog at 100,50, which is 120,80 on screen.
  CGUIStatic& Price(uint32_t id, const char16_t* text) {
    CGUIStatic* s = purchase_->GetStatic(id);
    if (s == nullptr) s = &Static(*purchase_, id, 20, 30, nullptr);
    s->SetTextNoResize(text);
    return *s;
  }
  // What a draw queued, the flush of the price figures included: the device's glyph runs count
  // every drawn copy.
  std::vector<std::string> Line(CGUIStatic& control) {
    // Only this draw may count, so whatever earlier draws recorded is dropped first.
    ClearDrawn();
    Draw(control);
    return TextStrings();
  }
  // The leftmost and topmost screen point of the device's quads in the colour (within a pixel
  // of the text point); -1 for none.
  float LeftOf(uint32_t colour) const {
    // A negative start means that nothing has matched yet. Quads in another colour are skipped, so
    // a missing figure comes back as -1 and fails the position checks.
    float x = -1;
    for (const QuadCall& q : textDevice_.quads)
      if (q.colour == colour && (x < 0 || q.v[0].x < x)) x = q.v[0].x;
    return x;
  }
  float TopOf(uint32_t colour) const {
    float y = -1;
    for (const QuadCall& q : textDevice_.quads)
      if (q.colour == colour && (y < 0 || q.v[0].y < y)) y = q.v[0].y;
    return y;
  }
  // Set in SetUp for each test; Price looks its controls up here.
  CGUIDialog* purchase_ = nullptr;
};

TEST_F(ShopServiceWindowCasesTest, PriceFiguresEnd133PixelsRightAndHideForTwoChannelCodes) {
  struct Case {
    const char* code;
    uint32_t id;
    bool shown;
    // Zero in the hidden rows is a filler: the loop moves on before it compares colours.
    uint32_t colour;
  } cases[] = {
      {"", kCashBuyBalanceA, true, 0xFFFFFF64u},   {"", kCashBuyBalanceB, true, 0xFFFFFF64u},
      {"", kCashBuyPriceA, true, 0xFF96FF96u},     {"", kCashBuyPriceB, true, 0xFF96FF96u},
      {"1013", kCashBuyBalanceA, false, 0},        {"1013", kCashBuyBalanceB, false, 0},
      {"1013", kCashBuyPriceA, true, 0xFF96FF96u}, {"1013", kCashBuyPriceB, false, 0},
      {"1011", kCashBuyPriceB, false, 0},          {"1011", kCashBuyPriceA, true, 0xFF96FF96u}};
  for (const Case& c : cases) {
    PartnerCode = c.code;
    CGUIStatic& price = Price(c.id, u"12345");
    ClearDrawn();
    // The device keeps its quads from one draw to the next, so without this a hidden figure would
    // seem drawn because of the case before it.
    textDevice_.quads.clear();
    Draw(price);
    // The figure is flushed at once: drawn by the device, no longer queued.
    EXPECT_TRUE(Texts().empty());
    // An empty queue alone does not prove a figure hidden, because a shown one leaves the queue
    // empty too. The device's quads tell the two apart.
    if (!c.shown) {
      EXPECT_TRUE(textDevice_.quads.empty()) << c.code << " " << c.id;
      continue;
    }
    // "12,345" is six 8-pixel glyphs wide.
    EXPECT_NEAR(LeftOf(c.colour), 100 + 20 + 133 - 6 * 8, 1.0) << c.code << " " << c.id;
    EXPECT_NEAR(TopOf(c.colour), 50 + 30 + 1, 1.0) << c.id;
  }
}

// "free" is drawn as the single glyph "0", so the left edge is 100 + 20 + 133 - 8 = 245. Had
// nothing been drawn, LeftOf would return -1 and the check would fail.
TEST_F(ShopServiceWindowCasesTest, ATextThatIsNoNumberShowsZero) {
  textDevice_.quads.clear();
  Draw(Price(kCashBuyPriceA, u"free"));
  EXPECT_NEAR(LeftOf(0xFF96FF96u), 100 + 20 + 133 - 8, 1.0);
}

// Under code 1012 balance B leaves one copy of its figure in the queue, above the stand picture.
// Under an empty code the same control leaves none, because its figure has already been flushed.
TEST_F(ShopServiceWindowCasesTest, WithCode1012TheStandGoesUnderASecondCopyOfTheFigure) {
  jSprite& stand = GlobalSpriteTable()[850];
  MakeSprite(stand, {{120, 40}}, &calls_, &releases_);
  // The stand is placed from this dialog and not from the purchase dialog: 300 + 12 = 312 across
  // and 200 + 298 = 498 down.
  GetCashBuyDialogs().AuctionChargeBuyDialog.SetLocation(300, 200);
  PartnerCode = "1012";
  EXPECT_EQ(Line(Price(kCashBuyBalanceB, u"990")), (std::vector<std::string>{"990"}));
  // Copied before the next Line call, which starts by clearing what was recorded.
  const auto draws = DrawsOf(stand);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].second.x, 312);
  EXPECT_EQ(draws[0].second.y, 498);
  // The other figures and other codes have no stand.
  EXPECT_TRUE(Line(Price(kCashBuyBalanceA, u"990")).empty());
  PartnerCode = "";
  EXPECT_TRUE(Line(Price(kCashBuyBalanceB, u"990")).empty());
  EXPECT_TRUE(DrawsOf(stand).empty());
}

TEST_F(ShopServiceWindowCasesTest, MessageTextsAndCaptionsDrawNothingWhenEmpty) {
  CGUIDialog& message = Dialog(kBlockNameDialogId, 10, 20, 300, 200);
  CGUIDialog& item = Dialog(kShoutItemSlotDialogId, 200, 100, 300, 200);
  for (uint32_t id :
       std::initializer_list<uint32_t>{kPersonalShopPriceCountLabel, kBlockNamePrompt}) {
    // The two ids live in different dialogs, but both dialogs stand at 10,20, so one expected
    // height serves both: 20 + 6 - 2 = 24, two pixels above the control's point.
    CGUIStatic& text = Static(id == kPersonalShopPriceCountLabel
                                  ? Dialog(kPersonalShopPriceDialogId, 10, 20, 300, 200)
                                  : message,
                              id, 5, 6, nullptr);
    // With no text the control queues nothing at all, not even an empty string.
    EXPECT_TRUE(Line(text).empty()) << id;
    text.SetTextNoResize(u"Sold out");
    EXPECT_EQ(Line(text), (std::vector<std::string>{"Sold out"})) << id;
    EXPECT_EQ(Texts()[0].y, 20 + 6 - 2);
  }
  CGUIStatic& caption = Static(item, 70515, 5, 6, nullptr);
  EXPECT_TRUE(Line(caption).empty());
  caption.SetTextNoResize(u"Potion");
  ASSERT_EQ(Line(caption), (std::vector<std::string>{"Potion"}));
  EXPECT_EQ(Texts()[0].colour, 0xFFFFFF00u);
  // The caption hangs 30 pixels below its control, at 100 + 6 + 30 = 136, unlike the messages
  // above, which are lifted by two.
  EXPECT_EQ(Texts()[0].y, 100 + 6 + 30);
}

// Drawing an empty message must not change the renderer's font, which is shared state that later
// draws would inherit. Once there is text, the draw does select its own font.
TEST_F(ShopServiceWindowCasesTest, AnEmptyMessageLeavesTheCurrentFont) {
  WriteTestFont("other.fnt");
  Renderer().SelectFont("other.fnt");
  // A font other than the message's own has to be current here; otherwise the check after "Hello"
  // could not see a switch.
  jFont* current = Renderer().CurrentFont();
  CGUIStatic& text =
      Static(Dialog(kInviteNameDialogId, 0, 0, 300, 200), kInviteNamePrompt, 5, 6, nullptr);
  Draw(text);
  EXPECT_EQ(Renderer().CurrentFont(), current);
  text.SetTextNoResize(u"Hello");
  Draw(text);
  EXPECT_NE(Renderer().CurrentFont(), current) << "slot 0 again";
}

// Whatever text the control holds is overwritten from the string table when it is drawn, so
// setting it by hand has no lasting effect. The text is also moved, to 300 + 200 - 160 = 340
// across and 200 + 100 - 50 = 250 down.
TEST_F(ShopServiceWindowCasesTest, TheRecycleTextIsTakenFromTheStringTableEveryFrame) {
  StringTableFixture texts{{}, {{1080115, "Put it in"}}};
  CGUIStatic& help =
      Static(Dialog(kRecycleDialogId, 300, 200, 400, 300), kRecycleHelp, 200, 100, nullptr);
  help.SetTextNoResize(u"stale");
  EXPECT_EQ(Line(help), (std::vector<std::string>{"Put it in"}));
  EXPECT_EQ(std::u16string(help.text), u"Put it in");
  EXPECT_EQ(Texts()[0].x, 300 + 200 - 160);
  EXPECT_EQ(Texts()[0].y, 200 + 100 - 50);
}

// The title id is found by using the list's selected row as an index into TitleRows, so both must
// be filled in the same order. Row 2 is the third record, whose key is 17. Account level 1 gets
// the extra line and level 3 does not.
TEST_F(ShopServiceWindowCasesTest, OperatorsSeeTheSelectedTitlesId) {
  CGUIDialog& window = Dialog(kTitleNickNameDialogId, 100, 100, 400, 400);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(window.AddListControl(kTitleNickNameList, 0, 0, 200, 200, 2, nullptr, 0, 0, &list));
  for (int32_t id : {4, 9, 17}) {
    TitleRow t;
    t.key = id;
    t.status = 1;
    GetStageState().TitleRows.push_back(t);
    list->AddRow(u"t", 0xFFFFFFFFu, 0, 0);
  }
  list->SelectRow(2);
  CGUIStatic& title = Static(window, kTitleNickNamePoints, 200, 100, nullptr);
  title.SetTextNoResize(u"Hero");
  AccountLevel = 3;
  EXPECT_EQ(Line(title), (std::vector<std::string>{"Hero"}));
  AccountLevel = 1;
  EXPECT_EQ(Line(title), (std::vector<std::string>{"Hero", "TitleId = 17"}));
  // A selected row past the owned titles reads no record.
  GetStageState().TitleRows.resize(2);
  EXPECT_EQ(Line(title), (std::vector<std::string>{"Hero"}));
  // The stage state outlives the test, so the rows added above are taken out again.
  GetStageState().TitleRows.clear();
}

// The avatar needs a local player, and the preview avatar's soul form then decides which of two
// looks is drawn. If the second look is missing in soul form, nothing is drawn; the first look
// does not stand in for it.
TEST_F(ShopServiceWindowCasesTest, TheLookChangeAvatarStandsBelowTheControlOrTheSecondLookInSoul) {
  CGUIDialog& window = Dialog(kLookChangeDialogId, 100, 50, 300, 400);
  CGUIStatic& avatar = Static(window, kLookChangeAvatar, 10, 20, nullptr);
  Draw(avatar);
  EXPECT_TRUE(calls_.empty()) << "no local player";
  jProject project;
  // A one-frame sprite for each look lets DrawsOf tell which of them was drawn.
  jSprite body;
  auto motions = MakeUniformMotionSet(32);
  g_pProject = &project;
  MakeSprite(body, {{40, 60}}, &calls_, &releases_);
  project.CreateMyPlayer(&body, motions.get(), 1001, 0, 0.0, 0.0, 1, 1, 1.0f);
  WearBody(*Ui().avatars.PreviewAvatar, &body, motions.get());
  Draw(avatar);
  auto drawn = DrawsOf(body);
  ASSERT_EQ(drawn.size(), 1u);
  // The control is at 110,70 and the avatar's point is 75 right and 170 below it, at 185,240. The
  // 40 by 60 frame is centred there, which puts its corner at 165,210.
  EXPECT_EQ(drawn[0].second.x, 110 + 75 - 20);
  EXPECT_EQ(drawn[0].second.y, 70 + 170 - 30);
  jSprite soul_body;
  MakeSprite(soul_body, {{40, 60}}, &calls_, &releases_);
  WearBody(*Ui().avatars.AltPreviewAvatar, &soul_body, motions.get());
  // Soul form is read from the preview avatar here; the local player's own flag is left alone.
  Ui().avatars.PreviewAvatar->m_soulForm = 1;
  calls_.clear();
  Draw(avatar);
  EXPECT_TRUE(DrawsOf(body).empty()) << "soul form draws the second look";
  drawn = DrawsOf(soul_body);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].second.x, 110 + 75 - 20);
  Ui().avatars.AltPreviewAvatar.reset();
  calls_.clear();
  Draw(avatar);
  EXPECT_TRUE(calls_.empty()) << "soul form without the second look";
  g_pProject = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// Where the placed texts land, by row: the offset from the control's point, the alignment
// (left 0, centred 1, right 2), the font's colour and scale. "AB" is 16 pixels wide.
TEST_F(ShopServiceWindowCasesTest, PlacedTextsLandAtTheirRowsOffsetsAndScales) {
  // dx and dy are measured from the control's screen point to the text's anchor, which is its left
  // edge, middle or right edge depending on align.
  struct Case {
    uint32_t dialog, id;
    int32_t dx, dy;
    int align;
    float scale;
  } cases[] = {{kLookChangeDialogId, kLookChangeName, 0, 0, 0, 1.0f},
               {kRecommendCashDialogId, kRecommendCashFirstName, 0, 0, 0, 1.0f},
               {kBeautyShopDialogId, kBeautyShopGuideText, 100, 15, 1, 0.9f},
               {kUpgradeItemDialogId, kUpgradeItemIntro, 5, 0, 0, 1.0f},
               {kEquipRefineDialogId, kEquipRefineHelp, 5, 0, 0, 1.0f},
               {kGuildBenefitsDialogId, kGuildBenefitsMoney, 0, 0, 2, 1.0f},
               {kGuildBenefitsDialogId, kGuildBenefitsRankFirstLine + 5, 0, 0, 1, 1.0f},
               {kMasterInfoDialogId, kMasterInfoName, 0, 0, 1, 1.0f},
               {kGuildDonateDialogId, kGuildDonatePrompt, 0, 0, 0, 1.0f},
               {kTitleNickNameDialogId, kTitleNickNameFirstItemText, 0, 0, 1, 1.0f},
               {kRecycleDialogId, kRecycleItemName, -55, 180, 1, 1.0f},
               {kShoutItemSlotSecondDialogId, 71359, 40, 30, 1, 1.0f}};
  for (const Case& c : cases) {
    CGUIDialog& d = Dialog(c.dialog, 300, 200, 400, 400);
    CGUIStatic& s = Static(d, c.id, 50, 60, nullptr);
    // A centred row with dx 0 is centred on the control's own point, so this width must not move
    // it.
    s.width = 200;
    s.SetTextNoResize(u"AB");
    ClearDrawn();
    Draw(s);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    // Scaling changes the width that alignment works with: at 0.9 the 16 pixels become 14.4,
    // rounded to 14.
    const auto width = static_cast<int32_t>(std::lround(16 * c.scale));
    // The queue records the left edge, so the alignment shift is added back to recover the anchor.
    // A right-aligned "AB" recorded at 334 gives 334 + 16 = 350; the guide text recorded at 443
    // gives 443 + 7 = 450.
    EXPECT_EQ(drawn[0].x + (c.align == 1   ? width / 2
                            : c.align == 2 ? width
                                           : 0),
              350 + c.dx)
        << c.id;
    EXPECT_EQ(drawn[0].y, 260 + c.dy) << c.id;
    EXPECT_FLOAT_EQ(drawn[0].scale, c.scale) << c.id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
