#pragma once

#include <cstdint>

namespace vaelmoor {

// The feature objects the message box's replies and a few buttons of ui's windows reach: the KB
// quiz event, the Seance card album, the wedding system (the album and the wedding are
// subsystem 29's) and the lottery. Each object is null
// until its feature creates it; the replies then do nothing. Main thread.
// Implemented by: features/
class FeatureRepliesPort {
 public:
  virtual ~FeatureRepliesPort() = default;
  // KbQuizEvent: whether the player has joined; the leave puts its state, index, joined flag and
  // held value back.
  virtual bool KbQuizJoined() = 0;
  virtual void LeaveKbQuiz() = 0;
  // SeanceCardAlbum: its two mixing flags set, ClearSelection and SendCardRequest.
  virtual void SetCardAlbumMixing() = 0;
  virtual void ClearCardAlbumSelection() = 0;
  virtual void SendCardAlbumRequest() = 0;
  // WeddingSystem, which the NPC's wedding buttons reach: the count its couple window keeps,
  // its pending flag set, and its gift list hidden with the 54 received gifts cleared.
  virtual int32_t WeddingServiceCount() = 0;
  virtual void SetWeddingServicePending() = 0;
  virtual void CloseWeddingGiftList() = 0;
  // The id of the wedding its last invitation card named (0 before any card): the wedding
  // money names it.
  virtual uint32_t WeddingId() = 0;
  // IEDialog, the NPC scene window the wedding ceremony plays in: how many answers partner 1 or
  // 2 gave in this ceremony, and the answer (1 or 2) the partner's next close-up shows.
  virtual int32_t CeremonyAnswerCount(int32_t partner) = 0;
  virtual void SetCeremonyAnswer(int32_t partner, int32_t answer) = 0;
  // LotteryDialog::SendAction: the lottery's action request (1 receives the winnings).
  virtual void SendLotteryAction(uint32_t action) = 0;
};

// No feature objects yet: nobody has joined, no question is open, no window exists, no
// ceremony answer was given.
class NullFeatureRepliesPort final : public FeatureRepliesPort {
 public:
  bool KbQuizJoined() override { return false; }
  void LeaveKbQuiz() override {}
  void SetCardAlbumMixing() override {}
  void ClearCardAlbumSelection() override {}
  void SendCardAlbumRequest() override {}
  int32_t WeddingServiceCount() override { return 0; }
  void SetWeddingServicePending() override {}
  void CloseWeddingGiftList() override {}
  uint32_t WeddingId() override { return 0; }
  int32_t CeremonyAnswerCount(int32_t) override { return 0; }
  void SetCeremonyAnswer(int32_t, int32_t) override {}
  void SendLotteryAction(uint32_t) override {}
};

// Not owned; null restores the null port.
void SetFeatureRepliesPort(FeatureRepliesPort* port);
FeatureRepliesPort& GetFeatureRepliesPort();

}  // namespace vaelmoor
