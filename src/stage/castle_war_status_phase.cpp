// The castle-war record's sprites, its phase and its countdown, as the castle-war state message
// drives record 0.
#include <memory>

#include "objects/game_object.h"
#include "platform/clock.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/castle_war_status.h"

namespace vaelmoor {

// `Active` doubles as the loaded flag: a second call returns at once, so SetPhase and
// StartCountdown can call this whenever they find the record inactive.
void CastleWarStatus::LoadSprites() {
  if (Active != 0) return;
  Release();
  // A file that fails leaves its field null and is not retried until the record is released.
  LoadUISprite(BannerSprite, u"cwstate2.spr");
  LoadUISprite(GateSprite, u"cwstate3.spr");
  LoadUISprite(ArrowSprite, u"cwarrow.spr");
  LoadUISprite(TimerSprite, u"cwtime.spr");
  LoadUISprite(PanelSprite, u"cwmap.spr");
  LoadUISprite(CountSprite, u"cwnum.spr");
  LoadUISprite(FlagSprite, u"minigame_own_star.spr");
  LoadUISprite(CentreSprite, u"cwwarpmap.spr");
  LoadUISpriteFolder(BaseMonsterSprite, u"CW_MonHaveBase.spr", BaseMonsterMotion,
                     u"CW_MonHaveBase.mot");
  // The base monster needs both files; with one missing it stays null and Step skips it. It holds
  // plain pointers into the two owners, so they must outlive it.
  if (BaseMonsterSprite && BaseMonsterMotion) {
    auto base = std::make_unique<jObject>();
    base->sprite = BaseMonsterSprite.get();
    base->motionSet = BaseMonsterMotion.get();
    base->SetMotion(0);
    base->SetFrame(0);
    base->typeId = 0;
    base->inUse = 1;
    base->active = 1;
    base->SetVisible(1);
    BaseMonster = std::move(base);
  }
  // `Active` is raised last, under the lock Tick reads it with, so a tick sees either an inactive
  // record or a finished load.
  std::lock_guard<std::mutex> lock(timer_lock_);
  Active = 1;
}

void CastleWarStatus::SetPhase(int32_t side, int32_t state) {
  if (Active == 0) LoadSprites();
  {
    // A zero timer makes Tick idle until StartCountdown runs. The lock ends with this block
    // because Tick never touches the banner and phase fields below.
    std::lock_guard<std::mutex> lock(timer_lock_);
    TimerMs = 0;
    LastTickMs = 0;
  }
  BannerFrames = 0;
  BannerAlpha = 0;
  Side = side;
  State = state;
}

void CastleWarStatus::StartCountdown(int8_t minutes, int8_t seconds) {
  // Loading comes before the lock because LoadSprites takes the same non-recursive mutex; the
  // other order would deadlock.
  if (Active == 0) LoadSprites();
  std::lock_guard<std::mutex> lock(timer_lock_);
  // The sum is done in int, so int8_t inputs cannot overflow it: 60 and 0 give 3,600,000 ms. A
  // negative total is set to 0 by the next tick.
  TimerMs = (minutes * 60 + seconds) * 1000;
  LastTickMs = TickCount();
}

void ApplyCastleWarStateKind(CastleWarStatus& record, int32_t kind, int8_t minutes, int8_t seconds,
                             int32_t outcome) {
  switch (kind) {
    case 4:
      record.LoadSprites();
      // The phase clears the countdown, so the countdown starts after it.
      if (minutes == 60 && seconds == 0) {
        record.SetPhase(0, 1);
        record.StartCountdown(60, 0);
      } else {
        // Only a full 60:00 starts in phase 1, whose banner Step plays before moving on to 10. Any
        // other time, such as 59:30, enters phase 10 directly.
        record.SetPhase(0, 10);
        record.StartCountdown(minutes, seconds);
      }
      break;
    case 5:
      // Both outcomes play a banner, after which Step releases the record; an outcome other than 0
      // or 1 keeps the current phase and countdown.
      if (outcome == 0) record.SetPhase(0, 12);
      if (outcome == 1) record.SetPhase(0, 11);
      break;
    case 6:
      record.SetPhase(0, 13);
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
