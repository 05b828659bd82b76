#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "device/device_state.h"
#include "device/jdib16.h"
#include "field/field_state.h"
#include "kind_draw_test_support.h"
#include "map_test_support.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "support/auto_hunt_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/fate_war_marks_port_fake.h"
#include "world/scene_draw_support.h"

namespace vaelmoor::test {
namespace {

void SetText(std::array<char16_t, CharacterMarks::kChatCapacity>& to, std::u16string_view text) {
  to.fill(0);
  std::copy(text.begin(), text.end(), to.begin());
}

class LocalPlayerDrawTest : public KindDrawTest {
 protected:
  void SetUp() override {
    KindDrawTest::SetUp();
    MakeTaggedSprite(body_, "body", 1, &log_, 20, 40);
    MakeTaggedSprite(effect_look_, "effect", 1, &log_, 8, 8);
    own_ = scene().CreateMyPlayer(&body_, &motions_.set, 1, 0, 400.0, 300.0, 1, 1, 1.0f);
    ASSERT_NE(own_, nullptr);
    own_->inUse = 1;
    own_->layer = 1;
    own_->name.Assign(u"AAAAAAi");  // 50 pixels
  }
  void Guild(std::u16string_view name) {
    own_->m_guildName.fill(0);
    std::copy(name.begin(), name.end(), own_->m_guildName.begin());
  }
  void DrawBoth() {
    scene().Draw(2, 255, 255, 255, 255, own_, false);
    scene().Draw(1, 255, 255, 255, 255, own_, false);
  }
  std::pair<int32_t, int32_t> Screen() {
    int32_t x = 0, y = 0;
    own_->GetScreenPos(View(), &x, &y);
    return {x, y};
  }
  jSprite body_, effect_look_;
  jObject_MyPlayer* own_ = nullptr;
};

TEST_F(LocalPlayerDrawTest, TheNamePlateBoxFollowsTheWiderOfNameAndTag) {
  struct Case {
    const char* what;
    std::u16string guild;
    int32_t box;
    int32_t emblem_sprite;
  };
  const Case cases[] = {
      {"a tag of 95 pixels: class 3", u"AAAAAAAAAii}", 138, 3},
      {"no guild: the 50-pixel name, class 1", u"", 69, 1},
      {"a short tag", u"AA", 69, 1},
      {"a tag of 82 pixels: class 2", u"AAAAAAAAi", 93, 2},
  };
  own_->m_marks.emblemKind = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Guild(c.guild);
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, own_, false);
    const auto [x, y] = Screen();
    std::vector<ImageDraw> boxes;
    for (const ImageDraw& d : Drawn("box"))
      if (d.h != 16) boxes.push_back(d);  // not the guild line's box
    ASSERT_EQ(boxes.size(), 2u);
    // The name box writes depth 0; the nearly clear one writes 1.0 back.
    // 15 high for the 12-pixel font the box is laid out for; a taller font's line and 3.
    const int32_t height = std::max(15, renderer_->GetFontHeight() + 3);
    EXPECT_EQ(boxes[0].w, c.box);
    EXPECT_EQ(boxes[0].h, height);
    EXPECT_EQ(boxes[0].x, x - c.box / 2);
    EXPECT_EQ(boxes[0].y, y + 30 - height / 2);
    // The name, drawn at y + 25, keeps its bottom row inside the box that clips it.
    EXPECT_GE(boxes[0].y + boxes[0].h, y + 25 + renderer_->GetFontHeight());
    EXPECT_EQ(boxes[0].colour, 0x96000000u);
    EXPECT_EQ(boxes[1].w, c.box);
    const int32_t clear_height = renderer_->GetFontHeight() + 3;
    EXPECT_EQ(boxes[1].h, clear_height);
    EXPECT_EQ(boxes[1].y, y + 20 - clear_height / 2);
    EXPECT_EQ(boxes[1].colour, 0x01000000u);
    EXPECT_EQ(Drawn("emblem" + std::to_string(c.emblem_sprite)).size(), 1u);
  }
}

