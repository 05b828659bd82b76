/*
 * Lists the feature windows as rows of the dialog table, each tying a dialog id to the function
 * that builds it and the function that finds it. The small finder functions come first, and kRows
 * refers to them by address. They are needed because the table is a compile-time constant while
 * many of the windows belong to objects created at run time. InstallFeatureDialogRows hands the
 * table over, and FeatureWindowDialogRows gives a view of the same rows.
 */
#include "features/feature_windows/feature_dialog_rows.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/cash_shop/cash_shop.h"
#include "features/couples/couple_system.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/events/tragr_event.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/minigame/pocket/pocket_item_table.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/npc_scene/ie_dialog.h"
#include "features/timers/runtime_quest_dialog.h"
#include "gui/auto_hunt_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/couple_ids.h"
#include "gui/free_warp_ids.h"
#include "gui/item_work_ids.h"
#include "gui/npc_scene_ids.h"
#include "gui/ox_quiz_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/seance_album_ids.h"
#include "gui/wedding_ids.h"
#include "gui/whisper_ids.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {
namespace {

using enum DialogPass;

// The display object is returned by reference, so this finder and the next two never give null. A
// pointer from them says nothing about whether the dialog has been built yet.
CGUIDialog* InfDunEnterRank() {
  return &InfDunDisplay().enterRankDialog;
}
CGUIDialog* InfDunUseCash() {
  return &InfDunDisplay().useCashDialog;
}
CGUIDialog* InfDunEndRank() {
  return &InfDunDisplay().endRankDialog;
}
// The event may not exist, and the address of a member must not be formed from a null pointer. The
// test turns a missing event into a plain null, which is how a finder in this table says that its
// window has no owner.
CGUIDialog* TraGrStore() {
  TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? &event->StoreWindow : nullptr;
}
CGUIDialog* TraGrResult() {
  TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? &event->ResultWindow : nullptr;
}
CGUIDialog* AdRaidRank() {
  AdRaidRankDialog* window = AdRaidRankWindow();
  return window != nullptr ? &window->dialog : nullptr;
}
// Null as long as the ranking object is missing, which is also the case in which the dialog
// adapter builds nothing for it.
CGUIDialog* CwAttRankingWindow() {
  CwAttRanking* window = TheCwAttRanking();
  return window != nullptr ? &window->dialog : nullptr;
}
CGUIDialog* NpcScene() {
  return &TheIEDialog().dialog;
}
CGUIDialog* AutoHuntMain() {
  AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr ? &hunt->mainDialog : nullptr;
}
// The main and mini dialogs are members of one AutoHunt, so both finders switch from null to a
// window at the same moment.
CGUIDialog* AutoHuntMini() {
  AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr ? &hunt->miniDialog : nullptr;
}
// The album, mix, help and exchange windows are members of one album object that is returned by
// reference, so none of these four finders gives null.
CGUIDialog* SeanceAlbum() {
  return &GetSeanceCardAlbum().albumWindow;
}
CGUIDialog* SeanceMix() {
  return &GetSeanceCardAlbum().mixWindow;
}
CGUIDialog* SeanceHelp() {
  return &GetSeanceCardAlbum().helpWindow;
}
CGUIDialog* SeanceExchange() {
  return &GetSeanceCardAlbum().exchangeWindow;
}

// The windows built at their own moment.
CGUIDialog* CashShopWindow() {
  // The shop's main window exists just while there is a CashShop object. The buy, gift, loading
  // and limited-edition dialogs below belong to a different holder and have an address even
  // without the shop.
  CashShop* shop = GetCashShop();
  return shop != nullptr ? &shop->m_Dlg : nullptr;
}
CGUIDialog* CashShopBuy() {
  return &GetCashBuyDialogs().CashBuyDialog;
}
CGUIDialog* CashShopGift() {
  return &GetCashBuyDialogs().CashGiftDialog;
}
CGUIDialog* CashShopLoading() {
  return &GetCashBuyDialogs().CashLoadingDialog;
}
CGUIDialog* LimitedEdition() {
  return &GetCashBuyDialogs().LimitedEditionDialog;
}
// The five couple dialogs are members of one couple system returned by reference, so their finders
// need no null test.
CGUIDialog* CoupleBindRequest() {
  return &GetCoupleSystem().bindRequestDialog;
}
CGUIDialog* CoupleWait() {
  return &GetCoupleSystem().applicantWaitDialog;
}
CGUIDialog* CoupleAnswer() {
  return &GetCoupleSystem().respondentDialog;
}
CGUIDialog* CoupleDivorce() {
  return &GetCoupleSystem().divorceDialog;
}
CGUIDialog* CoupleOtherLook() {
  return &GetCoupleSystem().otherCoupleDialog;
}
// The member pointer is a template argument, so each window gets its own plain function whose
// address fits in a constant row. KeeperWindow<&QWKeeperGame::RankingWindow>, for example, looks
// up the game at each call and returns its RankingWindow, or null without a game. A new window of
// the same game needs a row but no new finder.
template <CGUIDialog QWKeeperGame::*window>
CGUIDialog* KeeperWindow() {
  QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr ? &(game->*window) : nullptr;
}
// Works as KeeperWindow does, with the quiz object as the owner; null until that object exists.
template <CGUIDialog OxQuizEvent::*window>
CGUIDialog* OxQuizWindow() {
  OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr ? &(quiz->*window) : nullptr;
}
// The same pattern for the wedding's card, received card and gift list dialogs.
template <CGUIDialog WeddingSystem::*window>
CGUIDialog* WeddingWindow() {
  WeddingSystem* wedding = GetWeddingSystem();
  return wedding != nullptr ? &(wedding->*window) : nullptr;
}
// Here the dialog id is the template argument and the event itself finds the window. The id
// therefore stands twice in a row, once as the row's key and once in the finder, and the two have
// to agree or the row would yield another dialog's window.
template <uint32_t id>
CGUIDialog* WhisperWindow() {
  return GetWhisperOfMonsterEvent().Dialog(id);
}
// A single window needs no template; the null test serves the same purpose as in the finders
// above.
CGUIDialog* GambleWindow() {
  GambleSystem* gamble = GetGambleSystem();
  return gamble != nullptr ? &gamble->window : nullptr;
}
CGUIDialog* RuntimeQuestWindow() {
  RuntimeQuestDialog* quest = GetRuntimeQuestDialog();
  return quest != nullptr ? &quest->Dialog : nullptr;
}

// Each row holds the dialog's id, the id of the dialog it is built after, the build function, the
// finder and the pass. One build function makes a whole group, so it stands in the group's first
// row and the others carry nullptr: BuildInfinityDungeonDialogs is in the enter-rank row and
// covers the use-cash and end-rank rows too. Naming it again would list the same build twice. Rows
// of the kOwnMoment pass have 0 as the second value, since they follow no game dialog.
constexpr FeatureDialogRow kRows[] = {
    {InfinityDungeon1PUI::kEnterRankDialogId, kLookChangeDialogId, &BuildInfinityDungeonDialogs,
     &InfDunEnterRank, kGame},
    {InfinityDungeon1PUI::kUseCashDialogId, kLookChangeDialogId, nullptr, &InfDunUseCash, kGame},
    {InfinityDungeon1PUI::kEndRankDialogId, kLookChangeDialogId, nullptr, &InfDunEndRank, kGame},
    {TraGrEvent::kStoreDialogId, kEquipRefineDialogId, &BuildTraGrEventDialogs, &TraGrStore, kGame},
    {TraGrEvent::kResultDialogId, kEquipRefineDialogId, nullptr, &TraGrResult, kGame},
    {AdRaidRankDialog::kDialogId, kUpgradeItemDialogId, &BuildAdRaidRankDialog, &AdRaidRank, kGame},
    {CwAttRanking::kDialogId, kUpgradeItemDialogId, &BuildCwAttRankingDialog, &CwAttRankingWindow,
     kGame},
    // The auto hunt's windows end the game dialogs' build.
    {kAutoHuntMainDialog, kUpgradeItemDialogId, &BuildAutoHuntDialogs, &AutoHuntMain, kGame},
    {kAutoHuntMiniDialog, kUpgradeItemDialogId, nullptr, &AutoHuntMini, kGame},
    {kIEDialog, kMonsterDictionaryDialogId, &BuildNpcSceneDialog, &NpcScene, kGame},
    {kSeanceAlbumWindow, kToyDialogId, &BuildSeanceCardAlbum, &SeanceAlbum, kGame},
    {kSeanceMixWindow, kToyDialogId, nullptr, &SeanceMix, kGame},
    {kSeanceHelpWindow, kToyDialogId, nullptr, &SeanceHelp, kGame},
    {kSeanceExchangeWindow, kToyDialogId, nullptr, &SeanceExchange, kGame},
    // Built at the couple step right after the game dialogs' build.
    {kCoupleBindRequestDialog, 0, &InitCoupleDialogs, &CoupleBindRequest, kOwnMoment},
    {kCoupleWaitDialog, 0, nullptr, &CoupleWait, kOwnMoment},
    {kCoupleAnswerDialog, 0, nullptr, &CoupleAnswer, kOwnMoment},
    {kCoupleDivorceDialog, 0, nullptr, &CoupleDivorce, kOwnMoment},
    {kCoupleOtherLookDialog, 0, nullptr, &CoupleOtherLook, kOwnMoment},
    // Built by the preload's steps, each with its window's object.
    {kKeeperOnePlayerWindow, 0, &CreateQWKeeperWindows,
     &KeeperWindow<&QWKeeperGame::OnePlayerWindow>, kOwnMoment},
    {kKeeperTwoPlayerWindow, 0, nullptr, &KeeperWindow<&QWKeeperGame::TwoPlayerWindow>, kOwnMoment},
    {kKeeperRankingWindow, 0, nullptr, &KeeperWindow<&QWKeeperGame::RankingWindow>, kOwnMoment},
    {kOxQuizGmWindow, 0, &CreateOxQuizWindows, &OxQuizWindow<&OxQuizEvent::gmWindow>, kOwnMoment},
    {kOxQuizQuestionWindow, 0, nullptr, &OxQuizWindow<&OxQuizEvent::questionWindow>, kOwnMoment},
    {kOxQuizWinnerWindow, 0, nullptr, &OxQuizWindow<&OxQuizEvent::winnerWindow>, kOwnMoment},
    {GambleSystem::kWindowId, 0, &CreateGambleWindow, &GambleWindow, kOwnMoment},
    {static_cast<uint32_t>(RuntimeQuestDialog::kDialogId), 0, &CreateRuntimeQuestWindow,
     &RuntimeQuestWindow, kOwnMoment},
    {kWeddingCardDialog, 0, &CreateWeddingDialogs, &WeddingWindow<&WeddingSystem::cardDialog>,
     kOwnMoment},
    {kWeddingReceivedCardDialog, 0, nullptr, &WeddingWindow<&WeddingSystem::receivedCardDialog>,
     kOwnMoment},
    {kWeddingGiftListDialog, 0, nullptr, &WeddingWindow<&WeddingSystem::giftListDialog>,
     kOwnMoment},
    {kWhisperItemJoinDialog, 0, &LoadWhisperOfMonsterWindows,
     &WhisperWindow<kWhisperItemJoinDialog>, kOwnMoment},
    {kWhisperChannelDialog, 0, nullptr, &WhisperWindow<kWhisperChannelDialog>, kOwnMoment},
    {kWhisperHostResultDialog, 0, nullptr, &WhisperWindow<kWhisperHostResultDialog>, kOwnMoment},
    {kWhisperResultDialog, 0, nullptr, &WhisperWindow<kWhisperResultDialog>, kOwnMoment},
    {kWhisperExplanationDialog, 0, nullptr, &WhisperWindow<kWhisperExplanationDialog>, kOwnMoment},
    // Built on each opening of the cash shop (the shop's dialog 71800, the buy, gift (70100) and
    // loading (70135) dialogs and the limited-edition window 70138).
    {kCashShopDialogId, 0, &OpenCashShopWindow, &CashShopWindow, kOwnMoment},
    {kCashBuyDialogId, 0, nullptr, &CashShopBuy, kOwnMoment},
    {kCashGiftDialogId, 0, nullptr, &CashShopGift, kOwnMoment},
    {kCashLoadingDialogId, 0, nullptr, &CashShopLoading, kOwnMoment},
    {kLimitedEditionDialogId, 0, nullptr, &LimitedEdition, kOwnMoment},
};

}  // namespace

// The view points straight at kRows, which has static storage, so it stays valid for the whole run
// of the program.
std::span<const FeatureDialogRow> FeatureWindowDialogRows() {
  return kRows;
}

// Passes on the same array that FeatureWindowDialogRows exposes, so a row added to kRows shows up
// in both without further changes.
void InstallFeatureDialogRows() {
  SetFeatureDialogRows(kRows);
}

std::vector<GuiSpriteFile> FeatureWindowSpriteFiles() {
  std::vector<GuiSpriteFile> files;
  for (const auto list : {InfinityDungeon1PUI::SpriteFiles(), AdRaidRankDialog::SpriteFiles(),
                          CwAttRanking::SpriteFiles(), QWKeeperGame::WindowSpriteFiles(),
                          SeanceCardAlbum::SpriteFiles(), GPorketItemTable::SpriteFiles()})
    files.insert(files.end(), list.begin(), list.end());
  return files;
}

}  // namespace vaelmoor
