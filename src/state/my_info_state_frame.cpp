// The own state's per-frame update: the timed parts of the state, in their fixed order.

#include <algorithm>
#include <cstdlib>

#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_message.h"
#include "gui/user_info_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/player_object.h"
#include "objects/property_inventory_port.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/ui_sprite_loaders.h"
#include "state/buff_bar_port.h"
#include "state/faction_zone_event_port.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_frame_hud_port.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/own_tail_values.h"
#include "state/own_war.h"
#include "state/preview_figure_port.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// Advances the own state by one step on each UpdateFrame call. Timers and fades run first;
// UpdateMask can then end the frame early, and pulses, item-service animations, sparkles and the
// delayed request follow. Times are counted in calls, not by the clock, and the notices treat 40
// counts as one displayed unit; only the blink value is taken from the clock. The sparkle steps
// emit into the shared particle managers, which are updated after them, so that order matters.
constexpr uint32_t kBuff639Icon = 8871471;
// Also the mark by which UpdateBuff639 recognises the first step of a new run, so whoever starts
// the buff must set the cooldown to this value.
constexpr int32_t kBuff639Time = 24000;

// The blinking overlays' alpha: a triangle over one second, 0 to 255 and back, by the clock so
// that it runs at the same pace at any frame rate.
void StepBlinkValue() {
  // Phase 250 gives 250 * 255 / 500 = 127, phase 500 the peak of 255, and phase 750 falls back to
  // 127.
  const uint32_t phase = TickCount() % 1000u;
  const uint32_t up = phase < 500u ? phase : 1000u - phase;
  BlinkValue = static_cast<int16_t>(up * 255u / 500u);
}

// Counts a time down; at 0 or less the time is 0 and `clear` runs.
template <typename T, typename F>
void CountDown(T& time, F clear) {
  // A time already at 0 or below is left untouched, so `clear` runs once, on the step from 1 to 0,
  // and not again on later frames.
  if (time <= 0) return;
  --time;
  if (time > 0) return;
  time = 0;
  clear();
}

template <typename T>
void CountDown(T& time) {
  CountDown(time, [] {});
}

// On expiry the whole slot returns to its defaults, not just its time.
void CountDownSlot(BuffSlot& slot) {
  CountDown(slot.time, [&slot] { slot = BuffSlot{}; });
}

// The buff bar's icon controls that show `id`, deleted without closing the gap.
void DeleteIcons(uint32_t id) {
  DeleteBuffIconControls(id);
}

void WarNotice(int32_t text, int32_t argument, int32_t life) {
  MainNoticeLines.AddLine(FormatW(StringText(text), argument), 102, 112, 255, life);
}

// A breathing pulse: rises to `top`, then falls to 0, and so on.
void Breathe(int32_t& value, int32_t& direction, int32_t rise, int32_t fall, int32_t top) {
  // Direction 0 rises and anything else falls; both ends are clamped, so uneven steps cannot
  // overshoot. With rise 10, fall 8 and top 200 a cycle takes 20 steps up and 25 down. The caller
  // keeps value and direction between frames.
  if (direction == 0) {
    value += rise;
    if (value >= top) {
      value = top;
      direction = 1;
    }
    return;
  }
  value -= fall;
  if (value <= 0) {
    value = 0;
    direction = 0;
  }
}

// The division comes first and drops the remainder: a maximum of 250 gives a limit of 2 * 20 = 40,
// not 50. Below a maximum of 100 the limit is 0.
bool LowGauge(int32_t current, int32_t maximum) {
  return current <= (maximum / 100) * 20;
}

// Charge x 100 / the section-7 maximum of an item; false without a record or with a maximum of
// 0 (nothing to divide by).
bool ChargePercent(const ItemData& item, uint32_t& percent, uint32_t& maximum) {
  // `percent` is set only when the result is true, so test that first. A use count of 30 with a
  // maximum of 40 gives 75; the value can pass 100, as nothing caps it here.
  if (item.itemId <= 0) return false;
  const ItemRecord<7>* record = GetItemDatabase().FindSection<7>(item.itemId);
  if (record == nullptr) return false;
  maximum = ProgressMaximumOf(record->bytes);
  if (maximum == 0) return false;
  percent = static_cast<uint32_t>(ItemUseCount(item)) * 100u / maximum;
  return true;
}

