#pragma once

// Installed while it lives; records the calls and answers what the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include <algorithm>
#include <array>
#include <string>

#include "gui/own_state_port.h"

namespace vaelmoor::test {

class OwnStatePortFake final : public OwnStatePort {
 public:
  OwnStatePortFake() { SetOwnStatePort(this); }
  ~OwnStatePortFake() override { SetOwnStatePort(nullptr); }
  OwnStatePortFake(const OwnStatePortFake&) = delete;
  OwnStatePortFake& operator=(const OwnStatePortFake&) = delete;

  bool GetItemRecord(int32_t pocket, int32_t index, uint8_t* record184) override {
    calls.push_back("record");
    if (!hasRecord) return false;
    std::copy(record.begin(), record.end(), record184);
    return true;
  }
  bool FindItemInRange8996() override {
    calls.push_back("8996");
    return has8996;
  }
  bool HasItemRange8950201() override {
    calls.push_back("8950201");
    return has8950201;
  }
  bool HasItemRange8950231() override {
    calls.push_back("8950231");
    return has8950231;
  }
  int32_t PlayerLevel() override { return level; }
  int32_t CountHeldItems(int32_t itemId) override {
    calls.push_back("count");
    return heldCount;
  }
  bool IsEmoticonText(const std::u16string& text) override {
    calls.push_back("emoticon");
    return text == emoticonText;
  }

  bool hasRecord = true;
  std::array<uint8_t, 184> record{};
  bool has8996 = true;
  bool has8950201 = true;
  bool has8950231 = true;
  int32_t level = 1;
  int32_t heldCount = 0;
  std::u16string emoticonText;
  std::u16string ownName;
  std::u16string OwnCharacterName() override { return ownName; }
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
