#pragma once

#include <cstdint>

#include "ui/feature_replies_port.h"

namespace vaelmoor {

// The feature objects the message box's replies and ui's buttons reach, each while it exists;
// the wedding service's count and the ceremony's answers wait (below).
class FeatureRepliesAdapter final : public FeatureRepliesPort {
 public:
  // The quiz's leave permission, and the leave: state 0 and the permission gone.
  bool KbQuizJoined() override;
  void LeaveKbQuiz() override;
  // The album opens on the next page and animates its new cards; the discard's OK stops the
  // animation and sends the discard.
  void SetCardAlbumMixing() override;
  void ClearCardAlbumSelection() override;
  void SendCardAlbumRequest() override;
  // Waits for: the NPC service object's count and pending flag (the wedding system keeps no
  // field that is named as either).
  int32_t WeddingServiceCount() override { return rest_.WeddingServiceCount(); }
  void SetWeddingServicePending() override { rest_.SetWeddingServicePending(); }
  // The NPC service object's dialog and 54 records: the wedding's gift list and received gifts.
  void CloseWeddingGiftList() override;
  uint32_t WeddingId() override;
  // Waits for: the ceremony's kept answer count and kept state (unnamed: nothing ties them to the
  // ceremony window's answer fields).
  int32_t CeremonyAnswerCount(int32_t partner) override {
    return rest_.CeremonyAnswerCount(partner);
  }
  void SetCeremonyAnswer(int32_t partner, int32_t answer) override {
    rest_.SetCeremonyAnswer(partner, answer);
  }
  void SendLotteryAction(uint32_t action) override;

 private:
  NullFeatureRepliesPort rest_;
};

}  // namespace vaelmoor
