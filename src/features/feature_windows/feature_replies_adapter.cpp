/*
 * Passes each reply to the feature object that carries it out, looked up anew on every call, so no
 * pointer is kept between calls. The quiz and the wedding system come as pointers that may be
 * null, and then an action does nothing and a question answers false or 0. The album and the
 * lottery dialog come as references and need no such test.
 */
#include "features/feature_windows/feature_replies_adapter.h"

#include "features/lottery/lottery_dialog.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/quiz/kb_quiz_event.h"

namespace vaelmoor {

bool FeatureRepliesAdapter::KbQuizJoined() {
  const KbQuizEvent* quiz = GetKbQuizEvent();
  return quiz != nullptr && quiz->mayLeave != 0;
}

void FeatureRepliesAdapter::LeaveKbQuiz() {
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->RequestLeave();
}

void FeatureRepliesAdapter::SetCardAlbumMixing() {
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  album.OpenOnArrival = 1;
  album.AnimateNewCards = 1;
}

void FeatureRepliesAdapter::ClearCardAlbumSelection() {
  GetSeanceCardAlbum().StopNewCardAnimation();
}

void FeatureRepliesAdapter::SendCardAlbumRequest() {
  GetSeanceCardAlbum().SendDiscard();
}

void FeatureRepliesAdapter::CloseWeddingGiftList() {
  WeddingSystem* wedding = GetWeddingSystem();
  if (wedding == nullptr) return;
  // Only the hiding depends on the dialog being visible; the received gifts are cleared either
  // way.
  if (wedding->giftListDialog.visible != 0) wedding->giftListDialog.SetVisible(0);
  wedding->ClearReceivedGifts();
}

uint32_t FeatureRepliesAdapter::WeddingId() {
  const WeddingSystem* wedding = GetWeddingSystem();
  return wedding != nullptr ? wedding->weddingId : 0;
}

void FeatureRepliesAdapter::SendLotteryAction(uint32_t action) {
  TheLotteryDialog().SendAction(action);
}

}  // namespace vaelmoor
