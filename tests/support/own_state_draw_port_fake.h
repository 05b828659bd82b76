/*
 * Feeds the drawing of the player's own state from plain fields, read at call time, so a test can
 * change values between two draws. Calls aren't recorded and values aren't checked against each
 * other, so `life` may exceed `maxLife` if the test sets it so.
 */
#pragma once

// An OwnStateDrawPort for tests with settable answers: installed while it lives.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "world/own_state_draw_port.h"

namespace vaelmoor::test {

class OwnStateDrawPortFake : public OwnStateDrawPort {
 public:
  OwnStateDrawPortFake() { SetOwnStateDrawPort(this); }
  ~OwnStateDrawPortFake() override { SetOwnStateDrawPort(nullptr); }
  OwnStateDrawPortFake(const OwnStateDrawPortFake&) = delete;
  OwnStateDrawPortFake& operator=(const OwnStateDrawPortFake&) = delete;

  int32_t EventTimerFrames() override { return timerFrames; }
  std::string EventTimerText() override { return timerText; }
  // Points into this fake, so what a caller writes through it stays in `gain` for the test to
  // read.
  FloatingGain* FloatingGainNumber() override { return gainShown ? &gain : nullptr; }
  void OwnLife(int32_t* current, int32_t* maximum) override {
    *current = life;
    *maximum = maxLife;
  }
  void OwnMana(int32_t* current, int32_t* maximum) override {
    *current = mana;
    *maximum = maxMana;
  }
  int32_t OwnFactionState() override { return faction; }
  int32_t OwnPetId() override { return petId; }
  std::u16string TitleText(int32_t index) override {
    const auto it = titles.find(index);
    // An index with no entry gives the same empty string as a title set to empty.
    return it != titles.end() ? it->second : std::u16string();
  }

  int32_t OwnLevel() override { return level; }
  bool IsNameInWarList(std::u16string_view name) override {
    // The set's default ordering can't look up by view, so a string is built first; the match is
    // exact, case included.
    return warList.count(std::u16string(name)) != 0;
  }

  // The answers; they start as the null port's (but for the gain record, which is there).
  int32_t timerFrames = 0;
  std::string timerText;
  bool gainShown = true;
  FloatingGain gain;
  int32_t life = 0, maxLife = 0, mana = 0, maxMana = 0;
  int32_t faction = -1;
  int32_t petId = 0;
  std::map<int32_t, std::u16string> titles;
  int32_t level = 0;
  std::set<std::u16string> warList;
};

}  // namespace vaelmoor::test
