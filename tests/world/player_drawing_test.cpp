/*
 * Runs drawing passes over a scene and compares the logged image draws and text quads with
 * expected frames, places and colours. One other player stands in a pool slot; a test shapes its
 * fields and the stage, event and own-player state around it, calls scene().Draw for a layer, then
 * filters the log by sprite tag with Drawn and collects texts with TakeTexts. The log grows from
 * pass to pass, so it has to be cleared before a pass whose draws are counted. Expected places are
 * mostly offsets from the player's screen point, taken under the current camera. A few checks skip
 * the full pass and call the colour, name tag, text or head effect function directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <string>

#include "core/chapter_machine.h"
#include "kind_draw_test_support.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/paths.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "support/auto_hunt_port_fake.h"
#include "support/fate_war_marks_port_fake.h"
#include "support/global_sprite_slots.h"
#include "support/object_map_port_fake.h"
#include "support/pack_file_builder.h"
#include "support/sprite_particles_fake.h"
#include "support/string_table_fixture.h"
#include "world/player_name_tags.h"
#include "world/scene_draw_support.h"

#include "support/event_map_port_fake.h"
#include "support/feature_window_port_fake.h"

namespace vaelmoor::test {
namespace {

// The player sits in pool slot 3, and that number matters: the name plate tests read the kept
// texts of slot 3 and put further players in slots 4 and 5, which draw after it.
class PlayerDrawTest : public KindDrawTest {
 protected:
  void SetUp() override {
    KindDrawTest::SetUp();
    MakeTaggedSprite(body_, "body", 1, &log_, 20, 40);
    MakeTaggedSprite(effect_look_, "effect", 1, &log_, 8, 8);
    player_ = scene().players.At(3);
    Place(*player_, body_, 1, 1001);
    // Several tests lean on this default name. Its five letters are 40 pixels wide in the 8-pixel
    // test font, which gives a 45-wide name box, and the guild war test lists the player by this
    // very text.
    player_->name.Assign(u"Other");
  }
  // Zeroes the whole buffer before copying, so a shorter text keeps no tail of a longer one. The
  // copy does not check the length: the text must fit in chatText and leave a zero behind it. The
  // time is stored as it is given, next to the text.
  void Chat(std::u16string_view text, int32_t time) {
    player_->m_marks.chatText.fill(0);
    std::copy(text.begin(), text.end(), player_->m_marks.chatText.begin());
    player_->m_marks.balloonTime = time;
  }
  // The point comes from the camera as it stands at the call. After the camera or the player moves
  // it has to be asked for again, as an earlier result keeps the old place.
  std::pair<int32_t, int32_t> Screen() {
    int32_t x = 0, y = 0;
    player_->GetScreenPos(View(), &x, &y);
    return {x, y};
  }
  jSprite body_, effect_look_;
  // Borrowed from the scene's pool, not owned by the fixture. It keeps pointing at the same slot
  // even when a test resets that slot and gives it to a new player.
  jObject_Player* player_ = nullptr;
};

TEST_F(PlayerDrawTest, OnTheTraGrMapPlayersAreNamelessAndShowOnlyTheirEventCount) {
  // Neither fake is handed to the scene; they take effect by being in scope, so they have to live
  // until the last pass of the test.
  FeatureWindowPortFake features;
  EventMapPortFake events;
  // The balloon is set up for every row, so an exact text count on the special map also shows that
  // the balloon is left out there.
  Chat(u"hello", 100);
  struct Case {
    const char* what;
    bool traGr;
    int32_t score, count;
    size_t boxes, texts;
  };
  // A count of 0 is still a count and shows its text, as the score 3 row has it; -1 stands for no
  // count and shows nothing. A score of 1 hides even a count of 5.
  const Case cases[] = {
      {"elsewhere the name and its box", false, 2, 5, 2, 1},
      {"the count while the event scores", true, 2, 5, 0, 1},
      {"score 3", true, 3, 0, 0, 1},
      {"no count", true, 2, -1, 0, 0},
      {"another score", true, 1, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    features.traGrMap = c.traGr;
    events.tra_gr_score = c.score;
    player_->m_eventItemCount = c.count;
    log_.clear();
    TakeTexts();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(Drawn("box").size(), c.boxes);
    const std::vector<TextQuad> texts = TakeTexts();
    // The texts column is read in two ways. Off the special map it is a bound to be exceeded,
    // since the name and the balloon's line make more than one text; on the map it is the exact
    // number.
    if (!c.traGr) {
      EXPECT_GT(texts.size(), c.texts) << "the name and the balloon's line";
      continue;
    }
    ASSERT_EQ(texts.size(), c.texts) << "no balloon either";
    if (c.texts == 0) continue;
    const auto [x, y] = Screen();
    EXPECT_FLOAT_EQ(texts[0].x, static_cast<float>(x + 10));
    EXPECT_FLOAT_EQ(texts[0].y, static_cast<float>(y - 108));
  }
}

TEST_F(PlayerDrawTest, StallSignsAnimateByTheFrameCounter) {
  player_->m_marks.shopTitle.Assign(u"Wares");
  struct Case {
    int8_t kind;
    int32_t counter;
    std::vector<int32_t> frames;
  };
  // Kind 5 shows frames 3 and 4 at counter 13 but frame 3 alone at 17, so its second frame comes
  // and goes with the counter while the first stays. Kind 20 draws nothing from this sheet.
  const Case cases[] = {
      {10, 25, {13, 16}}, {14, 35, {28}},    {5, 13, {3, 4}}, {5, 17, {3}},
      {20, 0, {}},        {11, 5, {18, 19}}, {6, 31, {5, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    player_->m_marks.shopSignKind = c.kind;
    // Writing the global counter picks the phase of the animation directly, so a row does not
    // depend on how many passes ran before it.
    UpdateFrameCounter = c.counter;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(Frames("cpshop"), c.frames);
  }
  // Another player's sign of kind 14 stands at (-64, -182); kind 1 comes from the other sheet.
  const auto [x, y] = Screen();
  // The counter still holds 31 from the last row. Kind 14 draws a single frame here, which makes
  // index 0 the sign itself and not one of two parts.
  player_->m_marks.shopSignKind = 14;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  ASSERT_EQ(Drawn("cpshop").size(), 1u);
  EXPECT_EQ(Drawn("cpshop")[0].x, x - 64);
  EXPECT_EQ(Drawn("cpshop")[0].y, y - 182);
  player_->m_marks.shopSignKind = 1;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(Frames("pshop"), std::vector<int32_t>{0});
  EXPECT_TRUE(Drawn("cpshop").empty());
}

TEST_F(PlayerDrawTest, EachPassPlacesAndCullsThePlayersByTheCameraOfThatPass) {
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  const std::vector<ImageDraw> first = Drawn("body");
  ASSERT_EQ(first.size(), 1u);
  scene().mapView->SetCameraPos(130.0f, 70.0f);
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  const std::vector<ImageDraw> moved = Drawn("body");
  ASSERT_EQ(moved.size(), 1u);
  // Moving the camera right and down moves the drawn body left and up by the same amount. The
  // expected 30 and 20 mean that the fixture's camera starts at (100, 50): 130 - 100 = 30 and 70 -
  // 50 = 20.
  EXPECT_EQ(moved[0].x, first[0].x - 30);
  EXPECT_EQ(moved[0].y, first[0].y - 20);
  // A camera far away leaves the player out of view: nothing of it is drawn.
  scene().mapView->SetCameraPos(3000.0f, 3000.0f);
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("body").empty());
}

TEST_F(PlayerDrawTest, FishingGearHangsFromTheRodHand) {
  struct Case {
    uint8_t state;
    int8_t kind;
    int8_t facing;
    int32_t rod_dx, rod_dy;
    int32_t float_dx, float_dy;
  };
  // Offsets are from the frame's base point and change side with the facing. In the first row,
  // kind 2 facing -1, the rod is frame 2 at (+20, -8) and the float is frame 2 + 3 = 5 at (-30,
  // -14); the second row, facing +1, has the rod at -20 and the float at +30.
  const Case cases[] = {
      {1, 2, -1, 20, -8, -30, -14},
      {1, 1, 1, -20, -17, 30, -15},
      {2, 3, 1, -5, -19, 40, -16},
      {2, 1, -1, 0, -17, -45, -15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.state) << "/" << int(c.kind) << "/" << int(c.facing));
    player_->m_fishingState = c.state;
    player_->m_marks.fishingKind = c.kind;
    player_->SetDirection(c.facing);
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    int32_t dx = 0, dy = 0, ox = 0, oy = 0;
    ASSERT_TRUE(player_->GetDrawPos(View(), &dx, &dy));
    player_->GetFramePointOffset(&ox, &oy);
    // Taking the frame's point offset off the draw position gives the base that the gear hangs
    // from. Offsets measured from the draw position itself would shift with the frame's own point.
    const int32_t bx = dx - ox, by = dy - oy;
    const std::vector<ImageDraw> gear = Drawn("pshop");
    ASSERT_EQ(gear.size(), 2u);
    // Both frames are drawn centred (the sheet's frames are 10 x 10).
    EXPECT_EQ(gear[0].frame, c.kind);
    EXPECT_EQ(gear[0].x + 5, bx + c.rod_dx);
    EXPECT_EQ(gear[0].y + 5, by + c.rod_dy);
    EXPECT_EQ(gear[0].mirror, c.facing);
    EXPECT_EQ(gear[1].frame, c.kind + 3);
    EXPECT_EQ(gear[1].x + 5, bx + c.float_dx);
    EXPECT_EQ(gear[1].y + 5, by + c.float_dy);
    // The float is drawn unmirrored for both facings, though its offset does change side; the rod
    // takes the player's facing as its mirror.
    EXPECT_EQ(gear[1].mirror, 1);
  }
}

TEST_F(PlayerDrawTest, ACharacterOfTheOtherLayerGetsOnlyItsBalloonInTheLayerOnePass) {
  player_->layer = 2;
  Chat(u"hello", 10);
  // The pass of the character's own layer draws the body but no balloon. The balloon waits for the
  // layer 1 pass, so a character on layer 2 needs both passes to show completely.
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
  EXPECT_TRUE(Drawn("ui").empty());
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("body").empty());
  EXPECT_EQ(Drawn("ui").size(), 10u);
  // Its base line: 90 above the character (no soul form, no elevation, no text board).
  const auto [x, y] = Screen();
  bool tail = false;
  // Frame 12 is looked for 12 pixels under the base line, that is at y - 78 for a base of y - 90.
  // Searching the ten pieces by frame and height keeps the check free of their draw order.
  for (const ImageDraw& d : Drawn("ui")) tail = tail || (d.frame == 12 && d.y == y - 90 + 12);
  EXPECT_TRUE(tail);
  // With a text board of class 0 it is 130 above.
  player_->m_marks.textBoardClass = 0;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  tail = false;
  for (const ImageDraw& d : Drawn("ui")) tail = tail || (d.frame == 12 && d.y == y - 130 + 12);
  EXPECT_TRUE(tail);
  // A concealed character shows neither.
  log_.clear();
  player_->m_marks.concealed = 1;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  // The whole log is compared, not one tag, so name, box and balloon are covered as well. As it
  // has just been found empty, the next pass needs no clearing before it.
  EXPECT_TRUE(log_.empty());
  // Nor does a hidden one.
  player_->m_marks.concealed = 0;
  player_->visible = 0;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(log_.empty());
  // Turning the flag back on and seeing draws again proves that the empty log came from the flag
  // and not from a scene that draws nothing.
  player_->visible = 1;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_FALSE(log_.empty());
}

TEST_F(PlayerDrawTest, BlinkTimerAndConcealmentDecideTheBody) {
  auto aura = std::make_unique<jObject_Effect>();
  Place(*aura, effect_look_, 1, 1);
  // The alpha has to be set before the effect is moved into the player's list, as the local
  // pointer is empty after that. The value 200 is what the last check of this test reads back as a
  // grey.
  aura->alpha = 200.0f;
  player_->m_auraEffects.push_back(std::move(aura));
  struct Case {
    const char* what;
    int32_t blink, timer, level, account;
    size_t bodies;
    uint32_t body_colour;
    size_t effects;
  };
  // timer2 and the timer act differently on the effect list. With timer2 at 5 the body is drawn
  // without the list, while with the timer at 3 the body is skipped and the list stays. A
  // concealment level of 1 hides both from an account of level 0.
  const Case cases[] = {
      {"blink 7: no body", 7, 0, 0, 0, 0, 0, 0},
      {"blink 5: drawn, no effect list", 5, 0, 0, 0, 1, 0xFFFFFFFFu, 0},
      {"timer 3: skipped, the list still drawn", 0, 3, 0, 0, 0, 0, 1},
      {"timer 2: white", 0, 2, 0, 0, 1, 0xFFFFFFFFu, 1},
      {"normal: the tint", 0, 0, 0, 0, 1, 0xFF102030u, 1},
      {"concealed from a player", 0, 0, 1, 0, 0, 0, 0},
      // Translucent, the body goes through the composition image, which this scene lacks.
      {"concealed, seen by a game master at alpha 100: composed", 0, 0, 1, 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player_->timer2 = c.blink;
    player_->m_blinkFrames = 4;  // the eyes shut: that hides no body
    player_->SetTimer(c.timer);
    player_->m_marks.concealmentLevel = static_cast<int8_t>(c.level);
    SetLevel(c.account);
    log_.clear();
    // The three tint parts differ on purpose of the check: 0x10, 0x20 and 0x30 at alpha 255 must
    // come out as 0xFF102030, so a body drawn white in the flashing rows cannot pass for a tinted
    // one, nor can swapped channels go unseen.
    scene().Draw(1, 255, 0x10, 0x20, 0x30, nullptr, false);
    const std::vector<ImageDraw> bodies = Drawn("body");
    ASSERT_EQ(bodies.size(), c.bodies);
    if (!bodies.empty()) {
      EXPECT_EQ(bodies[0].colour, c.body_colour);
    }
    EXPECT_EQ(Drawn("effect").size(), c.effects);
  }
  // Normal: the effect list gets the grey of its own alpha.
  player_->m_marks.concealmentLevel = 0;
  player_->SetTimer(0);
  player_->timer2 = 0;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  ASSERT_EQ(Drawn("effect").size(), 1u);
  // The effect's alpha of 200 is 0xC8, and it lands in all four channels, alpha included. The
  // pass's own white of 255 does not show in the result.
  EXPECT_EQ(Drawn("effect")[0].colour, 0xC8C8C8C8u);
}

TEST_F(PlayerDrawTest, AdmissionRules) {
  struct Case {
    const char* what;
    bool paired_mode;
    uint8_t paired;
    int32_t theme, stage;
    int32_t server_id, fighter;
    bool drawn;
  };
  // Each row sets every field that the rules read, so no row depends on the one before. On the
  // battle map, theme 102 and stage 5, the server id is compared with the fighter's: 7 against 8
  // is hidden, 8 against 8 is drawn.
  const Case cases[] = {
      {"plain", false, 0, 1, 1, 7, 0, true},
      {"paired mode hides the unpaired", true, 0, 1, 1, 7, 0, false},
      {"paired mode shows the paired", true, 1, 1, 1, 7, 0, true},
      {"the battle map shows only the fighter", false, 0, 102, 5, 7, 8, false},
      {"the fighter", false, 0, 102, 5, 8, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage_.paired = c.paired_mode;
    player_->m_marks.paired = c.paired;
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    player_->serverId = c.server_id;
    stage_.fighterId = c.fighter;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(Drawn("body").size(), c.drawn ? 1u : 0u);
  }
}

TEST_F(PlayerDrawTest, ADressedLayerKeepsTheCharacterDrawnWhileItsLayersShow) {
  // Undressed, then with a weapon layer enabled and synchronised, as an information update
  // leaves it: drawn both times, its name included.
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  ASSERT_EQ(Drawn("body").size(), 1u);
  player_->active = 1;
  // The layer is switched on without a sprite or motion of its own. A dressed player whose layers
  // have no pictures must still be drawn through its body.
  player_->SetWeaponLayer(nullptr, nullptr, 1);
  ASSERT_EQ(player_->Layer(jObject_Player::kWeaponLayer).b0, 1);
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
  // Every layer dressed and synchronised while the body plays a motion once (a swing): still
  // drawn, as a layer's shown byte follows the body's shown byte, not its looping.
  player_->loop = 0;
  player_->SetDressLayer(nullptr, nullptr);
  player_->SetDress2Layer(nullptr, nullptr);
  player_->SetEyeLayer(nullptr, nullptr);
  player_->SetFaceLayer(nullptr, nullptr);
  player_->SetFace2Layer(nullptr, nullptr);
  player_->SetHairLayer(nullptr, nullptr);
  player_->SetMantleLayer(nullptr, nullptr);
  player_->SetExtraLayer(nullptr, nullptr);
  player_->SetWeaponLayer(nullptr, nullptr, 1);
  player_->SetWeapon2Layer(nullptr, nullptr);
  for (int32_t i = 0; i < 10; ++i) {
    const CSpriteInstance& layer = player_->Layer(static_cast<jObject_Player::LayerIndex>(i));
    // In a layer the member named loop serves as the shown byte. A 1 here therefore means shown,
    // although the body's own loop was just set to 0. The ten setters above cover the ten layers
    // that this walk checks.
    EXPECT_EQ(layer.loop, 1) << "layer " << i;
  }
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
  // With all ten shown bytes clear nothing of it is drawn.
  for (int32_t i = 0; i < 10; ++i)
    player_->Layer(static_cast<jObject_Player::LayerIndex>(i)).loop = 0;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("body").empty());
}

// A space goes in after the opening brace when what follows could start a tag, so the text can
// grow: "{0x" becomes the four characters "{ 0x". The exact spelling {END} is not needed, as {ENd}
// is broken up too. Other braces stay, and a text that ends in "{" or "{0" shows that a cut-off
// tag at the end is left alone.
TEST(SceneTextTest, MarkupInAnotherPlayersTextIsBrokenUp) {
  EXPECT_EQ(PlainSceneText(u"{0xFF0000}red{END}"), u"{ 0xFF0000}red{ END}");
  EXPECT_EQ(PlainSceneText(u"{ENd}"), u"{ ENd}");
  EXPECT_EQ(PlainSceneText(u"a {b} {0"), u"a {b} {0");
  EXPECT_EQ(PlainSceneText(u"%s%n"), u"%s%n");  // never a format: it stays as it is
  EXPECT_EQ(PlainSceneText(u"{"), u"{");
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// Another character's own particles are drawn before its body in every state but the blink, and
// its soul part's particles after the body only in the plain state.
TEST_F(PlayerDrawTest, ItsTwoParticleSystemsAreDrawnByItsState) {
  auto own_particles = std::make_unique<SpriteParticlesFake>();
  auto soul_particles = std::make_unique<SpriteParticlesFake>();
  // The plain pointers are taken before ownership moves to the player. They stay good while the
  // player holds the two systems, and they are the test's way to read the recorded draws.
  SpriteParticlesFake* embedded = own_particles.get();
  SpriteParticlesFake* attached = soul_particles.get();
  player_->m_particles = std::move(own_particles);
  player_->m_soulParticles = std::move(soul_particles);
  stage_.theme = 3;
  const struct {
    const char* what;
    int32_t blink, timer;
    size_t embedded, attached;
  } cases[] = {{"plain", 0, 0, 1, 1}, {"flashing", 0, 3, 1, 0}, {"blinking", 5, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    embedded->draws.clear();
    attached->draws.clear();
    player_->timer2 = c.blink;
    player_->timer = c.timer;
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(embedded->draws.size(), c.embedded);
    ASSERT_EQ(attached->draws.size(), c.attached);
    if (c.attached != 0) {
      EXPECT_EQ(attached->draws[0].layer, 0);
      // The soul particles are drawn at the player's world position cut to whole numbers, not at
      // its screen point, so the camera must not be taken off here.
      EXPECT_EQ(attached->draws[0].x, static_cast<int32_t>(player_->x));
      EXPECT_EQ(attached->draws[0].y, static_cast<int32_t>(player_->y));
    }
  }
  player_->timer2 = player_->timer = 0;
  stage_.theme = 1;
}

// A mounted character's emblem stands at its pet's place on the screen, lowered by the pet's
// kind (the camera is away from the map's origin here, so the world place would miss the plate).
TEST_F(PlayerDrawTest, TheEmblemOfAMountedCharacterStandsAtItsPetsScreenPlace) {
  player_->m_marks.emblemKind = 2;
  player_->name.Assign(u"Ann");
  player_->serverId = 4242;  // not the own character's id, whose pet is looked up in slot 0
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  const std::vector<ImageDraw> alone = Drawn("emblem0");
  ASSERT_EQ(alone.size(), 1u);
  // Riding is recorded on both sides: the pet names its owner and is marked as ridden, and the
  // player carries m_riding. Both sides are undone at the end of the test. The pet stands at (700,
  // 320), away from its rider, so an emblem still placed by the rider would be seen.
  jObject_PET& pet = scene().pets[1];
  Place(pet, body_, 1, 9210095, 700.0, 320.0);
  pet.owner = player_;
  pet.ridden = 1;
  pet.ridingOrder = 2;
  player_->m_riding = 1;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  const std::vector<ImageDraw> mounted = Drawn("emblem0");
  ASSERT_EQ(mounted.size(), 1u);
  const auto [x, y] = Screen();
  int32_t px = 0, py = 0;
  pet.GetScreenPos(View(), &px, &py);
  EXPECT_EQ(mounted[0].x, alone[0].x + px - x);
  // The emblem moves by the distance between the pet's and the player's screen points, and 40
  // further down for this kind of pet. The pass without a pet supplies the emblem's own offset, so
  // that offset is not repeated here.
  EXPECT_EQ(mounted[0].y, alone[0].y + py - y + 40);
  player_->m_riding = 0;
  pet.Reset();
}

TEST_F(PlayerDrawTest, NameTagBoxBySizeClassWithTheEmblemBesideIt) {
  struct Case {
    std::u16string name;
    std::u16string tag;
    int32_t box;
    int32_t emblem_class;
  };
  // The width steps by class rather than following the text. "Ann" is 24 pixels wide and gets 45,
  // the same as a 40-pixel name; 64 gives 69, 70 gives 93 and 96 gives 138. The tag counts with
  // its brackets: "[AAAAAA]" is eight characters of 8 pixels, so it outweighs the 24-pixel name.
  const Case cases[] = {
      {u"AAAAAAAA}i", u"", 93, 2},  // 70 pixels: class 2
      {u"Ann", u"", 45, 0},         // "[]" is no tag
      {u"Ann", u"AAAAAA", 69, 1},   // the 64-pixel tag decides
      {u"AAAAAAAAAAAA", u"", 138, 3},
  };
  player_->m_marks.emblemKind = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    player_->name.Assign(c.name);
    player_->m_marks.tagText.Assign(c.tag);
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    const auto [x, y] = Screen();
    const std::vector<ImageDraw> boxes = Drawn("box");
    ASSERT_EQ(boxes.size(), 2u);
    // 15 high for the 12-pixel font the box is laid out for; a taller font's line and 3.
    const int32_t height = std::max(15, renderer_->GetFontHeight() + 3);
    EXPECT_EQ(boxes[0].w, c.box);
    EXPECT_EQ(boxes[0].h, height);
    // The half is cut to a whole number, so the odd width 45 starts at x - 22 and reaches one
    // pixel further to the right than to the left.
    EXPECT_EQ(boxes[0].x, x - c.box / 2);
    EXPECT_EQ(boxes[0].y, y + 30 - height / 2);
    // The name, drawn at y + 25, keeps its bottom row inside the box that clips it.
    EXPECT_GE(boxes[0].y + boxes[0].h, y + 25 + renderer_->GetFontHeight());
    EXPECT_EQ(boxes[0].colour, 0x96000000u);
    EXPECT_EQ(boxes[1].h, height) << "the clear box covers the same rows";
    EXPECT_EQ(boxes[1].colour, 0x01000000u);
    EXPECT_EQ(Drawn("emblem" + std::to_string(c.emblem_class)).size(), 1u);
  }
}

// Before the first slide a tagged plate shows its tag alone: in a colour that shows, as no
// handler picks the roll's colour before the player first appears.
TEST_F(PlayerDrawTest, ATaggedPlateShowsItsTagInAVisibleColourBeforeTheFirstSlide) {
  player_->m_marks.tagText.Assign(u"Guard");
  const auto [x, y] = Screen();
  // Starts the name roll at the plate's present screen point, which leaves it in the state before
  // its first slide.
  player_->m_marks.nameRoll.Place(x, y);
  TakeTexts();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  const std::vector<TextQuad> texts = TakeTexts();
  ASSERT_FALSE(texts.empty());
  // The tag is found by its colour because the order of the texts is not part of the rule. The
  // loop after it then looks at the top byte, the alpha, of every text, so a name left at alpha 0
  // beside a visible tag fails too.
  const bool tag_shown = std::any_of(texts.begin(), texts.end(),
                                     [](const TextQuad& q) { return q.colour == 0xFFFAFA96u; });
  EXPECT_TRUE(tag_shown);
  for (const TextQuad& q : texts) EXPECT_NE(q.colour >> 24, 0u) << "an invisible text";
}

TEST_F(PlayerDrawTest, NameBoxColoursByTheFirstRuleThatHolds) {
  struct Case {
    const char* what;
    int32_t theme, stage, channel, fate_war;
    int8_t side;
    int32_t own_level, level;
    uint8_t hide_code;
    uint8_t paired;
    bool league;
    bool group;
    uint32_t colour;
  };
  // A colour of 0 stands for no box. The rows also fix the order of the rules: the group member
  // has hide code 5 and still gets its colour, so the group rule comes before the name-hide rule.
  // In the faction war rows d is the own level minus the player's: 50 - 62 = -12 and 75 - 50 = 25.
  // Side -1 means no side, while 0 is a real one.
  const Case cases[] = {
      {"plain", 1, 1, 0, 0, -1, 0, 0, 0, 0, false, false, 0x96000000u},
      {"faction war, d = -12 on side 1", 10, 25, 5, 1, 1, 50, 62, 0, 0, false, false, 0xFFFF0072u},
      {"faction war, d = 0 on side 0", 15, 21, 5, 1, 0, 50, 50, 0, 0, false, false, 0xA00043FFu},
      {"faction war, d = 25 on side 2", 10, 28, 5, 1, 2, 75, 50, 0, 0, false, false, 0x328000FFu},
      {"faction war without a side: no box", 10, 25, 5, 1, -1, 50, 50, 0, 0, false, false, 0},
      {"faction war on another channel", 10, 25, 4, 1, 1, 50, 62, 0, 0, false, false, 0x96000000u},
      {"name-hide code 5: no box", 1, 1, 0, 0, -1, 0, 0, 5, 0, false, false, 0},
      {"a group member", 1, 1, 0, 0, -1, 0, 0, 5, 0, false, true, 0xC8B85000u},
      {"paired without the league", 1, 1, 0, 0, -1, 0, 0, 0, 1, false, false, 0xC8FF0000u},
      {"paired in the league off its maps", 1, 1, 0, 0, -1, 0, 0, 0, 1, true, false, 0},
      {"the side maps", 110, 64, 0, 0, -1, 0, 0, 0, 0, false, false, 0xC8FF0000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    stage_.channel = c.channel;
    events_.fateWar = c.fate_war;
    player_->m_marks.factionWarSide = c.side;
    own_state_.level = c.own_level;
    player_->m_marks.level = static_cast<uint8_t>(c.level);
    player_->m_marks.nameHideCode = c.hide_code;
    player_->m_marks.paired = c.paired;
    events_.leagueActive = c.league;
    // Group membership is a list of server ids, so the player counts as a member when its own id
    // is in the list; the empty list makes it a stranger.
    stage_.group = c.group ? std::vector<int32_t>{player_->serverId} : std::vector<int32_t>{};
    EXPECT_EQ(PlayerNameBoxColour(scene(), *player_, 0), c.colour);
  }
  stage_.theme = 1;
  // The last argument changes the plain colour: 1 gives blue and 2 gives red, both at the same
  // alpha of 0x96. This works on the state the last row left, with no side, no hide code and no
  // pairing, once the theme is back at 1.
  EXPECT_EQ(PlayerNameBoxColour(scene(), *player_, 1), 0x960000FFu);
  EXPECT_EQ(PlayerNameBoxColour(scene(), *player_, 2), 0x96FF0000u);
}

// The chaos war and its cross-server twin colour the boxes by side while they run on their
// maps, before the group and name-hide rules.
TEST_F(PlayerDrawTest, NameBoxColoursByChaosWarSideWhileAWarRunsOnItsMap) {
  EventMapPortFake wars;
  // The war rule compares two sides, so the scene needs an own player to supply the second one.
  // The other colour test does without, as it takes its own side of the comparison from
  // own_state_.
  jObject_MyPlayer* own =
      scene().CreateMyPlayer(&body_, &motions_.set, 1, 0, 100.0, 100.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  struct Case {
    const char* what;
    int32_t theme, stage, chaos, cross;
    int8_t side, own_side;
    uint8_t hide_code;
    bool group;
    uint32_t colour;
  };
  // While a war runs on its map, an equal side or no side gives the plain box, even to a group
  // member, and a different side gives red even with hide code 5. With the war off or on another
  // map, the same fields fall through to the later rules: code 5 gives no box and a member gets
  // the group colour. Side 0 counts as a side in the cross-server war.
  const Case cases[] = {
      {"chaos war, no side, a group member", 10, 41, 1, 0, -1, 1, 0, true, 0x96000000u},
      {"chaos war, the own side", 15, 46, 1, 0, 1, 1, 0, false, 0x96000000u},
      {"chaos war, the other side", 10, 43, 1, 0, 2, 1, 5, false, 0xFFFF0000u},
      {"chaos war not running", 10, 43, 0, 0, 2, 1, 5, false, 0},
      {"chaos war off its maps", 10, 40, 1, 0, 2, 1, 0, true, 0xC8B85000u},
      {"cross-server war, the other side", 301, 2, 0, 1, 0, 1, 0, false, 0xFFFF0000u},
      {"cross-server war in its lobby", 301, 0, 0, 1, 0, 1, 0, false, 0x96000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    wars.chaos_war = c.chaos;
    wars.chaos_server_war = c.cross;
    player_->m_marks.chaosWarSide = c.side;
    own->m_marks.chaosWarSide = c.own_side;
    player_->m_marks.nameHideCode = c.hide_code;
    stage_.group = c.group ? std::vector<int32_t>{player_->serverId} : std::vector<int32_t>{};
    EXPECT_EQ(PlayerNameBoxColour(scene(), *player_, 0), c.colour);
  }
  stage_.group.clear();
}

// The plate texts are kept by pool slot: each slot's own, worked out again when the slot's
// player changes its texts or the slot is taken by another player.
TEST_F(PlayerDrawTest, NamePlateTextsAreKeptPerSlotAndRenewedWhenTheSlotChangesHands) {
  jObject_Player* second = scene().players.At(4);
  Place(*second, body_, 1, 1002, 600.0, 300.0);
  second->name.Assign(u"AAAAAAAAAAAA");
  auto box_widths = [&] {
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    std::vector<int32_t> widths;
    // Each plate draws two boxes, a dark one and a nearly clear one. Keeping the dark colour
    // leaves one width per player, in slot order: slot 3 first, then slot 4.
    for (const ImageDraw& d : Drawn("box"))
      if (d.colour == 0x96000000u) widths.push_back(d.w);
    return widths;
  };
  EXPECT_EQ(box_widths(), (std::vector<int32_t>{45, 138}));
  EXPECT_EQ(box_widths(), (std::vector<int32_t>{45, 138}));
  // The reference is to the list itself, not to an entry, so it stays good if the list grows later
  // in the test, when a player from outside the pool is drawn.
  const std::vector<NamePlateText>& kept = scene().namePlateTexts;
  ASSERT_GT(kept.size(), 4u);
  EXPECT_EQ(kept[3].Builds(), 1u) << "two frames, one build";
  EXPECT_EQ(kept[4].Builds(), 1u);
  EXPECT_EQ(kept[4].Name(), u"AAAAAAAAAAAA");

  // Slot 3 is freed and taken by another player with a longer name.
  player_->inUse = 0;
  // The new player lives at the same address as the old one, so the address cannot tell them
  // apart; the kept texts have to be renewed because the texts themselves differ. Reset comes
  // before the new place and name, as it would wipe them otherwise.
  player_->Reset();
  Place(*player_, body_, 1, 1003);
  player_->name.Assign(u"AAAAAAAA}i");
  player_->m_guildName.fill(0);
  std::copy_n(u"Guild", 5, player_->m_guildName.begin());
  EXPECT_EQ(box_widths(), (std::vector<int32_t>{93, 138}));
  EXPECT_EQ(kept[3].Name(), u"AAAAAAAA}i");
  EXPECT_EQ(kept[3].Guild(), u"Guild");
  EXPECT_EQ(kept[4].Builds(), 1u) << "the other slot's texts stay";

  // The second player renames itself in place.
  second->name.Assign(u"Ann");
  EXPECT_EQ(box_widths(), (std::vector<int32_t>{93, 45}));
  // The count tells a rebuild from a reuse, which the widths alone cannot do. Slot 4 was built
  // once for the long name and once for "Ann"; the change in slot 3 in between added nothing to
  // it.
  EXPECT_EQ(kept[4].Builds(), 2u);

  // A player of no pool slot has texts of its own, beside the slots'.
  jObject_Player outsider;
  outsider.Reset();
  Place(outsider, body_, 1, 1004);
  outsider.name.Assign(u"AAAAAAAAAAAA");
  log_.clear();
  // Draws the plate of this one player without a scene pass, as a player outside the pool is not
  // reached by one. Its texts go to the last entry of the list, and the next pass must find the
  // slots' texts unchanged, with slot 3 still at two builds.
  DrawPlayerNameTags(scene(), outsider, View());
  ASSERT_EQ(Drawn("box").size(), 2u);
  EXPECT_EQ(Drawn("box")[0].w, 138);
  EXPECT_EQ(kept.back().Name(), u"AAAAAAAAAAAA");
  EXPECT_EQ(box_widths(), (std::vector<int32_t>{93, 45}));
  EXPECT_EQ(kept[3].Builds(), 2u);
}

// The plates' names are found by the order of the frame before: a plate whose name or place
// changes between frames draws its new name where it stands now, a name that needs its bytes
// (a brace) draws them, and the plates after it keep theirs.
TEST_F(PlayerDrawTest, PlateNamesFollowTheirPlayersFromFrameToFrame) {
  jObject_Player* second = scene().players.At(4);
  Place(*second, body_, 1, 1002, 600.0, 300.0);
  second->name.Assign(u"Bobby");
  jObject_Player* third = scene().players.At(5);
  Place(*third, body_, 1, 1003, 700.0, 300.0);
  third->name.Assign(u"Cy");
  auto white_names = [&] {
    TakeTexts();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    std::vector<std::pair<float, float>> widths;  // x of the middle, width
    // Names are told from other texts by pure white. The middle of the quad is kept rather than
    // its left edge, because a name is centred on the player's screen point and its left edge
    // moves with its length.
    for (const TextQuad& q : TakeTexts())
      if (q.colour == 0xFFFFFFFFu) widths.push_back({q.x + q.w / 2, q.w});
    return widths;
  };
  int32_t x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  const auto places = [&] {
    second->GetScreenPos(View(), &x2, &y2);
    third->GetScreenPos(View(), &x3, &y3);
  };
  places();
  const auto [x1, y1] = Screen();
  const std::vector<std::pair<float, float>> first = white_names();
  // Five letters of 8 pixels make 40 for "Other" and "Bobby", and two make 16 for "Cy". The
  // middles are compared within one pixel, to allow for rounding when a text is centred; the
  // widths must match exactly.
  const std::vector<std::pair<float, float>> expected = {{static_cast<float>(x1), 5 * 8.0f},
                                                         {static_cast<float>(x2), 5 * 8.0f},
                                                         {static_cast<float>(x3), 2 * 8.0f}};
  ASSERT_EQ(first.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(first[i].first, expected[i].first, 1.0f) << i;
    EXPECT_EQ(first[i].second, expected[i].second) << i;
  }
  EXPECT_EQ(white_names(), first) << "the same frame again";

  // The middle plate renames itself, then takes a name with a brace; then it moves.
  second->name.Assign(u"Al");
  std::vector<std::pair<float, float>> renamed = white_names();
  ASSERT_EQ(renamed.size(), 3u);
  EXPECT_EQ(renamed[1].second, 2 * 8.0f);
  EXPECT_EQ(renamed[2], first[2]) << "the plate after it keeps its name";
  second->name.Assign(u"Al{0x");
  renamed = white_names();
  ASSERT_EQ(renamed.size(), 3u);
  EXPECT_EQ(renamed[1].second, 6 * 8.0f) << "\"Al{ 0x\", from its bytes";
  EXPECT_EQ(renamed[2], first[2]);
  second->SetPos(650.0, 300.0);
  // The lambda writes into x2 and x3, which keep the old place until it runs again. Without this
  // call the moved plate would be compared with where it stood before.
  places();
  renamed = white_names();
  ASSERT_EQ(renamed.size(), 3u);
  EXPECT_NEAR(renamed[1].first, static_cast<float>(x2), 1.0f) << "drawn where it stands now";
  EXPECT_EQ(renamed[1].second, 6 * 8.0f);
}

// Plates drawn frame after frame with their texts unchanged (a name, a tagged name, a guild
// line) draw the same texts from the lines they kept, looking none of them up in the cache; a
// rename is looked up and drawn.
TEST_F(PlayerDrawTest, PlatesDrawnAgainLookUpNoText) {
  jObject_Player* second = scene().players.At(4);
  Place(*second, body_, 1, 1002, 600.0, 300.0);
  second->name.Assign(u"Bobby");
  second->m_marks.tagText.Assign(u"Guard");
  int32_t x = 0, y = 0;
  second->GetScreenPos(View(), &x, &y);
  second->m_marks.nameRoll.Place(x, y);
  std::copy_n(u"Moor", 4, player_->m_guildName.begin());
  CTextCache& cache = *renderer_->Cache();
  auto frame = [&] {
    TakeTexts();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    renderer_->Flush();
    return TakeTexts();
  };
  // The first frame only fills the caches and its texts are dropped. The second is the reference,
  // and the look-ups are counted across the third, when nothing has changed.
  frame();
  const std::vector<TextQuad> first = frame();
  ASSERT_GE(first.size(), 4u) << "two names, a tag and a guild line";
  const int32_t look_ups = cache.LookUpCount();
  const std::vector<TextQuad> again = frame();
  EXPECT_EQ(cache.LookUpCount(), look_ups);
  ASSERT_EQ(again.size(), first.size());
  // An unchanged look-up count would also hold if the texts had stopped being drawn, so the place,
  // width and colour of each one are compared as well.
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].x, first[i].x) << i;
    EXPECT_EQ(again[i].w, first[i].w) << i;
    EXPECT_EQ(again[i].colour, first[i].colour) << i;
  }
  player_->name.Assign(u"Al");
  const std::vector<TextQuad> renamed = frame();
  EXPECT_GT(cache.LookUpCount(), look_ups);
  const bool short_name = std::any_of(renamed.begin(), renamed.end(), [](const TextQuad& q) {
    return q.colour == 0xFFFFFFFFu && q.w == 2 * 8.0f;
  });
  EXPECT_TRUE(short_name) << "the new name drawn";
}

TEST_F(PlayerDrawTest, DuringAGuildWarOnlyTheWarringGuildsAreNamed) {
  player_->m_guildId = 40;
  stage_.guildWar = 2;
  stage_.enemyGuild = 40;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("box").empty()) << "not in the war list";
  // Two conditions have to hold for the name: the player's guild is the enemy guild, and the
  // player's name is in the war list. The first pass lacks the list entry, the last one the
  // matching guild. The body is drawn without either of them.
  own_state_.warList = {u"Other"};
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(Drawn("box").size(), 2u);
  // The passes before this one have logged a body and two boxes. Without clearing here the final
  // count of one body would not hold, and the check for no boxes would see the old ones.
  log_.clear();
  stage_.enemyGuild = 41;  // an uninvolved guild
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("box").empty());
  EXPECT_EQ(Drawn("body").size(), 1u);
}

// A character whose auto-hunt flag is set shows the running icon with its own frame at its screen
// point, on the stage only and only past the guild-war gate.
TEST_F(PlayerDrawTest, ACharacterOnAutoHuntShowsTheRunningIconWithItsOwnFrame) {
  AutoHuntPortFake hunt;
  // The chapter is a global shared with other tests, so its value is kept here and put back at the
  // end. Chapter 5 is the one in which the icon shows.
  const int kept = ChapterIndex.load();
  player_->SetbRenderAutoHuntIcon(1);
  player_->m_autoHuntIconFrame = 2;
  struct Case {
    int chapter;
    uint8_t flag;
    bool war;
    bool shown;
  };
  // The first row is the one that shows the icon; each of the others changes a single condition
  // from it: the flag, the chapter or the war.
  for (const Case c : {Case{5, 1, false, true}, Case{5, 0, false, false}, Case{4, 1, false, false},
                       Case{5, 1, true, false}}) {
    ChapterIndex = c.chapter;
    player_->SetbRenderAutoHuntIcon(c.flag);
    player_->m_guildId = 40;
    stage_.guildWar = c.war ? 2 : 0;
    stage_.enemyGuild = 40;  // at war, but not in the war list
    hunt.otherIcons = 0;
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    SCOPED_TRACE(testing::Message()
                 << "chapter " << c.chapter << " flag " << int{c.flag} << " war " << c.war);
    if (!c.shown) {
      EXPECT_EQ(hunt.otherIcons, 0);
      continue;
    }
    const auto [x, y] = Screen();
    EXPECT_EQ(hunt.otherIcons, 1);
    // The port receives the player's own icon frame, the 2 set above, followed by its screen
    // point.
    EXPECT_EQ(hunt.otherIcon, (std::array<int32_t, 3>{2, x, y}));
  }
  stage_.guildWar = 0;
  ChapterIndex = kept;
}

// The run dust (effect 2267 of the normal effect pack) with its three frames logged as "dust".
class RunDustTest : public PlayerDrawTest {
 protected:
  // The order matters: old resources go before new ones are created, the pack files are written
  // before the path cache is cleared, and the load comes last so that it finds them. The load
  // registers effect 2267; its three frames are then replaced by tagged ones, so that its draws
  // reach the log.
  void SetUp() override {
    PlayerDrawTest::SetUp();
    ResetResourcesState();
    ReleaseEffectResources();
    CreateEffectResources();
    WriteFile("data/obj/effect/normal.csp",
              SpritePackBytes({{0, 0, {2267}, PlainSpriteRecord("dust", 3)}}));
    WriteFile("data/obj/effect/normal.cmo",
              MotionPackBytes({{0, 0, {2267}, PlainMotionRecord("dust", 1)}}));
    ClearPathCache();
    ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp",
                                 u"./data/obj/effect/normal.cmo", false));
    jSprite* dust = LoadEffectSprite(2267);
    ASSERT_NE(dust, nullptr);
    MakeTaggedSprite(*dust, "dust", 3, &log_, 10, 10);
    // The head effect of the own player is drawn without a view being passed in, so the view is
    // supplied through the map port here.
    map_.has_map_view = true;
    map_.view = View();
  }
  void TearDown() override {
    // The loaded dust sprite logs into a member of this fixture, so it is released here, while
    // that member still exists, and before the base's own clean-up.
    ReleaseEffectResources();
    ResetResourcesState();
    PlayerDrawTest::TearDown();
  }
  // Creates missing folders and replaces an existing file. The stream is a temporary that closes
  // at the end of the statement, so the file is complete when the method returns and can be loaded
  // at once.
  void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  ObjectMapPortFake map_;
};

TEST_F(RunDustTest, ARunningCharacterRaisesDustBehindItsFeetByTheRunTick) {
  struct Case {
    int32_t tick;
    int8_t facing;
    int32_t frame, dx, dy;
  };
  // The rows fit a step of four ticks through three frames: 5 / 4 = 1, 11 / 4 = 2, and 12 / 4 = 3
  // wraps round to frame 0. The dust lies behind the runner, so dx is negative when facing +1 and
  // positive when facing -1; its distance goes 27, 42, 62 with the frame and is back at 27 at tick
  // 12.
  const Case cases[] = {
      {0, 1, 0, -27, -34}, {5, -1, 1, 42, -33}, {11, 1, 2, -62, -34}, {12, -1, 0, 27, -34}};
  player_->m_runEffectShown = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tick);
    player_->m_runEffectTick = c.tick;
    player_->SetDirection(c.facing);
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    const auto [x, y] = Screen();
    const std::vector<ImageDraw> dust = Drawn("dust");
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_EQ(dust[0].frame, c.frame);
    // The logged corner is the centred 10 x 10 frame's.
    EXPECT_EQ(dust[0].x + 5, x + c.dx);
    EXPECT_EQ(dust[0].y + 5, y + c.dy);
    EXPECT_EQ(dust[0].mirror, c.facing);
  }
  player_->m_soulForm = 1;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("dust").empty()) << "no dust in the soul form";
  player_->m_soulForm = 0;
  player_->m_runEffectShown = 0;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("dust").empty());

  // The local player's dust follows its own run flag.
  jObject_MyPlayer own;
  own.m_bRunFlag = 1;
  // A run value of 4 gives frame 1, in line with the four-tick step of the rows above. This player
  // is drawn by a direct call, outside the scene's passes.
  own.m_nRunValue = 4;
  own.SetDirection(1);
  own.SetPos(400.0, 300.0);
  log_.clear();
  own.DrawHeadEffect();
  ASSERT_EQ(Drawn("dust").size(), 1u);
  EXPECT_EQ(Drawn("dust")[0].frame, 1);
}

TEST_F(PlayerDrawTest, ADeadPlayerShowsItsDeathTextInABalloonAsWideAsTheText) {
  // The death text index counts on from the first id: index 0 reads 1111041 and index 1 reads
  // 1111042.
  StringTableFixture strings({}, {{1111041, "Ouch"}, {1111042, "Help me, somebody, anybody!"}});
  // This is a slot of a global table, and its images are about to log into this fixture. It has to
  // be emptied at the end of the test, or later draws would write to a log that is gone.
  jSprite& balloon = GlobalSpriteTable()[kChatBalloonSlot];
  MakeTaggedSprite(balloon, "balloon", 15, &log_, 6, 6);
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("balloon").empty()) << "no balloon while alive";
  TakeTexts();

  player_->m_dead = 1;
  player_->m_deathTextIndex = 0;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  const auto [x, y] = Screen();
  std::vector<ImageDraw> pieces = Drawn("balloon");
  ASSERT_EQ(pieces.size(), 10u);
  const std::vector<int32_t> order = {8, 9, 10, 6, 13, 5, 7, 11, 12, 14};
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(pieces[i].frame, order[i]) << i;
  // "Ouch" in the 8-pixel test font is 32 wide: one line, no lift.
  const int32_t mw = 32;
  // The corners hang from the two halves of the text width. For 32 the left half ends at x - 16,
  // so the top-left corner is at x - 41 and the top-right one at x + 16 - 23 = x - 7. Writing the
  // right half as mw - mw / 2 keeps the halves adding up to the full width when it is odd.
  const int32_t left = x - mw / 2;
  EXPECT_EQ(pieces[5].x, left - 25) << "the top-left corner";
  EXPECT_EQ(pieces[5].y, y - 70);
  EXPECT_EQ(pieces[6].x, x + (mw - mw / 2) - 23) << "the top-right corner";
  EXPECT_EQ(pieces[7].y, y - 53);
  const std::vector<TextQuad> texts = TakeTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().colour, 0xFF010101u);

  // The long text wraps at 92 pixels and lifts the balloon by a font height per extra line.
  player_->m_deathTextIndex = 1;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  pieces = Drawn("balloon");
  ASSERT_EQ(pieces.size(), 10u);
  EXPECT_EQ(pieces[5].x, x - 92 / 2 - 25) << "at most 92 wide";
  // A limit rather than an exact height: the balloon must stand more than 8 pixels above its
  // one-line place, whatever number of lines the text wraps into.
  EXPECT_LT(pieces[5].y, y - 70 - 8) << "lifted by the wrapped lines";
  balloon.Clear();
}

TEST_F(PlayerDrawTest, FactionWarMarksSitUnderTheGuildLineOnTheWarMapsWhileTheWarRuns) {
  FateWarMarksPortFake marks;
  marks.kills[player_->serverId] = 45;
  const auto [x, y] = Screen();
  // Builds the calls that both friend and foe get, in the order in which they must arrive: the
  // marker, then the kill count of 45 at the same point. An enemy adds a third call there.
  auto at = [&](int32_t my) {
    const std::string p = std::to_string(x) + "," + std::to_string(my);
    return std::vector<std::string>{"Marker(" + p + ")", "Number(" + p + ",45)"};
  };
  struct Case {
    const char* what;
    int32_t theme, stage, channel, fate_war;
    int8_t side;
    int32_t own_faction;
    bool guild;
    std::vector<std::string> calls;
  };
  auto enemy = [&](int32_t my) {
    auto calls = at(my);
    calls.push_back("Enemy(" + std::to_string(x) + "," + std::to_string(my) + ")");
    return calls;
  };
  // Without a guild the marks sit at y + 43, and with one at y + 60, which leaves room for the
  // guild line. A side that differs from the own faction makes an enemy, so side 0 against faction
  // 2 is one; side -1 shows no marks. The last three rows each break one condition: channel 5, war
  // state 1, or a war map.
  const Case cases[] = {
      {"an enemy without a guild", 10, 21, 5, 1, 1, 0, false, enemy(y + 10 + 33)},
      {"an enemy with a guild", 15, 28, 5, 1, 0, 2, true, enemy(y + 10 + 50)},
      {"a friend", 10, 25, 5, 1, 1, 1, false, at(y + 10 + 33)},
      {"no side", 10, 25, 5, 1, -1, 1, false, {}},
      {"another channel", 10, 25, 15, 1, 1, 0, false, {}},
      {"the war not running", 10, 25, 5, 3, 1, 0, false, {}},
      {"not a war map", 10, 29, 5, 1, 1, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    stage_.channel = c.channel;
    events_.fateWar = c.fate_war;
    player_->m_marks.factionWarSide = c.side;
    own_state_.faction = c.own_faction;
    // The name is cleared for every row, so the guild of one row does not lower the marks of the
    // next. A single letter is enough to make a guild line.
    player_->m_guildName.fill(0);
    if (c.guild) player_->m_guildName[0] = u'G';
    marks.calls.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(marks.calls, c.calls);
  }
  // The guild-war gate hides the name, not the marks.
  stage_.theme = 10;
  stage_.stage = 21;
  stage_.channel = 5;
  stage_.guildWar = 2;
  // The enemy guild is not this player's, so its name is withheld. With side and own faction both
  // 1 it counts as a friend, and the expected calls are the marker and the number without the
  // enemy mark.
  stage_.enemyGuild = 99;
  events_.fateWar = 1;
  player_->m_marks.factionWarSide = 1;
  own_state_.faction = 1;
  player_->m_guildName.fill(0);
  marks.calls.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(marks.calls, at(y + 10 + 33));
}

}  // namespace
}  // namespace vaelmoor::test
