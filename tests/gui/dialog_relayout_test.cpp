#include "gui/dialog_relayout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "gui/alliance_battle_ids.h"
#include "gui/auction_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/character_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/emoticon_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/event_window_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/guild_cafe_ids.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/hell_dungeon_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/item_quest_ids.h"
#include "gui/item_reset_ids.h"
#include "gui/item_work_ids.h"
#include "gui/key_config_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/look_change_ids.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/title_nickname_ids.h"
#include "gui/tutorial_window_ids.h"
#include "gui/user_info_ids.h"
#include "gui/war_result_panic_ids.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "support/cash_shop_port_fake.h"
#include "support/relayout_camera_port_fake.h"
#include "support/relayout_feature_port_fake.h"
#include "support/relayout_hud_port_fake.h"
#include "support/scratch_dir.h"
#include "support/sized_sprite.h"

namespace vaelmoor {
namespace {

// Stand-ins for the game's dialogs, all 100 x 50 unless a rule reads their size, dragged to
// (-7, -7) and hidden before the pass.
class RelayoutTest : public test::ScratchDirTest {
 protected:
  // The base fixture comes first, then both registries are emptied, so a case finds just the
  // dialogs it adds itself. Cases that need another resolution overwrite ResolutionIndex before
  // they call RelayoutDialogs.
  void SetUp() override {
    test::ScratchDirTest::SetUp();
    GUIManager.dialogList.RemoveAll();
    RelayoutDialogSlots.fill(nullptr);
    ResolutionIndex = 2;  // 1366 x 768
    DesktopSizedFlag = 0;
  }
  // The registries hold raw pointers into dialogs_, which is destroyed after TearDown with the
  // rest of the fixture. Emptying them here keeps dangling pointers out of the globals when the
  // next test starts.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    RelayoutDialogSlots.fill(nullptr);
    ResolutionIndex = 0;
    // Here, not at a case's end, so a failed assertion cannot leave a launch code set.
    ResetLaunchGlobals();
    test::ScratchDirTest::TearDown();
  }

  // Creates a dialog that no registry knows yet. The slot dialogs are used in this form, with id
  // 0, so a rule can reach them through their slot pointer but not by searching the list for an
  // id.
  CGUIDialog* Make(uint32_t id, int32_t w = 100, int32_t h = 50) {
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog* d = dialogs_.back().get();
    d->id = id;
    d->width = w;
    d->height = h;
    // The start position doubles as a marker: a dialog still at (-7, -7) after the pass was not
    // moved, and the tables use -7 for exactly that expectation.
    d->x = d->y = -7;
    return d;
  }
  // Registers the dialog without looking for an existing one with the same id, so a case should
  // add each id once, or go through Dialog when it may already be there.
  CGUIDialog* Add(uint32_t id, int32_t w = 100, int32_t h = 50) {
    CGUIDialog* d = Make(id, w, h);
    GUIManager.dialogList.Add(d);
    return d;
  }
  // Returns the listed dialog if there is one and adds a 100 x 50 one otherwise. This lets the big
  // table run over every id without replacing dialogs that were prepared earlier with their own
  // size, sprite or controls.
  CGUIDialog* Dialog(uint32_t id) {
    if (CGUIDialog* d = FindDialog(id)) return d;
    return Add(id);
  }
  // The dialog receives a borrowed pointer while sprites_ keeps ownership. The sprite's frame
  // sizes are independent of the dialog's own width and height, so a test can tell which of the
  // two a rule measures.
  void Background(CGUIDialog* d, std::initializer_list<std::pair<int, int>> frames) {
    sprites_.push_back(test::FramesOfSize(frames));
    d->sprite = sprites_.back().get();
  }
  jSprite* UiSprite(int w, int h) {
    sprites_.push_back(test::FramesOfSize({{w, h}}));
    return sprites_.back().get();
  }

