/*
 * Steps effects that play their motion and then end or fade, by a rule that RuleOf derives from
 * typeId. Update runs the short rules itself and leaves the staged kind 401 to UpdateTimed and the
 * moving kinds 1546 to 1553 to UpdateSpark. Effects end by clearing inUse, except under the fading
 * rules, which only start the fade.
 */
#include "skills/play_once_effects.h"

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "objects/effect_object.h"
#include "objects/play_once.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

enum class Rule : uint8_t {
  kNone,
  kFinished,      // ends once the motion has played out
  kStopFinished,  // stops looping, then as kFinished
  kLastFrame,     // ends as soon as the last frame shows
  kFadeOut,       // 400, 1804
  kTimed,         // 401
  kFrontMark,     // 1952
  kSpark,         // 1546 to 1553
};

Rule RuleOf(int32_t k) {
  if (IsOneOf(k, {1858, 1969, 2269, 2270, 2272, 2273, 2691, 1761, 1773, 1777, 1779, 1780, 1785,
                  1786, 1787, 1788, 1790, 1823, 1824, 1825, 1826, 1827, 1832, 1838, 1840, 1857,
                  1860, 1861, 1862, 1865, 1866, 1867, 1870, 1871, 2212, 2538, 2602, 2612, 2623,
                  2631, 2636, 2637, 2639, 2641, 2660, 2661, 2662, 2663, 2731}))
    return Rule::kFinished;
  if (IsOneOf(k, {1561, 1585, 1595, 1797, 1798, 1814, 1816, 2714})) return Rule::kStopFinished;
  if (IsOneOf(k, {1887, 1890, 1915, 1920, 1921, 1923, 1924, 1938, 1939, 2675, 2683, 1891,
                  1896, 1900, 1907, 1910, 1912, 1913, 1914, 1927, 1931, 1940, 1944, 1945,
                  1950, 1951, 1955, 1959, 1966, 1971, 2756, 2757, 2758, 1771, 1919, 1961,
                  2271, 2613, 2614, 2627, 2671, 2672, 2673, 2674, 2676, 2729}))
    return Rule::kLastFrame;
  if (k == 400 || k == 1804) return Rule::kFadeOut;
  if (k == 401) return Rule::kTimed;
  if (k == 1952) return Rule::kFrontMark;
  if (k >= 1546 && k <= 1553) return Rule::kSpark;
  return Rule::kNone;
}

// Loses 20 alpha a frame, so an effect at 255 needs 13 frames to reach 0. It does not clear inUse.
void StartFade(jObject_Effect& e) {
  e.fading = 1;
  e.alphaStep = -20.0f;
}

// First counts down phase as a start delay, then goes through motion 0, 1 and 2. Motion 2 repeats
// until the counter is 0 and fades at the end of the pass it is in, so the fade may come a little
// later than the counter.
void UpdateTimed(jObject_Effect& e) {
  if (e.phase > 0) {
    --e.phase;
    return;
  }
  switch (e.GetMotion()) {
    case 0:
      PlayOnce(e);
      e.SetAction(1);
      return;
    case 1:
      if (!PlayedToEnd(e)) return;
      if (e.IsLoop() == 0) e.SetLoop(1);
      e.SetAction(2);
      return;
    case 2: {
      int32_t& counter = F::Counter(e);
      if (counter > 0) --counter;
      if (counter == 0 && e.IsLastFrame() && e.GetDelay() <= 1) StartFade(e);
      return;
    }
    default:
      return;
  }
}

void UpdateSpark(jObject_Effect& e) {
  PlayOnce(e);
  if (PlayedToEnd(e)) e.inUse = 0;
  const int32_t k = e.typeId;
  const double f = e.GetDirection() == 1 ? 1.0 : -1.0;
  double dx = 0.0, dy = 0.0;
  // The first four kinds go diagonally whatever the facing: 1546 by 25, 25; 1547 by 25, -25; 1548
  // by -25, 25; 1549 by -25, -25. The others follow the facing, 1550 and 1551 downward, 1552 and
  // 1553 upward.
  if (k <= 1549) {
    dx = k <= 1547 ? 25.0 : -25.0;
    dy = k % 2 == 0 ? 25.0 : -25.0;
  } else {
    dx = 30.0 * f;
    dy = k <= 1551 ? 30.0 : -30.0;
  }
  // No step is taken once the delay has run out.
  if (e.GetDelay() > 0) e.SetPos(e.GetX() + dx, e.GetY() + dy);
}

}  // namespace

bool PlayOnceEffects::Handles(int32_t kind) {
  return RuleOf(kind) != Rule::kNone;
}

void PlayOnceEffects::Update(jObject_Effect& e) {
  switch (RuleOf(e.typeId)) {
    case Rule::kNone:
      return;
    case Rule::kStopFinished:
      PlayOnce(e);
      [[fallthrough]];
    case Rule::kFinished:
      if (PlayedToEnd(e)) e.inUse = 0;
      return;
    case Rule::kLastFrame:
      if (e.IsLastFrame()) e.inUse = 0;
      return;
    case Rule::kFadeOut:
      PlayOnce(e);
      if (PlayedToEnd(e)) StartFade(e);
      return;
    case Rule::kTimed:
      UpdateTimed(e);
      return;
    case Rule::kFrontMark: {
      PlayOnce(e);
      // Starting from the effect's own pose gives the three values a defined content before the
      // call.
      double x = e.GetX(), y = e.GetY();
      int8_t facing = e.GetDirection();
      GetEffectOwnerPose(&e, &x, &y, &facing, nullptr);
      // Stands 30 in front: x 400 with facing -1 gives 370.
      e.SetPos(x + 30.0 * facing, y);
      if (PlayedToEnd(e)) e.inUse = 0;
      return;
    }
    case Rule::kSpark:
      UpdateSpark(e);
      return;
  }
}

}  // namespace vaelmoor
