/*
 * Recomputes where the game's dialogs stand for the current screen size, skipping those that do
 * not exist. RelayoutDialogs runs one Pass, which reads the width and height once and then walks
 * its groups of rules in a fixed order. Dialogs are reached by id or through the shared
 * RelayoutDialogSlots. The order matters: later groups read positions that earlier ones wrote, and
 * some dialogs are moved more than once, the last move winning. Work outside the dialogs, such as
 * the camera and the buff icons, goes through ports.
 */
#include "gui/dialog_relayout.h"

#include <initializer_list>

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
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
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

namespace vaelmoor {

// Dialogs the pass reaches by role instead of by id. The pointers are borrowed and an empty slot
// is null, which Place and Centre skip. An entry has to be cleared with ForgetRelayoutDialog
// before its dialog is destroyed, since the pass dereferences whatever stands here.
std::array<CGUIDialog*, kRelayoutSlotCount> RelayoutDialogSlots{};

namespace {

// Several windows' dialog ids in one list.
using Ids = std::initializer_list<uint32_t>;

struct FrameSize {
  int32_t w = 0;
  int32_t h = 0;
};

// A sprite that failed to load, or has no such frame, measures 0 x 0.
FrameSize SizeOf(jSprite* sprite, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  if (f == nullptr || !f->image) return {};
  return {f->image->width, f->image->height};
}

jSprite* UiSprite(std::u16string_view file) {
  return GetRelayoutHudPort().UiSprite(file);
}
FrameSize UiSize(std::u16string_view file) {
  return SizeOf(UiSprite(file), 0);
}
// Measures frame 0 whichever frame is showing. A missing dialog counts as 0 x 0, so a neighbour
// placed by this size moves up into the gap.
FrameSize Background(const CGUIDialog* d) {
  return d ? SizeOf(d->sprite, 0) : FrameSize{};
}
// Unlike Background, measures the frame showing now. The buff row and the quest alarm use it for
// the minimap, whose size can differ from frame to frame.
FrameSize CurrentBackground(const CGUIDialog* d) {
  return d ? SizeOf(d->sprite, d->frameIndex) : FrameSize{};
}

CGUIDialog* D(uint32_t id) {
  return FindDialog(id);
}
CGUIDialog* Slot(RelayoutSlot slot) {
  return RelayoutDialogSlots[slot];
}

// Null is ignored, so the rules can name dialogs that were never built. The rectangle is brought
// up to date only after both coordinates are set, and the refresh comes last so that it works from
// the new place.
void Place(CGUIDialog* d, int32_t x, int32_t y) {
  if (d == nullptr) return;
  d->x = x;
  d->y = y;
  d->UpdateRect();
  d->Refresh();
}

void Refresh(CGUIDialog* d) {
  if (d != nullptr) d->Refresh();
}

// Gives 0 when the dialog or the button is missing. The menu popups add the dialog's own x to the
// result; the chat's target menu does not need to, because the chat window is placed at x 0.
int32_t ButtonX(const CGUIDialog* d, uint32_t buttonId) {
  const CGUIControl* c = d ? d->GetControl(buttonId, kGuiButton) : nullptr;
  return c ? c->GetX() : 0;
}

// One layout run. It is built for a single call and dropped, so the screen size cannot change
// between its rules and the next call reads it afresh.
class Pass {
 public:
  Pass() : W(GetScreenWidth()), H(GetScreenHeight()), hud_(GetRelayoutHudPort()) {}

