#pragma once

namespace vaelmoor {

class jObject_Player;

// The event stage's costume override of a freshly dressed player. The stage implements it;
// without a stage the null twin leaves the player's look as dressed. Main thread.
// Implemented by: stage/
class EventCostumePort {
 public:
  virtual ~EventCostumePort() = default;
  virtual void ApplyEventCostume(jObject_Player& player) = 0;
};

class NullEventCostumePort final : public EventCostumePort {
 public:
  void ApplyEventCostume(jObject_Player&) override {}
};

// The installed port (main thread); null restores NullEventCostumePort. Not owned.
void SetEventCostumePort(EventCostumePort* port);
EventCostumePort& GetEventCostumePort();

}  // namespace vaelmoor
