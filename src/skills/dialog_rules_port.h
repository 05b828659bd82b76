#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// What skill use and the hit pass ask of the stage dialogs and their field handlers: the runtime
// quest window, the property inventory and the element and guard rules. Main thread.
// Implemented by: features/
class DialogRulesPort {
 public:
  virtual ~DialogRulesPort() = default;
  // The runtime quest window's state byte is 1.
  virtual bool RuntimeQuestRunning() = 0;
  // The property inventory's busy state: 0 none, 1 the first, 2 the second.
  virtual int32_t PropertyInventoryBusy() = 0;
  // The damage after the element relation of the hit's element and level to the two element
  // bytes of the own state.
  virtual int32_t ApplyElementRelation(int32_t damage, uint8_t element, uint8_t level,
                                       uint8_t ownElementA, uint8_t ownElementB) = 0;
  // The local player has skill 31202 above level 10.
  virtual bool IsElementStatusImmune() = 0;
  // The status of the hit's element goes to the local player.
  virtual void ApplyElementStatus(jObject_Effect& effect) = 0;
  // The character's guard skills hold off status kind `kind`.
  virtual bool HasGuardSkill(uint8_t kind) = 0;
  // PropertyInventory::GetElementEffectKind: the hit effect kind of element 1..5, 0 otherwise.
  virtual int32_t GetElementEffectKind(int32_t element) = 0;
};

// Without those dialogs: no quest runs, the inventory is not busy, the element rules leave the
// damage unchanged, nothing guards and no element has an effect kind.
class NullDialogRulesPort final : public DialogRulesPort {
 public:
  bool RuntimeQuestRunning() override { return false; }
  int32_t PropertyInventoryBusy() override { return 0; }
  int32_t ApplyElementRelation(int32_t damage, uint8_t, uint8_t, uint8_t, uint8_t) override {
    return damage;
  }
  bool IsElementStatusImmune() override { return false; }
  void ApplyElementStatus(jObject_Effect&) override {}
  bool HasGuardSkill(uint8_t) override { return false; }
  int32_t GetElementEffectKind(int32_t) override { return 0; }
};

// Not owned; null restores the null port.
void SetDialogRulesPort(DialogRulesPort* port);
DialogRulesPort& GetDialogRulesPort();

}  // namespace vaelmoor
