/*
 * Models the pets and the carried object with maps and flags, so message handlers can be run
 * without a scene. Lookups read what the test placed there, and changes land either in the
 * matching entry or in a list of recorded calls. Pets are keyed by owner and slot, own records by
 * slot alone.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "field/pet_messages_port.h"

namespace vaelmoor::test {

// The own records, the scene's pets (by owner and slot) and the carried object as plain values
// the test sets; what the messages change is kept or recorded. Installs itself while it lives.
class PetMessagesPortFake final : public PetMessagesPort {
 public:
  PetMessagesPortFake() { SetPetMessagesPort(this); }
  ~PetMessagesPortFake() override { SetPetMessagesPort(nullptr); }
  PetMessagesPortFake(const PetMessagesPortFake&) = delete;
  PetMessagesPortFake& operator=(const PetMessagesPortFake&) = delete;

  struct Pet {
    FieldPetObject object;
    std::u16string name;
    // Starts at -1 so a test can tell an untouched status from one set to 0.
    int32_t status = -1;
    int32_t mode = -1;
    bool leaving = false;
  };
  struct Record {
    bool exists = false;
    std::string narrow;
    std::u16string wide;
  };

  // The index operator adds an empty record for an unknown slot; since exists starts false, the
  // answer is still false.
  bool OwnPetRecordExists(int32_t slot) override { return records[slot].exists; }
  // Stores both names without setting exists, so a slot that the test never marked still reports
  // no record afterwards.
  void SetOwnPetRecordName(int32_t slot, const std::string& narrow,
                           const std::u16string& wide) override {
    records[slot].narrow = narrow;
    records[slot].wide = wide;
  }
  void SetOwnPetRecordStatus(int32_t value) override { record_status.push_back(value); }
  void ClearOwnPetRecordSecondValue() override { ++second_value_clears; }
  // Uses find so that a query doesn't create a pet; an unknown pair gives a default object.
  FieldPetObject OwnersPet(int32_t owner, int32_t slot) override {
    auto found = pets.find({owner, slot});
    return found != pets.end() ? found->second.object : FieldPetObject{};
  }
  void SetPetDisplayName(int32_t owner, int32_t slot, const std::u16string& name) override {
    pets[{owner, slot}].name = name;
  }
  // This setter, the mode setter and the leaving call take no slot and write to slot 1. For owner
  // 7 the change appears under {7, 1}, and the entry is created if the test didn't add it.
  void SetPetStatusValue(int32_t owner, int32_t value) override { pets[{owner, 1}].status = value; }
  void SetPetModeValue(int32_t owner, int32_t value) override { pets[{owner, 1}].mode = value; }
  void StartPetLeaving(int32_t owner) override { pets[{owner, 1}].leaving = true; }
  FieldPetObject OwnPetObject() override { return own_pet; }
  void SetOwnPetObjectStatus(int32_t value) override { own_pet_status.push_back(value); }
  void OnPetGrowth(const uint8_t* record) override { growth.emplace_back(record, record + 20); }
  bool CarriedObjectExists() override { return carried; }
  // Logs -1 in the list shared with the other players' ids, so a test shouldn't use -1 as a
  // player's server id.
  void CarriedObjectFollowsOwnPlayer() override { follows.push_back(-1); }
  // Succeeds only for an id listed in players; otherwise it records nothing and returns false. The
  // return inside the loop keeps a duplicate id from being logged twice.
  bool CarriedObjectFollowsPlayer(int32_t server_id) override {
    for (int32_t id : players)
      if (id == server_id) {
        follows.push_back(server_id);
        return true;
      }
    return false;
  }
  // Depends on ground_holder alone and leaves carried unchanged, so CarriedObjectExists still
  // answers true after a drop unless the test clears it.
  bool CarriedObjectDropsAt(int32_t x, int32_t y) override {
    if (!ground_holder) return false;
    drops.emplace_back(x, y);
    return true;
  }

  std::map<int32_t, Record> records;
  std::map<std::pair<int32_t, int32_t>, Pet> pets;
  FieldPetObject own_pet;
  std::vector<int32_t> record_status;
  int32_t second_value_clears = 0;
  std::vector<int32_t> own_pet_status;
  std::vector<std::vector<uint8_t>> growth;
  bool carried = false;
  bool ground_holder = false;
  std::vector<int32_t> players;  // the shown players' server ids
  std::vector<int32_t> follows;  // -1: the own player
  std::vector<std::pair<int32_t, int32_t>> drops;
};

}  // namespace vaelmoor::test
