/*
 * Advances a list of effects in two passes. The first runs the rule of each entry's kind, then the
 * entry's own Process, and notes the kinds that are finished. The second erases by kind, so one
 * finished entry takes every other entry of its kind with it. Rules report an end in two ways, by
 * returning true or by clearing inUse, and Run treats both alike.
 */
#include "objects/aura_list_step.h"

#include <array>
#include <set>

#include "device/sound_front_ends.h"
#include "objects/object_map_port.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {
namespace {

// The last frame with the delay run out.
// The alpha rules of the listed effects; each answers whether the kind is to be removed.
bool Clamp(jObject_Effect& e) {
  if (e.alpha <= 0.0f) return true;
  if (e.alpha >= 255.0f) e.alpha = 255.0f;
  return false;
}

// Swings alpha between 100 and 200 while fading is 0: from 200 it falls 2.5 a tick, reaches 100
// after 40 ticks and turns. An alpha of 255 or more becomes 254 with step 0, and the next tick
// brings it to 200 and starts the fall. With fading set and alpha below 255, nothing is changed
// here.
bool Pulse(jObject_Effect& e, bool removeAtZero) {
  // Read before the swing, because the lower bound would lift an alpha of 0 back to 100 and hide
  // that the effect had run out.
  const bool spent = e.alpha <= 0.0f;
  if (e.alpha >= 255.0f) {
    e.alpha = 254.0f;
    e.fading = 0;
    e.alphaStep = 0.0f;
  } else if (e.fading == 0) {
    e.alpha += e.alphaStep;
    if (e.alpha <= 100.0f) {
      e.alpha = 100.0f;
      e.alphaStep = 2.5f;
    } else if (e.alpha >= 200.0f) {
      e.alpha = 200.0f;
      e.alphaStep = -2.5f;
    }
  }
  return removeAtZero && spent;
}

// Unlike Pulse, this moves alpha only while fading is set, and tests it after the step: alpha 20
// with step -30 becomes -10 and reports removal in the same tick.
bool Fade(jObject_Effect& e) {
  if (e.alpha >= 255.0f) {
    e.alpha = 254.0f;
    e.fading = 0;
    e.alphaStep = 0.0f;
  } else if (e.fading != 0) {
    e.alpha += e.alphaStep;
  }
  return e.alpha <= 0.0f;
}

// The follow-up of the turning kinds 2501, 2503 and 2624: it stops at its end and fades out,
// turning the other way, and is released once it is gone.
void TurnFollowUp(jObject_Effect& e, double px, double py) {
  // The caller must have checked that followEffect is not null.
  jObject_Effect& f = *e.followEffect;
  f.SetLoop(0);
  if (PlayedToEnd(f)) {
    // Sets only the rate; the test below still sees the current alpha, so the release normally
    // comes on a later tick.
    f.alphaStep = -30.0f;
    f.fading = 1;
  }
  if (f.alpha <= 0.0f) {
    // f refers to the follow-up being released, so the function must return without touching it
    // again.
    e.ReleaseFollowEffect();
    return;
  }
  f.SetAngle(f.GetAngle() + 7.0f);
  f.SetPos(px, py);
}

// The frame indexes kFrames directly and must lie in 0..7; the caller admits 1..7.
void EmitSparkOf2720(const jObject_Effect& e) {
  static constexpr std::array<int32_t, 8> kFrames = {0, 0, 1, 2, 2, 1, 1, 0};
  const int32_t k = e.GetFrame();
  // The first draw picks the side, the second the offset: x - 10 to x + 49, or x - 59 to x. Adding
  // or reordering draws shifts the random values that follow.
  const float px = CrtRand() % 2 == 0 ? static_cast<float>(e.x + CrtRand() % 60 - 10)
                                      : static_cast<float>(e.x - CrtRand() % 60);
  // Odd frames give a vertical speed of -10.0 to -9.01, even frames one of -10.0 to -8.01.
  const int32_t spread = k % 2 == 1 ? 100 : 200;
  const float vy = static_cast<float>(CrtRand() % spread) / 100.0f - 10.0f;
  GetParticleEmitPort().Emit(1048, LoadEffectSprite(2721), GetEffectSprite(2721),
                             kFrames[static_cast<size_t>(k)], px, static_cast<float>(e.y), 1, -0.8f,
                             0, 0, 0, 0.0f, vy, 0.0f, 1.0f, 1, 0);
}

// The rule of the entry's kind; true when its kind is to be removed.
bool StepKind(jObject_Effect& e, const AuraListStep::Holder& h,
              const std::function<void()>& stanceStart) {
  const double X = h.x;
  const double Y = h.y;
  const int32_t kind = e.typeId;
  switch (kind) {
    case 1813:
    case 2713:
    case 2727:
      e.SetLoop(0);
      e.SetPos(X, Y);
      // Clearing inUse is enough to end the entry, as Run checks it after Process.
      if (PlayedToEnd(e)) e.inUse = 0;
      return false;
    case 2501:
    case 2503:
    case 2624:
      e.SetLoop(1);
      e.SetAngle(e.GetAngle() - 5.0f);
      e.SetPos(X, Y - 45.0);
      // While a follow-up exists, the entry's own alpha and keep flag are not looked at, so its
      // removal waits until the follow-up has been released.
      if (e.followEffect != nullptr) {
        TurnFollowUp(e, X, Y - 45.0);
        return false;
      }
      if (kind != 2624) {
        if (e.alpha > 255.0f) e.alpha = 255.0f;
        return e.alpha <= 0.0f;
      }
      // For 2624 the holder's flag alone decides; an alpha of 0 does not remove it.
      if (!h.keep2624) return true;
      if (e.alpha >= 255.0f) e.alpha = 255.0f;
      return false;
    case 2508:
      e.SetLoop(1);
      e.SetPos(X, Y - 45.0);
      return Pulse(e, true);
    case 2510:
    case 2514:
    case 2664:
    case 2751:
      e.SetLoop(1);
      e.SetPos(X, Y);
      return Clamp(e);
    case 2626:
      e.SetLoop(1);
      e.SetPos(X, Y);
      if (!h.keep2626) return true;
      // The result can be ignored: with removeAtZero false it is false, and keep2626 alone ends
      // this kind.
      Pulse(e, false);
      return false;
    case 2647:
    case 2651:
      e.SetLoop(1);
      e.SetPos(X, kind == 2647 ? Y : Y - 45.0);
      return Fade(e);
    case 2677:
      e.SetLoop(1);
      e.SetPos(X, Y - 80.0);
      return Clamp(e);
    case 2720: {
      e.SetLoop(0);
      e.SetPos(X, Y);
      if (PlayedToEnd(e)) e.inUse = 0;
      const int32_t k = e.GetFrame();
      if (k >= 1 && k <= 7 && h.ownDelay <= 1) EmitSparkOf2720(e);
      return false;
    }
    case 2737:
      e.SetLoop(0);
      e.SetPos(X, Y);
      if (e.IsFirstFrame() && e.GetDelay() == 1 && stanceStart) stanceStart();
      if (e.IsLastFrame() && e.GetDelay() < 1) e.inUse = 0;
      return false;
    case 2738:
      e.SetPos(X, Y);
      // Motion 0 plays once and hands over to the looping motion 1, which requests the sound on
      // each tick in view. Motion 2 plays once and ends the effect; nothing in this rule moves
      // from 1 to 2.
      if (e.GetMotion() == 0) {
        e.SetLoop(0);
        if (PlayedToEnd(e)) {
          e.SetLoop(1);
          e.SetAction(1);
        }
      } else if (e.GetMotion() == 1) {
        if (e.IsInView(GetObjectMapPort().GetViewRect()))
          PlaySoundB(0, 542, "sound/ETC/WhisperOfMonsterSuhoLoop.wav", 0, h.whisperLoop);
      } else if (e.GetMotion() == 2) {
        e.SetLoop(0);
        if (PlayedToEnd(e)) e.inUse = 0;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace

void AuraListStep::Run(std::vector<std::unique_ptr<jObject_Effect>>& list, const Holder& holder,
                       const std::function<void()>& stanceStart) {
  // The set holds a kind once even if several of its entries finish, and iterates in ascending
  // order. Erasing after the loop keeps the indexes valid during the visit.
  std::set<int32_t> removed;
  // By index: a stance start may attach elsewhere, never to this list, but the size is re-read.
  for (size_t i = 0; i < list.size(); ++i) {
    jObject_Effect* entry = list[i].get();
    if (entry == nullptr) continue;
    const int32_t kind = entry->typeId;
    const bool remove = StepKind(*entry, holder, stanceStart);
    // Runs even for an entry about to be removed, and before inUse is read, so an end set during
    // this call counts in the same tick.
    entry->Process();
    if (entry->inUse == 0 || remove) removed.insert(kind);
  }
  for (const int32_t kind : removed) RemoveKind(list, kind);
}

void AuraListStep::RemoveKind(std::vector<std::unique_ptr<jObject_Effect>>& list, int32_t kind) {
  // Entries with a negative type id are therefore never erased here.
  if (kind < 0) return;
  std::erase_if(list, [kind](const std::unique_ptr<jObject_Effect>& e) {
    // Null slots do not match and stay in the list; Run skips them.
    return e != nullptr && e->typeId == kind;
  });
}

}  // namespace vaelmoor