  // Keep the order of these steps. The minimap is placed before its followers, the fixed table and
  // the centring run before LaterRules reads their results, and the captions window gets its final
  // place only after its neighbours were set from the earlier one.
  void Run() {
    Centre(Slot(kRelayoutHolder));
    hud_.PlaceSoulShopButton(706, H - 22);
    HudTopAndRight();
    CharacterPanels();
    if (CGUIDialog* miniMap = D(kMinimapDialogId)) Place(miniMap, W - miniMap->width, 0);
    MiniMapFollowers();
    // Reads the guild messenger before it is centred again below.
    if (CGUIDialog* guild = D(kGuildMessengerDialogId))
      Place(D(kGuildBenefitsDialogId), guild->x + guild->width, guild->y);
    FixedPositions();
    CentredDialogs();
    OtherRules();
    KeyConfiguration();
    Camera();
    BuffRow();
    ChatAreaAndBars();
    MenuPopupsAndQuestAlarm();
    Features();
    LaterRules();
    Place(D(kCaptionsDialogId), 300, 150);
    GetRelayoutFeaturePort().RelayoutAutoHunt();
  }

 private:
  // Halves the screen and the dialog separately, so odd sizes round differently from (W - width) /
  // 2: with W 1024 and width 301, x is 512 - 150 = 362, not 361. A negative dy lifts the dialog
  // above the middle.
  void Centre(CGUIDialog* d, int32_t dy = 0) {
    if (d != nullptr) Place(d, W / 2 - d->width / 2, H / 2 - d->height / 2 + dy);
  }
  static int32_t Width(uint32_t id) {
    const CGUIDialog* d = D(id);
    return d ? d->width : 0;
  }

  // Places the HUD along the top, right and bottom edges. It needs only the minimap's width, so it
  // can run before the minimap itself is moved.
  void HudTopAndRight() {
    Place(D(kPartyOptionDialogId), W - 100 - Width(kMinimapDialogId), 55);
    for (uint32_t id :
         Ids{kOmokDialogId, kFreeWarpDialogId, kMonsterDictionaryDialogId, kGuildCafeDialogId})
      Centre(D(id));
    // The saved position is loaded for the present screen height, and the info tab is shown again
    // even if it was hidden before the pass.
    const GameUISettings settings = hud_.LoadGameUISettings(H);
    if (CGUIDialog* info = D(kGameInfoTabDialogId)) {
      Place(info, settings.posX, settings.posY);
      info->SetVisible(1);
    }
    // Runs before the saved chat-show setting is applied below; that setting touches only the
    // visibility of the filter bar's box, not the bar's position.
    AnchorChatDialogs();
    if (CGUIDialog* target = D(kChatFilterBarDialogId))
      if (CGUICheckBox* box = target->GetCheckBox(kChatAlwaysShownBox))
        box->visible = settings.chatShow;
    // The size is set before the bar is placed, so that the rectangle Place updates covers 235 x
    // 43 pixels and the bar ends exactly in the bottom right corner.
    if (CGUIDialog* menu = D(kMainMenuBarDialogId)) {
      menu->width = 235;
      menu->height = 43;
      menu->frameIndex = 0;
      Place(menu, W - 235, H - 43);
      if (CGUIButton* b = menu->GetButton(kMenuSoulShopButton)) b->visible = 1;
      menu->focus = 1;
    }
    Place(D(kInformationWindowDialogId), W - 206 - UiSize(u"Dialog_info_Renewal.spr").w, H - 350);
    // The three strips hang on the menu bar just placed. With H 768 the menu is at y 725, so the
    // icon strip goes to 690, the buff bar to 695 and the icon bar, 34 above the buff bar, to 661.
    // Without a menu bar, menuY is 0 and the strips land above the screen's top.
    const CGUIDialog* menu = D(kMainMenuBarDialogId);
    const int32_t menuY = menu ? menu->y : 0;
    Place(D(kSkillIconStripDialogId), W - 35, menuY - 35);
    Place(D(kSkillBuffBarDialogId), W - 60, menuY - 30);
    const CGUIDialog* d32100 = D(kSkillBuffBarDialogId);
    Place(D(kIconBarDialogId), W - 63, (d32100 ? d32100->y : 0) - 34);
    hud_.RelayoutBuffIcons();
    for (uint32_t id : Ids{kSkillIconStripDialogId, kSkillBuffBarDialogId, kIconBarDialogId})
      Refresh(D(id));
  }

