/*
 * Runs a pooled player object over a generated floor map and checks its motion changes and where
 * its dress, skill overlay and caught-item icon are drawn. Packs are written to disk and loaded
 * into their groups, then the frame images of the loaded sprites are swapped for recorders, so a
 * draw shows up as a pair of coordinates. Time advances by calls to Process, and DrawAvatar is
 * called separately with the map's view rectangle. The fixture builds global resources and ports,
 * which its destructor releases again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "field/field_own_player_port.h"
#include "field/field_state.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "resources/sprite_image.h"
#include "scene_test_support.h"
#include "support/pack_file_builder.h"
#include "support/test_files.h"
#include "world/map_view.h"
#include "world/world_wiring.h"

namespace vaelmoor {
namespace {

// One id serves as the key in the generated pack, as the equipment id and as the value the dress
// layer reports.
constexpr int32_t kDressId = 8110001;

// A frame image that records where it is drawn.
class RecordingImage final : public SpriteImage {
 public:
  // The list is borrowed and not owned, so it must outlive every draw made through this image.
  explicit RecordingImage(std::vector<std::pair<int32_t, int32_t>>* at) : at_(at) {
    // The 20 by 40 size matters to the dress test: half of it, 10 and 20, is the distance between
    // the character's position and the recorded corner.
    width = displayWidth = 20;
    height = displayHeight = 40;
  }
  bool Read(ResourceFile&, bool) override { return false; }
  // Answers true with no texture behind it, so that drawing code which skips images without a
  // texture still reaches the recorder.
  bool HasTexture() const override { return true; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t, float, float, uint32_t, float, float) override {
    at_->emplace_back(x, y);
  }
  void DrawScaledXY(int32_t x, int32_t y, int8_t, float, float, float, uint32_t, float,
                    float) override {
    at_->emplace_back(x, y);
  }
  // Clipped and region draws are not recorded, so a picture drawn through them would look like no
  // draw at all.
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, float, float) override {}

 private:
  std::vector<std::pair<int32_t, int32_t>>* at_;
};

// Another world character in the scene's player pool on the generated floor map, dressed by
// its equipment ids from a generated dress pack, driven as the field handlers will drive it.
class OtherPlayerSceneTest : public test::SceneTest {
 protected:
  OtherPlayerSceneTest() {
    InstallWorld();
    EXPECT_TRUE(test::LoadFloorMapProject(scene()));
    // The files have to be on disk before the scene is asked for them, and both have to be loaded
    // before the player is created from them.
    test::WriteTestSprite("./body.spr", "/body.spr");
    test::WriteTestMotion("./body.mot", "/body.mot", 32);
    jSprite* sprite = scene().GetObjectSprite(u"/body.spr");
    jMotionSet* motions = scene().GetObjectMotion(u"/body.mot");
    player_ = scene().CreatePlayer(sprite, motions, 1, 4, 300.0, 50.0, 1, 1, 1.0f);
    // The fatal gtest checks can't be used in a constructor, so a failed creation is skipped over
    // here and the tests check player_ first.
    if (player_ != nullptr) {
      player_->serverId = 77;
      player_->m_airborne = 1;
      player_->m_airState = 1;
    }
    ResetResourcesState();
    CreateEffectResources();
    LoadDressPack();
  }
  ~OtherPlayerSceneTest() override {
    // Members are destroyed after this body, so dressDraws_ is still alive while the sprites
    // holding a pointer to it are released.
    ReleaseEffectResources();
    ResetResourcesState();
    // The ports are global; clearing them keeps a later test from reaching objects of this one.
    SetObjectMapPort(nullptr);
    SetObjectPoolPort(nullptr);
    SetParticleEmitPort(nullptr);
    SetFieldOwnPlayerPort(nullptr);
    ResetObjectsState();
    ResetFieldState();
  }

  // Group 49 with the one dress item; its sub-parts are drawn at the dress's depth code.
  void LoadDressPack() {
    const std::vector<uint32_t> ids{static_cast<uint32_t>(kDressId)};
    test::WriteBytes("./data/Avatar/Avatar_dress.csp",
                     test::SpritePackBytes({{0, 0, ids, test::PlainSpriteRecord("dress", 1)}}));
    test::WriteBytes("./data/Avatar/Avatar_dress.cmo",
                     test::MotionPackBytes({{0, 0, ids, test::PlainMotionRecord("dress", 1)}}));
    ASSERT_TRUE(LoadSpriteIntoEx(49, u"./data/Avatar/Avatar_dress.csp",
                                 u"./data/Avatar/Avatar_dress.cmo", false));
    // The recorder goes into the loaded sprite itself, so a later draw of this dress id reaches it
    // without further setup.
    jSprite* dress = LoadAvatarPart(kDressId);
    jMotionSet* dressMotions = GetAvatarPart(kDressId);
    ASSERT_NE(dress, nullptr);
    ASSERT_NE(dressMotions, nullptr);
    dress->frames[0].image = std::make_unique<RecordingImage>(&dressDraws_);
    dressMotions->motions[0].frames[0].pass0 = 6;
  }
  // Counts updates until the player is on the ground. The first update can't end the count, so the
  // result is at least 2, or -1 when the limit runs out, and the caller's check for more than 1
  // catches that failure.
  int TicksToLand(int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      player_->Process();
      if (player_->m_airborne == 0 && n > 1) return n;
    }
    return -1;
  }

  jObject_Player* player_ = nullptr;
  std::vector<std::pair<int32_t, int32_t>> dressDraws_;
};

TEST_F(OtherPlayerSceneTest, DressedCharacterFallsWalksJumpsAndLandsAndIsDrawn) {
  ASSERT_NE(player_, nullptr);
  ObjectPoolPort& pool = GetObjectPoolPort();
  bool pooled = false;
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) pooled |= pool.GetPlayer(i) == player_;
  ASSERT_TRUE(pooled);

  // Dressed before it is ready, a part is neither synchronised nor drawn.
  PlayerEquipIds ids;
  ids.dress = kDressId;
  player_->active = 0;
  ASSERT_TRUE(ApplyPlayerEquipLook(player_, ids));
  player_->DrawAvatar(*scene().GetMapView()->GetViewRect(), 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(dressDraws_.empty());

  // The appear handler makes it ready, then dresses it.
  player_->active = 1;
  ids.hair = 9010001;  // not in any pack: the layer stays without a sprite
  ASSERT_TRUE(ApplyPlayerEquipLook(player_, ids));
  EXPECT_EQ(player_->Layer(jObject_Player::kDressLayer).value, static_cast<uint32_t>(kDressId));

  player_->SetAction(4);
  EXPECT_GT(TicksToLand(), 1);
  // The fall starts at y 50 and ends within the pixel row of 199. The exact height is kept as
  // floorY, because walking and jumping have to return to the same value.
  EXPECT_GE(player_->y, 199.0);
  EXPECT_LT(player_->y, 200.0);
  EXPECT_EQ(player_->GetMotion(), 0) << "landed still";
  const double floorY = player_->y;

  player_->moveSpeed = 3.0f;
  player_->SetAction(1);
  for (int i = 0; i < 10; ++i) player_->Process();
  // Ten updates at speed 3 add 30 to the starting x of 300.
  EXPECT_EQ(player_->x, 330.0);
  EXPECT_EQ(player_->y, floorY);
  EXPECT_EQ(player_->GetMotion(), 1);
  player_->moveSpeed = 0.0f;
  // Speed 0 doesn't change the motion by itself; the next update turns walking into standing.
  player_->Process();
  EXPECT_EQ(player_->GetMotion(), 0);

  // A jump as the relay starts it: take-off speed, in the air, motion 6.
  player_->m_airState = 2;
  player_->m_airborne = 1;
  // Screen y grows downwards, so a negative speed rises and the highest point is the smallest y.
  player_->SetSpeed(-14.0f);
  player_->SetAction(6);
  double top = player_->y;
  bool fell = false;
  for (int i = 0; i < 80 && player_->m_airborne != 0; ++i) {
    player_->Process();
    top = std::min(top, player_->y);
    // Motion 7 may be left again before the loop ends, so it is noted on whichever update shows
    // it.
    fell |= player_->GetMotion() == 7;
  }
  EXPECT_TRUE(fell) << "rising turns into falling";
  EXPECT_LT(top, floorY - 40.0);
  EXPECT_EQ(player_->m_airborne, 0);
  EXPECT_EQ(player_->y, floorY);
  EXPECT_EQ(player_->GetMotion(), 8) << "a jump lands in the landing motion";
  // The landing motion has to play out before the player stands again, which ten updates allow
  // for.
  for (int i = 0; i < 10; ++i) player_->Process();
  EXPECT_EQ(player_->GetMotion(), 0);

  // The picture: the dress is drawn where the character stands on the screen.
  const Rect view = *scene().GetMapView()->GetViewRect();
  player_->DrawAvatar(view, 0xFFFFFFFFu, 1.0f, 0);
  // The earlier draw, made while the player was not active, added nothing, so one entry means one
  // draw.
  ASSERT_EQ(dressDraws_.size(), 1u);
  const CSpriteInstance& dress = player_->Layer(jObject_Player::kDressLayer);
  EXPECT_EQ(dress.x(), player_->x);
  EXPECT_EQ(dress.y(), player_->y);
  // The image is centred on the character: at x 330 its left edge lies at 320 minus the view's
  // left.
  EXPECT_EQ(dressDraws_[0].first, static_cast<int32_t>(player_->x - view.left) - 10);
  EXPECT_EQ(dressDraws_[0].second, static_cast<int32_t>(player_->y - view.top) - 20);
}

// The skill overlays of the rest motion come from the normal effect group, behind the body.
TEST_F(OtherPlayerSceneTest, RestingAfterASkillShowsItsOverlayAtItsOffset) {
  ASSERT_NE(player_, nullptr);
  const std::vector<uint32_t> ids{2748, 2525};
  test::WriteBytes("./data/obj/effect/normal.csp",
                   test::SpritePackBytes({{0, 0, {ids[0]}, test::PlainSpriteRecord("a", 1)},
                                          {0, 0, {ids[1]}, test::PlainSpriteRecord("b", 1)}}));
  test::WriteBytes("./data/obj/effect/normal.cmo",
                   test::MotionPackBytes({{0, 0, {ids[0]}, test::PlainMotionRecord("a", 1)},
                                          {0, 0, {ids[1]}, test::PlainMotionRecord("b", 1)}}));
  ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp", u"./data/obj/effect/normal.cmo",
                               false));
  std::vector<std::pair<int32_t, int32_t>> first, second;
  ASSERT_NE(LoadEffectSprite(2748), nullptr);
  ASSERT_NE(LoadEffectSprite(2525), nullptr);
  // The calls must hand back the same sprite as before, or the recorder would sit in a copy that
  // is not drawn.
  LoadEffectSprite(2748)->frames[0].image = std::make_unique<RecordingImage>(&first);
  LoadEffectSprite(2525)->frames[0].image = std::make_unique<RecordingImage>(&second);

  const Rect view = *scene().GetMapView()->GetViewRect();
  player_->SetPos(320.0, 199.0);
  // Skill 51101 leads to effect 2748. Action 0 comes first to show that the skill id alone draws
  // no overlay.
  player_->m_skillId = 51101;
  player_->SetAction(0);
  player_->DrawAvatar(view, 0xFFFFFFFFu, 1.0f, 0);
  EXPECT_TRUE(first.empty()) << "only while resting";

  player_->SetAction(19);
  int32_t sx = 0;
  int32_t sy = 0;
  // This gives the screen position from which the overlay offsets are measured.
  ASSERT_TRUE(player_->GetDrawPos(view, &sx, &sy));
  player_->DrawAvatar(view, 0xFFFFFFFFu, 1.0f, 0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], std::make_pair(sx - 44, sy - 60));
  EXPECT_TRUE(second.empty());

  player_->m_skillId = 23504;  // both the 2xxx4 rule and the listed row name effect 2525
  player_->DrawAvatar(view, 0xFFFFFFFFu, 1.0f, 0);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], std::make_pair(sx - 40, sy + 5));
  // The first recorder still holds one entry, so the new skill replaced the overlay and did not
  // add a second one.
  EXPECT_EQ(first.size(), 1u);
}

TEST_F(OtherPlayerSceneTest, ACaughtItemsIconRisesBesideTheRod) {
  ASSERT_NE(player_, nullptr);
  constexpr uint32_t kFish = 9700001;
  test::WriteBytes("./data/OBJ/Item/DP_fish.csp",
                   test::SpritePackBytes({{0, 0, {kFish}, test::PlainSpriteRecord("fish", 1)}}));
  test::WriteBytes("./data/OBJ/Item/DP_fish.cmo",
                   test::MotionPackBytes({{0, 0, {kFish}, test::PlainMotionRecord("fish", 1)}}));
  ASSERT_TRUE(LoadItemIconGroup(0, u"./data/OBJ/Item/DP_fish.csp", u"./data/OBJ/Item/DP_fish.cmo"));
  jSprite* icon = GetItemIconSprite(static_cast<int32_t>(kFish));
  ASSERT_NE(icon, nullptr);
  std::vector<std::pair<int32_t, int32_t>> at;
  icon->frames[0].image = std::make_unique<RecordingImage>(&at);

  const Rect view = *scene().GetMapView()->GetViewRect();
  player_->SetPos(320.0, 199.0);
  // The expected x lies 62 to the left of the player, which goes with this facing.
  player_->direction = -1;
  player_->SetAction(0);
  player_->m_catchItemId = static_cast<int32_t>(kFish);
  // The rise is added to y and is about half the timer: 200 gives 100 and 119 gives 60. As the
  // timer runs down the icon therefore moves up the screen.
  struct Case {
    int32_t timer;
    int32_t rise;  // -1: no icon
  };
  for (const Case& c : {Case{200, 100}, Case{119, 60}, Case{0, -1}}) {
    // Without this the draw of the case before would be counted again.
    at.clear();
    player_->m_catchTimer = c.timer;
    player_->DrawAvatar(view, 0xFFFFFFFFu, 1.0f, 0);
    if (c.rise < 0) {
      EXPECT_TRUE(at.empty());
      continue;
    }
    ASSERT_EQ(at.size(), 1u) << c.timer;
    // For timer 200 the icon is at y 199 - 40 + 100 = 259, and for timer 119 at 219, both less the
    // view's top.
    EXPECT_EQ(at[0], std::make_pair(320 - 62 - view.left, 199 - 40 + c.rise - view.top)) << c.timer;
  }
}

}  // namespace
}  // namespace vaelmoor