  // These vectors own what the raw pointers handed out by the helpers refer to. Holding unique_ptr
  // means that growing a vector moves the pointers but leaves the dialogs and sprites at their
  // addresses.
  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  std::vector<std::unique_ptr<jSprite>> sprites_;
};

// One expected top-left corner. Rows of the slot table leave id at 0 because the slot itself is
// the key there.
struct Expect {
  uint32_t id;
  int32_t x, y;
};

// Runs a single pass over all dialogs at once, since several rules read the position or size of
// another dialog. A plain centred 100 x 50 dialog ends at 1366/2 - 50 = 633 and 768/2 - 25 = 359,
// the pair that fills much of the tables.
TEST_F(RelayoutTest, EveryDialogMovesToItsPlaceAt1366x768) {
  // Dialogs whose size or content a rule reads.
  CGUIDialog* miniMap = Add(kMinimapDialogId, 200, 180);
  // The two frames differ in height so that their effects can be told apart: the quest timer is
  // expected at y 180, the height of the dialog and of frame 0, but the quest call at y 150, the
  // height of the current frame 1.
  Background(miniMap, {{200, 180}, {190, 150}});
  miniMap->frameIndex = 1;
  Background(Add(kCharacterInfoDialogId), {{180, 120}});
  Background(Add(kSoulIconDialogId), {{150, 40}});
  Background(Add(kToyBarDialogId), {{60, 30}});  // hidden: does not push 18400
  Background(Add(kInventoryDialogId), {{300, 400}});
  // Odd sizes pin down the rounding. The screen and the sprite are halved separately: 683 - 125 =
  // 558 and 384 - 200 = 184. Halving the difference instead would give (1366 - 251)/2 = 557 and
  // 183.
  Background(Add(kMessengerDialogId), {{251, 401}});
  // The width matters to a neighbour: the emoticon dialog goes to x 200, and the emoticon list is
  // expected directly to its right at 200 + 220 = 420.
  Add(kEmoticonDialogId, 220, 50);
  Add(kSystemMessageDialogId, 300, 120);
  Add(kMiniGameChoiceDialogId, 400, 300);
  // Both dimensions are used twice. The dialog itself lands at 683 - 150 = 533 and 384 - 100 - 50
  // = 234, and the quest reward dialog is expected right below it at 234 + 200 = 434.
  Add(kNpcDialogId, 300, 200);
  CGUIDialog* guild = Add(kGuildMessengerDialogId, 240, 160);
  // This start position exposes an order of steps. The benefits dialog is expected at (10 + 240,
  // 20) = (250, 20), worked out from where the guild messenger stood before it was itself centred
  // at (563, 304). Centring it first would change that result.
  guild->x = 10;
  guild->y = 20;
  CGUIDialog* chat = Add(kChatWindowDialogId, 400, 180);
  // The button's x of 37 is the value under test: the chat window goes to x 0, so the chat target
  // menu must open at 0 + 37 = 37.
  ASSERT_TRUE(chat->AddButton(kChatTargetButton, 37, 0, nullptr, 0, 1, nullptr));
  Add(kChatTargetMenuDialogId, 100, 30);
  CGUICheckBox* chatShow = nullptr;
  ASSERT_TRUE(Add(kChatFilterBarDialogId)
                  ->AddCheckBox(kChatAlwaysShownBox, 0, 0, nullptr, 0, 1, 0, &chatShow));
  // Starts at the opposite of the value expected after the pass, so the later check for 0 proves
  // that the pass hid the box. The menu button, the frame index of the experience bar and the
  // menu's size are prepared in the same way.
  chatShow->visible = 1;
  // The 10 x 10 size is deliberately not the final one. The pass must resize the bar to 235 x 43,
  // which puts it in the bottom right corner at 1366 - 235 = 1131 and 768 - 43 = 725.
  CGUIDialog* menu = Add(kMainMenuBarDialogId, 10, 10);
  CGUIButton* menuButton = nullptr;
  ASSERT_TRUE(menu->AddButton(kMenuSoulShopButton, 0, 0, nullptr, 0, 1, &menuButton));
  menuButton->visible = 0;
  // Each submenu must line up with its own button, so the offsets all differ. With the bar at x
  // 1131 the four submenus are expected at 1141, 1181, 1221 and 1261.
  const int32_t popupButtonX[] = {10, 50, 90, 130};
  // Relies on the four button ids being consecutive, starting at kMenuCharacterButton; renumbering
  // them would attach the offsets to the wrong buttons.
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(
        menu->AddButton(kMenuCharacterButton + i, popupButtonX[i], 0, nullptr, 0, 1, nullptr));
  Add(kQuestCallDialogId)->visible = 1;
  Add(kQuickSlotDialogId, 400, 40);
  CGUIDialog* expBar = Add(kExpBarDialogId, 800, 20);
  expBar->frameIndex = 3;
  CGUIStatic* expStatic = nullptr;
  ASSERT_TRUE(expBar->AddStatic(kExpBarGauge, 0, 0, nullptr, 0, 1, &expStatic));
  Add(kCaptionsDialogId, 500, 60);
  Add(kOrbrinEventDialogId);

  std::map<RelayoutSlot, CGUIDialog*> slots;
  // Fills every slot from 0 up to the count, so no slot pointer is null in this case and each one
  // has an entry in the map used by the checks below.
  for (int s = 0; s < kRelayoutSlotCount; ++s) {
    CGUIDialog* d = Make(0);
    RelayoutDialogSlots[s] = d;
    slots[static_cast<RelayoutSlot>(s)] = d;
  }

  const std::map<std::u16string, jSprite*> uiSprites = {
      {u"Dialog_info_Renewal.spr", UiSprite(180, 300)},
      {u"Dialog_Exp_ReS3.spr", UiSprite(800, 20)},
      {u"Dialog_Chat_ReS3.spr", UiSprite(400, 200)},
      {u"Dialog_KeyConfig.spr", UiSprite(500, 400)},
      {u"Dialog_MessageServer.spr", UiSprite(300, 60)},
      {u"dialog_cash_buy.spr", UiSprite(320, 200)},
      {u"Dialog_charinfo.spr", UiSprite(180, 125)},
      {u"Dialog_JQV_Zuv.spr", UiSprite(150, 45)},
  };
  jSprite* firstPopup = UiSprite(200, 100);
  jSprite* secondPopup = UiSprite(150, 80);
  // One log shared by the HUD, camera and feature fakes. Separate logs would lose the order of
  // calls between the different ports, which the final comparison checks.
  std::vector<std::string> calls;
  test::RelayoutHudPortFake hud;
  hud.sprites = uiSprites;
  hud.settings = GameUISettings{15, 500, 0};
  hud.log = &calls;
  test::RelayoutCameraPortFake camera;
  // With the player at x 2000 the camera goes to 2000 - 683 = 1317. Vertically 900 - 384 = 516
  // would show rows down to 1284 in a world 1000 high, so a second call brings it back to 1000 -
  // 768 = 232.
  camera.player_x = 2000.0f;
  camera.player_y = 900.0f;
  camera.world_height = 1000;
  camera.log = &calls;
  test::CashShopPortFake cashShop;
  cashShop.layout = CashShopLayout{112, 84, firstPopup, secondPopup};
  // A launch global rather than fixture state; TearDown resets it through ResetLaunchGlobals.
  PartnerCode = "1012";
  test::RelayoutFeaturePortFake features;
  features.log = &calls;
  // A reference, not a copy, because the value is written during the pass and read afterwards.
  const uint16_t& buffRight = hud.buff_row_right;
  // The member menu of the chat room is centred on the mouse: 500 - 50 = 450 and 400 - 25 = 375.
  GuiMouse.x = 500;
  GuiMouse.y = 400;

  // Where each dialog must end, worked out by hand for W = 1366, H = 768.
  const Expect kById[] = {
      // HUD, top and right
      {kPartyOptionDialogId, 1066, 55},
      {kOmokDialogId, 633, 359},
      {kFreeWarpDialogId, 633, 359},
      {kMonsterDictionaryDialogId, 633, 359},
      {kGuildCafeDialogId, 633, 359},
      {kGameInfoTabDialogId, 15, 500},
      {kChatWindowDialogId, 0, 588},
      {kChatFilterBarDialogId, 0, 588},
      {kChatTargetMenuDialogId, 37, 548},
      {kMainMenuBarDialogId, 1131, 725},
      {kInformationWindowDialogId, 0, 418},
      {kSkillIconStripDialogId, 1331, 690},
      {kSkillBuffBarDialogId, 1306, 695},
      {kIconBarDialogId, 1303, 661},
      {kMinimapDialogId, 1166, 0},
      // character panels
      {kCharacterInfoDialogId, 0, 0},
      {kSoulIconDialogId, 0, 120},
      {kToyBarDialogId, 150, 120},
      {kPetBarDialogId, 150, 120},
      {kPetDialogId, 0, 160},
      {kToyDialogId, 0, 160},
      {kPartyMemberDialogId, 0, 160},
      {kVideoCaptureInfoDialogId, 0, 170},
      {kEnergyBlastDialogId, 150, 120},
      {kOrbSlotDialogId, 178, 0},
      // fixed positions
      {kGuildMailDialogId, 58, 68},
      {kGuildCreateDialogId, 58, 68},
      {kGuildListDialogId, 58, 68},
      {kCharacterDialogId, 100, 40},
      {kInventoryDialogId, 120, 60},
      {kAuctionSearchDialogId, 120, 100},
      {kSkillDialogId, 140, 80},
      {kTutorialSkillDialogId, 140, 80},
      {kTutorialInventoryDialogId, 150, 80},
      {kWishEventDialogId, 150, 90},
      {kNameEditDialogId, 150, 90},
      {kEmoticonDialogId, 200, 120},
      {kPersonalShopDialogId, 220, 140},
      {kChatRoomDialogId, 224, 100},
      {kQuestDialogId, 240, 100},
      {kEnchantInitDialogId, 250, 150},
      {kEnchantInit2DialogId, 250, 150},
      {kFactionListDialogId, 250, 150},
      {kRunListDialogId, 250, 150},
      {kSoulInitDialogId, 250, 150},
      {kNpcNumberEntryDialogId, 250, 150},
      {kPanicDialogId, 250, 150},
      {kPanicEffectDialogId, 250, 150},
      {71081, 250, 150},
      {71088, 250, 150},
      {kRankingEventDialogId, 250, 150},
      {kTorvaMixtureDialogId, 270, 150},
      {kJewelExchangeDialogId, 270, 150},
      {kTradeDialogId, 300, 100},
      {kGuildRelationDialogId, 300, 100},
      {kNpcShopDialogId, 300, 150},
      {kPvpPointShopDialogId, 300, 150},
      {kChestnutDialogId, 300, 150},
      {kEnchantRepairDialogId, 300, 150},
      {kBloodSeedExchangeDialogId, 300, 150},
      {kHellExchangeDialogId, 300, 150},
      {kJungsuExchangeDialogId, 300, 150},
      {kProtectExchangeDialogId, 300, 150},
      {kEventExchangeShopDialogId, 300, 150},
      {kPvpPointExchangeDialogId, 300, 150},
      {kPvpPointExchangeSecondDialogId, 300, 150},
      {kSeventhEventShopSecondDialogId, 300, 150},
      {kSeventhEventShopDialogId, 300, 150},
      {kSuyohwaTradeDialogId, 300, 150},
      {kPvpPointThirdDialogId, 300, 150},
      {kRecycleDialogId, 300, 150},
      {kTradeShopSecondDialogId, 300, 150},
      {kTradeShopDialogId, 300, 150},
      {kTradeShopThirdDialogId, 300, 150},
      {kTradeShopFourthDialogId, 300, 150},
      {kLookChangeDialogId, 300, 150},
      {kCaptionsDialogId, 300, 150},
      {kPersonalShopPriceDialogId, 320, 140},
      {kSmallInputDialogId, 350, 300},
      {kCountBoxDialogId, 350, 300},
      {kGuildDonateDialogId, 350, 300},
      {kPersonalShopBuyDialogId, 350, 300},
      {kMoneyInOutDialogId, 350, 300},
      {kPanicMessageDialogId, 350, 300},
      {kBattleRequestDialogId, 360, 60},
      {kAllServerBattleRequestDialogId, 360, 60},
      {kBattleVersusListDialogId, 360, 60},
      {kMinpaChangeDialogId, 400, 100},
      {kMessengerUserInfoDialogId, 400, 200},
      {kUserInfoDialogId, 400, 200},
      {kBlockNameDialogId, 568, 396},
      // centred
      {kRemoteNpcServiceDialogId, 633, 359},
      {kThirtyEventDialogId, 633, 359},
      {kAttendanceEventDialogId, 633, 359},
      {kChainEffectGuideDialogId, 633, 359},
      {kLearnSkillDialogId, 633, 359},
      {kItemQuestDialogId, 633, 359},
      {kSoulSecondHelpDialogId, 633, 359},
      {kSystemMessageDialogId, 533, 324},
      {kCashShopMessageDialogId, 633, 359},
      {kGuildBuyLogDialogId, 633, 359},
      {kNpcSearchDialogId, 633, 359},
      {kFRResultDialogId, 633, 359},
      {kCreateChatRoomDialogId, 633, 359},
      {kSexChangeDialogId, 633, 359},
      {kHairChangeDialogId, 633, 359},
      {kEyeChangeDialogId, 633, 359},
      {kFollowingDialogId, 633, 359},
      {kFollowerInviteDialogId, 633, 359},
      {kChangeFeeRatioDialogId, 633, 359},
      {kMasterInfoDialogId, 633, 359},
      {kGuildMessengerDialogId, 563, 304},
      {kFriendMenuDialogId, 633, 359},
      {kOtherGuildInfoDialogId, 633, 359},
      {kEvent2DialogId, 633, 359},
      {kNoticeEntryDialogId, 633, 359},
      {kChaosWarResultDialogId, 633, 359},
      {kPetMiniGameResultDialogId, 633, 359},
      {kChoiceDialogId, 633, 359},
      {kMiniGameChoiceDialogId, 483, 234},
      {kPremiumDialogId, 633, 359},
      {kAllianceCreateDialogId, 633, 359},
      {kAllianceListDialogId, 633, 359},
      {kAllianceInfoDialogId, 633, 359},
      {kCwProcDialogId, 633, 359},
      {kCwJoinListDialogId, 633, 359},
      {kSoulBoxRankingDialogId, 633, 359},
      {kPwJoinListDialogId, 633, 359},
      {kHighMixResultDialogId, 633, 359},
      {kHellDungeonDialogId, 633, 359},
      {kAuctionBuyDialogId, 633, 359},
      {kAuctionSellDialogId, 633, 359},
      {kYutNoriBoardDialogId, 633, 359},
      {kYutNoriRuleDialogId, 633, 359},
      {kTitleNickNameDialogId, 633, 359},
      {kEquipRefineDialogId, 633, 359},
      {kLeagueBattleRecordDialogId, 633, 359},
      // centred, 50 above the middle
      {kSystemMenuDialogId, 633, 309},
      {kSystemMenuSecondDialogId, 633, 309},
      {kNpcDialogId, 533, 234},
      {kOptionsDialogId, 633, 309},
      {kBeautyShopDialogId, 633, 309},
      // other rules
      {kQuestTimeDialogId, 1266, 180},
      {kRunTimeDialogId, 1266, 180},
      {kMinimapFriendListDialogId, 1266, 180},
      {kMinimapGuildListDialogId, 1266, 180},
      {kMinimapAreaListDialogId, 1266, 180},
      {kMessengerDialogId, 558, 184},
      {kEmoticonListDialogId, 420, 120},
      {kQuestRewardDialogId, 533, 434},
      {kKeyConfigDialogId, 433, 194},
      {kCharacterSubmenuDialogId, 1141, 468},
      {kCommunitySubmenuDialogId, 1181, 510},
      {kDictionarySubmenuDialogId, 1221, 553},
      {kSettingSubmenuDialogId, 1261, 553},
      {kQuestCallDialogId, 1266, 150},
      {kQuestCallClosedDialogId, -7, -7},
      {kParcelServiceDialogId, 667, 359},
      {kGuildBenefitsDialogId, 250, 20},
      {kAllStateDownDialogId, 633, 256},
      {kServerMessageDialogId, 633, 708},
      {kInviteNameDialogId, 683, 683},
      {kChatRoomMemberMenuDialogId, 450, 375},
      {70100, 720, 134},
      {70135, 239, 92},
      {kStorageDialogId, 570, 100},
      {kShopRepurchaseDialogId, 300, 150},
      {kShoutItemSlotDialogId, 683, 200},
      {kShoutItemSlotSecondDialogId, 683, 300},
      {kGuildNoticeSendDialogId, 663, 404},
      {kGuildRankDialogId, 658, 284},
      {kCashShoutDialogId, 533, 324},
      {kSanginShoutDialogId, 533, 324},
      {kFactionWarResultDialogId, 633, 434},
      {kMiniGameRoomDialogId, 483, 234},
      {kCashStorageDialogId, 1216, 618},
      {kYangyakResurrectionDialogId, 672, 150},
      {kYangyakHelpDialogId, 323, 164},
      {10050, 948, 410},
      {kUnificationBarDialogId, 300, 473},
      {kRecommendCashDialogId, 800, 100},
      {kDonateStoneDialogId, 633, 372},
      // chat area, quick slots and experience bar
      {kQuickSlotDialogId, 483, 711},
      {kExpBarDialogId, 283, 750},
      // moves only while visible
      {kQuestJournalDialogId, -7, -7},
  };
  // The same expectations for dialogs reached by slot. kRelayoutOneThird shows a rule other than
  // centring: 1366/3 = 455 after truncation and 768/3 = 256.
  const std::pair<RelayoutSlot, Expect> kBySlot[] = {
      {kRelayoutHolder, {0, 633, 359}},           {kRelayoutEvent24100First, {0, 224, 100}},
      {kRelayoutEvent24100Second, {0, 350, 100}}, {kRelayoutEvent24100Third, {0, 350, 100}},
      {kRelayoutCashShop70000, {0, 695, 184}},    {kRelayoutCashBuy70000, {0, 523, 100}},
      {kRelayoutCashPopupA, {0, 152, 143}},       {kRelayoutCashPopupB, {0, 211, 99}},
      {kRelayoutToolDialog1, {0, 300, 150}},      {kRelayoutToolDialog2, {0, 300, 150}},
      {kRelayoutToolDialog3, {0, 300, 150}},      {kRelayoutToolDialog4, {0, 300, 150}},
      {kRelayoutAfter30016, {0, 633, 359}},       {kRelayoutMessageDialog, {0, 633, 359}},
      {kRelayoutFeatureTriple1, {0, 633, 359}},   {kRelayoutFeatureTriple2, {0, 633, 359}},
      {kRelayoutFeatureTriple3, {0, 633, 359}},   {kRelayoutCrossServerWarBoard, {0, 633, 359}},
      {kRelayoutStackBase, {0, 633, 359}},        {kRelayoutStacked, {0, 633, 359}},
      {kRelayoutOneThird, {0, 455, 256}},         {kRelayoutOneThirdSecond, {0, 0, 50}},
      {kRelayoutEventBoardFirst, {0, 0, 105}},    {kRelayoutEventBoardSecond, {0, 633, 359}},
      {kRelayoutRuntimeQuest, {0, 633, 10}},      {kRelayoutOmok, {0, 633, 359}},
      {kRelayoutOxQuiz1, {0, 633, 359}},          {kRelayoutOxQuiz2, {0, 633, 359}},
      {kRelayoutOxQuiz3, {0, 633, 359}},          {kRelayoutKbQuiz1, {0, 633, 359}},
      {kRelayoutKbQuiz2, {0, 633, 359}},          {kRelayoutKbQuiz3, {0, 633, 359}},
      {kRelayoutKbQuiz4, {0, 633, 359}},          {kRelayoutRaidRanking, {0, 633, 359}},
      {kRelayoutCwAttRanking, {0, 633, 359}},
  };
  // Makes a newly added slot fail here until it gets a row of its own, instead of going unchecked.
  ASSERT_EQ(std::size(kBySlot), static_cast<size_t>(kRelayoutSlotCount));
  // All listed dialogs have to exist before the pass, because dialogs added later would keep their
  // start position. Those prepared above are found again and left as they are.
  for (const Expect& e : kById) Dialog(e.id);

  RelayoutDialogs();

  for (const Expect& e : kById) {
    const CGUIDialog* d = FindDialog(e.id);
    // Stops the test on a missing dialog, since the next checks dereference the pointer. The id is
    // streamed into each message because the loop would otherwise not show which row failed.
    ASSERT_NE(d, nullptr) << e.id;
    EXPECT_EQ(d->x, e.x) << e.id;
    EXPECT_EQ(d->y, e.y) << e.id;
    // Rows with x -7 stand for dialogs that must stay put. Nothing in this test computes a
    // rectangle for those, so only the moved ones are compared.
    if (e.x != -7) {  // a moved dialog's rectangle follows it
      EXPECT_EQ(d->rect.left, e.x) << e.id;
      EXPECT_EQ(d->rect.bottom, e.y + d->height) << e.id;
    }
  }
  for (const auto& [slot, e] : kBySlot) {
    EXPECT_EQ(slots[slot]->x, e.x) << "slot " << slot;
    EXPECT_EQ(slots[slot]->y, e.y) << "slot " << slot;
  }

  // The other effects of the pass.
  EXPECT_EQ(FindDialog(kGameInfoTabDialogId)->visible, 1);
  EXPECT_EQ(chatShow->visible, 0);
  EXPECT_EQ(menu->width, 235);
  EXPECT_EQ(menu->height, 43);
  EXPECT_EQ(menu->focus, 1);
  EXPECT_EQ(menuButton->visible, 1);
  EXPECT_EQ(FindDialog(kOrbrinEventDialogId)->frameIndex, 1);
  EXPECT_EQ(expBar->frameIndex, 0);
  // The gauge takes the 800 width of the experience bar; it was created without a sprite, so the
  // size has to come from the pass.
  EXPECT_EQ(expStatic->width, 800);
  EXPECT_EQ(expStatic->height, 6);
  // The buff row ends 10 to the left of the minimap, whose left edge is at 1366 - 200 = 1166.
  EXPECT_EQ(buffRight, 1156);
  const std::vector<std::string> expectedCalls = {
      "soulshop 706,746", "bufficons",  "camx 1317", "camy 516",  "camy 232", "album", "ie",
      "soulwarriors",     "stagegroup", "whisper",   "noticebox", "autohunt"};
  // Compares the complete list, so an extra, missing or reordered call fails as well. Both camy
  // entries are expected: the camera is first centred and then held inside the world.
  EXPECT_EQ(calls, expectedCalls);
}

// At index 0 the quick slots and the experience bar are centred and then moved 72 to the right:
// 512 - 200 + 72 = 384 and 512 - 400 + 72 = 184. The wider resolution has no such shift, giving
// 483 and 283.
TEST_F(RelayoutTest, BaseResolutionShiftsTheBarsAndPinsTheInfoPanel) {
  ResolutionIndex = 0;  // 1024 x 768
  Add(kChatWindowDialogId, 400, 180);
  CGUIDialog* target = Add(kChatFilterBarDialogId);
  Add(kQuickSlotDialogId, 400, 40);
  CGUIDialog* bar = Add(kExpBarDialogId, 800, 20);
  bar->frameIndex = 3;
  CGUIDialog* info = Add(kInformationWindowDialogId);
  jSprite* exp = UiSprite(800, 20);
  jSprite* infoSprite = UiSprite(180, 300);
  test::RelayoutHudPortFake hud;
  hud.sprites = {{u"Dialog_Exp_ReS3.spr", exp}, {u"Dialog_info_Renewal.spr", infoSprite}};
  RelayoutDialogs();
  EXPECT_EQ(FindDialog(kQuickSlotDialogId)->x, 512 - 200 + 72);
  EXPECT_EQ(FindDialog(kQuickSlotDialogId)->y, 711);
  EXPECT_EQ(bar->x, 512 - 400 + 72);
  EXPECT_EQ(bar->y, 750);
  // Unlike at 1366 x 768, where the pass sets the frame to 0, the frame chosen beforehand must
  // survive here.
  EXPECT_EQ(bar->frameIndex, 3);
  EXPECT_EQ(info->x, 0);
  EXPECT_EQ(info->y, 418);
  EXPECT_EQ(target->x, 0);
  EXPECT_EQ(target->y, 588);
}

TEST_F(RelayoutTest, VisiblePanelsAndFeaturesThatAreMissing) {
  // A visible 19200 pushes 18400 right; a visible 15335 moves; no key-config sprite leaves
  // 60000 where it was; nothing crashes without the dialogs, sprites or hooks a rule reads.
  Background(Add(kSoulIconDialogId), {{150, 40}});
  CGUIDialog* toy = Add(kToyBarDialogId);
  Background(toy, {{60, 30}});
  // Visibility is what changes the result: the soul icon's sprite is 150 wide and the visible toy
  // bar adds 60, so the pet bar is expected at 210. In the first case the hidden toy bar leaves it
  // at 150.
  toy->visible = 1;
  CGUIDialog* pet = Add(kPetBarDialogId);
  CGUIDialog* d15335 = Add(kQuestJournalDialogId);
  d15335->visible = 1;
  CGUIDialog* keys = Add(kKeyConfigDialogId);
  ResolutionIndex = 4;  // 1920 x 1080
  RelayoutDialogs();
  EXPECT_EQ(pet->x, 210);
  EXPECT_EQ(d15335->x, 240);
  EXPECT_EQ(d15335->y, 100);
  EXPECT_EQ(keys->x, -7);
  // Added only after the first pass, so that pass also ran without this dialog. The second one
  // shows that the layout can be repeated on dialogs already placed, and x becomes half of 1920.
  Add(kInviteNameDialogId);
  RelayoutDialogs();
  EXPECT_EQ(FindDialog(kInviteNameDialogId)->x, 960);
  EXPECT_EQ(FindDialog(kInviteNameDialogId)->y, 960);
}

}  // namespace
}  // namespace vaelmoor
