// The guide's per-frame work: the trigger regions, the head marker and the demonstration
// characters.
#include <cmath>

#include "features/minigame/tutorial/tutorial_guide.h"
#include "gamedata/startup_data.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_flash_scenes.h"
#include "world/map_view.h"
#include "world/object_creation.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Each row is kind, left, right, top, bottom. The row number is the key that also picks the
// demonstration in DemoRows and the ending rule in UpdateDemo, so rows cannot be reordered alone.
// No two boxes overlap, so a position lies in one at most. Rows 12 and 13 show the marker without
// a demonstration.
constexpr std::array<TutorialRegion, kTutorialTableRegions> kGuideRegions = {{
    {2, 575, 975, 1292, 1410},
    {0, 1138, 1388, 1192, 1410},
    {0, 1489, 1700, 1195, 1310},
    {7, 1800, 1950, 1010, 1250},
    {7, 2045, 2245, 1047, 1127},
    {7, 2155, 2355, 876, 990},
    {7, 1824, 2054, 611, 711},
    {7, 2041, 2241, 350, 482},
    {2, 2524, 2924, 108, 258},
    {8, 3192, 3452, 236, 386},
    {8, 3109, 3368, 600, 706},
    {3, 4226, 4626, 1210, 1410},
    {2, 100, 450, 1210, 1410},
    {6, 3182, 3682, 1210, 1410},
}};

TutorialDemo DemoRun(int32_t dx, int32_t y) {
  TutorialDemo d;
  d.dx = dx;
  d.y = y;
  d.runs = true;
  d.runSpeed = 7.0f;
  d.action = 2;
  return d;
}

TutorialDemo DemoJump(int32_t dx, int32_t y, int32_t state, float gravity, int32_t action,
                      int8_t facing, int32_t drift) {
  // The gravity value is handed to SetSpeed once, when the jump begins; runSpeed stays 0 because a
  // jump row never uses it.
  TutorialDemo d;
  d.dx = dx;
  d.y = y;
  d.jumps = true;
  d.jumpState = state;
  d.gravity = gravity;
  d.action = action;
  d.facing = facing;
  d.drift = drift;
  return d;
}

const std::array<TutorialDemo, kTutorialDemoRegions>& DemoRows() {
  // Built on the first call and kept. The dx is counted from the region's left edge while y is a
  // map position: row 5 starts at 2155 + 10 = 2165, y 900, facing -1 and drifting by -4.
  static const std::array<TutorialDemo, kTutorialDemoRegions> demos = [] {
    std::array<TutorialDemo, kTutorialDemoRegions> d{};
    d[0] = DemoRun(100, 1410);
    d[1] = DemoJump(200, 1410, 1, -20.0f, 3, 1, 0);
    d[2] = DemoJump(120, 1280, 1, -20.0f, 3, 1, 7);
    d[3] = DemoJump(120, 1250, 2, -27.0f, 6, 1, 2);
    d[4] = DemoJump(80, 1120, 2, -27.0f, 6, 1, 2);
    d[5] = DemoJump(10, 900, 2, -27.0f, 6, -1, -4);
    d[6] = DemoJump(100, 700, 2, -27.0f, 6, 1, 5);
    d[7] = DemoJump(200, 482, 2, -27.0f, 6, 1, 5);
    d[8] = DemoRun(100, 258);
    d[9] = DemoJump(200, 386, 3, -10.0f, 3, 1, 0);
    d[10] = DemoJump(100, 706, 3, -10.0f, 3, 1, 0);
    d[11].dx = 100;
    d[11].y = 1410;
    d[11].action = 14;
    return d;
  }();
  return demos;
}

// A position rounded to one decimal, then truncated.
int32_t GuideWhole(double v) {
  // Rounding first keeps a value just under a whole number from losing one: 99.96 becomes 100.0
  // and then 100, while 99.94 becomes 99.9 and then 99.
  return static_cast<int32_t>(RoundTenth(v));
}

jObject_MyPlayer* GuideOwnPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

bool GuideFlashPlaying() {
  return g_pMyStage != nullptr && IsFlashPlaying(*g_pMyStage) != 0;
}

// The landing test of the jump demonstrations.
bool DemoLanded(const jObject_Player& c) {
  // Air state and speed show that the jump is over; the last frame with its delay run down shows
  // that the motion has played out. Testing only the first two would take the character away in
  // the middle of its motion.
  return c.m_airState == 0 && c.speed == 0.0f && c.IsLastFrame() && c.GetDelay() <= 1;
}

}  // namespace

const std::array<TutorialRegion, kTutorialTableRegions>& TutorialRegionTable() {
  return kGuideRegions;
}

TutorialDemo TutorialDemoRow(int32_t region) {
  if (region < 0 || region >= kTutorialDemoRegions) return {};
  return DemoRows()[region];
}