  // Sets the chat window on the bottom edge first, because the two others follow it. The filter
  // bar keeps its own x and takes only the chat's y. The target menu stands over its button: with
  // H 768, a chat sprite 120 high and a menu 90 high, its bottom is at 658 and its y is 568.
  void AnchorChatDialogs() {
    CGUIDialog* chat = D(kChatWindowDialogId);
    if (chat == nullptr) return;
    Place(chat, 0, H - chat->height);
    if (CGUIDialog* d = D(kChatFilterBarDialogId)) Place(d, d->x, chat->y);
    if (CGUIDialog* d = D(kChatTargetMenuDialogId))
      Place(d, ButtonX(chat, kChatTargetButton),
            H + 10 - UiSize(u"Dialog_Chat_ReS3.spr").h - d->height);
  }

  // Stacks the panels down from the top left corner, each offset being the background size of the
  // panels before it. The sizes come from the sprites, not from the dialogs' width and height
  // fields.
  void CharacterPanels() {
    const CGUIDialog* charInfo = D(kCharacterInfoDialogId);
    const FrameSize info = Background(charInfo);
    const FrameSize jqv = Background(D(kSoulIconDialogId));
    const CGUIDialog* toy = D(kToyBarDialogId);
    Place(D(kCharacterInfoDialogId), 0, 0);
    Place(D(kSoulIconDialogId), 0, info.h);
    Place(D(kToyBarDialogId), jqv.w, info.h);
    // The pet bar stands right of the toy bar only while that is visible, otherwise in its place.
    // With a soul icon 40 wide and a toy bar 60 wide, x is 100 or 40.
    Place(D(kPetBarDialogId), jqv.w + (toy && toy->visible ? Background(toy).w : 0), info.h);
    for (uint32_t id : Ids{kPetDialogId, kToyDialogId, kPartyMemberDialogId})
      Place(D(id), 0, info.h + jqv.h);
    // Measured from the sprite files, so this offset holds even when the two dialogs above it were
    // not built.
    Place(D(kVideoCaptureInfoDialogId), 0,
          UiSize(u"Dialog_charinfo.spr").h + UiSize(u"Dialog_JQV_Zuv.spr").h);
    Place(D(kEnergyBlastDialogId), jqv.w, info.h);
    // Reads the character panel after it was moved to (0, 0); the 2 pixels let the orb slots
    // overlap its right edge.
    if (charInfo != nullptr) Place(D(kOrbSlotDialogId), charInfo->x + info.w - 2, charInfo->y);
  }

  // Hangs the followers under the minimap with their right edges in line with its own. For a
  // minimap at x 824 and 200 wide, a follower 150 wide gets x 874. Without a minimap they stay
  // where they are.
  void MiniMapFollowers() {
    const CGUIDialog* miniMap = D(kMinimapDialogId);
    if (miniMap == nullptr) return;
    for (uint32_t id : Ids{kQuestTimeDialogId, kRunTimeDialogId, kMinimapFriendListDialogId,
                           kMinimapGuildListDialogId, kMinimapAreaListDialogId})
      if (CGUIDialog* d = D(id))
        Place(d, miniMap->x + miniMap->width - d->width, miniMap->y + miniMap->height);
  }