// The whole numbers 1 to 100 become speeds from -0.98 to 1.0.
float RandomSpeed() {
  return static_cast<float>(std::rand() % 100 + 1) / 50.0f - 1.0f;
}

// One sparkle of kind 1016 near a window corner with the icon and effect sprite of an item.
void EmitItemSparkle(ParticleManager* manager, int32_t item, int32_t x, int32_t y) {
  if (manager == nullptr) return;
  const float vx = RandomSpeed();
  const float vy = RandomSpeed();
  manager->Emit(1016, GetItemIconSprite(item), GetEffectSpriteOfItem(item), 0,
                static_cast<float>(x), static_cast<float>(y), 1, 0.5f, 0, 0, 0, vx, vy, 0.0f, 0.2f,
                1, 1);
}

}  // namespace

// A 120-pixel frame at 50 of 200 gives 30. On a maximum of 0 `width` keeps its old value, and a
// current above the maximum gives a width beyond the frame.
bool FilledBarWidth(int32_t frameWidth, double current, double maximum, int32_t& width) {
  if (maximum == 0.0) return false;
  width = static_cast<int32_t>(static_cast<double>(frameWidth) * current / maximum);
  return true;
}

void MyInfoState::UpdateFrame() {
  // Until the state is loaded nothing here moves, not even the blink value.
  if (loaded == 0) return;
  StepBlinkValue();
  if (Pets().ridePetDelay > 0) --Pets().ridePetDelay;
  UpdateBuff639();
  UpdateWarNotices();
  UpdateFactionZoneNotices();
  // Once the life has run out, both the life and the value are written back to 0 on each frame,
  // which also keeps the life from drifting below 0.
  if (--Pets().pet1State.numberPopupLife <= 0) {
    Pets().pet1State.numberPopupLife = 0;
    Pets().pet1State.numberPopupValue = 0;
  }
  UpdateBuffTimes();
  UpdateAreaFades();
  GetPropertyInventoryPort().StepTimers();
  --Combat().attackDelay;
  if (Combat().attackDelay < 0) Combat().attackDelay = 0;
  // False means that the mask sprite could not be loaded. The rest of the frame is skipped, though
  // the timers above have already moved.
  if (!UpdateMask()) return;
  // The gauge drains by 1 a frame, but not while value713 runs. UpdateBuffTimes has already
  // lowered that time in this frame, so draining resumes on the very frame it reaches 0.
  if (Stats().auxByte == 1 && value713() <= 0) {
    --Stats().auxCurrent;
    if (Stats().auxCurrent < 0) Stats().auxCurrent = 0;
  }
  UpdatePulses();
  // The time is lowered before it is compared. A glow begun at 40 grows for 20 steps (39 to 20)
  // and shrinks for 20 (19 to 0), ending at the scale it started from.
  if (Stats().auxLimitReached != 0 && Stats().auxGlowTime > 0) {
    --Stats().auxGlowTime;
    Stats().auxGlowScale += Stats().auxGlowTime >= 20 ? 0.05f : -0.05f;
  }
  AnimateItemServices();
  GetPropertyInventoryPort().AnimateServices();
  UpdatePreviewFigure();
  UpdateSlotSparkles();
  UpdateResultEffects();
  UpdateHighlightSparkle();
  UpdateHudSparkles();
  UpdateEffectObjects();
  // Comes after the slot and HUD sparkle steps, so what they emitted in this frame is included in
  // the update.
  UpdateParticleManagers();
  UpdateDelayedRequest();
  // A negative value keeps the count-up stopped even while it is enabled.
  if (Display().countUpEnable > 0 && Display().countUpValue >= 0) ++Display().countUpValue;
  // Held at 0 for as long as neither of the two entries is active.
  if (!IsServiceEntryActive(500002) && !IsServiceEntryActive(500069))
    Display().service.serviceValueA = 0;
  // Read as a signed byte: 0x80 and above count as negative and are not lowered.
  if (static_cast<int8_t>(Character().guiByte) > 0) --Character().guiByte;
  if (Character().guiValue > 0) --Character().guiValue;
  if (Pockets().itemMinuteEnabled != 0) CountItemPerMinute();
  StepItemBanner();
  UpdateItemCursor();
  if (TailValues().lastValue > 0) --TailValues().lastValue;
}

