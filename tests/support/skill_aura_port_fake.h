/*
 * Gathers aura states and effect messages in one ordered log, each as a label and a byte copy of
 * its record. Aura states bring their own size, while the other two have theirs fixed in the
 * handler.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/skill_aura_port.h"

namespace vaelmoor::test {

// Records every hand-off: its name (the aura states as "Aura<id><A|B|C>"), and its record.
// Installs itself while it lives.
class SkillAuraPortFake final : public SkillAuraPort {
 public:
  struct Call {
    std::string name;
    std::vector<uint8_t> record;
  };

  SkillAuraPortFake() { SetSkillAuraPort(this); }
  ~SkillAuraPortFake() override { SetSkillAuraPort(nullptr); }
  SkillAuraPortFake(const SkillAuraPortFake&) = delete;
  SkillAuraPortFake& operator=(const SkillAuraPortFake&) = delete;

  void OnSkillAuraState(uint32_t id, AuraHandler handler, const uint8_t* record,
                        size_t size) override {
    static constexpr const char* kSuffix[] = {"", "A", "B", "C"};
    // The handler's numeric value picks the suffix and so must lie in 0 to 3: id 5 with value 2 is
    // logged as "Aura5B", and value 0 adds nothing.
    calls.push_back({"Aura" + std::to_string(id) + kSuffix[static_cast<int>(handler)],
                     std::vector<uint8_t>(record, record + size)});
  }
  // Reads exactly 20 bytes, so r must point to at least that many.
  void OnAnchoredEffect(const uint8_t* r) override { Add("OnAnchoredEffect", r, 20); }
  void OnEffect2516(const uint8_t* r) override { Add("OnEffect2516", r, 16); }

  std::vector<Call> calls;

 private:
  void Add(const char* name, const uint8_t* r, size_t size) {
    calls.push_back({name, std::vector<uint8_t>(r, r + size)});
  }
};

}  // namespace vaelmoor::test