  // Gives these dialogs the same coordinates at any resolution. Later rules rely on several of
  // them, among them the inventory, the NPC shop, the panic dialog and the captions window, so a
  // changed row can also move their neighbours.
  void FixedPositions() {
    struct Fixed {
      int32_t x, y;
      std::initializer_list<uint32_t> ids;
    };
    // The id lists are views of arrays that live as long as this local table; a row copied out of
    // the function would be left pointing at dead storage. An id listed in two rows would end at
    // the later one.
    const Fixed kFixed[] = {
        {58, 68, {kGuildMailDialogId, kGuildCreateDialogId, kGuildListDialogId}},
        {100, 40, {kCharacterDialogId}},
        {120, 60, {kInventoryDialogId}},
        {120, 100, {kAuctionSearchDialogId}},
        {140, 80, {kSkillDialogId, kTutorialSkillDialogId}},
        {150, 80, {kTutorialInventoryDialogId}},
        {150, 90, {kWishEventDialogId, kNameEditDialogId}},
        {200, 120, {kEmoticonDialogId}},
        {220, 140, {kPersonalShopDialogId}},
        {224, 100, {kChatRoomDialogId}},
        {240, 100, {kQuestDialogId}},
        {250,
         150,
         {kEnchantInitDialogId, kEnchantInit2DialogId, kFactionListDialogId, kRunListDialogId,
          kSoulInitDialogId, kNpcNumberEntryDialogId, kPanicDialogId, kPanicEffectDialogId, 71081,
          71088, kRankingEventDialogId}},
        {270, 150, {kTorvaMixtureDialogId, kJewelExchangeDialogId}},
        {300, 100, {kTradeDialogId, kGuildRelationDialogId, kCaptionsDialogId}},
        {300, 150, {kNpcShopDialogId,
                    kPvpPointShopDialogId,
                    kChestnutDialogId,
                    kEnchantRepairDialogId,
                    kBloodSeedExchangeDialogId,
                    kHellExchangeDialogId,
                    kJungsuExchangeDialogId,
                    kProtectExchangeDialogId,
                    kEventExchangeShopDialogId,
                    kPvpPointExchangeDialogId,
                    kPvpPointExchangeSecondDialogId,
                    kSeventhEventShopSecondDialogId,
                    kSeventhEventShopDialogId,
                    kSuyohwaTradeDialogId,
                    kPvpPointThirdDialogId,
                    kRecycleDialogId,
                    kTradeShopSecondDialogId,
                    kTradeShopDialogId,
                    kTradeShopThirdDialogId,
                    kTradeShopFourthDialogId,
                    kLookChangeDialogId}},
        {320, 140, {kPersonalShopPriceDialogId}},
        {350,
         300,
         {kSmallInputDialogId, kCountBoxDialogId, kGuildDonateDialogId, kPersonalShopBuyDialogId,
          kMoneyInOutDialogId, kPanicMessageDialogId}},
        {360,
         60,
         {kBattleRequestDialogId, kAllServerBattleRequestDialogId, kBattleVersusListDialogId}},
        {400, 100, {kMinpaChangeDialogId}},
        {400, 200, {kMessengerUserInfoDialogId, kUserInfoDialogId}},
        {568, 396, {kBlockNameDialogId}},
    };
    for (const Fixed& f : kFixed)
      for (uint32_t id : f.ids) Place(D(id), f.x, f.y);
    Place(Slot(kRelayoutOneThirdSecond), 0, 50);
    Place(Slot(kRelayoutEventBoardFirst), 0, 105);
    Centre(Slot(kRelayoutEventBoardSecond));
    Place(Slot(kRelayoutEvent24100First), 224, 100);
    Place(Slot(kRelayoutEvent24100Second), 350, 100);
    Place(Slot(kRelayoutEvent24100Third), 350, 100);
    // The journal is moved only while it is open; a hidden one keeps its former coordinates.
    if (CGUIDialog* d = D(kQuestJournalDialogId); d != nullptr && d->visible) Place(d, 240, 100);
    for (RelayoutSlot s :
         {kRelayoutToolDialog1, kRelayoutToolDialog2, kRelayoutToolDialog3, kRelayoutToolDialog4})
      Place(Slot(s), 300, 150);
  }

