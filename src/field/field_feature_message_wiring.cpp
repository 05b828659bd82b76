/*
 * Binds the ids of the pet, item listing, result, mini-game, raid and event messages to the
 * functions that handle them. InstallFieldFeatureMessages is the entry; it goes through Add, which
 * passes the function on as a template argument, so that each function gets one static handler
 * object in the field message registry. The dispatcher later looks the object up by id and calls
 * it with the message bytes. The installer has to run before such a message arrives, since the
 * registry returns null for an id nobody registered.
 */
#include "field/field_feature_message_wiring.h"

#include "field/event_messages.h"
#include "field/field_message_registry.h"
#include "field/item_listing_messages.h"
#include "field/pet_messages.h"
#include "field/result_messages.h"
#include "field/timed_event_messages.h"

namespace vaelmoor {

namespace {

template <void (*Handle)(const uint8_t*, size_t)>
void Add(uint32_t id) {
  RegisterFieldFunction<Handle>(id);
}

// The ids whose local copy goes to their feature's handler.
template <uint32_t... Ids>
void AddFeatures() {
  (Add<&OnEventFeature<Ids>>(Ids), ...);
}

}  // namespace

// The number in parentheses alone decides which message a handler gets; digits in a function's
// name have no effect. RegisterFieldFunction does not pass on the registry's yes or no, so an id
// should stand once, in one installer.
void InstallFieldFeatureMessages() {
  // Pets and the carried object (263 is the stage's, 315 the own state's).
  Add<&OnPetRename>(258);
  Add<&OnPetGrowthMessage>(259);
  Add<&OnPetLeaves>(261);
  Add<&OnOwnPetStatus>(262);
  Add<&OnPetStops>(264);
  Add<&OnCarriedPickedUp>(321);
  Add<&OnCarriedLost>(322);
  Add<&OnCarriedTakenOver>(323);
  // The item listing dialogs' replies.
  Add<&OnListingEntries>(801);
  Add<&OnListingResults>(803);
  Add<&OnListingMark>(805);
  Add<&OnListingDates>(806);
  Add<&OnListingResult808>(808);
  Add<&OnListingResult810>(810);
  Add<&OnListingResult816>(816);
  Add<&OnListingSearch>(900);
  Add<&OnListingResult903>(903);
  Add<&OnListingResult906>(906);
  Add<&OnListingResult922>(922);
  // The results the dispatcher shows itself.
  Add<&OnResult413>(413);
  Add<&OnResult414>(414);
  Add<&OnResult462>(462);
  Add<&OnItemResult472>(472);
  Add<&OnResult492>(492);
  Add<&OnResult500>(500);
  Add<&OnTimedText505>(505);
  Add<&OnResult518>(518);
  Add<&OnSkillLearnResult>(604);
  Add<&OnResult638>(638);
  Add<&OnResult643>(643);
  Add<&OnResult671>(671);
  Add<&OnResult681>(681);
  Add<&OnResult735>(735);
  Add<&OnResult739>(739);
  Add<&OnSideSlots743>(743);
  Add<&OnResult747>(747);
  Add<&OnPartyResult749>(749);
  Add<&OnResult761>(761);
  Add<&OnResult763>(763);
  Add<&OnResult768>(768);
  Add<&OnDuelConfirm770>(770);
  Add<&OnResult775>(775);
  Add<&OnResult781>(781);
  // The mini-games, board game, raid and event messages (351 is the faction event's).
  Add<&OnEventReward>(217);
  Add<&OnMinigameState>(320);
  Add<&OnMinigameEnd>(324);
  Add<&OnMinigamePlayerLeft>(326);
  Add<&OnMinigameResults>(328);
  Add<&OnGameClock>(352);
  Add<&OnMonsterDictionaryPage>(365);
  Add<&OnMonsterDictionaryPieces>(366);
  Add<&OnRaidEntryResult>(372);
  Add<&OnRaidTime374>(374);
  Add<&OnRaidStage>(375);
  Add<&OnTopThree>(393);
  Add<&OnBoardGameSeat>(394);
  Add<&OnBoardGameJoin>(395);
  Add<&OnBoardGameMessage>(396);
  Add<&OnBoardGameValue>(397);
  Add<&OnQuestTimeout>(408);
  // The event, raid, mini-game and couple messages (481 is the stage's).
  Add<&OnRaidEntryReply>(453);
  Add<&OnRaidTime455>(455);
  Add<&OnRaidPhase>(456);
  Add<&OnPropertyEntries>(502);
  Add<&OnCoupleEntries>(536);
  Add<&OnFieldPlayerList>(545);
  Add<&OnCoupleRequest523>(523);
  Add<&OnChainCounter>(592);
  Add<&OnDuelRequestState>(668);
  Add<&OnDuelStart>(669);
  Add<&OnDuelOpponent>(674);
  Add<&OnDuelResult>(676);
  Add<&OnChaosWarState>(771);
  Add<&OnChaosWarMember>(776);
  // The list expands to one Add per number: 487 becomes Add<&OnEventFeature<487>>(487), so the
  // function is compiled for the very id it is registered under. An id with a handler of its own
  // above, such as 502, stays out of this list.
  AddFeatures<487, 489, 493, 495, 496, 497, 501, 510, 512, 525, 527, 529, 531, 532, 534, 535, 539,
              540, 541, 555, 558, 564, 565, 577, 579, 580, 582, 583, 649, 650, 651, 653, 657, 659,
              663, 667, 673, 699, 772, 773, 778>();
}

}  // namespace vaelmoor
