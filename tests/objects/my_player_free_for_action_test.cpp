/*
 * Puts the local player into one hindering state at a time and checks in which of the two modes
 * IsFreeForAction still says yes. Restore builds the character that both modes accept, a table
 * entry then changes what it names, and the answer is compared with the pair stored for modes 0
 * and 1. Part of the state lies outside the player: the stage, the own-character record, the
 * global GuildWarState and an installed hold callback, so the fixture resets these too. A separate
 * test covers the removal of attached effects by kind.
 */
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "objects/free_for_action_hold.h"
#include "objects/my_player_test_support.h"

namespace vaelmoor::test {
namespace {

class FreeForActionTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    // The callback reads the member at each call, so a case only flips game_holds_ and needs no
    // new callback.
    SetFreeForActionHold([this] { return game_holds_; });
    Restore();
  }
  void TearDown() override {
    // The callback captures this fixture, so it has to go before the fixture does; a later call
    // would otherwise read a destroyed object.
    SetFreeForActionHold(nullptr);
    GuildWarState = 0;
    MyPlayerTest::TearDown();
  }
  // A character free in both modes.
  void Restore() {
    own_.hit_points = 100;
    own_.skill_lock = 0;
    game_holds_ = false;
    GuildWarState = 0;
    stage_.side_war_state = 0;
    player_.m_nBusyFrames = 0;
    player_.m_dead = 0;
    player_.SetTimer(0);
    player_.m_cSideCode = 0;
    player_.m_nHideState = 0;
    player_.m_riding = 0;
    player_.m_nModeCode = 0;
    player_.m_nUseSkillId = 0;
    player_.SetSpecialFlag(0);
    player_.m_fishingLineActive = 0;
    player_.SetAction(0);
    // A seat of -1 means none. Seat 0 already counts as taken, as the "omok seat" case shows.
    player_.m_omokSeatA = -1;
    player_.m_omokSeatB = -1;
    player_.SetLinkedName(u"", 0);
    player_.m_bNotReady = 0;
    // Here too -1 is the free value: the "soul state" case refuses both modes with state 0.
    player_.m_soulState = -1;
  }

 public:
  using MyPlayerTest::own_;
  using MyPlayerTest::player_;
  using MyPlayerTest::stage_;
  // Public like the members above, because the case lambdas live in the test's derived class and
  // reach them through a FreeForActionTest reference, which protected access would not allow.
  bool game_holds_ = false;
};

// Each refusal, with the modes it applies to.
TEST_F(FreeForActionTest, RefusalsByMode) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture and get the fixture as their
    // argument.
    void (*change)(FreeForActionTest&);
    bool free0, free1;
  };
  const Case cases[] = {
      {"nothing", [](FreeForActionTest&) {}, true, true},
      {"no hit points", [](FreeForActionTest& t) { t.own_.hit_points = 0; }, false, false},
      {"busy", [](FreeForActionTest& t) { t.player_.m_nBusyFrames = 3; }, false, false},
      {"dead", [](FreeForActionTest& t) { t.player_.m_dead = 1; }, false, false},
      {"timer", [](FreeForActionTest& t) { t.player_.SetTimer(5); }, false, false},
      {"timer, side code",
       [](FreeForActionTest& t) {
         // The timer alone refuses both modes; with side code 1 mode 1 is let through, while mode
         // 0 still refuses.
         t.player_.SetTimer(5);
         t.player_.m_cSideCode = 1;
       },
       false, true},
      {"hidden", [](FreeForActionTest& t) { t.player_.m_nHideState = 1; }, false, true},
      {"hidden, war list",
       [](FreeForActionTest& t) {
         // Hiding alone refuses only mode 0. War state 2 here, or side war state 3 in the next
         // case, lifts that refusal.
         t.player_.m_nHideState = 1;
         GuildWarState = 2;
       },
       true, true},
      {"hidden, side war",
       [](FreeForActionTest& t) {
         t.player_.m_nHideState = 1;
         t.stage_.side_war_state = 3;
       },
       true, true},
      {"riding", [](FreeForActionTest& t) { t.player_.m_riding = 1; }, true, false},
      {"mode code 3", [](FreeForActionTest& t) { t.player_.m_nModeCode = 3; }, false, false},
      {"skill 115", [](FreeForActionTest& t) { t.player_.m_nUseSkillId = 115; }, false, true},
      {"skill 32201", [](FreeForActionTest& t) { t.player_.m_nUseSkillId = 32201; }, false, false},
      {"31304 with the flag",
       [](FreeForActionTest& t) {
         t.player_.m_nUseSkillId = 31304;
         t.player_.SetSpecialFlag(1);
       },
       false, false},
      {"31304 without the flag", [](FreeForActionTest& t) { t.player_.m_nUseSkillId = 31304; },
       true, true},
      {"skill lock", [](FreeForActionTest& t) { t.own_.skill_lock = 1; }, false, false},
      {"fishing line", [](FreeForActionTest& t) { t.player_.m_fishingLineActive = 1; }, true,
       false},
      {"hidden fall", [](FreeForActionTest& t) { t.player_.SetAction(25); }, false, false},
      {"omok seat", [](FreeForActionTest& t) { t.player_.m_omokSeatB = 0; }, true, false},
      {"linked id", [](FreeForActionTest& t) { t.player_.SetLinkedName(u"x", 9); }, true, false},
      {"not ready", [](FreeForActionTest& t) { t.player_.m_bNotReady = 1; }, true, false},
      {"soul state", [](FreeForActionTest& t) { t.player_.m_soulState = 0; }, false, false},
      {"skill 13309", [](FreeForActionTest& t) { t.player_.m_nUseSkillId = 13309; }, false, false},
      {"a game holds", [](FreeForActionTest& t) { t.game_holds_ = true; }, false, false},
      {"skill 53402", [](FreeForActionTest& t) { t.player_.m_nUseSkillId = 53402; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (uint8_t mode : {0, 1}) {
      // Restored for each mode and not just for each case, so neither an earlier case nor the call
      // for mode 0 can colour the next answer.
      Restore();
      c.change(*this);
      EXPECT_EQ(player_.IsFreeForAction(mode), mode == 0 ? c.free0 : c.free1) << int(mode);
    }
  }
}

// All effects of one kind go in one call, adjacent or not; a null entry stays; -1 does nothing.
TEST_F(FreeForActionTest, RemoveAttachedEffectsByKind) {
  auto add = [this](int32_t kind) {
    if (kind == 0) {
      player_.m_auraEffects.push_back(nullptr);
      return;
    }
    auto e = std::make_unique<jObject_Effect>();
    e->typeId = kind;
    player_.m_auraEffects.push_back(std::move(e));
  };
  // Holds a separate 5 and two adjacent ones, so a removal that skips the element after an erased
  // one would leave a 5 behind. Kind 0 stands for a null entry; 9, null and 7 must remain in that
  // order.
  for (int32_t k : {5, 9, 5, 5, 0, 7}) add(k);
  player_.RemoveAttachedEffects(-1);
  EXPECT_EQ(player_.m_auraEffects.size(), 6u);
  player_.RemoveAttachedEffects(5);
  ASSERT_EQ(player_.m_auraEffects.size(), 3u);
  EXPECT_EQ(player_.m_auraEffects[0]->typeId, 9);
  EXPECT_EQ(player_.m_auraEffects[1], nullptr);
  EXPECT_EQ(player_.m_auraEffects[2]->typeId, 7);
}

}  // namespace
}  // namespace vaelmoor::test