  // The guild messenger, the system message box and the mini-game choice are centred here, and
  // LaterRules then places other dialogs by them.
  void CentredDialogs() {
    static constexpr uint32_t kCentred[] = {
        kRemoteNpcServiceDialogId,  kThirtyEventDialogId,
        kAttendanceEventDialogId,   kChainEffectGuideDialogId,
        kLearnSkillDialogId,        kItemQuestDialogId,
        kSoulSecondHelpDialogId,    kSystemMessageDialogId,
        kCashShopMessageDialogId,   kGuildBuyLogDialogId,
        kNpcSearchDialogId,         kFRResultDialogId,
        kCreateChatRoomDialogId,    kSexChangeDialogId,
        kHairChangeDialogId,        kEyeChangeDialogId,
        kFollowingDialogId,         kFollowerInviteDialogId,
        kChangeFeeRatioDialogId,    kMasterInfoDialogId,
        kGuildMessengerDialogId,    kFriendMenuDialogId,
        kOtherGuildInfoDialogId,    kEvent2DialogId,
        kNoticeEntryDialogId,       kChaosWarResultDialogId,
        kPetMiniGameResultDialogId, kChoiceDialogId,
        kMiniGameChoiceDialogId,    kPremiumDialogId,
        kAllianceCreateDialogId,    kAllianceListDialogId,
        kAllianceInfoDialogId,      kCwProcDialogId,
        kCwJoinListDialogId,        kSoulBoxRankingDialogId,
        kPwJoinListDialogId,        kHighMixResultDialogId,
        kHellDungeonDialogId,       kAuctionBuyDialogId,
        kAuctionSellDialogId,       kYutNoriBoardDialogId,
        kYutNoriRuleDialogId,       kTitleNickNameDialogId,
        kEquipRefineDialogId,       kLeagueBattleRecordDialogId};
    for (uint32_t id : kCentred) Centre(D(id));
    for (RelayoutSlot s : {kRelayoutAfter30016, kRelayoutMessageDialog, kRelayoutFeatureTriple1,
                           kRelayoutFeatureTriple2, kRelayoutFeatureTriple3,
                           kRelayoutCrossServerWarBoard, kRelayoutStackBase})
      Centre(Slot(s));
    // These stand 50 pixels above the middle.
    for (uint32_t id : Ids{kSystemMenuDialogId, kSystemMenuSecondDialogId, 40000u, kOptionsDialogId,
                           kBeautyShopDialogId})
      Centre(D(id), -50);
  }

  void OtherRules() {
    // Centred by its background image instead of its width and height, so it cannot go through
    // Centre.
    if (CGUIDialog* messenger = D(kMessengerDialogId)) {
      const FrameSize bg = Background(messenger);
      Place(messenger, W / 2 - bg.w / 2, H / 2 - bg.h / 2);
    }
    // The fixed table put the emoticon dialog at (200, 120), so its width plus 200 is its right
    // edge and the list opens directly beside it.
    Place(D(kEmoticonListDialogId), Width(kEmoticonDialogId) + 200, 120);
    // The reward dialog continues the NPC dialog downwards from its bottom edge. No rule here
    // moves the NPC dialog itself, so its present position is used.
    if (const CGUIDialog* npc = D(kNpcDialogId))
      Place(D(kQuestRewardDialogId), npc->x, npc->y + npc->height);
    if (CGUIDialog* d = D(kOrbrinEventDialogId)) d->frameIndex = 1;
  }

  void KeyConfiguration() {
    CGUIDialog* keys = D(kKeyConfigDialogId);
    if (keys == nullptr) return;
    // Without the frame the size would be 0 x 0 and the dialog's corner would land in the middle
    // of the screen, so the old position is kept and only the refresh below runs.
    if (SpriteSet::GetFrame(UiSprite(u"Dialog_KeyConfig.spr"), 0) != nullptr) {
      const FrameSize size = UiSize(u"Dialog_KeyConfig.spr");
      keys->x = (W - size.w) / 2;
      keys->y = (H - size.h) / 2 + 10;
      keys->UpdateRect();
    }
    keys->Refresh();
  }

