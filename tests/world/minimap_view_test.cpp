// The minimap view — the picture's window, its bands, icons and the mask.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/app_globals.h"
#include "device/jdib16.h"
#include "kind_draw_test_support.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/player_object.h"
#include "objects/shop_npc_object.h"
#include "support/event_map_port_fake.h"

namespace vaelmoor {
namespace {

class MinimapViewTest : public test::KindDrawTest {
 protected:
  void SetUp() override {
    KindDrawTest::SetUp();
    test::MakeTaggedSprite(icons_, "icon", 32, &log_, 4, 4);
    test::MakeTaggedSprite(body_, "body", 1, &log_, 10, 10);
    scene().miniIconSprite = &icons_;
    SetPicture(384, 384);  // the 4096 x 4096 world at 0.09375
    scene().minimapState = 255;
    // The focus at world (2048, 2088): its point lies 100 right of and 67 below the window's
    // corner (source rectangle 92, 125, 291, 225), so its icon sits at (110, 87).
    Place(focus_, body_, 1, 1, 2048.0, 2088.0);
  }
  void SetPicture(uint16_t w, uint16_t h) {
    scene().minimapImage = std::make_unique<jDib16>();
    scene().minimapImage->displayWidth = w;
    scene().minimapImage->displayHeight = h;
  }
  void Draw(float w = 200.0f, float h = 100.0f, int32_t mask = -1) {
    log_.clear();
    scene().DrawMinimapView(&focus_, 10, 20, w, h, 255, 255, 255, 255, mask);
  }
  std::vector<test::ImageDraw> Boxes(uint32_t colour) const {
    std::vector<test::ImageDraw> out;
    for (const test::ImageDraw& d : Drawn("box"))
      if (d.colour == colour) out.push_back(d);
    return out;
  }
  struct Area {
    int32_t x, y, w, h;
    bool operator==(const Area&) const = default;
  };
  static std::vector<Area> Areas(const std::vector<test::ImageDraw>& draws) {
    std::vector<Area> out;
    for (const test::ImageDraw& d : draws) out.push_back({d.x, d.y, d.w, d.h});
    return out;
  }

  jSprite icons_, body_;
  jObject focus_;
};

TEST_F(MinimapViewTest, ViewLargerThanThePictureIsCentredBetweenBands) {
  // A 1000 x 500 world: a 94 x 46 picture. A 201 x 100 view leaves dx 107 (odd) and dy 54.
  scene().mapView->worldRect = {0, 0, 1000, 500};
  SetPicture(94, 46);
  Place(focus_, body_, 1, 1, 500.0, 250.0);
  Draw(201.0f, 100.0f);
  EXPECT_EQ(Areas(Boxes(0xAA000000u)), (std::vector<Area>{{10, 20, 201, 100}}));
  EXPECT_EQ(Areas(Boxes(0x96000000u)),
            (std::vector<Area>{
                {10, 20, 53, 100}, {158, 20, 53, 100}, {63, 20, 95, 27}, {63, 93, 95, 27}}));
  EXPECT_EQ(Areas(Boxes(0x14FFFFFFu)), (std::vector<Area>{{10, 20, 201, 100}}));
  // The focus icon sits at the picture's origin (63, 47) plus its point (46, 19).
  const auto icons = Drawn("icon");
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].frame, 0);
  EXPECT_EQ(icons[0].x, 63 + 46 - 2);
  EXPECT_EQ(icons[0].y, 47 + 19 - 2);

  // A view inside the picture: the source is 199 wide, dx 1, so the side bands are empty.
  scene().mapView->worldRect = {0, 0, 4096, 4096};
  SetPicture(384, 384);
  Place(focus_, body_, 1, 1, 2048.0, 2088.0);
  Draw();
  for (const test::ImageDraw& band : Boxes(0x96000000u)) EXPECT_EQ(band.w * band.h, 0);
  ASSERT_EQ(Drawn("icon").size(), 1u);
  EXPECT_EQ(Drawn("icon")[0].x, 110 - 2);
  EXPECT_EQ(Drawn("icon")[0].y, 87 - 2);
}

