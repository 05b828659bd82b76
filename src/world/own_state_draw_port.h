#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// The floating gain number of the own state: its value, screen-independent position and the
// frames it has left. The draw pass moves it up.
struct FloatingGain {
  int32_t value = 0;
  float x = 0.0f;
  float y = 0.0f;
  int32_t framesLeft = 0;
};

// The own state's values the scene draw pass reads. Implemented by the own state; main thread.
// Implemented by: state/
class OwnStateDrawPort {
 public:
  virtual ~OwnStateDrawPort() = default;
  // Updates left of the timed event, 0 when none runs.
  virtual int32_t EventTimerFrames() = 0;
  // The timed event's label (narrow text from the field server), empty when none.
  virtual std::string EventTimerText() = 0;
  // The floating gain number, null when there is none.
  virtual FloatingGain* FloatingGainNumber() = 0;
  // The local character's life and mana (current, maximum), its faction state (-1 none), the
  // own pet's item id (0 none) and the title text of an entry of the title list (empty when
  // the list has no such entry).
  virtual void OwnLife(int32_t* current, int32_t* maximum) = 0;
  virtual void OwnMana(int32_t* current, int32_t* maximum) = 0;
  virtual int32_t OwnFactionState() = 0;
  virtual int32_t OwnPetId() = 0;
  virtual std::u16string TitleText(int32_t index) = 0;
  // The local character's level and whether a name is in the guild-war name list.
  virtual int32_t OwnLevel() = 0;
  virtual bool IsNameInWarList(std::u16string_view name) = 0;
};

// No own state: no timer, no gain number, no life or mana, no faction, pet or title.
class NullOwnStateDrawPort final : public OwnStateDrawPort {
 public:
  int32_t EventTimerFrames() override { return 0; }
  std::string EventTimerText() override { return {}; }
  FloatingGain* FloatingGainNumber() override { return nullptr; }
  void OwnLife(int32_t* current, int32_t* maximum) override { *current = *maximum = 0; }
  void OwnMana(int32_t* current, int32_t* maximum) override { *current = *maximum = 0; }
  int32_t OwnFactionState() override { return -1; }
  int32_t OwnPetId() override { return 0; }
  std::u16string TitleText(int32_t) override { return {}; }
  int32_t OwnLevel() override { return 0; }
  bool IsNameInWarList(std::u16string_view) override { return false; }
};

// The installed port (not owned); null restores the null one. Main thread.
void SetOwnStateDrawPort(OwnStateDrawPort* port);
OwnStateDrawPort& GetOwnStateDrawPort();

}  // namespace vaelmoor
