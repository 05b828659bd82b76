/*
 * Answers name lookups from fixed values and a map, and logs what the code under test asks for.
 * Resets go by name into calls, so their mutual order can be checked; the wait counters go into a
 * vector of their own, so their order against the resets is not kept.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "field/server_text_port.h"

namespace vaelmoor::test {

// Names and the pending flag as the test sets them; records the counters and resets. Installs
// itself while it lives.
class ServerTextPortFake final : public ServerTextPort {
 public:
  ServerTextPortFake() { SetServerTextPort(this); }
  ~ServerTextPortFake() override { SetServerTextPort(nullptr); }
  ServerTextPortFake(const ServerTextPortFake&) = delete;
  ServerTextPortFake& operator=(const ServerTextPortFake&) = delete;

  // Id 7 is the one known monster; every other id gives an empty string.
  std::u16string MonsterDictionaryName(int32_t id) override { return id == 7 ? u"Beetle" : u""; }
  std::u16string NamedEntryText(int32_t index) override { return index == 3 ? u"Moor" : u""; }
  std::optional<std::u16string> NamedRecordName(int32_t id) override {
    const auto it = named.find(id);
    // An id missing from the map gives nullopt, while an entry with empty text still gives a
    // present, empty string.
    return it != named.end() ? std::optional<std::u16string>(it->second) : std::nullopt;
  }
  bool WebWindowOrStageModePending() override { return pending; }
  void SetStageWaitCounter(int32_t frames) override { wait_counters.push_back(frames); }
  void ResetEventTimer() override { calls.push_back("ResetEventTimer"); }
  void ClearMatchId() override { calls.push_back("ClearMatchId"); }
  void ResetCommunityPanel() override { calls.push_back("ResetCommunityPanel"); }

  std::map<int32_t, std::u16string> named;
  bool pending = false;
  std::vector<int32_t> wait_counters;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