// The item-service animations in their fixed order.
void MyInfoState::AnimateItemServices() {
  AnimateRequest370();
  AnimateServiceRequest();
  AnimateResultCheck();
  AnimateRequest301();
  AnimateRequest130();
  AnimateRequest630();
  AnimateRequest625();
  AnimateRequest625B();
  AnimateRequest628();
  AnimateRequest629();
  AnimateRequest732();
  AnimateRequest729();
  AnimateRequest960();
  AnimateRequest987();
  AnimateRequest740();
  AnimateRequest584();
  AnimateRequest568();
  AnimateRequest570();
  AnimateRequest686();
  AnimateResultRefill();
  AnimateRequest465();
}

void MyInfoState::UpdateFactionZoneNotices() {
  FactionZoneEventPort& event = GetFactionZoneEventPort();
  const int32_t state = event.State();
  // Each of the two states has its own countdown, 0 for state 23 and 1 for state 4. In other
  // states neither moves.
  if (state != 23 && state != 4) return;
  const int32_t which = state == 23 ? 0 : 1;
  int32_t value = event.Countdown(which);
  // The event's reset leaves -1: the count starts at 2400.
  if (value == -1) {
    value = 2400;
  } else if (value > 0) {
    --value;
  }
  event.SetCountdown(which, value);
  // A notice appears only on exact multiples of 40: 400 announces 10, 399 nothing, and 40 the last
  // one, 1. At 0 the count stays put and s is 0, so nothing repeats.
  const int32_t s = value / 40;
  if (value % 40 != 0 || s < 1 || s > 10) return;
  // Only the notice is held back here; the lowered countdown has already been stored.
  if (state == 4 && event.Counter() == 2) return;
  MainNoticeLines.AddLine(FormatW(StringText(state == 23 ? 1063002 : 1063001), s), 102, 112, 255,
                          1000);
}

// The figure is animated only while at least one of the two dialogs is visible; otherwise it
// stands still at its current step.
void MyInfoState::UpdatePreviewFigure() {
  jObject_Player* figure = GetPreviewFigurePort().PreviewFigure();
  if (figure == nullptr) return;
  const CGUIDialog* a = FindDialog(kUserInfoDialogId);
  const CGUIDialog* b = FindDialog(kMessengerUserInfoDialogId);
  if ((a != nullptr && a->visible != 0) || (b != nullptr && b->visible != 0)) figure->Process();
}

void MyInfoState::UpdateBuff639() {
  if (Buff8871471Active == 0) return;
  --Buff8871471Cooldown;
  // A run begun at 24000 reaches 23999 on its first step, which adds the icon. Existing controls
  // are deleted first so that a restart does not show it twice.
  if (Buff8871471Cooldown == kBuff639Time - 1) {
    DeleteIcons(kBuff639Icon);
    GetBuffBarPort().AddBuffIcon(kBuff639Icon, 0);
  } else if (Buff8871471Cooldown <= 0) {
    Buff8871471Active = 0;
    Buff8871471Cooldown = 0;
    DeleteIcons(kBuff639Icon);
    GetBuffBarPort().RemoveBuffIcon(kBuff639Icon);
  }
}

