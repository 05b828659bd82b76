#pragma once

namespace vaelmoor {

class jObject_Effect;

// What a few projectiles do beyond flying: re-casts, follow-ups and hit effects where they
// end, the shared hold timers, frame events, four-way bursts and their particle trails. Called
// by the projectile flight at its places in the frame. Main thread.
class ProjectileFollowUps {
 public:
  // Kinds 1682 and 1675 cast 1683 and 1676 at frame 0 with 3 ticks left once the flight is over.
  static void ReCast(jObject_Effect& effect);
  // Kind 1776's 1777 where it ends or arrives.
  static void FollowUp(jObject_Effect& effect);
  // Kind 2726 of skills 13207 and 14107, once per chain (`variant` 1 marks a chained one).
  static void ChainedHitEffect(jObject_Effect& effect);
  // Kinds 1470 to 1475: the element's hit effect and sound, then the end.
  static void HitEffectEnd(jObject_Effect& effect);
  // Kinds 1725 and 1726: reach the move target, wait out the shared hold time, fade out.
  static void HeldEnd(jObject_Effect& effect);
  // Kind 1968's impact frames spawn the kinds their event names.
  static void FrameEvents(jObject_Effect& effect);
  // Kinds 1820, 1663 and 1667 split into four at frame 1 of the impact.
  static void Burst(jObject_Effect& effect);
  static void Particles1254(jObject_Effect& effect);
  static void Particles1276(jObject_Effect& effect);
  // Kind 1276's impact fades out on its last frame.
  static void EndFade(jObject_Effect& effect);
};

}  // namespace vaelmoor
