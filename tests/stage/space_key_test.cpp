/*
 * Checks the decision behind the space key: a SpaceKeyInput describes the player and the map, and
 * PlanSpaceKey answers with a plan to attack, show a notice, send a request or do nothing. The
 * tests start mostly from FreeStall, an input that passes every check, and change one or two
 * fields, so a different plan can be traced to those fields. The weapon picks the branch first:
 * two stall families, the event item or a plain attack. The remaining tests pin the order of the
 * refusals, the channelled skill that is switched off beforehand, and the exact limits of the two
 * distance checks.
 */
#include <gtest/gtest.h>

#include "stage/space_key.h"

namespace vaelmoor {
namespace {

// A first-family stall on a stall stage with nothing in the way.
SpaceKeyInput FreeStall(int32_t weapon = 8090011) {
  // Fields left alone here keep the defaults of SpaceKeyInput. The tests rely on those defaults
  // meaning that nothing refuses the key, so a new field with a refusing default would break most
  // of them.
  SpaceKeyInput in;
  in.weapon = weapon;
  in.theme = 1;
  // Stage 71 passes the place test under theme 1, while the tests below see 70 and 90 refused.
  in.stage = 71;
  // The event item refuses with text 1074021 when this is false.
  in.listedMapPair = true;
  return in;
}

TEST(SpaceKeyTest, TheWeaponSlotChoosesTheBranch) {
  // The numbers sit on the edges of the ranges: 8090020 is still a stall and 8090021 already
  // attacks. The second family is not one unbroken range, as 8090142 and 8090152 attack while
  // 8090151 and 8090192 are stalls.
  struct Case {
    int32_t weapon;
    SpaceKeyKind kind;
  } cases[] = {{8090011, SpaceKeyKind::kStallA}, {8090020, SpaceKeyKind::kStallA},
               {8090021, SpaceKeyKind::kAttack}, {8090111, SpaceKeyKind::kStallB},
               {8090141, SpaceKeyKind::kStallB}, {8090142, SpaceKeyKind::kAttack},
               {8090151, SpaceKeyKind::kStallB}, {8090192, SpaceKeyKind::kStallB},
               {8090152, SpaceKeyKind::kAttack}, {9300021, SpaceKeyKind::kEventItem},
               {0, SpaceKeyKind::kAttack},       {8040000, SpaceKeyKind::kAttack}};
  for (const Case& c : cases) EXPECT_EQ(SpaceKeyKindOf(c.weapon), c.kind) << c.weapon;
}

TEST(SpaceKeyTest, AFreeStallIsRequestedOnceUntilItsCooldownEnds) {
  SpaceKeyInput in = FreeStall();
  SpaceKeyPlan plan = PlanSpaceKey(in, false);
  EXPECT_FALSE(plan.attack);
  EXPECT_FALSE(plan.endsPass) << "the movement keys still run";
  EXPECT_EQ(plan.notice, 0);
  EXPECT_EQ(plan.request, 224);
  EXPECT_EQ(plan.requestBytes, 12);
  // The plan reports that a cooldown is due; the test then puts one into the next input itself.
  EXPECT_TRUE(plan.setCooldown);

  // During the cooldown a press is dropped silently, with no request and no notice, and the
  // movement keys still run.
  in.cooldown = 150;
  plan = PlanSpaceKey(in, false);
  EXPECT_EQ(plan.request, 0);
  EXPECT_EQ(plan.notice, 0);
  EXPECT_FALSE(plan.endsPass);
  in.cooldown = 0;
  in.ownStallFlag = true;
  EXPECT_EQ(PlanSpaceKey(in, false).request, 0) << "a stall already open";

  // The second family sends its own request, 305 in place of 224.
  SpaceKeyInput second = FreeStall(8090171);
  second.theme = 25;
  second.stage = 3;  // theme 20 and above: anywhere
  EXPECT_EQ(PlanSpaceKey(second, false).request, 305);
}

TEST(SpaceKeyTest, RefusalsInTheirOrderForEachFamily) {
  struct Case {
    const char* what;
    void (*apply)(SpaceKeyInput&);
    // The first two numbers are the notices of the first and second family, the third is how long
    // the notice stays. In the "stall near" row the first family has the higher number, 1120035
    // against 1120034, unlike the other rows.
    int32_t first, second, lifetime;
  } cases[] = {
      {"stage 70", [](SpaceKeyInput& in) { in.stage = 70; }, 1120029, 1120030, 1600},
      {"move lock", [](SpaceKeyInput& in) { in.moveLock = true; }, 1090111, 1090114, 1600},
      {"mode 1", [](SpaceKeyInput& in) { in.modeCode = 1; }, 1020044, 1020045, 1600},
      {"mode 3", [](SpaceKeyInput& in) { in.modeCode = 3; }, 1020044, 1020045, 1600},
      {"moving", [](SpaceKeyInput& in) { in.moving = true; }, 1120031, 1120032, 1600},
      {"action", [](SpaceKeyInput& in) { in.actionKind = true; }, 1120027, 1120028, 1600},
      {"riding", [](SpaceKeyInput& in) { in.riding = true; }, 1120025, 1120026, 1600},
      {"match 1", [](SpaceKeyInput& in) { in.matchState = 1; }, 1061013, 1061014, 1000},
      {"match 2", [](SpaceKeyInput& in) { in.matchState = 2; }, 1061023, 1061028, 1000},
      {"stall near", [](SpaceKeyInput& in) { in.stallNearby = true; }, 1120035, 1120034, 1600},
      {"portal", [](SpaceKeyInput& in) { in.inPortalReach = true; }, 1120029, 1120030, 1600},
      // The place test comes first and hides every later one.
      {"stage 90 and riding",
       [](SpaceKeyInput& in) {
         // Riding alone would give 1120025, so the expected 1120029 shows which test ran first.
         in.stage = 90;
         in.riding = true;
       },
       1120029, 1120030, 1600},
      {"riding near a stall",
       [](SpaceKeyInput& in) {
         // Both fields refuse by themselves, with 1120025 and 1120035 for the first family; the
         // riding text wins because that test comes earlier.
         in.riding = true;
         in.stallNearby = true;
       },
       1120025, 1120026, 1600},
  };
  for (const Case& c : cases) {
    for (bool second : {false, true}) {
      SpaceKeyInput in = FreeStall(second ? 8090111 : 8090015);
      c.apply(in);
      const SpaceKeyPlan plan = PlanSpaceKey(in, false);
      EXPECT_EQ(plan.notice, second ? c.second : c.first) << c.what << " family " << second;
      EXPECT_EQ(plan.lifetime, c.lifetime) << c.what;
      // A refusal ends the pass and so holds back the movement keys, whereas a granted request
      // lets them run.
      EXPECT_TRUE(plan.endsPass) << c.what;
      EXPECT_EQ(plan.request, 0) << c.what;
      EXPECT_FALSE(plan.formatted) << c.what;
    }
  }
}

TEST(SpaceKeyTest, TheCostumeSlotAndTheFormFlag) {
  SpaceKeyInput in = FreeStall(8090111);
  in.costumeWeapon = true;
  SpaceKeyPlan plan = PlanSpaceKey(in, false);
  EXPECT_TRUE(plan.endsPass);
  EXPECT_EQ(plan.request, 0);
  EXPECT_EQ(plan.notice, 0) << "the second family ends quietly before any test";

  in = FreeStall(8090011);
  in.costumeWeapon = true;
  plan = PlanSpaceKey(in, false);
  EXPECT_EQ(plan.request, 224) << "the first family still asks";
  EXPECT_TRUE(plan.endsPass) << "but keeps the key from the movement step";

  // In the second form or on the battle map the stall items attack.
  in = FreeStall();
  // The stalls turn into an attack under this flag, but the event item refuses with 1020046
  // instead, as its own test shows.
  in.formFlag = true;
  EXPECT_TRUE(PlanSpaceKey(in, false).attack);
  in = FreeStall();
  in.battleMap = true;
  EXPECT_TRUE(PlanSpaceKey(in, false).attack);
  in.weapon = 8040000;
  // The battle map is cleared again so that the attack can come from the weapon alone.
  in.battleMap = false;
  EXPECT_TRUE(PlanSpaceKey(in, false).attack);
}

TEST(SpaceKeyTest, AChannelledSkillIsSwitchedOffBeforeAStall) {
  EXPECT_TRUE(IsChannelledSkill(3));
  EXPECT_TRUE(IsChannelledSkill(53401));
  EXPECT_FALSE(IsChannelledSkill(21105));
  EXPECT_TRUE(PlanSpaceKey(FreeStall(), true).switchOffChannelled);
  SpaceKeyInput refused = FreeStall();
  // Stage 10 under theme 1 is refused, yet the plan still asks for the switch-off. Whoever carries
  // out a plan has to read that flag apart from the notice and the request.
  refused.stage = 10;
  EXPECT_TRUE(PlanSpaceKey(refused, true).switchOffChannelled) << "before the place test";
  EXPECT_FALSE(PlanSpaceKey(FreeStall(), false).switchOffChannelled);
}

TEST(SpaceKeyTest, TheEventItemFormatsItsRefusalsWithTheItemName) {
  struct Case {
    const char* what;
    void (*apply)(SpaceKeyInput&);
    // One text is enough, since the event item has no second family. Its refusals are marked as
    // formatted because the item's name goes into them.
    int32_t text;
  } cases[] = {
      {"arrow", [](SpaceKeyInput& in) { in.arrowHeld = true; }, 1140108},
      {"not listed", [](SpaceKeyInput& in) { in.listedMapPair = false; }, 1074021},
      {"mode 1", [](SpaceKeyInput& in) { in.modeCode = 1; }, 1020046},
      {"form", [](SpaceKeyInput& in) { in.formFlag = true; }, 1020046},
      {"moving", [](SpaceKeyInput& in) { in.moving = true; }, 1073066},
      {"action", [](SpaceKeyInput& in) { in.actionKind = true; }, 1073048},
      {"riding", [](SpaceKeyInput& in) { in.riding = true; }, 1073031},
      {"match 2", [](SpaceKeyInput& in) { in.matchState = 2; }, 1061030},
      {"portal", [](SpaceKeyInput& in) { in.inPortalReach = true; }, 1073065},
  };
  for (const Case& c : cases) {
    SpaceKeyInput in = FreeStall(kSpaceEventItem);
    c.apply(in);
    const SpaceKeyPlan plan = PlanSpaceKey(in, false);
    EXPECT_EQ(plan.notice, c.text) << c.what;
    EXPECT_TRUE(plan.formatted) << c.what;
    EXPECT_TRUE(plan.endsPass) << c.what;
    EXPECT_EQ(plan.request, 0) << c.what;
  }
  SpaceKeyInput in = FreeStall(kSpaceEventItem);
  in.matchState = 1;  // only a running second match state refuses
  SpaceKeyPlan plan = PlanSpaceKey(in, false);
  EXPECT_EQ(plan.request, 382);
  EXPECT_EQ(plan.requestBytes, 16);
  EXPECT_FALSE(plan.endsPass);
  // Unlike a stall, the event item's request starts no cooldown.
  EXPECT_FALSE(plan.setCooldown);
  // Steering blocks the request without telling the player anything.
  in.steering = true;
  plan = PlanSpaceKey(in, false);
  EXPECT_EQ(plan.request, 0);
  EXPECT_EQ(plan.notice, 0);
  in = FreeStall(kSpaceEventItem);
  in.battleMap = true;
  EXPECT_TRUE(PlanSpaceKey(in, false).attack);
}

TEST(SpaceKeyTest, StallDistanceAndPortalReachAreExclusive) {
  // The first distance has to stay below 90 and the second below 82, on either side of zero; the
  // limits themselves are already too far.
  EXPECT_TRUE(WithinStallDistance(80.0, 10.0));
  EXPECT_TRUE(WithinStallDistance(-89.9, -81.9));
  EXPECT_FALSE(WithinStallDistance(90.0, 0.0));
  EXPECT_FALSE(WithinStallDistance(0.0, -82.0));
  // A portal (100, 100, 201, 301): centre (150, 200) by whole-number halves.
  EXPECT_TRUE(InPortalReach(150, 200, 100, 100, 201, 301));
  // This point is 179 from the centre in x and 99 in y, one short of both limits.
  EXPECT_TRUE(InPortalReach(-29, 101, 100, 100, 201, 301));
  EXPECT_FALSE(InPortalReach(-30, 200, 100, 100, 201, 301));
  // 330 is exactly 180 from 150. A centre kept at 150.5 would leave 179.5 and let this point in,
  // so the line also pins the whole-number halves.
  EXPECT_FALSE(InPortalReach(330, 200, 100, 100, 201, 301));
  EXPECT_FALSE(InPortalReach(150, 100, 100, 100, 201, 301));
  // The reach in y is lopsided: below 100 towards smaller values and below 200 towards larger
  // ones, so 399 is inside while 100 and 400 are not.
  EXPECT_TRUE(InPortalReach(150, 399, 100, 100, 201, 301));
  EXPECT_FALSE(InPortalReach(150, 400, 100, 100, 201, 301));
}

}  // namespace
}  // namespace vaelmoor