void MyInfoState::UpdateWarNotices() {
  OwnWar& war = War();
  if (war.warState == 0) return;
  // The countdown of the war state is the value that follows it.
  int32_t& countdown = war.warValue;
  if (countdown > 0) --countdown;
  // s is the displayed count, and `whole` picks the single frame on which it changes: 2400 gives
  // 60, 2399 gives 59 but is not whole. A countdown resting at 0 is whole too, but s = 0 matches
  // none of the notices.
  const int32_t s = countdown / 40;
  const bool whole = countdown % 40 == 0;
  switch (war.warState) {
    case 1:
      if (whole && s == 60) MainNoticeLines.AddLine(StringText(1061060), 102, 112, 255, 5000);
      if (whole && s >= 1 && s <= 10) WarNotice(1061017, s, 1000);
      break;
    case 2:
      // The text takes s / 60, so these three moments announce 10, 5 and 1.
      if (whole && (s == 600 || s == 300 || s == 60)) WarNotice(1061042, s / 60, 5000);
      break;
    case 3:
      // The countdown is lowered to 0 at the top and put back to 1 here, so in this state it never
      // ends a frame at 0.
      if (countdown == 0) countdown = 1;
      break;
    default:
      break;
  }
}

// Slots counted with CountDownSlot are reset whole when they expire, while plain numbers just stop
// at 0. A new timed effect with more than a time to clear belongs with the slots.
void MyInfoState::UpdateBuffTimes() {
  OwnBuffs& b = Buffs();
  CountDown(b.areaValues[6]);  // 920
  // The light, not the time, tells whether a torch burns: a lit torch with a time of 0 or less is
  // reset on its next step.
  if (b.torch.light != 0) {
    --b.torch.time;
    if (b.torch.time <= 0) b.torch = TorchState{};
  }
  CountDownSlot(b.slot89);
  CountDown(b.slot750[0]);
  // UpdateSlotSparkles reads this time later in the same frame to set how often the orb sparkles.
  CountDown(Stats().timedValue);
  CountDownSlot(b.slot87);
  CountDownSlot(b.slot88);
  CountDownSlot(b.slot507);
  CountDownSlot(b.slot508);
  CountDownSlot(b.hpBonusB);
  CountDown(value843());
  CountDown(value1828());
  for (int32_t& v : b.buffArray) CountDown(v);
  CountDownSlot(b.mpBonusB);
  CountDownSlot(b.mpBonusA);
  CountDownSlot(b.hpBonusA);
  CountDown(b.areaTimes[7]);   // 645
  CountDown(b.areaValues[0]);  // 647
  CountDown(msg712First());
  CountDown(b.slot711.value);
  CountDown(msg712Second());
  CountDown(msg711Second());
  CountDown(value713());
  CountDown(b.slot975.value);
  if (b.inventoryValue > 0) --b.inventoryValue;
  CountDown(b.areaTimes[6]);  // 777 and 1007
}

void MyInfoState::UpdateAreaFades() {
  // While the time runs the alpha gains 3 a frame, reaching 255 from 0 after 85 steps. The step
  // that ends the time still raises the alpha, and the next call sets it to 0. A negative time
  // leaves both untouched.
  auto fade = [](int32_t& time, float& alpha) {
    if (time > 0) {
      --time;
      alpha = std::min(alpha + 3.0f, 255.0f);
      if (time <= 0) time = 0;
    } else if (time == 0) {
      alpha = 0.0f;
    }
  };
  OwnBuffs& b = Buffs();
  auto& alpha = TheAreaEffectState().areaEffectAlpha;
  // Kind 1, the named effect, kinds 2, 3, 5 and 4 (both arrays keep kind 5 before kind 4).
  fade(b.areaTimes[0], alpha[0]);
  // Time and alpha indices differ here: alpha 5 and 6 belong to the faction areas below, so this
  // effect uses alpha 7.
  fade(b.areaTimes[5], alpha[7]);
  fade(b.areaTimes[1], alpha[1]);
  fade(b.areaTimes[2], alpha[2]);
  fade(b.areaTimes[3], alpha[3]);
  fade(b.areaTimes[4], alpha[4]);
  fade(b.sharedAlphaTimer, b.sharedAlpha);
  MapLocationPort& map = GetMapLocationPort();
  const int32_t theme = map.CurrentTheme();
  const int32_t stage = map.CurrentStage();
  // Outside these two themes the faction times stand still and alpha 5 and 6 keep their values.
  if (theme != 10 && theme != 15) return;
  const int32_t base = theme == 10 ? 0 : 2;  // kinds 100, 101 or 110, 111
  // Both themes share alpha 5 and 6 but have their own times: theme 15 at stage 22 steps time 3
  // with alpha 6.
  if (stage == 21 || stage == 24) fade(factionAreaTime(base), alpha[5]);
  if (stage == 22 || stage == 25) fade(factionAreaTime(base + 1), alpha[6]);
}

