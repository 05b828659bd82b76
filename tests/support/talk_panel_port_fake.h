#pragma once

// Installed while it lives; shows `view` while `open` is set.

#include "stage/talk_panel_port.h"

namespace vaelmoor::test {

class TalkPanelPortFake final : public TalkPanelPort {
 public:
  TalkPanelPortFake() { SetTalkPanelPort(this); }
  ~TalkPanelPortFake() override { SetTalkPanelPort(nullptr); }
  TalkPanelPortFake(const TalkPanelPortFake&) = delete;
  TalkPanelPortFake& operator=(const TalkPanelPortFake&) = delete;

  const TalkPanelView* OpenTalkPanel() override { return open ? &view : nullptr; }

  bool open = true;
  TalkPanelView view;
};

}  // namespace vaelmoor::test
