/*
 * Tests how a stall object draws its body, board, overlay and title, and how it falls to a floor.
 * The fixture places one stall in a faked map, and its tagged sprites append every draw to a
 * shared log. Drawing tests choose a sign kind, and sometimes a frame counter, then compare the
 * order, names and positions in that log. Movement tests drive the stall through Process or
 * Update, and the title colour test reads the quads recorded by a text device instead.
 */
#include "objects/shop_npc_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "gui/gui_services.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/tagged_sprite.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_renderer.h"
#include "resources/text_test_support.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/scratch_dir.h"
#include "support/stall_board_port_fake.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

using test::Drawn;
using test::TaggedSprite;

class ShopNpcObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    // The random seed and the frame counter are global, so they are fixed here and put back in
    // TearDown; otherwise one test's values would carry into the next.
    CrtSrand(1);
    UpdateFrameCounter = 0;
    body_ = TaggedSprite("body", 1, &log_);
    pshop_ = TaggedSprite("pshop", 1, &log_);
    cpshop_ = TaggedSprite("cpshop", 47, &log_);
    boards_.private_board = pshop_.get();
    boards_.common_board = cpshop_.get();
    motions_ = test::MakeUniformMotionSet(3);
    stall_.sprite = body_.get();
    stall_.motionSet = motions_.get();
    stall_.inUse = 1;
    stall_.active = 1;
    stall_.SetAction(0);
    stall_.SetPos(300.0, 200.0);
    // The view's corner is (100, 50), so the stall at (300, 200) lands on screen at (200, 150).
    // The expected positions below are offsets from that point.
    map_.view = Rect{100, 50, 900, 650};
  }
  void TearDown() override {
    UpdateFrameCounter = 0;
    CrtSrand(1);
    ResetObjectsState();
  }

  // The log of one draw with the view at the map's camera.
  std::vector<Drawn> DrawOnce() {
    // Without the clear, a second draw in the same test would also return the entries of the first
    // and break the size checks.
    log_.clear();
    stall_.Draw(map_.view, 0x12345678);
    return log_;
  }

  // Declared before the sprites because they keep its address. Members are destroyed in reverse
  // order, so the log outlives the sprites, and the sprites and motions outlive the stall that
  // holds raw pointers to them.
  std::vector<Drawn> log_;
  std::unique_ptr<jSprite> body_, pshop_, cpshop_;
  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::StallBoardPortFake boards_;
  jObject_SHOPNPC stall_;
};

TEST_F(ShopNpcObjectTest, NegativeSignKindDrawsNothingAtAll) {
  // -1 differs from 0: kind 0 has no board but still draws the body, while -1 suppresses the body
  // too.
  stall_.signKind = -1;
  EXPECT_TRUE(DrawOnce().empty());
}

TEST_F(ShopNpcObjectTest, KindsWithoutABoardDrawOnlyTheBodyUnscaledAboveThePosition) {
  stall_.scale = 2.0f;  // the body ignores it
  for (const int32_t kind : {0, 18, 25, 31, 35}) {
    SCOPED_TRACE(kind);
    stall_.signKind = kind;
    const std::vector<Drawn> drawn = DrawOnce();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].what, "body");
    // The body's image (40 x 60) is centred on (bx + 3, by - 40).
    EXPECT_EQ(drawn[0].x, 300 - 100 + 3 - 20);
    EXPECT_EQ(drawn[0].y, 200 - 50 - 40 - 30);
    EXPECT_FLOAT_EQ(drawn[0].scale, 1.0f);
  }
}

// Log order is paint order, so an entry logged before the body lies behind it. The number after
// "cpshop:" is the frame drawn. For kind 1 the board is expected at x = 200 - 45 = 155 and y = 150
// - 154 = -4, partly above the screen's top edge.
TEST_F(ShopNpcObjectTest, BoardsSitBehindOrInFrontOfTheBodyByKind) {
  struct Case {
    int32_t kind;
    const char* first;
    const char* board;
    int32_t dx, dy;
  };
  for (const Case c :
       {Case{1, "pshop", "pshop", -45, -154}, Case{12, "cpshop:23", "cpshop:23", -68, -173},
        Case{2, "body", "cpshop:0", -55, -174}, Case{8, "body", "cpshop:10", -66, -184}}) {
    SCOPED_TRACE(c.kind);
    stall_.signKind = c.kind;
    const std::vector<Drawn> drawn = DrawOnce();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].what, c.first);
    const Drawn& board = drawn[0].what == "body" ? drawn[1] : drawn[0];
    EXPECT_EQ(board.what, c.board);
    EXPECT_EQ(board.x, 200 + c.dx);
    EXPECT_EQ(board.y, 150 + c.dy);
  }
}

