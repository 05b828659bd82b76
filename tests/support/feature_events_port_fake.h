/*
 * Answers two yes-or-no questions of the skill code from public fields, both false until a test
 * sets them, and registers null again when destroyed so that no dangling pointer stays behind.
 */
#pragma once

#include "skills/feature_events_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its fields.
class FeatureEventsPortFake final : public FeatureEventsPort {
 public:
  FeatureEventsPortFake() { SetFeatureEventsPort(this); }
  ~FeatureEventsPortFake() override { SetFeatureEventsPort(nullptr); }
  FeatureEventsPortFake(const FeatureEventsPortFake&) = delete;
  FeatureEventsPortFake& operator=(const FeatureEventsPortFake&) = delete;

  bool KbQuizMap() override { return kb_quiz_map; }
  bool MiniGameRunning() override { return mini_game; }

  bool kb_quiz_map = false;
  bool mini_game = false;
};

}  // namespace vaelmoor::test