TEST_F(MinimapViewTest, FocusInTheCornerPushesTheWindowToTheOrigin) {
  Place(focus_, body_, 1, 1, 50.0, 500.0);
  Draw();
  // The window starts at 0, 0: the point is the focus's scaled place (4, 43), off-centre.
  const auto icons = Drawn("icon");
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].x, 10 + 4 - 2);
  EXPECT_EQ(icons[0].y, 20 + 43 - 2);
}

TEST_F(MinimapViewTest, MaskLeavesA70By50OpeningAroundTheFocus) {
  Draw(200.0f, 100.0f, 0);
  // Focus icon at (110, 87): black above, below, left and right of (75..145, 59..109).
  EXPECT_EQ(Areas(Boxes(0xFF000000u)),
            (std::vector<Area>{
                {10, 20, 200, 39}, {10, 109, 200, 11}, {10, 59, 65, 50}, {145, 59, 65, 50}}));
  Draw(200.0f, 100.0f, -1);
  EXPECT_TRUE(Boxes(0xFF000000u).empty());
}

TEST_F(MinimapViewTest, IconsOfNpcsPlayersShopsAndMapObjects) {
  // Beside the focus, each 52 world pixels (about 5 picture pixels) to the right.
  Place(scene().npcs[0], body_, 1, 4213003, 2100.0, 2048.0);  // role icon 6
  Place(scene().npcs[1], body_, 1, 4300000, 2100.0, 2048.0);  // no role: 4
  Place(scene().npcs[2], body_, 1, 4100000, 2100.0, 2048.0);  // outside the NPC range
  Place(scene().shopNpcs[0], body_, 1, 10, 2100.0, 2088.0);   // 5
  Place(scene().players[0], body_, 1, 20, 2100.0, 2088.0);    // another player: 3
  Place(scene().players[1], body_, 1, 21, 2100.0, 2088.0);    // a party member: 2
  scene().players[1].SetServerId(77);
  stage_.group = {77};
  Place(scene().players[2], body_, 1, 22, 2100.0, 2088.0);  // concealed: none
  scene().players[2].m_marks.concealed = 1;
  Place(scene().mapObjects5[0], body_, 1, 3900008, 2100.0, 2048.0);  // 13, pulsing
  Place(scene().mapObjects7[0], body_, 1, 3900001, 2100.0, 2048.0);  // no icon
  struct Case {
    int32_t pulse;
    std::vector<int32_t> frames;
  };
  const Case cases[] = {{255, {13, 3, 2, 6, 4, 5, 0}},
                        {151, {13, 3, 2, 6, 4, 5, 0}},
                        {150, {13, 3, 2, 5, 0}},
                        {50, {13, 3, 2, 5, 0}}};
  for (const Case& c : cases) {
    scene().minimapState = c.pulse;
    Draw();
    EXPECT_EQ(Frames("icon"), c.frames) << "pulse " << c.pulse;
    EXPECT_EQ(Drawn("icon")[0].colour, (static_cast<uint32_t>(c.pulse) << 24) | 0xFFFFFFu);
  }
  // NPC icons need the name-box sprite.
  scene().nameBoxSprite = nullptr;
  scene().minimapState = 255;
  Draw();
  EXPECT_EQ(Frames("icon"), (std::vector<int32_t>{13, 3, 2, 5, 0}));
}

// The two area-event NPCs stand in for each other on the minimap: 4318001 while neither area
// event's state (bytes 0 and 2) is 3, 4318026 while one is; the flag bytes 1 and 3 do not count.
TEST_F(MinimapViewTest, TheAreaEventNpcsShowByTheTwoAreaEventStates) {
  // 64 world pixels apart: their icons stand 6 picture pixels apart (196.875 and 202.875).
  Place(scene().npcs[0], body_, 1, 4318001, 2100.0, 2048.0);
  Place(scene().npcs[1], body_, 1, 4318026, 2164.0, 2048.0);
  struct Case {
    const char* what;
    std::array<int8_t, 4> events;
    bool second;
  };
  const Case cases[] = {
      {"no event: the first one", {0, 0, 0, 0}, false},
      {"the first area event in its state 3", {3, 0, 0, 0}, true},
      {"the second area event in its state 3", {0, 0, 3, 0}, true},
      {"a flag byte of 3 is no state", {0, 3, 0, 3}, false},
  };
  int32_t first_x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events_.events = c.events;
    Draw();
    ASSERT_EQ(Frames("icon"), (std::vector<int32_t>{4, 0})) << "one NPC icon, then the focus";
    const int32_t x = Drawn("icon")[0].x;
    if (&c == &cases[0]) first_x = x;
    EXPECT_EQ(x, c.second ? first_x + 6 : first_x);
  }
  events_.events = {0, 0, 0, 0};
}