TEST_F(ShopNpcObjectTest, AnimatedOverlaysFollowTheFrameCounter) {
  struct Case {
    int32_t kind;
    int32_t counter;
    const char* overlay;  // empty: none
  };
  // The rows for kind 6 fit a 40-frame cycle of 6, 7, 8, 7 with ten frames per step: counter 25 is
  // step 2, frame 8; 79 is step 7, which wraps to 3, frame 7; 2400 wraps to step 0. Kinds 5 and 14
  // have a blank phase, so their board then stands without an overlay.
  const Case cases[] = {
      {6, 0, "cpshop:6"},    {6, 9, "cpshop:6"},  {6, 10, "cpshop:7"},   {6, 25, "cpshop:8"},
      {6, 30, "cpshop:7"},   {6, 79, "cpshop:7"}, {6, 2400, "cpshop:6"}, {14, 5, "cpshop:29"},
      {14, 35, ""},          {14, 39, ""},        {5, 4, "cpshop:4"},    {5, 5, ""},
      {11, 21, "cpshop:21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.counter);
    stall_.signKind = c.kind;
    UpdateFrameCounter = c.counter;
    const std::vector<Drawn> drawn = DrawOnce();
    const std::string expected = c.overlay;
    // Body and board make two entries; an overlay adds a third.
    ASSERT_EQ(drawn.size(), expected.empty() ? 2u : 3u);
    if (!expected.empty()) {
      const bool body_first = drawn[0].what == "body";
      // The overlay comes directly after its board: body, board, overlay when the body is first,
      // and board, overlay, body otherwise.
      EXPECT_EQ(drawn[body_first ? 2 : 1].what, expected);
    }
  }
  stall_.signKind = 6;
  UpdateFrameCounter = 0;
  const std::vector<Drawn> drawn = DrawOnce();
  EXPECT_EQ(drawn[2].x, 200 + 57);
  EXPECT_EQ(drawn[2].y, 150 - 44);
}

TEST_F(ShopNpcObjectTest, OnlyAnOpenShopShowsItsTitle) {
  stall_.title.Assign(u"{0xFF0000}Cheap swords");
  stall_.shopState = 2;
  // The title comes back with its colour tag intact; ShownTitle does not strip it.
  EXPECT_EQ(stall_.ShownTitle(), u"{0xFF0000}Cheap swords");
  for (const int32_t state : {3, -1, 0}) {
    stall_.shopState = state;
    EXPECT_EQ(stall_.ShownTitle(), std::u16string_view(StringText(1010001)));
  }
}

TEST_F(ShopNpcObjectTest, WithoutAMapViewTheStallDrawsAtTheScreenOrigin) {
  map_.has_map_view = false;
  stall_.signKind = 0;
  const std::vector<Drawn> drawn = DrawOnce();
  ASSERT_EQ(drawn.size(), 1u);
  // The stall's own position and the view passed to Draw no longer count: the base point is (0,
  // 0), which gives x = -17 and y = -70.
  EXPECT_EQ(drawn[0].x, 3 - 20);
  EXPECT_EQ(drawn[0].y, -40 - 30);
}

TEST_F(ShopNpcObjectTest, OpenedStallDropsOntoTheFloorAndStands) {
  map_.AddFloor(1, 0, 2048, 260);
  stall_.kindState = 1;
  stall_.workFlagC = 1;
  stall_.workFlagD = 1;
  // The layer must match the one given to AddFloor. The stall starts at y 200, 60 above the floor,
  // and has 60 frames to come to rest.
  stall_.layer = 1;
  stall_.baseSpeed = 0.0f;
  for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(stall_.Process());
  // The resting position is one unit above the floor line, hence the added 1.0.
  EXPECT_TRUE(map_.IsOnFloorLine(1, stall_.GetX(), stall_.GetY() + 1.0)) << stall_.GetY();
  EXPECT_DOUBLE_EQ(stall_.GetX(), 300.0);
  EXPECT_EQ(stall_.workFlagD, 0);
  EXPECT_EQ(stall_.speed, 0.0f);
  EXPECT_NE(stall_.GetMotion(), 2);
}

TEST_F(ShopNpcObjectTest, NoSceneNoMovement) {
  pools_.scene = false;
  stall_.workFlagC = 1;
  EXPECT_FALSE(stall_.Update());
  // Process still returns true although Update reports false, so a missing scene leaves the stall
  // alive and in place.
  EXPECT_TRUE(stall_.Process());
  EXPECT_DOUBLE_EQ(stall_.GetY(), 200.0);
}

// Another player's title is drawn in the board's colour: its colour tags do not recolour it.
TEST_F(ShopNpcObjectTest, ColourTagsInAPlayersTitleAreNotHonoured) {
  test::ScratchDir scratch;
  test::ScopedResourcesState resources;
  test::WriteTestFont("font.fnt");
  const auto fonts = FontFiles;
  for (FontNameSlot& slot : FontFiles) {
    // The eight copied characters bring no terminator; the zero fill supplies it.
    slot.fill(0);
    std::copy_n("font.fnt", 8, slot.begin());
  }
  test::RecordingTextDevice device;
  auto renderer = std::make_unique<CTextRenderer>(&device);
  GetGuiServices().textRenderer = renderer.get();

  stall_.signKind = 1;
  stall_.shopState = 2;
  stall_.title.Assign(u"A{0xFF0000}Red{END}B");
  DrawOnce();
  // An empty list would let the loop below pass without checking a single colour.
  ASSERT_FALSE(device.quads.empty());
  for (const test::QuadCall& quad : device.quads) {
    // The mask drops the top byte, so only the red, green and blue parts are compared.
    EXPECT_NE(quad.colour & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(quad.colour & 0xFFFFFFu, 0x311000u);
  }

  GetGuiServices().textRenderer = nullptr;
  renderer.reset();
  FontFiles = fonts;
}

}  // namespace
}  // namespace vaelmoor
