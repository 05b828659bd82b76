/*
 * Runs the tree raid's presentation on top of the shared RaidBanner and EmitVictoryEffects.
 * SetStage and SetResult change the state when an event arrives, while Update advances the fades
 * and the shower by one frame and Draw paints them. Load must have run for the result picture and
 * the shower to appear. The raid state, its gauge and the gauge's maximum live in one holder that
 * the three accessors share.
 */
#include "features/minigame/raid/blood_tree_raid_status.h"

#include "core/process_owned.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor::raid {
namespace {

constexpr int32_t kTreeBannerTicks = 200;
// The small explosions land at x 200 to 349 and y 650 to 829, because each spread is used as a
// modulus and then added to its base.
constexpr VictoryShower kTreeShower{275.0f, 690.0f, 200, 150, 650, 180, 5, 200};

// The tree raid's alphas move by 6.375 and keep the integer part: +6 rising, -7 falling.
constexpr int32_t kRisingStep = 6;
// Rising from 0 gives 6.375, kept as 6; falling from 255 gives 248.625, kept as 248, a loss of 7.
constexpr int32_t kFallingStep = 7;

bool OnTreeFallMap() {
  if (g_pProject == nullptr) return false;
  const int32_t t = g_pProject->theme;
  const int32_t s = g_pProject->stage;
  return (t == 23 && s == 17) || (t == 35 && s == 3);
}

struct TreeHolder {
  TreeHolder() { gauge.drawsDefeated = 0; }
  BloodTreeRaidStatus raid;
  BossGauge gauge;
  int32_t gaugeMax = 0;
};

TreeHolder& Tree() {
  return ProcessOwned<TreeHolder>();
}

}  // namespace

// Sets the stage directly and not through SetStage, so starting over neither changes the music nor
// shows a banner.
void BloodTreeRaidStatus::Init() {
  banner.Clear();
  stage = 1;
}

// Drops the old resources first, so a repeated load starts with empty pointers.
void BloodTreeRaidStatus::Load() {
  Release();
  LoadUISprite(resultSprite, u"BossResult.spr");
  LoadSprite(particleSprite, u"Data/OBJ/Other/BloodTree_Particle.spr");
  LoadMotionSet(particleMotions, u"Data\\OBJ\\Other\\BloodTree_Particle.mot");
  LoadSprite(explosionSprite, u"Data/OBJ/Other/Explosion.spr");
  LoadMotionSet(explosionMotions, u"Data\\OBJ\\Other\\Explosion.mot");
  LoadSprite(explosion2Sprite, u"Data/OBJ/Other/Explosion2.spr");
  LoadMotionSet(explosion2Motions, u"Data\\OBJ\\Other\\Explosion2.mot");
}

void BloodTreeRaidStatus::Release() {
  resultSprite.reset();
  particleSprite.reset();
  particleMotions.reset();
  explosionSprite.reset();
  explosionMotions.reset();
  explosion2Sprite.reset();
  explosion2Motions.reset();
}

void BloodTreeRaidStatus::ShowBanner(std::u16string_view text, int32_t ticks) {
  banner.Show(text, ticks);
}

// Zeroing resultFrames makes the next shower begin at frame 0, the one frame that emits the big
// explosion. Kind 0 hides the picture, and only kinds 1 and 2 bring a text.
void BloodTreeRaidStatus::SetResult(int32_t kind) {
  banner.resultKind = kind;
  banner.resultAlpha = banner.resultFrames = 0;
  if (kind == 1) ShowBanner(StringText(1111012), kTreeBannerTicks);
  if (kind == 2) ShowBanner(StringText(1111035), kTreeBannerTicks);
}

void BloodTreeRaidStatus::SetStage(int32_t next) {
  stage = next;
  switch (next) {
    case 1:
      ChangeRaidMusic("sound/bgm/BGM_raid1_1.mp3");
      break;
    case 2:
      ShowBanner(StringText(1111009), kTreeBannerTicks);
      ChangeRaidMusic("sound/bgm/BGM_raid1_2.mp3");
      break;
    case 3:
      ShowBanner(StringText(1111002), kTreeBannerTicks);
      ChangeRaidMusic("sound/bgm/BGM_raid1_3.mp3");
      break;
    default:
      StopRaidMusic();
      break;
  }
}

void BloodTreeRaidStatus::Update() {
  banner.Update(kRisingStep, kFallingStep);
  banner.UpdateResult(kRisingStep);
  if (banner.resultKind == 1 && OnTreeFallMap()) {
    EmitVictoryEffects(kTreeShower, banner.resultFrames, particleSprite.get(),
                       particleMotions.get(), explosionSprite.get(), explosionMotions.get(),
                       explosion2Sprite.get(), explosion2Motions.get());
    // Counted after the emission, so the first shower frame is 0 and not 1.
    ++banner.resultFrames;
  }
}

void BloodTreeRaidStatus::Draw() {
  banner.Draw(resultSprite.get());
}

BloodTreeRaidStatus& GetBloodTreeRaidStatus() {
  return Tree().raid;
}

BossGauge& GetBloodTreeGauge() {
  return Tree().gauge;
}

int32_t& BloodTreeGaugeMax() {
  return Tree().gaugeMax;
}

}  // namespace vaelmoor::raid
