#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// How the item gates tell the player why they refuse: the message popup and the red notice
// lines of the GUI toolkit. Implemented by the interface's owner; main thread.
// Implemented by: ui/
class GateNoticePort {
 public:
  virtual ~GateNoticePort() = default;
  // ShowSystemMessage (text, kind, centred, (0, 0), no mode, no second button, 8.0, 53.0, -1);
  // returns the popup's result.
  virtual int32_t ShowSystemMessage(const std::u16string& text, uint32_t kind) = 0;
  // CNoticeLines::AddLine on the main notice set.
  virtual void AddNoticeLine(const std::u16string& text, int32_t r, int32_t g, int32_t b,
                             int32_t lifetime) = 0;
};

// Popups go through the network layer's popup (result 0); notice lines are dropped.
class NullGateNoticePort : public GateNoticePort {
 public:
  int32_t ShowSystemMessage(const std::u16string& text, uint32_t kind) override;
  void AddNoticeLine(const std::u16string&, int32_t, int32_t, int32_t, int32_t) override {}
};

// Not owned; null puts the null port back.
void SetGateNoticePort(GateNoticePort* port);
GateNoticePort& GetGateNoticePort();

}  // namespace vaelmoor
