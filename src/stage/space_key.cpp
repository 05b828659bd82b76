// The Space key's choice between the two personal stalls, the event item and the basic attack.

#include "stage/space_key.h"

#include <algorithm>
#include <array>

namespace vaelmoor {
namespace {

// The span 8090111 to 8090141 is inclusive, while above it only the listed ids count: 8090161
// belongs, 8090162 does not and so ends up as the basic attack.
bool InSecondFamily(int32_t w) {
  static constexpr std::array<int32_t, 10> kSingles{8090151, 8090161, 8090171, 8090172, 8090173,
                                                    8090181, 8090182, 8090183, 8090191, 8090192};
  return (w >= 8090111 && w <= 8090141) ||
         std::find(kSingles.begin(), kSingles.end(), w) != kSingles.end();
}

// One family's refusal texts, in the order the tests run.
struct StallTexts {
  // The tables below fill these by position, so a reordered field would silently swap texts. In
  // both families place and portal share one text.
  int32_t place, moveLock, mode, moving, action, riding, match1, match2, nearby, portal;
  uint16_t request;
};

constexpr StallTexts kFirstFamily{1120029, 1090111, 1020044, 1120031, 1120027, 1120025,
                                  1061013, 1061023, 1120035, 1120029, 224};
constexpr StallTexts kSecondFamily{1120030, 1090114, 1020045, 1120032, 1120028, 1120026,
                                   1061014, 1061028, 1120034, 1120030, 305};

// Builds a fresh plan, so anything the caller had set in its own plan is lost when the result is
// assigned over it.
SpaceKeyPlan Refuse(int32_t text, int32_t lifetime = 1600) {
  SpaceKeyPlan plan;
  plan.endsPass = true;
  plan.notice = text;
  plan.lifetime = lifetime;
  return plan;
}

// The first failing test decides the notice, so the order of the chain is the priority of the
// texts. A press that passes them all yields a request, unless the family's stall flag or cooldown
// holds it back.
SpaceKeyPlan PlanStall(const SpaceKeyInput& in, bool second, bool channelled) {
  const StallTexts& t = second ? kSecondFamily : kFirstFamily;
  SpaceKeyPlan plan;
  // Ends the press silently, before the place test and without switching off a channelled skill.
  if (second && in.costumeWeapon) {
    plan.endsPass = true;
    return plan;
  }
  const bool stallStage = in.stage >= 71 && in.stage <= 89;
  // The second family has a wider choice of places: theme 20 with stage 1 passes for it, but the
  // first family is refused with 1120029 because it needs stage 71 to 89.
  const bool placeOk = second ? (in.theme >= 20 || stallStage) : stallStage;
  if (!placeOk)
    plan = Refuse(t.place);
  else if (in.moveLock)
    plan = Refuse(t.moveLock);
  else if (in.modeCode == 1 || in.modeCode == 3)
    plan = Refuse(t.mode);
  else if (in.moving)
    plan = Refuse(t.moving);
  else if (in.actionKind)
    plan = Refuse(t.action);
  else if (in.riding)
    plan = Refuse(t.riding);
  else if (in.matchState == 1)
    plan = Refuse(t.match1, 1000);
  else if (in.matchState == 2)
    plan = Refuse(t.match2, 1000);
  else if (in.stallNearby)
    plan = Refuse(t.nearby);
  else if (in.inPortalReach)
    plan = Refuse(t.portal);
  else if (!in.ownStallFlag && in.cooldown == 0) {
    // When the own stall flag is set or the cooldown is not 0, this is skipped and the plan
    // carries neither notice nor request.
    plan.request = t.request;
    plan.requestBytes = 12;
    plan.setCooldown = true;
  }
  // Set after the chain because Refuse replaces the whole plan; a refused stall press therefore
  // switches the skill off as well.
  plan.switchOffChannelled = channelled;
  // The first family keeps Space from the attack while a costume weapon is worn.
  if (plan.notice == 0 && !second && in.costumeWeapon) plan.endsPass = true;
  return plan;
}

// Works like the stall chain but with its own texts and order, and it sets no cooldown. While
// steering, a press that passes the other tests gives an empty plan: no notice, request or attack.
SpaceKeyPlan PlanEventItem(const SpaceKeyInput& in) {
  SpaceKeyPlan plan;
  if (in.arrowHeld)
    plan = Refuse(1140108);
  else if (!in.listedMapPair)
    plan = Refuse(1074021);
  else if (in.modeCode == 1 || in.modeCode == 3 || in.formFlag)
    plan = Refuse(1020046);
  else if (in.moving)
    plan = Refuse(1073066);
  else if (in.actionKind)
    plan = Refuse(1073048);
  else if (in.riding)
    plan = Refuse(1073031);
  else if (in.matchState == 2)
    plan = Refuse(1061030);
  else if (in.inPortalReach)
    plan = Refuse(1073065);
  else if (!in.steering) {
    plan.request = 382;
    plan.requestBytes = 16;
  }
  // Derived from the notice after the chain, since Refuse leaves it false and a request has no
  // text to format.
  plan.formatted = plan.notice != 0;
  return plan;
}

}  // namespace

SpaceKeyKind SpaceKeyKindOf(int32_t weapon) {
  if (weapon >= 8090011 && weapon <= 8090020) return SpaceKeyKind::kStallA;
  if (InSecondFamily(weapon)) return SpaceKeyKind::kStallB;
  if (weapon == kSpaceEventItem) return SpaceKeyKind::kEventItem;
  return SpaceKeyKind::kAttack;
}

// The limits form a rectangle, not a circle: (89, 81) is within, (90, 0) is not.
bool WithinStallDistance(double dx, double dy) {
  return dx > -90.0 && dx < 90.0 && dy > -82.0 && dy < 82.0;
}

bool InPortalReach(double x, double y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // The reach is measured from the centre, not the edges, and extends further towards larger y. A
  // rectangle of (100, 100, 200, 200) has centre (150, 150), so x must lie between -30 and 330 and
  // y between 50 and 350, limits excluded.
  const int32_t cx = (left + right) / 2, cy = (top + bottom) / 2;
  return x > cx - 180 && x < cx + 180 && y > cy - 100 && y < cy + 200;
}

bool IsChannelledSkill(int32_t id) {
  static constexpr std::array<int32_t, 35> kChannelled{
      3,     21104, 22104, 21204, 22204, 21304, 22304, 21404, 22404, 21504, 22504, 23204,
      23304, 23504, 23104, 23404, 21604, 22604, 51101, 51201, 51301, 51401, 51501, 52101,
      52201, 52301, 52401, 52501, 53201, 53301, 53501, 51601, 52601, 53101, 53401};
  return std::find(kChannelled.begin(), kChannelled.end(), id) != kChannelled.end();
}

SpaceKeyPlan PlanSpaceKey(const SpaceKeyInput& in, bool channelled) {
  const SpaceKeyKind kind = SpaceKeyKindOf(in.weapon);
  // With either flag set, a stall weapon falls through to the basic attack without a notice. The
  // event item differs: only the battle map does that, while the form flag is answered with a
  // refusal in PlanEventItem.
  const bool stallAllowed = !in.formFlag && !in.battleMap;
  if ((kind == SpaceKeyKind::kStallA || kind == SpaceKeyKind::kStallB) && stallAllowed)
    return PlanStall(in, kind == SpaceKeyKind::kStallB, channelled);
  if (kind == SpaceKeyKind::kEventItem && !in.battleMap) return PlanEventItem(in);
  SpaceKeyPlan plan;
  plan.attack = true;
  return plan;
}

}  // namespace vaelmoor
