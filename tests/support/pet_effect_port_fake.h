#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "objects/effect_object.h"
#include "objects/pet_effect_port.h"

namespace vaelmoor::test {

// Records the pets' effect requests and answers each with an effect of its own (at (0, 0), or
// at `pet_x`, `pet_y` for the attack kinds, as the spawner places them), unless `refuse`.
// Installs itself for its lifetime.
class PetEffectPortFake final : public PetEffectPort {
 public:
  struct Request {
    int32_t ownerId;  // 0 for a plain effect
    int32_t kind;
    int32_t value;
  };

  PetEffectPortFake() { SetPetEffectPort(this); }
  ~PetEffectPortFake() override { SetPetEffectPort(nullptr); }
  PetEffectPortFake(const PetEffectPortFake&) = delete;
  PetEffectPortFake& operator=(const PetEffectPortFake&) = delete;

  jObject_Effect* SpawnPetEffect(int32_t ownerId, int32_t kind, int32_t value) override {
    requests.push_back({ownerId, kind, value});
    if (refuse) return nullptr;
    jObject_Effect& e = Make(kind);
    e.SetPos(pet_x, pet_y);
    e.attackPower = value;
    return &e;
  }
  jObject_Effect* SpawnEffectById(int32_t kind) override {
    requests.push_back({0, kind, 0});
    if (refuse) return nullptr;
    return &Make(kind);
  }

  jObject_Effect& Last() { return *effects.back(); }

  bool refuse = false;
  double pet_x = 0.0;
  double pet_y = 0.0;
  std::vector<Request> requests;
  std::vector<std::unique_ptr<jObject_Effect>> effects;

 private:
  jObject_Effect& Make(int32_t kind) {
    effects.push_back(std::make_unique<jObject_Effect>());
    effects.back()->typeId = kind;
    effects.back()->inUse = 1;
    return *effects.back();
  }
};

}  // namespace vaelmoor::test
