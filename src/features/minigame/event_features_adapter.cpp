/*
 * Passes the field's event messages and questions on to the mini-game, couple, wedding and war
 * features, and holds no state of its own. OnFeatureMessage picks the handler by message id; the
 * smaller methods carry single calls that the field makes outside that switch. Some features are
 * reached through a pointer that may be null, and their messages are then dropped, or for 659 sent
 * elsewhere. The others are reached by reference and get their calls without such a test.
 */
#include "features/minigame/event_features_adapter.h"

#include "features/events/pvp_league_match.h"

#include "features/couples/couple_system.h"
#include "features/elements/property_inventory.h"
#include "features/events/chaos_war_status.h"
#include "features/minigame/battlematch/battle_match.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/tutorial/tutorial_guide.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/minigame/yut/yut_game.h"
#include "features/npc_scene/ie_dialog.h"
#include "gamedata/item_gates.h"
#include "net/wire_bytes.h"
#include "skills/chain_effect_display.h"
#include "stage/my_stage.h"
#include "stage/my_stage_small_notices.h"

namespace vaelmoor {

// The record is passed on as it came, and its length is checked here only for 659 without a
// wedding system. Handlers called without size, such as most of the couple system's, can't check
// it themselves, so the record must already hold all they read. An id with no case is ignored.
void EventFeaturesAdapter::OnFeatureMessage(uint32_t id, const uint8_t* record, size_t size) {
  switch (id) {
    case 541:
      if (g_pMyStage != nullptr) OnCountNotice(*g_pMyStage, record, size);
      return;
    case 493:
    case 495:
    case 496:
    case 497: {
      // The four quiz ids share one null test; the last return is reached only by 497, so a new id
      // in this group needs its own test above it.
      OxQuizEvent* quiz = GetOxQuizEvent();
      if (quiz == nullptr) return;
      if (id == 493) return quiz->OnStateMessage(record, size);
      if (id == 495) return quiz->OnQuestionMessage(record, size);
      if (id == 496) return quiz->OnResultMessage(record, size);
      return quiz->OnWinnersMessage(record, size);
    }
    case 699:
      return GetYutGame().OnStateMessage(record, size);
    case 673:
      return GetBattleMatch().OnMatchList(record, size);
    case 649:
    case 653:
    case 657:
    case 663: {
      // Same pattern as the quiz: 663 is what remains after the three tests.
      WeddingSystem* wedding = GetWeddingSystem();
      if (wedding == nullptr) return;
      if (id == 649) return wedding->OnWeddingResult(record, size);
      if (id == 653) return wedding->OnInvitationCard(record, size);
      if (id == 657) return wedding->OnGiftList(record, size);
      return wedding->OnWeddingDateResult(record, size);
    }
    case 577:
      return GetSeanceCardAlbum().OnMixResult(record, size);
    case 579:
      return GetSeanceCardAlbum().OnPage(record, size);
    case 580:
      return GetSeanceCardAlbum().OnEquipped(record, size);
    case 582:
      return GetSeanceCardAlbum().OnCatalogue(record, size);
    case 583:
      return GetSeanceCardAlbum().OnPageCount(record, size);
    case 487:
      if (PropertyInventory* inventory = GetPropertyInventory())
        inventory->OnRainbowResult(record, size);
      return;
    case 489:
      if (PropertyInventory* inventory = GetPropertyInventory())
        inventory->OnAttachResult(record, size);
      return;
    case 501:
      if (PropertyInventory* inventory = GetPropertyInventory())
        inventory->OnElementState(record, size);
      return;
    case 510:
      if (GambleSystem* gamble = GetGambleSystem()) gamble->OnIndex(record, size);
      return;
    case 512:
      if (GambleSystem* gamble = GetGambleSystem()) gamble->OnResult(record, size);
      return;
    case 525:
      return GetCoupleSystem().OnBindResult(record);
    case 527:
      return GetCoupleSystem().OnDivorceResult(record);
    case 529:
      return GetCoupleSystem().OnPartnerLetter(record);
    case 531:
      return GetCoupleSystem().OnCoupleInfo(record, size);
    case 532:
      return GetCoupleSystem().OnCoupleNotice(record);
    case 534:
      return GetCoupleSystem().OnInspectedRelation(record);
    case 535:
      return GetCoupleSystem().OnCoupleMark(record);
    case 539:
      return GetCoupleSystem().OnOtherCoupleNone(record);
    case 540:
      return GetCoupleSystem().OnOtherCoupleLook(record);
    case 555:
    case 558:
    case 564:
    case 565:
      return OnQWKeeperFieldMessage(id, record, size);
    case 659:
      // The ceremony step has two receivers. With a wedding system it takes the whole record;
      // without one the NPC dialog gets just the step, a little-endian number in bytes 12 to 15,
      // hence the test for 16 bytes.
      if (WeddingSystem* wedding = GetWeddingSystem())
        wedding->OnCeremonyStep(record, size);
      else if (size >= 16)
        TheIEDialog().OnCeremonyStep(static_cast<int32_t>(GetLe32(record + 12)));
      return;
    case 650:
      if (WeddingSystem* wedding = GetWeddingSystem()) wedding->BuildWeddingTargets(record, size);
      return;
    case 667:
      if (WeddingSystem* wedding = GetWeddingSystem()) wedding->OnCoupleAppearance(record, size);
      return;
    case 772:
      // One record feeds two handlers: the team scores first, then the ranking read from the same
      // bytes.
      GetChaosWarStatus().OnTeamScores(record, size);
      return GetChaosWarStatus().OnRanking(record, size);
    case 773:
      return GetChaosWarStatus().OnResult(record, size);
    case 776:
      return GetChaosWarStatus().OnEntryCounts(record, size);
    case 778:
      return GetChaosWarStatus().OnScoreGained(record, size);
    default:
      return;
  }
}

void EventFeaturesAdapter::SetChaosWarState(uint32_t state) {
  GetChaosWarStatus().SetState(static_cast<int32_t>(state));
}

void EventFeaturesAdapter::SetChaosWarFlag(uint8_t flag) {
  GetChaosWarStatus().entryOpen = flag;
}

void EventFeaturesAdapter::OnOwnMapEntry(int32_t fromTheme, int32_t fromStage, int32_t theme,
                                         int32_t stage) {
  // Only this one move, from stage 95 to stage 1 inside theme 1, opens the guide; other map
  // changes leave the window alone.
  if (fromTheme != 1 || fromStage != 95 || theme != 1 || stage != 1) return;
  IEDialog& window = TheIEDialog();
  // The scene is chosen before Build runs, and the dialog is shown only once it is built.
  window.sceneId = IEDialog::kGuideScene;
  window.Build();
  window.dialog.SetVisible(1);
}

void EventFeaturesAdapter::OnOwnMapArrival(int32_t theme, int32_t stage) {
  // Runs on each arrival, before the league test, because the tutorial guide has to be removed on
  // ordinary maps too.
  OnTutorialMapEntry(theme, stage);
  PvpLeagueMatch& league = GetPvpLeagueMatch();
  // Only an active value of exactly 1 counts here, and the lobby stages are 1 to 3 inclusive, so
  // stage 4 of theme 105 does nothing.
  if (league.active == 1 && theme == 105 && stage >= 1 && stage <= 3) league.OnEnterLeagueLobby();
}

void EventFeaturesAdapter::OnCoupleRequest(const uint8_t* record, const std::u16string& partner) {
  GetCoupleSystem().OnBindRequest(record, partner);
}

void EventFeaturesAdapter::OnCoupleEntry(const uint8_t* entry) {
  GetCoupleSystem().OnCoupleMarkEntry(entry);
}

int32_t EventFeaturesAdapter::ChainCount() {
  // The namespace prefix is needed: a plain ChainCount() would find this method first and call
  // itself without end. SetChainCount and CloseTopDialogs need it for the same reason.
  return vaelmoor::ChainCount();
}

void EventFeaturesAdapter::SetChainCount(int32_t count) {
  vaelmoor::SetChainCount(count);
}

void EventFeaturesAdapter::StartChainDisplay() {
  GetChainEffectDisplay().Show();
}

void EventFeaturesAdapter::OnPropertyEntry(const uint8_t* entry) {
  // Without an inventory the entry is dropped and not kept for later.
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->OnElementStateEntry(entry);
}

bool EventFeaturesAdapter::QWKeeperGameExists() {
  // Tells whether the game object exists, not which state the game is in.
  return GetQWKeeperGame() != nullptr;
}

void EventFeaturesAdapter::CloseTopDialogs() {
  vaelmoor::CloseTopDialogs();
}

void EventFeaturesAdapter::ShowBattleMatchIndices() {
  GetBattleMatch().BeginFight();
}

void EventFeaturesAdapter::SetBattleMatchOpponent(const uint8_t* record) {
  // The port hands over no length, so the fixed record size is passed instead; the caller must
  // supply at least kPairingBytes bytes. SetBattleMatchResult has the same rule with kResultBytes.
  GetBattleMatch().OnPairing(record, BattleMatch::kPairingBytes);
}

void EventFeaturesAdapter::SetBattleMatchResult(const uint8_t* record) {
  GetBattleMatch().OnResult(record, BattleMatch::kResultBytes);
}

bool EventFeaturesAdapter::PvpRulesOn() {
  return GetBattleMatch().PvpRulesOn != 0;
}

bool EventFeaturesAdapter::PvpFightOn() {
  return GetBattleMatch().PvpFightOn != 0;
}

bool EventFeaturesAdapter::BattleMatchActive() {
  const BattleMatch& match = GetBattleMatch();
  // Either flag is enough, so this is true whenever PvpFightOn() or PvpRulesOn() is.
  return match.PvpFightOn != 0 || match.PvpRulesOn != 0;
}

}  // namespace vaelmoor