  // Puts the player in the middle of the new screen, then pulls the view up if it would pass the
  // world's bottom. With H 768, a world 1000 high and the player at y 900, the camera first gets
  // 900 - 384 = 516; 516 + 768 exceeds 1000, so it ends at 232.
  void Camera() {
    RelayoutCameraPort& camera = GetRelayoutCameraPort();
    if (!camera.CameraReady()) return;
    camera.SetCameraX(camera.PlayerX() - W / 2);
    camera.SetCameraY(camera.PlayerY() - H / 2);
    const int32_t world = camera.WorldHeight();
    if (camera.CameraY() + H > world) camera.SetCameraY(static_cast<float>(world - H));
  }

  // The row's right end stays 20 pixels left of the minimap: with W 1024 and a minimap frame 200
  // wide it is 804.
  void BuffRow() {
    hud_.SetBuffRowRight(static_cast<uint16_t>(W - 20 - CurrentBackground(D(kMinimapDialogId)).w));
  }

  // Settles the bottom bars once the chat window and the menu bar have their places. Resolution
  // index 0 is the special case, with the middle bars moved 72 pixels right.
  void ChatAreaAndBars() {
    CGUIDialog* chat = D(kChatWindowDialogId);
    const int32_t expH = UiSize(u"Dialog_Exp_ReS3.spr").h;
    const bool base = ResolutionIndex == 0;
    const int32_t shift = base ? 72 : 0;
    // At other resolutions the filter bar takes only the chat's x and keeps the y it was given by
    // AnchorChatDialogs; at index 0 it takes both coordinates.
    if (!base) {
      Refresh(chat);
      if (CGUIDialog* d = D(kChatTargetMenuDialogId))
        Place(d, ButtonX(chat, kChatTargetButton),
              H + 10 - UiSize(u"Dialog_Chat_ReS3.spr").h - d->height);
      if (CGUIDialog* d = D(kChatFilterBarDialogId)) Place(d, chat ? chat->x : 0, d->y);
    } else if (CGUIDialog* d = D(kChatFilterBarDialogId); d != nullptr && chat != nullptr) {
      Place(d, chat->x, chat->y);
    }
    Refresh(D(kMainMenuBarDialogId));
    // The quick slots end one pixel below the top of the experience bar. With H 768, a bar sprite
    // 20 high and slots 70 high, the bar is at y 750 and the slots run from 681 to 751.
    if (CGUIDialog* d = D(kQuickSlotDialogId))
      Place(d, W / 2 - d->width / 2 + shift, H + 3 - expH - d->height);
    if (CGUIDialog* d = D(kExpBarDialogId)) {
      Place(d, W / 2 - d->width / 2 + shift, H + 2 - expH);
      // The gauge is stretched to the full width of the bar's sprite, after which the dialog needs
      // another refresh, because Place refreshed it before the change.
      if (!base) {
        d->frameIndex = 0;
        if (CGUIStatic* s = d->GetStatic(kExpBarGauge))
          s->SetSize(UiSize(u"Dialog_Exp_ReS3.spr").w, 6);
        d->Refresh();
      }
    }
    // Replaces the x that HudTopAndRight gave this window; only its y, H - 350, is kept from
    // there.
    if (CGUIDialog* d = D(kInformationWindowDialogId))
      Place(d, base ? 0 : (chat ? chat->x : 0), d->y);
  }

  // Each popup starts at the x of the menu button that opens it, with a fixed distance from the
  // bottom edge. The menu bar must already be in place.
  void MenuPopupsAndQuestAlarm() {
    const CGUIDialog* menu = D(kMainMenuBarDialogId);
    const int32_t menuX = menu ? menu->x : 0;
    Place(D(kCharacterSubmenuDialogId), menuX + ButtonX(menu, kMenuCharacterButton), H - 300);
    Place(D(kCommunitySubmenuDialogId), menuX + ButtonX(menu, kMenuCommunityButton), H - 258);
    Place(D(kDictionarySubmenuDialogId), menuX + ButtonX(menu, kMenuDictionaryButton), H - 215);
    Place(D(kSettingSubmenuDialogId), menuX + ButtonX(menu, kMenuSettingButton), H - 215);
    CGUIDialog* open = D(kQuestCallDialogId);
    // Only one of the two alarm dialogs is placed: the open one if it is built and visible,
    // otherwise the closed one. As the minimap stands at y 0, the height of its frame is also
    // where the alarm begins.
    CGUIDialog* alarm = open && open->visible ? open : D(kQuestCallClosedDialogId);
    if (alarm != nullptr) Place(alarm, W - alarm->width, CurrentBackground(D(kMinimapDialogId)).h);
  }

