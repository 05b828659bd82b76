/*
 * Stands in for the two ports seance objects work through. The stage fake creates and owns the
 * effects it spawns and logs spawns, attaches, resets and ends in separate lists, so order across
 * lists is lost. The owner fake supplies an owner's state, either shared or set for one object.
 */
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "objects/effect_object.h"
#include "objects/seance_object.h"
#include "objects/seance_ports.h"

namespace vaelmoor::test {

// Makes a fresh effect of the asked kind for every spawn (none while `spawn` is off) and records
// every call. Installs itself for its lifetime.
class SeanceStagePortFake final : public SeanceStagePort {
 public:
  SeanceStagePortFake() { SetSeanceStagePort(this); }
  // The body runs before the members are destroyed, so null is passed while the effects still
  // exist; pointers handed out earlier dangle afterwards.
  ~SeanceStagePortFake() override { SetSeanceStagePort(nullptr); }
  SeanceStagePortFake(const SeanceStagePortFake&) = delete;
  SeanceStagePortFake& operator=(const SeanceStagePortFake&) = delete;

  jObject_Effect* SpawnSeanceEffect(int32_t ownerId, int32_t kind, int32_t value) override {
    spawns.emplace_back(ownerId, kind, value);
    // The request is already in spawns here, so a refused one counts too; kind 0 gets null even
    // while spawn is on.
    if (!spawn || kind == 0) return nullptr;
    auto effect = std::make_unique<jObject_Effect>();
    effect->typeId = kind;
    effect->inUse = 1;
    effect->targetKind = 9;  // as spawned
    effect->targetId = 33;
    effects.push_back(std::move(effect));
    // Read from the list because the move left the local pointer empty. Growing the list moves the
    // owning pointers, not the effects, so earlier results stay valid.
    return effects.back().get();
  }
  void AttachEffectToSeanceA(jObject_Seance&, int32_t kind) override {
    element_attaches.push_back(kind);
  }
  void ResetOwnerSeance(int32_t ownerId) override { owner_resets.push_back(ownerId); }
  void EndSeanceEffects(int32_t ownerId, const int32_t* kinds, int32_t count,
                        bool stopFade) override {
    // Copies the kinds, so the caller's array may be temporary; a count of 0 records an empty
    // list.
    ends.push_back({ownerId, std::vector<int32_t>(kinds, kinds + count), stopFade});
  }
  bool UpdateEffectChase(double, double, jObject_Effect& effect) override {
    // Without a target the effect's aim is left untouched; otherwise it takes chase_x and chase_y
    // at once, whatever the two doubles are.
    if (!chase_found) return false;
    effect.aimX = chase_x;
    effect.aimY = chase_y;
    return true;
  }
  int32_t EquippedCardValue(int32_t) override { return card_value; }

  struct End {
    int32_t owner;
    std::vector<int32_t> kinds;
    bool stopFade;
  };
  bool spawn = true;
  bool chase_found = false;
  float chase_x = 0.0f, chase_y = 0.0f;
  int32_t card_value = 0;
  std::vector<std::tuple<int32_t, int32_t, int32_t>> spawns;
  std::vector<std::unique_ptr<jObject_Effect>> effects;
  std::vector<int32_t> element_attaches;
  std::vector<int32_t> owner_resets;
  std::vector<End> ends;
};

// Answers every owner with `state` (or the one set for that object). Installs itself for its
// lifetime.
class SeanceOwnerPortFake final : public SeanceOwnerPort {
 public:
  SeanceOwnerPortFake() { SetSeanceOwnerPort(this); }
  ~SeanceOwnerPortFake() override { SetSeanceOwnerPort(nullptr); }
  SeanceOwnerPortFake(const SeanceOwnerPortFake&) = delete;
  SeanceOwnerPortFake& operator=(const SeanceOwnerPortFake&) = delete;

  SeanceOwnerState OwnerState(const jObject& owner) override {
    // Matches by address, so two owners with equal contents are still distinct, and an entry must
    // not outlast its object.
    const auto it = per_owner.find(&owner);
    return it != per_owner.end() ? it->second : state;
  }

  SeanceOwnerState state{1, 0, 0, 0, -1, -1};
  std::map<const jObject*, SeanceOwnerState> per_owner;
};

}  // namespace vaelmoor::test
