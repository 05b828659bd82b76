/*
 * Creates the case objects of the event-related windows and lets each one enter its control ids
 * into the shared static table. The objects are function-local statics: they are built on the
 * first call and live until the program ends, so whatever the table holds of them stays valid
 * after the function returns.
 */
#include "ui/static/event_window_static_wiring.h"

#include "ui/static/auction_window_cases.h"
#include "ui/static/auto_hunt_window_cases.h"
#include "ui/static/couple_ox_gamble_album_statics.h"
#include "ui/static/event_choice_notice_texts.h"
#include "ui/static/event_ranking_window_cases.h"
#include "ui/static/event_window_cases.h"
#include "ui/static/game_clock_statics.h"
#include "ui/static/record_chat_room_texts.h"
#include "ui/static/shop_service_window_cases.h"
#include "ui/static/small_dialog_texts.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

// A second call would build no new objects but would run each Register again on the table it is
// given.
void InstallEventWindowStatics(StaticCaseTable& statics) {
  static AuctionWindowCases auction_windows;
  auction_windows.Register(statics);
  static ShopServiceWindowCases shop_service_windows;
  shop_service_windows.Register(statics);
  static EventWindowCases event_windows;
  event_windows.Register(statics);
  static EventRankingWindowCases event_rankings;
  event_rankings.Register(statics);
  static RecordChatRoomTexts record_chat_room_texts;
  record_chat_room_texts.Register(statics);
  static CoupleOxGambleAlbumStatics couple_ox_gamble_album;
  couple_ox_gamble_album.Register(statics);
  static SmallDialogTexts small_dialog_texts;
  small_dialog_texts.Register(statics);
  static AutoHuntWindowCases auto_hunt_window_cases;
  auto_hunt_window_cases.Register(statics);
  static EventChoiceNoticeTexts event_choice_notices;
  event_choice_notices.Register(statics);
  // A further group of statics follows the same pattern: a static object, then its Register call.
  static GameClockStatics game_clock_statics;
  game_clock_statics.Register(statics);
}

}  // namespace vaelmoor