  void Features() {
    Centre(Slot(kRelayoutOmok));
    for (RelayoutSlot s :
         {kRelayoutOxQuiz1, kRelayoutOxQuiz2, kRelayoutOxQuiz3, kRelayoutKbQuiz1, kRelayoutKbQuiz2,
          kRelayoutKbQuiz3, kRelayoutKbQuiz4, kRelayoutRaidRanking, kRelayoutCwAttRanking})
      Centre(Slot(s));
    Place(Slot(kRelayoutEventBoardFirst), 0, 105);
    Centre(Slot(kRelayoutEventBoardSecond));
    // Centred across the screen but held 10 pixels from the top.
    if (CGUIDialog* d = Slot(kRelayoutRuntimeQuest)) Place(d, W / 2 - d->width / 2, 10);
    RelayoutFeaturePort& features = GetRelayoutFeaturePort();
    features.RelayoutCardAlbum();
    features.BuildIeDialog();
    features.RelayoutSoulWarriorWindows();
    features.RelayoutStageDialogGroup();
    features.RelayoutWhisperOfMonster();
    features.RelayoutNoticeBox();
  }

  // Holds the rules that depend on places set earlier in the pass, so it has to stay behind the
  // fixed table, the centring and the messenger's rule.
  void LaterRules() {
    Place(Slot(kRelayoutOneThird), W / 3, H / 3);
    if (CGUIDialog* d = D(kParcelServiceDialogId)) Place(d, W / 2 - 16, H / 2 - d->height / 2);
    if (CGUIDialog* d = D(kAllStateDownDialogId)) Place(d, W / 2 - d->width / 2, H / 3);
    // Rests the message on the bottom edge by its sprite's height.
    if (CGUIDialog* d = D(kServerMessageDialogId))
      Place(d, W / 2 - d->width / 2, H - UiSize(u"Dialog_MessageServer.spr").h);
    Place(D(kInviteNameDialogId), W / 2, W / 2);
    // Centres the popup on the mouse, so a layout run while it is open moves it to wherever the
    // pointer is.
    if (CGUIDialog* d = D(kChatRoomMemberMenuDialogId))
      Place(d, GuiMouse.x - d->width / 2, GuiMouse.y - d->height / 2);
    CashShopRules();
    // The inventory's left edge is at 120, so the storage begins 150 pixels beyond its right edge:
    // an inventory 200 wide ends at 320 and the storage starts at 470.
    Place(D(kStorageDialogId), Background(D(kInventoryDialogId)).w + 270, 100);
    // Takes the same corner as the shop and so covers it.
    if (const CGUIDialog* shop = D(kNpcShopDialogId))
      Place(D(kShopRepurchaseDialogId), shop->x, shop->y);
    Place(D(kShoutItemSlotDialogId), W / 2, 200);
    Place(D(kShoutItemSlotSecondDialogId), W / 2, 300);
    // Uses the guild messenger's centred position, while the benefits dialog in Run was placed by
    // the one before it.
    if (const CGUIDialog* guild = D(kGuildMessengerDialogId))
      Place(D(kGuildNoticeSendDialogId), guild->x + 100, guild->y + 100);
    if (const CGUIDialog* messenger = D(kMessengerDialogId))
      Place(D(kGuildRankDialogId), messenger->x + 100, messenger->y + 100);
    // The shout dialogs get the message box's corner, computed from the box's size and not from
    // their own.
    if (const CGUIDialog* box = D(kSystemMessageDialogId))
      for (uint32_t id : Ids{kCashShoutDialogId, kSanginShoutDialogId})
        Place(D(id), W / 2 - box->width / 2, H / 2 - box->height / 2);
    // The bottom edge ends 100 pixels below the middle of the screen, whatever the dialog's
    // height.
    if (CGUIDialog* d = D(kFactionWarResultDialogId))
      Place(d, W / 2 - d->width / 2, H / 2 - d->height + 100);
    if (const CGUIDialog* stackBase = Slot(kRelayoutStackBase))
      Place(Slot(kRelayoutStacked), stackBase->x, stackBase->y);
    if (const CGUIDialog* d29201 = D(kMiniGameChoiceDialogId))
      Place(D(kMiniGameRoomDialogId), W / 2 - d29201->width / 2, H / 2 - d29201->height / 2);
    // Leaves 50 pixels free on the right and 100 at the bottom.
    if (CGUIDialog* d = D(kCashStorageDialogId)) Place(d, W - 50 - d->width, H - 100 - d->height);
    // With the panic dialog at (250, 150) from the fixed table, this comes to (672, 150).
    if (const CGUIDialog* d70575 = D(kPanicDialogId))
      Place(D(kYangyakResurrectionDialogId), d70575->x + 422, d70575->y);
    Place(D(kYangyakHelpDialogId), W / 2 - 360, H / 2 - 220);
    Place(Slot(kRelayoutCashBuy70000), W / 2 - UiSize(u"dialog_cash_buy.spr").w / 2, 100);
    Place(D(10050), W / 2 + 265, H / 2 + 26);
    // 800000 still stands at (300, 100) here; it moves on at the very end.
    if (const CGUIDialog* captions = D(kCaptionsDialogId)) {
      // From (300, 100) the bar gets (300, 473) and the recommendations start at the captions'
      // right edge, also at y 100. Moving the captions to their final y earlier would shift both
      // by 50.
      Place(D(kUnificationBarDialogId), captions->x, captions->y + 373);
      Place(D(kRecommendCashDialogId), captions->x + captions->width, captions->y);
    }
    // Only a quarter of the height lies above the middle: with H 768 and a height of 200, y is
    // 334, where centring would give 284.
    if (CGUIDialog* d = D(kDonateStoneDialogId))
      Place(d, W / 2 - d->width / 2, H / 2 - d->height / 4);
  }

