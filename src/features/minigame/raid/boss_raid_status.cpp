/*
 * Drives the stone raid's four gauges, phase changes, result and victory shower, and holds the
 * shower emitter that the tree raid uses too. SetPhase is the centre: it empties the gauge that
 * belongs to the phase, counts broken gauges, and starts the banner and music. Gauges exist only
 * between Load and ReleaseGauges, so the methods that touch them check for null. The maxima are
 * kept apart in gaugeMax and reach the gauges only through SetGaugeMaxima, which therefore has to
 * follow Load.
 */
#include "features/minigame/raid/boss_raid_status.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/resource_path_tbl.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor::raid {
namespace {

constexpr int32_t kStoneBannerTicks = 200;
// At 6 a frame an alpha needs 43 frames to fill: 42 steps reach 252 and the last is capped at 255.
constexpr int32_t kStoneStep = 6;

struct PhaseRow {
  int32_t phase;
  int32_t text;
  const char* music;
};
// A phase that is not in this table stops the music and leaves the gauges and banner alone.
constexpr PhaseRow kPhases[] = {
    {10, 1064077, "sound/bgm/BGM_change2.mp3"}, {11, 1064078, "sound/bgm/BGM_raid1_1.mp3"},
    {0, 1064079, "sound/bgm/BGM_raid1_1.mp3"},  {1, 1064080, "sound/bgm/BGM_raid1_2.mp3"},
    {2, 1064081, "sound/bgm/BGM_raid1_3.mp3"},  {3, 1064082, "sound/bgm/BGM_raid1_3.mp3"},
};

// Small explosions fall at x 1670 to 1819 and y 370 to 549. The lift of 0 starts the particles
// level with the camera's top coordinate.
constexpr VictoryShower kStoneShower{1745.0f, 410.0f, 1670, 150, 370, 180, 13, 0};

// Emptying a gauge takes away its whole target.
void Empty(BossGauge* gauge) {
  // A phase can arrive while the gauges are not loaded, and then there is nothing to empty.
  if (gauge != nullptr) gauge->AddValue(-FloatToInt(gauge->targetValue));
}

bool OnStoneFallMap() {
  return g_pProject != nullptr && g_pProject->theme == 35 && g_pProject->stage == 3;
}

}  // namespace

void BossRaidStatus::CreateGauge(std::unique_ptr<BossGauge>& slot,
                                 const std::u16string& spriteName) {
  slot = std::make_unique<BossGauge>();
  slot->Init();
  // The path starts as the bare name, so the gauge still has a name to load when the resource path
  // table does not exist.
  std::u16string path = spriteName;
  if (g_pResourcePathTbl != nullptr) g_pResourcePathTbl->MakeUiPath(path, spriteName);
  slot->Load(path);
}

void BossRaidStatus::Load() {
  CreateGauge(gauges[0], u"bossgauge.spr");
  for (int32_t i = 1; i < kGauges; ++i) CreateGauge(gauges[i], u"BossGauge_small.spr");
  LoadUISprite(resultSprite, u"BossResult.spr");
  LoadSprite(stoneSprite, u"Data/OBJ/Other/Boss2Stone_particle.spr");
  LoadMotionSet(stoneMotions, u"Data/OBJ/Other/Boss2Stone_particle.mot");
  LoadSprite(explosionSprite, u"./Data/OBJ/Other/Explosion.spr");
  LoadMotionSet(explosionMotions, u"./Data/OBJ/Other/Explosion.mot");
  LoadSprite(explosion2Sprite, u"./Data/OBJ/Other/Explosion2.spr");
  LoadMotionSet(explosion2Motions, u"Data/OBJ/Other/Explosion2.mot");
}

// Values stored in gaugeMax have no effect on existing gauges until this runs. They outlast
// ReleaseGauges, so they can be set before the gauges are made.
void BossRaidStatus::SetGaugeMaxima() {
  for (int32_t i = 0; i < kGauges; ++i)
    if (gauges[i]) gauges[i]->SetMax(gaugeMax[i], 8);
}

void BossRaidStatus::StartGaugeFill() {
  for (auto& gauge : gauges)
    if (gauge) gauge->SetFilling(true);
}

// Leaves the banner's text and ticks as they are; Reset clears those itself.
void BossRaidStatus::ClearEffects() {
  banner.bandAlpha = banner.textAlpha = banner.resultKind = banner.resultAlpha = 0;
}

// The result picture goes with the gauges, and Draw passes a null sprite to the banner from then
// on, which skips the picture.
void BossRaidStatus::ReleaseGauges() {
  for (auto& gauge : gauges) gauge.reset();
  resultSprite.reset();
}

void BossRaidStatus::ReleaseEffectSprites() {
  stoneSprite.reset();
  stoneMotions.reset();
  explosionSprite.reset();
  explosionMotions.reset();
  explosion2Sprite.reset();
  explosion2Motions.reset();
}

void BossRaidStatus::Reset() {
  inRaid = 0;
  // -1 is the value before any fight; phases 10 and 11 set the count to 0.
  brokenGauges = -1;
  gaugeMax.fill(0);
  banner.text.fill(u'\0');
  banner.bannerTicks = 0;
  ClearEffects();
  ReleaseGauges();
  ReleaseEffectSprites();
}

void BossRaidStatus::ShowBanner(std::u16string_view text, int32_t ticks) {
  banner.Show(text, ticks);
}

