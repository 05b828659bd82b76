#pragma once

#include <cstdint>
#include <string>

#include "ui/feature_replies_port.h"

namespace vaelmoor::test {

// Answers with the values set and records the calls in order ("q" the quiz leave, "m", "c" and
// "r" the card album's mixing, selection and request, "w" the wedding's pending flag, "g" its
// gift list closed, "sPA" partner P's ceremony answer A). Installs itself while it lives.
class FeatureRepliesPortFake final : public FeatureRepliesPort {
 public:
  FeatureRepliesPortFake() { SetFeatureRepliesPort(this); }
  ~FeatureRepliesPortFake() override { SetFeatureRepliesPort(nullptr); }
  FeatureRepliesPortFake(const FeatureRepliesPortFake&) = delete;
  FeatureRepliesPortFake& operator=(const FeatureRepliesPortFake&) = delete;

  bool KbQuizJoined() override { return quizJoined; }
  void LeaveKbQuiz() override { calls += "q"; }
  void SetCardAlbumMixing() override { calls += "m"; }
  void ClearCardAlbumSelection() override { calls += "c"; }
  void SendCardAlbumRequest() override { calls += "r"; }
  int32_t WeddingServiceCount() override { return weddingCount; }
  void SetWeddingServicePending() override { calls += "w"; }
  void CloseWeddingGiftList() override { calls += "g"; }
  uint32_t WeddingId() override { return weddingId; }
  int32_t CeremonyAnswerCount(int32_t partner) override {
    return partner == 1 ? firstAnswers : secondAnswers;
  }
  void SetCeremonyAnswer(int32_t partner, int32_t answer) override {
    calls += "s" + std::to_string(partner) + std::to_string(answer);
  }
  void SendLotteryAction(uint32_t action) override { calls += "l" + std::to_string(action); }

  bool quizJoined = false;
  int32_t weddingCount = 0;
  uint32_t weddingId = 0;
  int32_t firstAnswers = 0;
  int32_t secondAnswers = 0;
  std::string calls;
};

}  // namespace vaelmoor::test
