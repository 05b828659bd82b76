/*
 * Shows a test which confirmation and reply handlers were reached, by appending to one list in
 * call order while the object is registered as the band reply port.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/band_reply_port.h"

namespace vaelmoor::test {

// Records each handler call by name (with its argument); installs itself.
class RecordingBandReplyPort final : public BandReplyPort {
 public:
  RecordingBandReplyPort() { SetBandReplyPort(this); }
  ~RecordingBandReplyPort() override { SetBandReplyPort(nullptr); }
  // None of these handlers takes an argument, so an entry is the bare method name, digits
  // included.
  void OnItemUseConfirm70512() override { calls.push_back("OnItemUseConfirm70512"); }
  void OnItemUseConfirm70517() override { calls.push_back("OnItemUseConfirm70517"); }
  void OnPetFusionConfirm() override { calls.push_back("OnPetFusionConfirm"); }
  void OnNpcReply658c() override { calls.push_back("OnNpcReply658c"); }
  void OnNpcReply658e() override { calls.push_back("OnNpcReply658e"); }
  void SearchItemsByName() override { calls.push_back("SearchItemsByName"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
