#pragma once

#include <cstdint>

#include "ui/feature_replies_port.h"

namespace vaelmoor {

// The feature objects the message box's replies and ui's buttons reach. The CW_ATT window is
// answered so far (while it exists); the other objects are not built yet and answer as the null
// port does.
class FeatureRepliesAdapter final : public FeatureRepliesPort {
 public:
  bool KbQuizJoined() override { return rest_.KbQuizJoined(); }
  void LeaveKbQuiz() override { rest_.LeaveKbQuiz(); }
  // KbQuizEvent::SendQuestion and SendAnswer, while the quiz exists.
  int32_t PvpLeagueState() override { return rest_.PvpLeagueState(); }
  void PvpLeagueSendAnswer(int32_t answer) override { rest_.PvpLeagueSendAnswer(answer); }
  bool CwAttExists() override;
  bool CwAttSendDonation() override;
  void CwAttHideDonateButton() override;
  void CwAttSendApply() override;
  // TraGrEvent::OnJoinConfirmed, while the event exists.
  void TraGrJoinConfirmed() override;
  // The album opens on the next page and animates its new cards; the discard's OK stops the
  // animation and sends the discard.
  void SetCardAlbumMixing() override;
  void ClearCardAlbumSelection() override;
  void SendCardAlbumRequest() override;
  int32_t WeddingServiceCount() override { return rest_.WeddingServiceCount(); }
  void SetWeddingServicePending() override { rest_.SetWeddingServicePending(); }
  void CloseWeddingGiftList() override { rest_.CloseWeddingGiftList(); }
  int32_t CeremonyAnswerCount(int32_t partner) override {
    return rest_.CeremonyAnswerCount(partner);
  }
  void SetCeremonyAnswer(int32_t partner, int32_t answer) override {
    rest_.SetCeremonyAnswer(partner, answer);
  }

 private:
  NullFeatureRepliesPort rest_;
};

}  // namespace vaelmoor