// Returns false only when the mask is needed and cannot be loaded. Theme 9 wears the mask all the
// time; elsewhere it appears only in map states 3, 12 and 67.
bool MyInfoState::UpdateMask() {
  OwnDisplay& d = Display();
  const uint8_t state = Stats().mapState;
  const bool theme9 = GetMapLocationPort().CurrentTheme() == 9;
  const bool masking = state == 3 || state == 12 || state == 67;
  // A sprite already held is reused. After a failure the pointer is emptied, so the next call
  // tries the file again.
  auto load = [&d] {
    if (d.maskSprite != nullptr || LoadUISprite(d.maskSprite, u"mask.spr")) return true;
    d.maskSprite.reset();
    ShowSystemMessage(StringText(1150014), kQuitNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
    return false;
  };
  if (state != 0) {
    // In another theme a state that does not mask drops the sprite, while theme 9 keeps it and
    // only changes its alpha.
    if (!theme9) {
      if (masking) {
        d.maskAlpha = d.maskBright != 0 ? 255.0f : 225.0f;
        if (!load()) return false;
      } else {
        d.maskSprite.reset();
      }
    } else {
      d.maskAlpha = masking && d.maskBright != 0 ? 255.0f : 225.0f;
      if (!load()) return false;
    }
  }
  // Counted in every state, so with state 0 and time 0 the reset below runs on each frame; it must
  // therefore stay harmless to repeat. A time of 1 ends the state in this same frame.
  int32_t& time = Stats().mapStateValues[0];
  --time;
  if (time > 0) return true;
  // On theme 9 the mask is put back at once; it is kept rather than read again every frame.
  if (!theme9) d.maskSprite.reset();
  d.maskAlpha = 225.0f;
  GetOwnFrameHudPort().ClearMaskStageFlag();
  Stats().mapState = 0;
  time = 0;
  // Theme 9 must leave with a mask even though the state has just ended; other themes need none.
  return !theme9 || load();
}

// A pulse whose condition fails is not reset: it holds its last value and direction and goes on
// from there when the condition returns.
void MyInfoState::UpdatePulses() {
  OwnStats& s = Stats();
  auto& gauge = Skills().gaugePulses;
  auto& charge = Display().chargePulses;
  if (LowGauge(s.hp, s.maxHp)) {
    Display().lowHpFlag = 1;
    Breathe(gauge[0][0], gauge[0][1], 10, 8, 200);
  } else {
    Display().lowHpFlag = 0;
  }
  if (LowGauge(s.mp, s.maxMp)) Breathe(gauge[1][0], gauge[1][1], 10, 8, 200);
  if (s.auxMax == s.auxCurrent) Breathe(charge[0][0], charge[0][1], 8, 6, 200);
  if (skillChargeCount() == 3) Breathe(gauge[2][0], gauge[2][1], 10, 10, 255);
  uint32_t percent = 0;
  uint32_t maximum = 0;
  // `percent` is read only after ChargePercent has returned true, so both variables can serve the
  // two records in turn.
  if (ChargePercent(Pockets().equipment[5], percent, maximum) && percent >= 100)
    Breathe(charge[1][0], charge[1][1], 8, 6, 200);
  if (ChargePercent(g_StateState.secondChargeRecord, percent, maximum) && percent >= 100)
    Breathe(charge[2][0], charge[2][1], 8, 6, 200);
}

void MyInfoState::UpdateSlotSparkles() {
  auto& managers = Effects().particleManagers;
  // The worn charge item sparkles through the second manager, the second charge record
  // through the third.
  const std::pair<const ItemData*, ParticleManager*> charges[] = {
      {&Pockets().equipment[5], managers[1].get()},
      {&g_StateState.secondChargeRecord, managers[2].get()}};
  for (const auto& [item, manager] : charges) {
    uint32_t percent = 0;
    uint32_t maximum = 0;
    if (!ChargePercent(*item, percent, maximum)) continue;
    // The fill is scaled to 0 to 50: a use count of 60 with a maximum of 100 gives 30, a chance of
    // 1 in 21 per frame, and a full charge sparkles on each frame. The limit p <= 50 is tested
    // before the remainder, since 51 would make the divisor 0.
    const auto p = static_cast<int32_t>(static_cast<double>(ItemUseCount(*item)) /
                                        static_cast<double>(maximum) * 50.0);
    const CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
    if (p > 0 && p <= 50 && hud != nullptr && std::rand() % (51 - p) == 0)
      EmitItemSparkle(manager, 9900004, std::rand() % 24 + hud->x + 8,
                      std::rand() % 24 + hud->y + 8);
  }
  if (!GetEventMapPort().IsGtEventMap()) {
    const CGUIDialog* bar = FindDialog(kOrbSlotDialogId);
    const CGUISlot* slot = bar != nullptr ? bar->GetSlot(kOrbSlotCell) : nullptr;
    // A missing bar or slot gives id 0, then no record and `most` 0. The block below can therefore
    // use `bar` without testing it again.
    const auto id = slot != nullptr ? slot->ContentId : 0;
    const auto* record = id > 0 ? GetItemDatabase().FindSection6(id) : nullptr;
    const uint32_t most = record != nullptr ? ItemRecordWordAt(6, record->bytes, 72) : 0;
    const int32_t effect = id == 8849051   ? 9900003
                           : id == 8849052 ? 9900002
                           : id == 8849053 ? 9900001
                                           : 0;
    if (most != 0 && effect != 0) {
      // The same scale as above but with 52 - p: a full time gives p = 50 and a chance of 1 in 2,
      // and p = 51 still leaves a divisor of 1.
      const auto p = static_cast<int32_t>(static_cast<double>(Stats().timedValue) /
                                          static_cast<double>(most) * 50.0);
      if (p > 0 && p <= 51 && std::rand() % (52 - p) == 0)
        EmitItemSparkle(managers[1].get(), effect, std::rand() % 24 + bar->x + 8,
                        std::rand() % 24 + bar->y + 8);
    }
  }
}

void MyInfoState::UpdateHudSparkles() {
  auto& managers = Effects().particleManagers;
  OwnFrameHudPort& hud = GetOwnFrameHudPort();
  const OwnStats& st = Stats();
  int32_t w = 0;
  if (st.auxCurrent > 0 && FilledBarWidth(hud.HudGaugeFrameWidth(2), st.auxCurrent, st.auxMax, w)) {
    // w is the filled width, so the sparks sit at the moving end of the bar, 79 to 81 pixels
    // further right.
    const float x = static_cast<float>(std::rand() % 3 + w + 79);
    if (ParticleManager* m = managers[3].get()) {
      // Two tries per frame, each with a chance of 1 in 6.
      for (int32_t i = 0; i < 2; ++i)
        if (std::rand() % 6 == 0)
          m->Emit(1020, LoadEffectSprite(108), GetEffectSprite(108), 0, x, 40.0f, 1, 0.0f, 0, 0, 0,
                  0.0f, 0.0f, 0.0f, 0.8f, 1, 1);
      // With the gauge full, one more spark is emitted on each frame of the glow, sized by the
      // scale that UpdateFrame stepped earlier.
      if (st.auxMax == st.auxCurrent && st.auxLimitReached != 0 && st.auxGlowTime > 0)
        m->Emit(1020, LoadEffectSprite(163), GetEffectSprite(163), 0, x, 40.0f, 1, 0.0f, 0, 0, 0,
                0.0f, 0.0f, 0.0f, st.auxGlowScale, 1, 1);
    }
  }
  // The mark's id comes from the charge count: 1 gives the first mark, 2 the one after it, so the
  // ids must be consecutive.
  if (Skills().chargeGainedFlag != 0) {
    const CGUIDialog* bar = FindDialog(kEnergyBlastDialogId);
    const CGUIControl* icon = bar != nullptr
                                  ? bar->GetControlById(static_cast<uint32_t>(
                                        kEnergyBlastFirstChargeMark - 1 + skillChargeCount()))
                                  : nullptr;
    if (icon != nullptr) {
      if (ParticleManager* m = managers[6].get())
        m->Emit(1067, LoadEffectSprite(126), GetEffectSprite(126), 0,
                static_cast<float>(icon->x + hud.ChargeIconFrameWidth() - 5),
                static_cast<float>(icon->y + 3), 10, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, 1);
      // Cleared once the icon is found, even without a particle manager; while the dialog or icon
      // is missing the flag waits.
      Skills().chargeGainedFlag = 0;
    }
  }
  const OwnCharacter& c = Character();
  // expB is the filled part and expA the whole. The sparks follow the end of that bar, 8 pixels
  // above the bottom of the screen.
  if (hud.ExperienceSparkValue() > 100 &&
      FilledBarWidth(hud.HudGaugeFrameWidth(5), static_cast<double>(c.expB),
                     static_cast<double>(c.expA), w)) {
    if (ParticleManager* m = managers[5].get())
      for (int32_t i = 0; i < 2; ++i)
        if (std::rand() % 6 == 0)
          m->Emit(1020, LoadEffectSprite(108), GetEffectSprite(108), 0,
                  static_cast<float>(std::rand() % 3 + w + 9),
                  static_cast<float>(GetScreenHeight() - 8), 1, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f,
                  0.8f, 1, 1);
  }
  // The slot's position is added to the window's, so the sparkle follows the dialog when it is
  // moved.
  if (GetActiveListEntryId() == 500027) {
    const CGUIDialog* window = FindDialog(kCaptionsDialogId);
    const CGUISlot* slot = window != nullptr ? window->GetSlot(kCaptionsCell1) : nullptr;
    if (slot != nullptr)
      EmitItemSparkle(managers[1].get(), 9900004, slot->x + std::rand() % 24 + window->x + 4,
                      slot->y + std::rand() % 24 + window->y + 4);
  }
}

void MyInfoState::UpdateParticleManagers() {
  auto& managers = Effects().particleManagers;
  // Manager 4 is deliberately out of sequence: it is updated last, after 5 and 6.
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 4u})
    if (ParticleManager* m = managers[i].get())
      m->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
}

void MyInfoState::UpdateDelayedRequest() {
  DisplayState& d = Display().displayState;
  // levelPair[1] is the delay and runs down even when nothing waits; a nonzero levelPair[0] marks
  // a waiting request.
  if (d.levelPair[1] > 0) --d.levelPair[1];
  if (d.levelPair[0] == 0 || d.levelPair[1] > 0) return;
  // The message takes the low 16 bits of the target mark and must be built before ClearTargetMarks
  // runs.
  const FieldMsg124 m = BuildFieldMsg124(static_cast<uint16_t>(d.targetMark));
  SendStateMessage(m.data(), static_cast<int32_t>(FieldMsg124::kBytes));
  ClearTargetMarks();
  if (CGUIDialog* dialog = FindDialog(kQuestTimeDialogId)) dialog->SetVisible(0);
}

}  // namespace vaelmoor