  // The popups are placed relative to the shop's own corner. If the first popup's sprite has no
  // frame 0, the whole group is left alone, including the loading dialog.
  void CashShopRules() {
    const CashShopLayout shop = GetCashShopPort().Layout().value_or(CashShopLayout{});
    if (SpriteSet::GetFrame(shop.firstPopup, 0) == nullptr) return;
    Place(Slot(kRelayoutCashShop70000), W / 2 - SizeOf(shop.firstPopup, 0).w / 2 + shop.x,
          shop.y + 100);
    Place(D(kCashGiftDialogId), W / 2 - SizeOf(shop.secondPopup, 0).w / 2 + shop.x, shop.y + 50);
    Place(Slot(kRelayoutCashPopupA), shop.x + 40, shop.y + 59);
    Place(Slot(kRelayoutCashPopupB), shop.x + 99, shop.y + 15);
    // This partner code moves the loading dialog by (127, 8); with any other it stands on the
    // shop's corner.
    const bool code1012 = PartnerCode == "1012";
    Place(D(kCashLoadingDialogId), shop.x + (code1012 ? 127 : 0), shop.y + (code1012 ? 8 : 0));
  }

  const int32_t W;
  const int32_t H;
  RelayoutHudPort& hud_;
};

}  // namespace

// Goes through the whole array without stopping at the first match, since one dialog may stand in
// several slots. A dialog found in none of them changes nothing.
void ForgetRelayoutDialog(const CGUIDialog* dialog) {
  for (CGUIDialog*& slot : RelayoutDialogSlots)
    if (slot == dialog) slot = nullptr;
}

void RelayoutDialogs() {
  Pass().Run();
}

}  // namespace vaelmoor