// Riding its own pet, the character's emblem stands at the pet's place on the screen, lowered by
// the pet's kind; not riding, a hidden pet or a kind without a seat keep it by the character.
TEST_F(LocalPlayerDrawTest, TheEmblemOfARiderStandsAtItsPetsScreenPlace) {
  const int32_t saved_id = MyCharacterId;
  MyCharacterId = 77;
  own_->serverId = 77;
  own_->m_marks.emblemKind = 2;
  jObject_PET& pet = scene().pets[0];
  Place(pet, body_, 1, 9210095, 700.0, 320.0);
  pet.owner = own_;
  pet.ridden = 1;
  pet.ridingOrder = 2;
  DrawBoth();
  const std::vector<ImageDraw> alone = Drawn("emblem1");
  ASSERT_EQ(alone.size(), 1u);
  const auto [ox, oy] = Screen();
  int32_t px = 0, py = 0;
  pet.GetScreenPos(View(), &px, &py);
  const struct {
    const char* what;
    uint8_t riding;
    int32_t type;
    uint8_t hidden;
    bool at_pet;
    int32_t dy;
  } cases[] = {
      {"not riding", 0, 9210095, 0, false, 0},
      {"a seat 40 lower", 1, 9210095, 0, true, 40},
      {"a seat 10 lower", 1, 9210125, 0, true, 10},
      {"a kind at its own place", 1, 9210052, 0, true, 0},
      {"a kind without a seat", 1, 9210060, 0, false, 0},
      {"a hidden pet", 1, 9210095, 1, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_->m_riding = c.riding;
    pet.typeId = c.type;
    pet.hidden = c.hidden;
    log_.clear();
    DrawBoth();
    const std::vector<ImageDraw> e = Drawn("emblem1");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].x, alone[0].x + (c.at_pet ? px - ox : 0));
    EXPECT_EQ(e[0].y, alone[0].y + (c.at_pet ? py - oy + c.dy : 0));
  }
  own_->m_riding = 0;
  pet.Reset();
  MyCharacterId = saved_id;
}

TEST_F(LocalPlayerDrawTest, EmblemsAnimateWithTheFrameCounterAndSitByTheNameWidth) {
  struct Case {
    int32_t kind;
    int32_t counter;
    int32_t frame;
  };
  const Case cases[] = {
      {11, 125, 13}, {11, 250, 11}, {11, 0, 10},  {11, 128, 12}, {18, 119, 20},
      {18, 120, 21}, {30, 9, 33},   {30, 10, 34}, {39, 0, 49},   {40, 0, 48},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NamePlateEmblemFrame(c.kind, c.counter), c.frame) << c.kind << " at " << c.counter;
  EXPECT_EQ(NamePlateEmblemFrame(0, 0), -1);
  EXPECT_EQ(NamePlateEmblemFrame(41, 0), -1);

  // Kind 38 beside a name of 100 pixels: frame 47 at (x + offset, y + 4).
  DrawNamePlateEmblem(38, 100, 3, 200, 100, -75);
  const std::vector<ImageDraw> e = Drawn("emblem3");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].frame, 47);
  EXPECT_EQ(e[0].x, 200 - 75);
  EXPECT_EQ(e[0].y, 104);
  log_.clear();
  DrawNamePlateEmblem(1, 50, 1, 200, 100, -41);  // kind 1 below 67: (5, 7)
  ASSERT_EQ(Drawn("emblem1").size(), 1u);
  EXPECT_EQ(Drawn("emblem1")[0].x, 200 - 41 + 5);
  EXPECT_EQ(Drawn("emblem1")[0].y, 107);
}