TEST_F(MinimapViewTest, NothingWithoutIconsFocusPictureOrMapViewAndIconsNeedTheirFrame) {
  scene().miniIconSprite = nullptr;
  Draw();
  EXPECT_TRUE(log_.empty());
  scene().miniIconSprite = &icons_;
  scene().minimapImage.reset();
  Draw();
  EXPECT_TRUE(log_.empty());
  SetPicture(384, 384);
  log_.clear();
  scene().DrawMinimapView(nullptr, 10, 20, 200.0f, 100.0f, 255, 255, 255, 255, -1);
  EXPECT_TRUE(log_.empty());
  // An icon set too short for frame 5 leaves the shop NPC out; the focus still shows.
  test::MakeTaggedSprite(icons_, "icon", 5, &log_, 4, 4);
  Place(scene().shopNpcs[0], body_, 1, 10, 2100.0, 2088.0);
  Draw();
  EXPECT_EQ(Frames("icon"), (std::vector<int32_t>{0}));
  // A focus out of use draws no icon and no mask.
  focus_.inUse = 0;
  Draw(200.0f, 100.0f, 0);
  EXPECT_TRUE(Drawn("icon").empty());
  EXPECT_TRUE(Boxes(0xFF000000u).empty());
  // Clearing the scene releases the picture.
  EXPECT_TRUE(scene().ReleaseMinimap());
  EXPECT_EQ(scene().minimapImage, nullptr);
}

TEST_F(MinimapViewTest, MonsterRadarShowsMonstersOnlyWhileOnOrDuringTheEvent) {
  Place(scene().monsters[0], body_, 1, 1000101, 2100.0, 2048.0);
  Place(scene().monsters[1], body_, 1, 1006901, 2100.0, 2048.0);  // a monster-event type
  scene().monsters[0].SetModeByte(-1);
  scene().monsters[1].SetModeByte(2);
  struct Case {
    const char* what;
    int32_t radar;
    bool event;
    std::vector<uint32_t> colours;  // of the frame-27 icons, in slot order
  };
  const Case cases[] = {
      {"off", 0, false, {}},
      {"on", 1, false, {0xFFFFFFFFu, 0xFFFFFFFFu}},
      {"advanced: a mode byte of 0 or more is yellow", 2, false, {0xFFFFFFFFu, 0xFFE8E00Fu}},
      {"event only", 0, true, {0xFFFFFFFFu}},
  };
  for (const Case& c : cases) {
    stage_.radar = c.radar;
    stage_.monsterEvent = c.event;
    Draw();
    std::vector<uint32_t> colours;
    for (const test::ImageDraw& d : Drawn("icon"))
      if (d.frame == 27) colours.push_back(d.colour);
    EXPECT_EQ(colours, c.colours) << c.what;
    // Each radar mark stands on a 4 x 7 blue box.
    const auto boxes = Boxes(0xC80000FFu);
    EXPECT_EQ(boxes.size(), c.colours.size()) << c.what;
    for (const test::ImageDraw& b : boxes) {
      EXPECT_EQ(b.w, 4) << c.what;
      EXPECT_EQ(b.h, 7) << c.what;
    }
  }
}

TEST_F(MinimapViewTest, OtherPlayersFollowTheStagesLimits) {
  jObject_Player& p = scene().players[0];
  Place(p, body_, 1, 20, 2100.0, 2088.0);
  p.m_guildId = 5;
  p.name.Assign(u"rival");
  auto shown = [&] {
    Draw();
    const auto frames = Frames("icon");
    return std::find(frames.begin(), frames.end(), 3) != frames.end();
  };
  EXPECT_TRUE(shown());
  stage_.paired = true;
  EXPECT_FALSE(shown());
  p.m_marks.paired = 1;
  EXPECT_TRUE(shown());
  stage_.paired = false;
  // During a guild war only members of the two guilds named in the war list show.
  stage_.guildWar = 2;
  stage_.enemyGuild = 5;
  EXPECT_FALSE(shown());
  own_state_.warList = {u"rival"};
  EXPECT_TRUE(shown());
  stage_.guildWar = 0;
  stage_.theme = 99;
  stage_.stage = 2;
  stage_.theme99 = true;
  EXPECT_FALSE(shown());
  stage_.theme99 = false;
  stage_.theme = 102;
  stage_.stage = 5;
  stage_.fighterId = 99;
  EXPECT_FALSE(shown());
  p.SetServerId(stage_.fighterId);
  EXPECT_TRUE(shown());
}