void TutorialGuide::Update() {
  // Comes before the cut-scene test, so the windows keep getting the practice equipment while the
  // rest of the step pauses.
  PublishShownCharacter();
  if (GuideFlashPlaying()) return;
  CheckRegions();
  if (markerObject && markerObject->active != 0) {
    if (jMapView* view = SceneMapView()) markerObject->ProcessInView(*view->GetViewRect());
  }
  UpdateDemo();
}

void TutorialGuide::Draw() {
  if (GuideFlashPlaying() || !markerObject || markerObject->active == 0) return;
  if (jMapView* view = SceneMapView()) markerObject->Draw(*view->GetViewRect(), -1);
}

void TutorialGuide::CheckRegions() {
  if (!SceneMapShown()) return;
  int32_t px = 0;
  int32_t py = 0;
  // Without an own player the position stays 0, 0, which is in none of the table's boxes, as the
  // smallest left edge is 100.
  if (jObject_MyPlayer* own = GuideOwnPlayer()) {
    px = GuideWhole(own->GetX());
    py = GuideWhole(own->GetY());
  }
  int32_t found = -1;
  for (int32_t i = 0; i < kTutorialTableRegions; ++i) {
    const TutorialRegion& r = regions[i];
    if (r.left <= px && px <= r.right && r.top <= py && py <= r.bottom) {
      found = i;
      break;
    }
  }
  // Without its files there is no marker, and no region starts anything.
  if (!markerObject) return;
  jObject& marker = *markerObject;
  // The marker's active flag makes this fire on entry only. While the player stays inside, nothing
  // restarts, and a frame outside all boxes must switch the marker off before another region can
  // start.
  if (found >= 0 && marker.active == 0) {
    marker.drawMode = kDrawModeWorld;
    marker.SetAction(regions[found].kind);
    marker.SetPos(px, py - 120);
    marker.RewindMotion();
    marker.active = 1;
    // A demonstration still running from another region is left to finish; the new region then
    // shows its marker only.
    if (found < kTutorialDemoRegions && demoRunning == 0) {
      SpawnDemo(found);
      const TutorialDemo d = TutorialDemoRow(found);
      // The filter 15 is 1 + 2 + 4 + 8, so the character must be in use, active, not dead and not
      // busy. The result is null when the spawn got no pool slot.
      if (jObject_Player* c = FindPlayer(kTutorialDemoServerId, 15)) {
        // Regions 0 and 8 run, and 1 to 7 as well as 9 and 10 jump. The last branch is left with
        // region 11, which only plays its action.
        if (found == 0 || found == 8) {
          c->moveSpeed = d.runSpeed;
          c->SetAction(d.action);
          c->SetDirection(d.facing);
        } else if (found <= 7) {
          c->m_airState = d.jumpState;
          c->SetSpeed(d.gravity);
          c->SetAction(d.action);
          c->SetDirection(d.facing);
        } else if (found <= 10) {
          c->m_airState = d.jumpState;
          c->SetSpeed(d.gravity);
          c->SetDirection(d.facing);
          c->SetAction(d.action);
        } else {
          c->SetDirection(d.facing);
          c->SetAction(d.action);
        }
      }
      demoRegion = found;
    }
  } else if (found < 0) {
    marker.RewindMotion();
    marker.active = 0;
  }
  // Keeps the marker 120 above the player's position as the player moves about inside the region.
  if (marker.active != 0) marker.SetPos(px, py - 120);
}

void TutorialGuide::SpawnDemo(int32_t region) {
  if (!SceneMapShown()) return;
  jObject_Player* out = FindPlayer(kTutorialDemoServerId, 15);
  const int32_t gx = out != nullptr ? GuideWhole(out->GetX()) : 0;
  const TutorialDemo d = TutorialDemoRow(region);
  // A position above 0 means a demonstration character is already in the world, as a failed search
  // gives 0. Together with the running flag this keeps a second one from coming out.
  if (gx > 0 || demoRunning != 0) return;
  const int32_t left = region >= 0 && region < kTutorialRegionCount ? regions[region].left : 0;
  // Region 1 gives 1138 + 200 = 1338, y 1410. The facing of 1 is provisional, since CheckRegions
  // sets the row's own direction afterwards.
  demoCharacter = CreateTutorialPlayer(std::u16string(), kTutorialDemoServerId, OwnGenderByte(), 0,
                                       left + d.dx, d.y, 1);
  if (demoCharacter != nullptr && g_pMyStage != nullptr)
    ApplyPlayerEquipLook(*g_pMyStage, demoCharacter, TutorialCostume(OwnGenderByte()));
}

void TutorialGuide::EndDemo(jObject_Player& character) {
  // Clearing inUse makes FindPlayer skip the character from now on. The demoCharacter pointer
  // still holds the slot until the next UpdateDemo, where region -1 reaches the default case.
  character.inUse = 0;
  demoRunning = 0;
  demoRegion = -1;
}

