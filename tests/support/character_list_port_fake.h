/*
 * Feeds its callers counts and flags from fields and records the requests they make, registered as
 * the port from construction to destruction. Shown pages, page requests and create requests go to
 * separate lists, so order is kept within each kind but not between kinds. No request alters an
 * answer: after a create request, CharacterCount still returns count as the test left it.
 */
#pragma once

// A recording CharacterListPort for tests: installed while it lives.

#include <cstdint>
#include <utility>
#include <vector>

#include "charselect/character_list_port.h"

namespace vaelmoor::test {

class CharacterListPortFake : public CharacterListPort {
 public:
  CharacterListPortFake() { SetCharacterListPort(this); }
  ~CharacterListPortFake() override { SetCharacterListPort(nullptr); }
  CharacterListPortFake(const CharacterListPortFake&) = delete;
  CharacterListPortFake& operator=(const CharacterListPortFake&) = delete;

  int32_t CharacterCount() override { return count; }
  int32_t SelectedLockValue() override { return lock; }
  int32_t CharSlotCount() override { return slots; }
  void ShowCharacterPage(int32_t page) override { shownPages.push_back(page); }
  void StartGame() override { ++starts; }
  void SendPageRequest(int32_t page) override { pageRequests.push_back(page); }
  void SendCreateMode(uint16_t modeWord, int32_t page) override {
    // The mode word comes first in the pair, the page second.
    createModes.emplace_back(modeWord, page);
  }
  void ReleaseJobPreviews() override { ++previewReleases; }
  bool SelectedRecordTravels() override { return travels; }

  // The answers; they start as the null port's.
  int32_t count = 0;
  int32_t lock = 0;
  int32_t slots = 12;
  bool travels = false;

  std::vector<int32_t> shownPages;
  int32_t starts = 0;
  std::vector<int32_t> pageRequests;
  std::vector<std::pair<uint16_t, int32_t>> createModes;
  int32_t previewReleases = 0;
};

}  // namespace vaelmoor::test
