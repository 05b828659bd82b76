#pragma once

#include <cstdint>

namespace vaelmoor {

// The handlers the message-box replies of the 70330-70977 band forward to: each does its own
// checks, refusals and field message. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class BandReplyPort {
 public:
  virtual ~BandReplyPort() = default;
  virtual void OnItemUseConfirm70512() = 0;
  virtual void OnItemUseConfirm70517() = 0;
  virtual void OnPetFusionConfirm() = 0;
  virtual void OnNpcReply658c() = 0;
  virtual void OnNpcReply658e() = 0;
  virtual void SearchItemsByName() = 0;
};

// No handlers yet: nothing is asked or sent.
class NullBandReplyPort final : public BandReplyPort {
 public:
  void OnItemUseConfirm70512() override {}
  void OnItemUseConfirm70517() override {}
  void OnPetFusionConfirm() override {}
  void OnNpcReply658c() override {}
  void OnNpcReply658e() override {}
  void SearchItemsByName() override {}
};

// Not owned; null restores the null port.
void SetBandReplyPort(BandReplyPort* port);
BandReplyPort& GetBandReplyPort();

}  // namespace vaelmoor