void TutorialGuide::UpdateDemo() {
  if (!SceneMapShown()) return;
  switch (demoRegion) {
    case 0:
    case 8: {
      if (demoRunning == 0) return;
      jObject_Player* c = FindPlayer(kTutorialDemoServerId, 15);
      const int32_t x = c != nullptr ? GuideWhole(c->GetX()) : 0;
      // The runner of region 0 comes out at 575 + 100 = 675 and is removed once it reaches 975;
      // region 8's goes from 2624 to 2924.
      if (c != nullptr && x >= regions[demoRegion].right) EndDemo(*c);
      return;
    }
    case 1:
    case 9:
    case 10:
      // These three rows have a drift of 0, so the jump needs no sideways step, just the landing
      // test.
      if (demoRunning == 1 && demoCharacter != nullptr && DemoLanded(*demoCharacter))
        EndDemo(*demoCharacter);
      return;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
      if (demoRunning != 1 || demoCharacter == nullptr) return;
      jObject_Player& c = *demoCharacter;
      // The sideways step applies only while a motion other than 0 is on its last frame. Region 2
      // then moves the character 7 to the right per update, region 5 moves it 4 to the left.
      const int32_t drift = c.IsLastFrame() && c.GetDelay() >= 0 && c.GetMotion() != 0
                                ? TutorialDemoRow(demoRegion).drift
                                : 0;
      c.SetPos(c.GetX() + drift, c.GetY());
      if (DemoLanded(c)) EndDemo(c);
      return;
    }
    case 11: {
      if (demoCharacter == nullptr) return;
      jObject_MyPlayer* own = GuideOwnPlayer();
      if (own == nullptr) return;
      const double cx = demoCharacter->GetX();
      const double cy = demoCharacter->GetY();
      // This one ends when the player comes within 50 across and 10 up or down. Placed at 4226 +
      // 100 = 4326, y 1410, it goes when the player is between 4276 and 4376 and between 1400 and
      // 1420.
      if (own->GetX() >= cx - 50 && own->GetX() <= cx + 50 && own->GetY() >= cy - 10 &&
          own->GetY() <= cy + 10)
        EndDemo(*demoCharacter);
      return;
    }
    default:
      // The slot belongs to the world's pool and may be given to another player, so the pointer is
      // dropped once no demonstration is on.
      demoCharacter = nullptr;
      return;
  }
}

jObject_Player* TutorialGuide::CreateTutorialPlayer(const std::u16string& name, int32_t serverId,
                                                    int32_t gender, int32_t motion, int32_t x,
                                                    int32_t y, int32_t facing) {
  if (!SceneMapShown()) return nullptr;
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;
  int32_t typeId = 0;
  // A gender other than 1 or 2 gives no character at all, unlike TutorialCostume, which has a set
  // for any value.
  if (gender == 1) {
    sprite = BoySprite.get();
    motions = BoyMotionSet.get();
    typeId = 1001;
  } else if (gender == 2) {
    sprite = GirlSprite.get();
    motions = GirlMotionSet.get();
    typeId = 1002;
  } else {
    return nullptr;
  }
  jObject_Player* player =
      SetupFreePlayer(sprite, motions, typeId, motion, x, y, kDrawModeWorld, facing, 1.0f, 100);
  if (player == nullptr) return nullptr;
  // SetupFreePlayer hands the slot over inactive. Activating it here and setting the server id
  // below are what let FindPlayer answer it with filter 15.
  player->inUse = 1;
  player->active = 1;
  player->name.Assign(name);
  player->m_stageRecord.bodyKind = static_cast<uint8_t>(gender);
  player->serverId = serverId;
  player->m_floatSettings = {3.0f, 20.0f};
  return player;
}

jObject_Player* TutorialGuide::SetupFreePlayer(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                               int32_t motion, double x, double y, int32_t drawMode,
                                               int32_t facing, float scale, uint8_t alpha) {
  if (sprite == nullptr || motions == nullptr || g_pProject == nullptr) return nullptr;
  jObject_Player* player = g_pProject->GetFreePlayer();
  if (player == nullptr) return nullptr;
  player->sprite = sprite;
  player->motionSet = motions;
  player->typeId = typeId;
  player->inUse = 1;
  player->SetDirection(static_cast<int8_t>(facing));
  player->SetScale(scale);
  player->active = 0;
  player->SetVisible(1);
  player->SetMotion(motion);
  player->SetFrame(0);
  player->SetPos(x, y);
  SetMoveStep(*player, 0.0f);
  player->drawMode = drawMode;
  player->ResetTimestamps();
  const uint32_t a = alpha;
  // The alpha byte is repeated in all four bytes: 100 is 0x64, giving 0x64646464. The shifts are
  // done unsigned because an alpha of 128 or more reaches the top bit.
  player->color = static_cast<int32_t>(a << 24 | a << 16 | a << 8 | a);
  SetDrawLayer(*player, 1);
  SetMovementFlag(*player, 1);
  player->m_jumpHandling = 2;
  // Set only once a pool slot has been filled, so a failed attempt leaves the guide free to try
  // again at the next region entry.
  demoRunning = 1;
  return player;
}

}  // namespace vaelmoor
