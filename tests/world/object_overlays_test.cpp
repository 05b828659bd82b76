/*
 * Checks what a scene draws over and around its objects: speech balloons, pet labels, spirit and
 * shadow extras, seal item notices, the minimap pulse and the blackout. The tests place objects in
 * the scene's pools, run a draw or step call, and read back the draws recorded in a shared log,
 * picked out by sprite tag such as "body", "other", "ui" or "box". The log keeps growing across
 * draws, so a test clears it before each draw it wants to count alone. Some tests also set global
 * text or account values and put them back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gui/gui_services.h"
#include "kind_draw_test_support.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "support/sprite_particles_fake.h"
#include "world/project_file.h"

namespace vaelmoor::test {
namespace {

class OverlayTest : public KindDrawTest {
 protected:
  void SetUp() override {
    KindDrawTest::SetUp();
    // The balloon test relies on this height of 40 when it works out where a balloon sits above
    // its speaker.
    MakeTaggedSprite(body_, "body", 1, &log_, 20, 40);
    MakeTaggedSprite(other_look_, "other", 1, &log_, 8, 8);
    viewer_ = scene().CreateMyPlayer(&body_, &motions_.set, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    ASSERT_NE(viewer_, nullptr);
  }
  // The text must be shorter than N to leave a terminating zero. Filling with zeros first keeps
  // the tail of a longer earlier text from showing behind a shorter one.
  template <size_t N>
  static void SetText(std::array<char16_t, N>& to, std::u16string_view text) {
    to.fill(0);
    std::copy(text.begin(), text.end(), to.begin());
  }
  // Expected positions are taken through the scene's own view, so they stay relative to the
  // speaker rather than being fixed screen numbers.
  std::pair<int32_t, int32_t> Screen(const jObject& o) {
    int32_t x = 0, y = 0;
    o.GetScreenPos(View(), &x, &y);
    return {x, y};
  }
  jSprite body_, other_look_;
  jObject_MyPlayer* viewer_ = nullptr;
};

TEST_F(OverlayTest, ThePulseBouncesBetween50And255) {
  scene().minimapState = 200;
  // From flag 0 the pulse starts by falling.
  scene().minimapFlag = 0;
  std::vector<int32_t> seen;
  for (int i = 0; i < 90; ++i) {
    scene().StepOverlays();
    seen.push_back(scene().minimapState);
    EXPECT_GE(scene().minimapState, 50);
    EXPECT_LE(scene().minimapState, 255);
  }
  // Each step moves by 4 and is clamped at the ends. 37 steps down give 200 - 148 = 52, the next
  // would be 48 and stops at 50, then it rises: 50 + 50 * 4 = 250, 254, and 258 is cut to 255.
  EXPECT_EQ(seen[0], 196);
  EXPECT_EQ(seen[1], 192);
  EXPECT_EQ(seen[36], 52);
  EXPECT_EQ(seen[37], 50);
  EXPECT_EQ(seen[38], 54);
  EXPECT_EQ(seen[87], 250);
  EXPECT_EQ(seen[88], 254);
  EXPECT_EQ(seen[89], 255);
  // One step past the upper clamp shows that the direction has turned: 255 - 4 = 251.
  scene().StepOverlays();
  EXPECT_EQ(scene().minimapState, 251);
}

TEST_F(OverlayTest, TheAnnouncerSpeaksTheLastAnnouncement) {
  jObject_NPC& npc = *scene().npcs.At(0);
  AnnouncementText = std::u16string(20, u'A');  // 160 pixels: the balloon's 110 at most
  // Both types get the same own text, so only the type decides whose words appear: 4300106 shows
  // the global announcement, 4200100 its own five letters.
  for (const int32_t type : {4300106, 4200100}) {
    SCOPED_TRACE(type);
    Place(npc, body_, 1, type, 700.0, 300.0);
    SetText(npc.speechText, u"AAAAA");  // 40 pixels
    npc.speechTicks = 10;
    npc.speechAlpha = 1.0f;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    std::vector<ImageDraw> centres;
    for (const ImageDraw& d : Drawn("ui"))
      if (d.frame == 29) centres.push_back(d);
    ASSERT_EQ(centres.size(), 1u);
    const int32_t w = type == 4300106 ? 110 : 40;
    // Truncated, this is 124 for the announcer (116.6 + 8) and 50 for the ordinary NPC (42.4 + 8).
    EXPECT_EQ(centres[0].w, static_cast<int32_t>(w * 1.06 + 6 + 2));
  }
  // The announcement is a global, so it is emptied here to keep it out of later tests.
  AnnouncementText.clear();
}

TEST_F(OverlayTest, SpeechBalloonsGrowUpwardWithTheirLines) {
  jObject_EquipNPC& npc = *scene().equipNpcs.At(0);
  Place(npc, body_, 1, 4200100);
  jObject_NPC& plain = *scene().npcs.At(0);
  Place(plain, body_, 1, 4200100, 700.0, 300.0);
  struct Case {
    const char* what;
    std::u16string text;
    // The counts fit 13 letters of 8 pixels to a line, since a 14th would reach 112. 30 letters
    // break as 13 + 13 + 4, twice; 40 break as 13 + 13 + 13 + 1, three times.
    int32_t lines;  // overflows
  };
  const Case cases[] = {
      {"80 pixels: no overflow", u"AAAAAAAAAA", 0},
      {"twice over 110 pixels", std::u16string(30, u'A'), 2},
      {"thrice", std::u16string(40, u'A'), 3},
  };
  const int32_t h = renderer_->GetFontHeight();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetText(npc.speechText, c.text);
    npc.speechCountdown = 10;
    npc.speechFade = 1.0f;
    SetText(plain.speechText, c.text);
    plain.speechTicks = 10;
    plain.speechAlpha = 1.0f;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    std::vector<ImageDraw> centres, tails;
    for (const ImageDraw& d : Drawn("ui")) {
      if (d.frame == 29) centres.push_back(d);
      if (d.frame == 32) tails.push_back(d);
    }
    ASSERT_EQ(centres.size(), 2u);
    ASSERT_EQ(tails.size(), 2u);
    // Balloon width follows the text up to 110 pixels: 80 for the ten letters, 110 for both longer
    // texts.
    const int32_t w = std::min(8 * static_cast<int32_t>(c.text.size()), 110);
    // The pass draws the NPCs before the equipped ones.
    for (int i = 0; i < 2; ++i) {
      const bool equipped = i == 1;
      const jObject& speaker = equipped ? static_cast<const jObject&>(npc) : plain;
      const auto [x, y] = Screen(speaker);
      const int32_t top = y - 40 - 15;  // the speaker's frame is 40 high
      const int32_t pad = equipped ? 2 : 4;
      // The centre piece grows by 1.16 font heights a line but its top rises by only one. Without
      // overflow it is 10 high for an equipped NPC and 12 for a plain one.
      EXPECT_EQ(centres[static_cast<size_t>(i)].h,
                static_cast<int32_t>(1.16 * c.lines * h + pad + 8));
      EXPECT_EQ(centres[static_cast<size_t>(i)].y, top - c.lines * h + 5);
      // For the 80 pixel text this gives 94 for the equipped NPC (84.8 + 10) and 92 for the plain
      // one (84.8 + 8).
      EXPECT_EQ(centres[static_cast<size_t>(i)].w,
                static_cast<int32_t>(w * 1.06 + 6 + (equipped ? 4 : 2)));
      // The bottom row stays put.
      EXPECT_EQ(tails[static_cast<size_t>(i)].y, top + 13);
      EXPECT_EQ(tails[static_cast<size_t>(i)].x, x + (equipped ? -16 : 18));
    }
  }
}

TEST_F(OverlayTest, AnEquippedNpcSpeakingHidesItsAttachedObject) {
  jObject_EquipNPC& npc = *scene().equipNpcs.At(0);
  Place(npc, body_, 1, 4200100);
  npc.questMark = std::make_unique<jObject_Effect>();
  Place(*npc.questMark, other_look_, 1, 1);
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(Drawn("other").size(), 1u);
  EXPECT_TRUE(Drawn("ui").empty());
  log_.clear();
  // Once there is text and a running countdown, the balloon's ten pieces replace the attached
  // object's single draw.
  SetText(npc.speechText, u"Hello");
  npc.speechCountdown = 5;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("other").empty());
  EXPECT_EQ(Drawn("ui").size(), 10u);
}

TEST_F(OverlayTest, PoolBPetsBlinkAndLoseTheirLabelsInAGuildWar) {
  jObject_PET& pet = *scene().petsB.At(3);
  Place(pet, body_, 1, 9200001);
  pet.petName.Assign(u"Bo");
  struct Case {
    int32_t timer;
    int32_t guild_war;
    size_t bodies;
    size_t boxes;
  };
  // Timer 7 falls on a hidden frame of the blink, 6 and 0 on shown ones. The label does not blink
  // with the body; only the guild war value removes it.
  for (const Case& c : {Case{7, 0, 0, 1}, Case{6, 0, 1, 1}, Case{0, 2, 1, 0}}) {
    SCOPED_TRACE(c.timer);
    pet.SetTimer(c.timer);
    stage_.guildWar = c.guild_war;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, viewer_, false);
    EXPECT_EQ(Drawn("body").size(), c.bodies);
    EXPECT_EQ(Drawn("box").size(), c.boxes);
  }
  EXPECT_FALSE(scene().DrawPetB(&pet, 1, nullptr));
  // The own pool-B pet: a name beginning with a space has no label.
  jObject_PET& own = *scene().petsB.At(0);
  Place(own, body_, 1, 9200001);
  own.petName.Assign(u" hidden");
  // With the war off, a missing label can only come from the leading space in the name. The other
  // pet is taken out of use so that its body and label are not counted.
  stage_.guildWar = 0;
  pet.inUse = 0;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
  EXPECT_TRUE(Drawn("box").empty());
}

TEST_F(OverlayTest, SpiritsDrawTheirUnderOrFrontObjects) {
  jObject_Seance& spirit = *scene().seances.At(2);
  Place(spirit, body_, 1, 1);
  jObject_Player& owner = *scene().players.At(0);
  owner.serverId = 77;
  spirit.owner = &owner;
  spirit.alpha = 255.0f;
  spirit.elementEffect = std::make_unique<jObject_Effect>();
  Place(*spirit.elementEffect, other_look_, 1, 1);
  EXPECT_TRUE(scene().DrawSeance(&spirit, 1, viewer_));
  EXPECT_EQ(Frames("other").size(), 1u) << "the under object without a front one";
  log_.clear();
  jSprite front_look;
  MakeTaggedSprite(front_look, "front", 1, &log_, 8, 8);
  // With a front object present, the under object is no longer drawn, although it is still
  // attached.
  spirit.summonEffect = std::make_unique<jObject>();
  Place(*spirit.summonEffect, front_look, 1, 1);
  spirit.color = 0x40FFFFFF;
  EXPECT_TRUE(scene().DrawSeance(&spirit, 1, viewer_));
  EXPECT_TRUE(Drawn("other").empty());
  ASSERT_EQ(Drawn("front").size(), 1u);
  // A paired viewer: true without drawing for an unpaired owner.
  viewer_->m_marks.paired = 1;
  log_.clear();
  EXPECT_TRUE(scene().DrawSeance(&spirit, 1, viewer_));
  EXPECT_TRUE(log_.empty());
  // The spirit was placed with 1, so asking for 2 is refused, as is a call without a viewer. Both
  // return false, unlike the paired case, which returns true with nothing drawn.
  EXPECT_FALSE(scene().DrawSeance(&spirit, 2, viewer_));
  EXPECT_FALSE(scene().DrawSeance(&spirit, 1, nullptr));
}

TEST_F(OverlayTest, ShadowsBlinkAndHideWhenConcealed) {
  jObject_PlayerShadow& shadow = *scene().playerShadows.At(4);
  Place(shadow, body_, 1, 1, 401.7, 300.2);
  shadow.m_alpha = 128.0f;
  auto sparkles = std::make_unique<SpriteParticlesFake>();
  // The shadow takes ownership of the fake below. This plain pointer is kept to read its recorded
  // draws and is valid only while the shadow holds it.
  SpriteParticlesFake* particles = sparkles.get();
  shadow.m_particles = std::move(sparkles);
  auto aura = std::make_unique<jObject_Effect>();
  Place(*aura, other_look_, 1, 1);
  aura->alpha = 100.0f;
  shadow.m_auraEffects.push_back(std::move(aura));
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  ASSERT_EQ(Drawn("body").size(), 1u);
  // The shadow's alpha of 128 becomes 0x80 over white, while the aura's alpha of 100 (0x64) fills
  // all four channels.
  EXPECT_EQ(Drawn("body")[0].colour, 0x80FFFFFFu);
  ASSERT_EQ(Drawn("other").size(), 1u);
  EXPECT_EQ(Drawn("other")[0].colour, 0x64646464u);
  // Its own particles' layer 0 at its world position, whole pixels.
  ASSERT_EQ(particles->draws.size(), 1u);
  EXPECT_EQ(particles->draws[0].layer, 0);
  EXPECT_EQ(particles->draws[0].x, 401);
  EXPECT_EQ(particles->draws[0].y, 300);
  log_.clear();
  // An odd timer hides the body but not the aura. The aura's alpha is now the shadow's 128 instead
  // of its own 100.
  shadow.SetTimer(3);
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("body").empty());
  ASSERT_EQ(Drawn("other").size(), 1u);
  // Drawn with 0xFFFFFFFF, which draws the stored (a, 255, 255, 255).
  EXPECT_EQ(Drawn("other")[0].colour, 0x80FFFFFFu);
  log_.clear();
  shadow.m_marks.concealmentLevel = 1;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(log_.empty());
  // Shown again, then with none of its ten avatar layers shown: nothing of it.
  shadow.m_marks.concealmentLevel = 0;
  // Timer 0 is a shown frame, so the blink cannot be the reason the body is missing below.
  shadow.SetTimer(0);
  for (int32_t i = 0; i < 10; ++i)
    shadow.Layer(static_cast<jObject_Player::LayerIndex>(i)).loop = 0;
  // The fake keeps its own list, which clearing the log does not touch, so earlier draws must be
  // dropped here.
  particles->draws.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(particles->draws.empty()) << "not even its particles";
  // A single shown layer is enough to bring the body back.
  shadow.Layer(jObject_Player::kDressLayer).loop = 1;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
}

// The seal items hide while the seal mode is on; a game master's account with the display
// switch on reads a line at (10, 110) for each one in view instead.
TEST_F(OverlayTest, TheSealItemsHideInTheSealModeAndTellAGameMaster) {
  struct Case {
    const char* what;
    bool seal;
    bool display;
    int32_t level;
    size_t items_drawn;
    size_t lines;
  };
  const Case cases[] = {
      {"no seal mode: the items show", false, true, 1, 3, 0},
      {"the seal mode hides them from a player", true, true, 0, 1, 0},
      {"a game master with the switch off sees nothing either", true, false, 2, 1, 0},
      {"a game master with the switch on reads one line an item", true, true, 2, 1, 2},
      {"level 3 is not such a game master", true, true, 3, 1, 0},
  };
  // 8990078 and 8990081 are the seal items. 8990080 lies between them but is not one, so it is
  // drawn in every case and the count never falls below 1.
  Place(*scene().items.At(0), other_look_, 2, 8990078);
  Place(*scene().items.At(1), other_look_, 2, 8990081);
  Place(*scene().items.At(2), other_look_, 2, 8990080);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage_.seal = c.seal;
    stage_.gmDisplay = c.display;
    AccountLevel = c.level;
    log_.clear();
    // Throws away text left from the previous case so that only this draw's lines are counted.
    TakeTexts();
    scene().Draw(2, 255, 255, 255, 255, nullptr, false);
    // Text is queued while drawing and must be flushed before it can be read back.
    GetGuiServices().textRenderer->Flush();
    EXPECT_EQ(Drawn("other").size(), c.items_drawn);
    const std::vector<TextQuad> texts = TakeTexts();
    // Each line is drawn in white over its black outline copies.
    size_t lines = 0;
    for (const TextQuad& t : texts) {
      if (t.colour != 0xFFFFFFFFu) continue;
      ++lines;
      EXPECT_FLOAT_EQ(t.x, 10.0f);
      EXPECT_FLOAT_EQ(t.y, 110.0f);
      EXPECT_GT(t.w, 0.0f);
    }
    EXPECT_EQ(lines, c.lines);
  }
  // The account level is a global too, so it goes back to 0 for the tests that follow.
  AccountLevel = 0;
}

TEST_F(OverlayTest, TheBlackoutCoversTheScreenOnlyOverALoadedMap) {
  scene().DrawBlackout();
  EXPECT_TRUE(log_.empty());
  jDib16 background;
  scene().mapView->backgroundImage = &background;
  // The first call had neither a background image nor a header and drew nothing; the cover is
  // expected once both are set.
  scene().header = std::make_unique<ProjectHeader>();
  scene().DrawBlackout();
  ASSERT_EQ(Drawn("box").size(), 1u);
  const ImageDraw d = Drawn("box")[0];
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.w, GetScreenWidth());
  EXPECT_EQ(d.h, GetScreenHeight());
  EXPECT_EQ(d.colour, 0xFF000000u);
  // The background is a local of this test, so the map view must let go of it before it goes out
  // of scope.
  scene().mapView->backgroundImage = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