void BossRaidStatus::SetResult(int32_t kind) {
  banner.resultKind = kind;
  banner.resultAlpha = banner.resultFrames = 0;
  if (kind == 1) {
    ShowBanner(StringText(1064075), kStoneBannerTicks);
  } else if (kind == 2) {
    // A kind 2 result hides the clock here. For kind 1 SetPhase does so itself, after its call to
    // this method.
    GetBossTimeSprite().enabled = 0;
    ShowBanner(StringText(1064076), kStoneBannerTicks);
  }
}

// Looks the phase up first, so the switch below sees only the six phases of the table. In a run of
// 10, 0, 1, 2 the count of broken gauges goes 0, 1, 2, 3, and phase 3 puts it back to 0.
void BossRaidStatus::SetPhase(int32_t next) {
  const PhaseRow* row = nullptr;
  for (const PhaseRow& r : kPhases)
    if (r.phase == next) row = &r;
  if (row == nullptr) {
    StopRaidMusic();
  } else {
    switch (next) {
      case 10:
      case 11:
        brokenGauges = 0;
        break;
      case 0:
      case 1:
      case 2:
        // Gauge 0 is the main one, so phase 0 empties small gauge 1 and phase 2 empties small
        // gauge 3.
        Empty(gauges[next + 1].get());
        ++brokenGauges;
        break;
      default:  // 3: the boss falls
        Empty(gauges[kMainGauge].get());
        brokenGauges = 0;
        SetResult(1);
        GetBossTimeSprite().enabled = 0;
        break;
    }
    // Show overwrites the current banner, so in phase 3 this text takes the place of the one
    // SetResult has just set.
    ShowBanner(StringText(row->text), kStoneBannerTicks);
    ChangeRaidMusic(row->music);
  }
  // Repeated phases 0 to 2 keep adding to the count; 4 is still kept, while 5 goes back to 0.
  if (brokenGauges > 4) brokenGauges = 0;
}

void BossRaidStatus::Update() {
  for (auto& gauge : gauges)
    if (gauge) gauge->Update();
  banner.Update(kStoneStep, kStoneStep);
  banner.UpdateResult(kStoneStep);
  if (banner.resultKind == 1 && OnStoneFallMap()) {
    EmitVictoryEffects(kStoneShower, banner.resultFrames, stoneSprite.get(), stoneMotions.get(),
                       explosionSprite.get(), explosionMotions.get(), explosion2Sprite.get(),
                       explosion2Motions.get());
    ++banner.resultFrames;
  }
}

void BossRaidStatus::Draw() {
  // The main gauge has the upper row; the small ones stand 182 pixels apart in the row below.
  static constexpr int32_t kPlaces[kGauges][2] = {{255, 9}, {255, 34}, {437, 34}, {619, 34}};
  for (int32_t i = 0; i < kGauges; ++i)
    if (gauges[i]) gauges[i]->Draw(kPlaces[i][0], kPlaces[i][1]);
  banner.Draw(resultSprite.get());
}

BossRaidStatus& GetBossRaidStatus() {
  return ProcessOwned<BossRaidStatus>();
}

// Stateless between calls: the caller keeps the frame counter and raises it by one each time. A
// missing sprite or motion set skips only its own kind of effect.
void EmitVictoryEffects(const VictoryShower& shower, int32_t frame, jSprite* particle,
                        jMotionSet* particleMotions, jSprite* explosion,
                        jMotionSet* explosionMotions, jSprite* explosion2,
                        jMotionSet* explosion2Motions) {
  ParticleManager* particles = SceneParticles;
  if (particles == nullptr) return;
  if (frame == 0 && explosion2 != nullptr && explosion2Motions != nullptr)
    particles->Emit(1046, explosion2, explosion2Motions, 0, shower.fallX, shower.fallY, 1, 0.0f, 0,
                    0, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, 1);
  if (frame % 20 == 0 && explosion != nullptr && explosionMotions != nullptr) {
    // Every 20th frame, starting with frame 0, brings one to five small explosions.
    const int32_t count = CrtRand() % 5 + 1;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t y = CrtRand() % shower.spreadY + shower.baseY;
      const int32_t x = CrtRand() % shower.spreadX + shower.baseX;
      particles->Emit(1046, explosion, explosionMotions, 0, static_cast<float>(x),
                      static_cast<float>(y), 1, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f, 1.5f, 1, 1);
    }
  }
  if (frame % 4 == 0 && particle != nullptr && particleMotions != nullptr) {
    // The remainder picks a particle kind from 0 to particleKinds - 1, so particleKinds must not
    // be 0.
    const int32_t s = CrtRand() % shower.particleKinds;
    float cameraX = 0.0f;
    float cameraY = 0.0f;
    if (g_pProject != nullptr)
      if (const jMapView* view = g_pProject->GetMapView()) {
        cameraX = view->cameraX;
        cameraY = view->cameraY;
      }
    // Particles are placed in map coordinates, so the camera is added, and they start up to 100
    // pixels beyond either side. With a screen width of 1024, x runs from -100 to 1123 relative to
    // the camera.
    const float x = static_cast<float>(CrtRand() % (GetScreenWidth() + 200)) + cameraX - 100.0f;
    particles->Emit(1045, particle, particleMotions, s, x,
                    cameraY - static_cast<float>(shower.particleLift), 1, 10.0f, 0, 0, 0, 1.0f,
                    10.0f, -1.0f, 1.0f, 1, 0);
  }
}

}  // namespace vaelmoor::raid