TEST_F(LocalPlayerDrawTest, BlinkingAndConcealmentChooseHowTheBodyDraws) {
  own_->m_attachedEffectA = std::make_unique<jObject_Effect>();
  Place(*own_->m_attachedEffectA, effect_look_, 1, 1);
  // A see-through body is painted into the shared composite, which is drawn once in its colour.
  RecordingDevice device;
  ASSERT_TRUE(device.created);
  jDib16 composite;
  ASSERT_TRUE(composite.CreateTexture(nullptr, 256, 256, D3DFMT_A1R5G5B5, nullptr, 0));
  composite.textureWidth = composite.textureHeight = 256;
  composite.displayWidth = composite.displayHeight = 256;
  CompositionImage = &composite;
  struct CompositeGuard {
    ~CompositeGuard() { CompositionImage = nullptr; }
  } guard;
  struct Case {
    const char* what;
    int32_t blink;
    int8_t concealment;
    size_t bodies;
    size_t composites;
    uint32_t colour;
  };
  const Case cases[] = {
      {"blink 7 skips the body", 7, 0, 0, 0, 0},
      {"blink 10 draws it", 10, 0, 1, 0, 0xFFFFFFFFu},
      {"not blinking", 0, 0, 1, 0, 0xFFFFFFFFu},
      {"concealed at level 3: transparent", 0, 3, 0, 1, 0x00FFFFFFu},
      {"concealed at level 1: alpha 100", 0, 1, 0, 1, 0x64FFFFFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own_->timer2 = c.blink;
    own_->m_blinkFrames = 4;  // the eyes shut: that hides no body
    own_->m_marks.concealmentLevel = c.concealment;
    log_.clear();
    device.graphics->ClearCalls();
    scene().Draw(1, 255, 255, 255, 255, own_, false);
    const std::vector<ImageDraw> bodies = Drawn("body");
    ASSERT_EQ(bodies.size(), c.bodies);
    if (!bodies.empty()) {
      EXPECT_EQ(bodies[0].colour, c.colour);
    }
    std::vector<uint32_t> composites;
    for (const auto& call : device.graphics->calls())
      if (call.kind == RecordingGraphics::CallKind::kQuadFan && call.texture == composite.texture)
        composites.push_back(call.state.texture_factor);
    ASSERT_EQ(composites.size(), c.composites);
    if (!composites.empty()) {
      EXPECT_EQ(composites[0], c.colour);
    }
    // The attached effect follows in every case, with the body's alpha.
    ASSERT_EQ(Drawn("effect").size(), 1u);
    EXPECT_EQ(Drawn("effect")[0].colour >> 24, (c.concealment == 3   ? 0u
                                                : c.concealment == 1 ? 100u
                                                                     : 255u));
  }
}

TEST_F(LocalPlayerDrawTest, ChatBalloonOnlyInTheLayerOnePassTextBoardInBoth) {
  jSprite board_look;
  MakeTaggedSprite(board_look, "board", 1, &log_, 10, 10);
  jObject board;
  Place(board, board_look, 1, 1);
  own_->layer = 2;
  own_->m_marks.balloonTime = 100;
  SetText(own_->m_marks.chatText, u"Hi");
  own_->m_marks.textBoardShown = 1;
  own_->m_marks.textBoard = &board;
  own_->m_marks.elevated = 1;
  scene().Draw(2, 255, 255, 255, 255, own_, false);
  EXPECT_TRUE(Drawn("ui").empty());
  EXPECT_EQ(Drawn("board").size(), 1u);
  EXPECT_EQ(Drawn("body").size(), 1u);
  const auto [x, y] = Screen();
  EXPECT_EQ(board.GetX(), x);
  EXPECT_EQ(board.GetY(), y - 20);  // lifted by the elevation flag
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(Drawn("ui").size(), 10u);  // nine pieces and the tail
  EXPECT_EQ(Drawn("board").size(), 1u);
  EXPECT_TRUE(Drawn("body").empty());
  // The tail at (x - 5, B + 12): elevated, no soul form, no board class: B = y - 140.
  bool tail = false;
  for (const ImageDraw& d : Drawn("ui")) tail = tail || (d.frame == 12 && d.y == y - 140 + 12);
  EXPECT_TRUE(tail);
}

TEST_F(LocalPlayerDrawTest, AHiddenOrEmptyPlayerDrawsNothing) {
  stage_.hideMode = 2;
  DrawBoth();
  EXPECT_TRUE(log_.empty());
  stage_.hideMode = 0;
  // Dressed, but every layer hidden.
  own_->Layer(kLayerDress).b0 = 1;
  own_->SetLoop(0);
  for (int32_t i = 0; i < 10; ++i) own_->Layer(static_cast<MyPlayerLayer>(i)).loop = 0;
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_TRUE(Drawn("body").empty());
}

TEST_F(LocalPlayerDrawTest, TheDressedFigureStaysDrawnThroughAMotionPlayedOnce) {
  // Dressed in every layer, then the strike's motion, played once, synchronises them all: the
  // layers take the body's shown byte, so the figure is drawn.
  own_->active = 1;
  own_->SetVisible(1);
  own_->SetLoop(0);
  for (int32_t i = 0; i < 10; ++i)
    own_->SetEquipLayer(static_cast<MyPlayerLayer>(i), nullptr, nullptr);
  own_->SyncLayers();
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
  // A hidden body hides every layer the per-frame step synchronises (the spare one is not).
  own_->SetVisible(0);
  own_->SyncLayers();
  for (int32_t i = 0; i < 10; ++i) {
    if (i != kLayerExtra) {
      EXPECT_EQ(own_->Layer(static_cast<MyPlayerLayer>(i)).loop, 0) << i;
    }
  }
}

TEST_F(LocalPlayerDrawTest, StallSignsStandBehindOrInFrontAndUnknownKindsDrawNone) {
  own_->m_marks.shopTitle.Assign(u"Shop");
  struct Case {
    int8_t kind;
    int32_t counter;
    std::vector<int32_t> frames;
    bool behind;
  };
  const Case cases[] = {
      {10, 25, {13, 16}, true}, {14, 35, {28}, true}, {5, 13, {3, 4}, false},
      {5, 17, {3}, false},      {20, 0, {}, true},    {9, 3, {11, 12}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    own_->m_marks.shopSignKind = c.kind;
    UpdateFrameCounter = c.counter;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, own_, false);
    EXPECT_EQ(Frames("cpshop"), c.frames);
    if (c.frames.empty()) continue;
    // Behind the body or in front of it.
    size_t body_at = 0, sign_at = 0;
    for (size_t i = 0; i < log_.size(); ++i) {
      if (log_[i].sprite == "body") body_at = i;
      if (log_[i].sprite == "cpshop") sign_at = i;
    }
    EXPECT_EQ(sign_at < body_at, c.behind);
  }
  // Kind 14 of the own sign stands at (-64, -179).
  own_->m_marks.shopSignKind = 14;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  const auto [x, y] = Screen();
  ASSERT_FALSE(Drawn("cpshop").empty());
  EXPECT_EQ(Drawn("cpshop")[0].x, x - 64);
  EXPECT_EQ(Drawn("cpshop")[0].y, y - 179);
}

TEST_F(LocalPlayerDrawTest, GaugesUnderTheNameShowLifeAndMana) {
  own_state_.life = 50;
  own_state_.maxLife = 100;
  own_state_.mana = 10;
  own_state_.maxMana = 40;
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  const auto [x, y] = Screen();
  ASSERT_EQ(Drawn("gauge").size(), 2u);
  const ImageDraw life = Drawn("gauge")[0];
  EXPECT_EQ(life.frame, 0);
  EXPECT_EQ(life.kind, "region");
  EXPECT_EQ(life.x, x - 69 / 2);
  EXPECT_EQ(life.y, y + 40);
  EXPECT_EQ(life.w, 70 / 2) << "half the life: half the gauge, (box + 1) x current / maximum";
  EXPECT_EQ(life.h, 3);
  const ImageDraw mana = Drawn("gauge")[1];
  EXPECT_EQ(mana.frame, 1);
  EXPECT_EQ(mana.x, life.x);
  EXPECT_EQ(mana.y, y + 43);
  EXPECT_EQ(mana.w, 70 / 4);
  log_.clear();
  own_state_.mana = 0;  // no mana bar
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  ASSERT_EQ(Frames("gauge"), std::vector<int32_t>{0});
  log_.clear();
  stage_.nameMode = 2;  // names off: no gauges
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_TRUE(Drawn("gauge").empty());
}

TEST_F(LocalPlayerDrawTest, TheOwnKillRankAndMarkSitUnderTheGuildLineWhileTheWarRuns) {
  FateWarMarksPortFake marks;
  marks.own_kills = 12;
  stage_.theme = 15;
  stage_.stage = 24;
  stage_.channel = 5;
  events_.fateWar = 1;
  own_state_.faction = 2;
  const auto [x, y] = Screen();
  auto at = [&](int32_t my) {
    const std::string xs = std::to_string(x);
    return std::vector<std::string>{"Marker(" + xs + "," + std::to_string(my + 10) + ")",
                                    "Number(" + xs + "," + std::to_string(my) + ",12)"};
  };
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(marks.calls, at(y + 40));
  Guild(u"Moor");
  marks.calls.clear();
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(marks.calls, at(y + 57));
  // Without a faction, or off the running war, nothing.
  own_state_.faction = -1;
  marks.calls.clear();
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  own_state_.faction = 0;
  events_.fateWar = 3;
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_TRUE(marks.calls.empty());
}

// Over the name: the running hunt's gauge first, then the war's marker, and the gate mark last,
// so the mark stays readable over the other two.
TEST_F(LocalPlayerDrawTest, TheHuntGaugeAndTheWarMarkerGoUnderTheGateMark) {
  AutoHuntPortFake hunt;
  hunt.running = true;
  FateWarMarksPortFake marks;
  stage_.theme = 15;
  stage_.stage = 24;
  stage_.channel = 5;
  events_.fateWar = 1;
  own_state_.faction = 2;
  own_->m_marks.gateMark = 2;
  // Each port's drawing is noted with the number of sprite drawings made before it.
  std::vector<std::pair<std::string, size_t>> order;
  auto note = [&](const char* what) { order.emplace_back(what, log_.size()); };
  hunt.onDraw = note;
  marks.onDraw = note;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  const auto gate =
      std::find_if(log_.begin(), log_.end(), [](const ImageDraw& d) { return d.sprite == "gate"; });
  ASSERT_NE(gate, log_.end());
  const auto gateAt = static_cast<size_t>(gate - log_.begin());
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0].first, "hunt");
  EXPECT_EQ(order[1].first, "marker");
  EXPECT_LE(order[0].second, gateAt) << "the gauge before the gate mark";
  EXPECT_LE(order[1].second, gateAt) << "the marker before the gate mark";
}

// The scene's pass draws the event's own score marker with the own character on its battle
// maps only, in place of the guild line.
TEST_F(LocalPlayerDrawTest, TheOwnScoreMarkerIsDrawnOnTheEventsBattleMapsOnly) {
  EventMapPortFake maps;
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(events_.scoreMarkers, 0);
  events_.whisperMap = true;  // the lobby maps
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(events_.scoreMarkers, 0);
  events_.whisperMap = false;
  maps.whisper_battle = true;
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(events_.scoreMarkers, 1);
  own_->layer = 2;  // the pass of another layer leaves it
  scene().Draw(1, 255, 255, 255, 255, own_, false);
  EXPECT_EQ(events_.scoreMarkers, 1);
}

}  // namespace
}  // namespace vaelmoor::test