// On the monster-battle maps the players' special states have icons of their own, as has the
// own character in the first one; game masters of level 1 see each player's number.
TEST_F(MinimapViewTest, BattleMapStatesAndGameMasterNumbers) {
  struct Player {
    uint8_t state, sub, highlight;
  };
  const Player players[] = {{6, 1, 0}, {6, 3, 1}, {6, 4, 0}, {5, 1, 1}};
  for (size_t i = 0; i < std::size(players); ++i) {
    jObject_Player& p = scene().players[i];
    Place(p, body_, 1, 20 + static_cast<int32_t>(i), 2100.0, 2088.0);
    p.m_marks.specialState = players[i].state;
    p.m_marks.subState = players[i].sub;
    p.m_marks.highlight = players[i].highlight;
    p.m_marks.displayNumber = 40 + static_cast<int32_t>(i);
  }
  Draw();
  EXPECT_EQ(Frames("icon"), (std::vector<int32_t>{3, 3, 3, 3, 0})) << "off the battle maps";
  test::EventMapPortFake maps;
  maps.whisper_battle = true;
  Draw();
  EXPECT_EQ(Frames("icon"), (std::vector<int32_t>{27, 31, 3, 3, 0}));
  EXPECT_TRUE(TakeTexts().empty()) << "no numbers below level 1";

  SetLevel(1);
  Draw();
  auto width = [&] {
    float w = 0.0f;
    for (const TextQuad& q : TakeTexts()) w += q.w;
    return w;
  };
  const float twoDigits = width();
  EXPECT_GT(twoDigits, 0.0f);
  for (size_t i = 0; i < std::size(players); ++i) scene().players[i].m_marks.displayNumber = 7;
  Draw();
  EXPECT_FLOAT_EQ(width() * 2.0f, twoDigits) << "each player's number, digit by digit";
  SetLevel(2);
  Draw();
  EXPECT_TRUE(TakeTexts().empty()) << "level 1 only";

  // The own character in the first special state.
  jObject_MyPlayer* own =
      scene().CreateMyPlayer(&body_, &motions_.set, 1, 0, 2048.0, 2088.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  own->m_marks.specialState = 6;
  own->m_marks.subState = 1;
  log_.clear();
  scene().DrawMinimapView(own, 10, 20, 200.0f, 100.0f, 255, 255, 255, 255, -1);
  EXPECT_EQ(Frames("icon").back(), 27);
}

// An observing own character is not drawn, and the window follows the mouse over the map.
TEST_F(MinimapViewTest, AnObserverSeesTheWindowUnderTheMouse) {
  jObject_MyPlayer* own =
      scene().CreateMyPlayer(&body_, &motions_.set, 1, 0, 50.0, 500.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  // Another player far from the own character, near the mouse's point.
  Place(scene().players[0], body_, 1, 20, 2100.0, 2088.0);
  auto frames = [&] {
    log_.clear();
    scene().DrawMinimapView(own, 10, 20, 200.0f, 100.0f, 255, 255, 255, 255, 0);
    return Frames("icon");
  };
  EXPECT_EQ(frames(), std::vector<int32_t>{0}) << "the window at the own character";
  EXPECT_FALSE(Boxes(0xFF000000u).empty()) << "the mask around it";
  // The camera stands at (100, 50): the mouse at (1948, 2038) points at (2048, 2088).
  own->m_marks.observer = 1;
  MouseX = 1948;
  MouseY = 2038;
  EXPECT_EQ(frames(), std::vector<int32_t>{3});
  EXPECT_TRUE(Boxes(0xFF000000u).empty()) << "no own icon, no mask";
  MouseX = 0;
  MouseY = 0;
}

}  // namespace
}  // namespace vaelmoor
