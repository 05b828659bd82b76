#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/chat_line.h"
#include "stage/title_rows.h"

namespace vaelmoor {

class MyStage;

// One saved place of the free-warp window: its map, position and label; an empty place is
// (65535, 65535, 0, 0) with no label.
struct SavedWarpPoint {
  uint16_t theme = 65535;
  uint16_t stage = 65535;
  uint16_t x = 0;
  uint16_t y = 0;
  std::array<char16_t, 128> label{};
};
inline constexpr size_t kMostSavedWarpPoints = 3;

// An item use that waits for its window's answer: the item, its pocket and slot.
struct PendingItemUse {
  int32_t ItemId = 0;
  uint16_t Pocket = 0;
  uint16_t Slot = 0;
};

// Where the player stood before the jump to the event hall, and how the screen was: the map, the
// whole-number position, the screen size, the resolution index and whether the jump made a full
// screen a window (the way back makes it full again).
struct StageReturnPoint {
  int32_t Theme = 0;
  int32_t Stage = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t ScreenWidth = 0;
  int32_t ScreenHeight = 0;
  int32_t ResolutionIndex = 0;
  uint8_t FullscreenSwitched = 0;
};

// Where the answer of the stage's leave question (kinds 31105 and 31113) moves the player, and
// the pending return it ends (-1 none).
struct StageMoveBackPoint {
  int16_t Theme = 0;
  int16_t Stage = 0;
  int16_t X = 0;
  int16_t Y = 0;
  int32_t PendingReturn = -1;
};

// The stage's process-wide values. Main thread.
struct StageState {
  // The last player information (message 567), read by the information window, the
  // right-button copy and the item tooltip over that window's equipment; emptied when another
  // player's profile or trade is asked for.
  std::array<uint8_t, 2236> CharacterInfoCopy{};
  // The fishing states the fishing handlers keep; above 0 while a catch runs.
  int8_t FishingStateA = 0;
  int8_t FishingStateB = 0;
  // The map the player is on, and the map of the last map change order or respawn.
  int32_t CurrentTheme = 0;
  // The level beyond 100 that the extended-level message reports; the experience tooltip shows
  // it above 100.
  int32_t ExtendedLevel = 0;
  int32_t CurrentStage = 0;
  // Set while a hosted QWKeeper match is arranged (the room message and the pre-start's end).
  uint8_t QWKeeperFlag = 0;
  // Set to 1 when the own character dies.
  uint8_t OwnDeathFlag = 0;
  // The own level-up (message 93) and the last experience change (message 91) the stage keeps.
  uint8_t LevelUpByte = 0;
  // Set when message 756 opens the buy-back list window (dialog 27006).
  uint8_t ListWindowOpen = 0;
  int64_t KeptExperienceChange = 0;
  // The three interface locks; the HUD card slot takes hovering only while all are clear.
  std::array<uint8_t, 3> StageUiLockFlags{};
  // The warp target kept before the map is left; until one is kept, the start town's gate.
  int32_t WarpTheme = 1;
  int32_t WarpStage = 90;
  // 0 normally; 1 and 2 are the special modes in which requests of other players are refused.
  int32_t PlayerMode = 0;
  int32_t WarpX = 200;
  int32_t WarpY = 644;
  // The map the previous change loaded (the map-info layout rule) and its name.
  int32_t LastMapTheme = 0;
  int32_t LastMapStage = 0;
  std::u16string CurrentMapName;
  // The local player's start timers (an item use, message 638) and the status countdown.
  uint8_t AppearTimerPendingA = 0;
  uint8_t AppearTimerPendingB = 0;
  uint8_t StatusCountdownFlag = 0;
  // The in-dungeon guides already shown this run.
  std::array<uint8_t, 20> DungeonGuideShown{};
  // Game-master toggles of the stage keys: most overlays hidden; view mode 0..3 (2 free camera,
  // 3 no dialogs).
  uint8_t HudHidden = 0;
  int32_t GmViewMode = 0;
  // Set by the stage update while the view mode is 1 or 2: the courier's icon and label hide.
  uint8_t DisplaySuppressed = 0;
  // The two own-state values the first tutorial map replaces with 100 and 1000 (its exit puts
  // the saved ones back).
  int32_t OwnTutorialValueA = 0;
  int32_t OwnTutorialValueB = 0;
  // The loading screen's state; the stage's first clear screen sets 3.
  uint8_t LoadingScreenState = 0;
  // The camera shake's phase 0..7.
  int32_t ShakePhase = 0;
  // The last event-centre page open (milliseconds) and whether one happened.
  uint32_t EventCentreOpenedMs = 0;
  // The guild war (the own guild's war state is the field's GuildWarState): its phase (2 and
  // above while one runs) and the two warring guilds.
  int32_t GuildWarPhase = 0;
  int16_t GuildWarGuildA = 0;
  int16_t GuildWarGuildB = 0;
  // The war id other players' war id is compared with while the guild war attacks by list.
  int32_t GuildWarListId = 0;
  // A second state word the field messages keep with its id (-1 none); while the word is 1 with
  // an id, the guild war's requests are refused.
  int32_t SecondStateWord = 0;
  int32_t SecondStateId = -1;
  // The guild's benefit points as the field server sent them (948), which a fame donation needs.
  int32_t GuildBenefitValue = 0;
  // The low word of the last messenger state (797); the messenger window places its text by it.
  uint16_t MessengerNoticeState = 0;
  // The event window's attendance (941), ranking (957) and point (852) figures, and the switches
  // that let those messages refill a page that is open.
  int32_t AttendanceRewardSet = 0;
  int32_t AttendanceDays = 0;
  int32_t AttendanceClaimed = 0;
  uint8_t AttendanceShown = 0;
  uint32_t EventRankingValue = 0;
  uint32_t EventPointValue = 0;
  uint8_t EventRankingTabOpen = 0;
  uint8_t AttendanceTabOpen = 0;
  uint8_t EventPointTabOpen = 0;
  // The stone donation's date (digits MMDD), its progress 0 to 300 and the gauge width drawn.
  int32_t DonateStoneDate = 0;
  float DonateStoneProgress = 0.0f;
  float DonateStoneGaugeWidth = 0.0f;
  // The recruitment board's place: the index of the string-table text naming the place of the
  // player's advertisement, kept at its registration for the messenger's answer.
  int32_t RecruitPlaceIndex = 0;
  // A portal's map move went out (the field dispatcher clears it); the target a theme-0
  // departure keeps for the fade-out.
  uint8_t PortalMoveSent = 0;
  int32_t NextTheme = 0;
  int32_t NextStage = 0;
  int32_t NextX = 0;
  int32_t NextY = 0;
  // Non-zero while the field dispatcher holds the stage keys back.
  uint16_t StageKeyLock = 0;
  // What switches monster contact with the local player off or weakens it: the window
  // procedure's special mode (1 and 2), the no-contact counter and flag, and the bonus code of
  // the last hit (6920003 and 92006 lower a normal hit by a fifth).
  int32_t StageSpecialMode = 0;
  int32_t StageNoContactCounter = 0;
  uint8_t StageNoContactFlag = 0;
  int32_t SpecialBonusCode = 0;
  // The own pet's mode; 255 while there is no pet.
  uint8_t StagePetMode = 255;
  // The state another player's pet reported last (1 or 2; -1 none), which the pet fusion hands on.
  int8_t RememberedPetState = -1;

  // ---- edit boxes and action keys ----
  // The flood control of the chat room's box (the main chat box has its own).
  ChatFloodGuard RoomChatFlood;
  // The ambience's pulse directions (1 rising, -1 falling), program-wide across map changes:
  // the siege flash (starts falling), the glow, the whisper maps, the big hit, the raid and the
  // instance maps; the tint-mode-3 pulse value with its own direction.
  int32_t SiegeFlashDirection = -1;
  int32_t GlowDirection = 1;
  int32_t WhisperPulseDirection = 1;
  int32_t BigHitPulseDirection = 1;
  int32_t RaidPulseDirection = 1;
  int32_t InstancePulseDirection = 1;
  int32_t TintPulseValue = 160;
  int32_t TintPulseDirection = -1;

  // ---- quick-bar items, Esc and the window keys ----
  // The item-use wait of the items used at the player's position (update steps; the stage
  // update counts it down) and the shout refusal while the monster king's notice runs.
  uint32_t ItemUseCooldown = 0;
  int32_t MobKingNoticeFrames = 0;
  // The other players' pending requests, each a peer index (-1 none): who asked us to trade and
  // who asked us to duel or whom we asked (the party's is the party state's PendingPartyPeer).
  // The question boxes' buttons answer them.
  int32_t PendingTradePeer = -1;
  int32_t PendingDuelPeer = -1;
  // 1 between a duel's start and its end (messages 166 and 167).
  uint8_t DuelRunning = 0;
  // The MonsterSpriteList entries of the last monster form loaded (the sprite's and the motion
  // set's); the player-appear handlers reuse them.
  int32_t FormSpriteIndex = 0;
  int32_t FormMotionIndex = 0;
  // What the boxes and windows the quick bar opens answer for: the expired item's place, the
  // pending use (item, pocket, slot), the shout item, the slot of box 70567, the pending item of
  // boxes 70573 and 70658 and the pending item reference of box 70656.
  int32_t ExpiredBoxPocket = 0;
  int32_t ExpiredBoxSlot = 0;
  PendingItemUse PendingUseItem;
  int32_t ShoutItemId = 0;
  int32_t Box70567Slot = 0;
  int32_t PendingItemId = 0;
  int32_t PendingItemSlot = 0;
  // Set by field message 694 (its flag byte) and the state word of message 980.
  uint8_t Msg694Flag = 0;
  int32_t Msg980State = 0;
  // The emoticon ids of shortcuts 1..7 and the interface's display flags the window keys flip.
  std::array<int32_t, 7> EmoticonShortcuts{};
  uint8_t GmPacketTrace = 0;
  uint8_t ChatSaveEnabled = 0;
  uint8_t GmDebugView = 0;
  // The game master's debug overlay (F9) and the device's video-memory byte counts it shows;
  // nothing here reads the device's figures, so they stay 0.
  uint8_t DebugOverlaySwitch = 0;
  uint64_t VideoMemoryTotal = 0;
  uint64_t VideoMemoryFree = 0;
  uint8_t SystemCursorShown = 1;
  // ---- frame timers, transit maps and leaving ----
  // The play-time notice (the draw step clears it), the cool-down of limited requests (frames
  // since the last one, up to 200), and the resource-reset timer (armed once per process).
  uint8_t PlayTimeNoticeShown = 0;
  int32_t RequestCooldown = 0;
  uint8_t ResourceResetArmed = 1;
  int32_t ResourceResetFrames = 0;
  // Set by the level-up to 10: a HUD static draws its highlight while it is set.
  uint8_t LevelTenHint = 0;
  // The balloon over the local player (400 frames each).
  uint8_t PlayerBalloonShown = 0;
  int32_t PlayerBalloonKind = 0;
  int32_t PlayerBalloonFrames = 400;
  // The beauty shop's preview parts, dressed again after a resource reset.
  std::array<int32_t, 11> BeautyPreviewParts{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  uint8_t BeautyPreviewPartial = 0;
  // The preview's two turn values, which the shop's restore and its close clear.
  std::array<int32_t, 2> BeautyPreviewRotation{};
  // The look the beauty shop built for its preview when it opened (11 item ids and a 0), and the
  // copy the stage compares against.
  std::array<int32_t, 12> BeautyPreviewLook{};
  std::array<int32_t, 12> BeautySavedPreviewLook{};
  // The eyes (section 9) and hair (section 10) looks tried on the preview, and the same kept
  // for the stage; 0 or below for none.
  int32_t PreviewSection9Id = 0;
  int32_t PreviewSection10Id = 0;
  int32_t PickedSection9Id = 0;
  int32_t PickedSection10Id = 0;
  // The key block after some message boxes.
  int32_t MessageBoxKeyBlock = 0;
  // Update steps until the enchant repair window may ask again (it sets 40 with each request).
  int32_t RepairCooldown = 0;
  // Transit maps: the mode (1 or 2 on one of them), the HUD switch, the frames spent there,
  // the restore flags of the dialogs the step hid, and the map-move request it sends.
  uint16_t TransitMode = 0;
  uint8_t HudHiddenForTransit = 0;
  uint8_t TransitMoveFrames = 0;
  uint8_t HudRestoreMain = 0;
  uint8_t HudRestoreSkillBuffBar = 0;
  uint8_t HudRestoreMinimap = 0;
  uint8_t HudRestoreChat = 0;
  uint8_t HudRestoreParty = 0;
  uint8_t HudRestorePartyOptions = 0;
  uint8_t HudRestoreChatTabs = 0;
  uint8_t HudRestoreSoulWarrior = 0;
  std::array<uint16_t, 4> MapMoveTarget{};
  int32_t SelectedSpecialSkill = 0;
  int32_t ToyBarWidth = 0;
  // The HUD shop button's reminder that the stage update plays: a countdown in update frames (-1
  // off) and its kind (0 none, 1 armed by the cash storage list: motion 3, 2 motion 4).
  int32_t ShopButtonReminder = -1;
  int32_t ShopButtonReminderKind = 0;
  // The message box's automatic-action countdown (-1 off) and the notice cool-down.
  int32_t MessageBoxTimer = -1;
  int32_t NoticeCooldown = 0;
  // Frames before the personal shop may open or close again (set by an open).
  int32_t PShopCooldown = 0;
  // Frames before the messenger window may ask for the chat-room list again (set by a request).
  int16_t ChatRoomListCooldown = 0;
  // The coin event's value and the slot pick marker (255 none), put back by the leave.
  int32_t CoinEventValue = 0;
  uint8_t SlotPickMarker = 255;
  // The inventory's two item-action mode bytes.
  uint8_t ItemActionModeA = 0;
  uint8_t ItemActionModeB = 0;
  // The stage's pending-request values, cleared by the leave.
  uint8_t PendingRequestA = 0;
  uint8_t PendingRequestB = 0;
  int32_t PendingRequestValue = 0;
  // The view-flag switch, cleared by the leave.
  uint8_t ViewFlagSwitch = 0;
  // A channel move: the channel to move to (1-based), on the server the character selection
  // chose (`SelectedServerId`); the login sent again from the leave starts `ServerMoveStep`.
  int8_t TargetChannelNumber = 0;
  uint16_t ChannelMoveFrames = 0;
  // The loading picture a channel move's leave starts: updates left, and its pending flag.
  int32_t StageLoadingCountdown = 0;
  uint32_t StageLoadingPending = 0;
  // The bytes the character selection shares with the stage: A 0 when the server list fades
  // in and 1 when the character list does, B 1 when the character list fades out.
  uint8_t StageFlagA = 0;
  uint8_t StageFlagB = 0;
  // A seance change's loading screen (frames 120 or 400 at its start) and the look the
  // inventory preview takes at its end.
  int32_t SeanceLoading = 0;
  int32_t SeanceLoadingFrames = 0;
  uint8_t SeanceLookPending = 0;
  std::array<int32_t, 11> SeanceLookParts{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The minimap's channel list: its state and the two minute ticks with their times (ms).
  uint8_t ChannelListState = 0;
  uint8_t ChannelListTickA = 0;
  uint8_t ChannelListTickB = 0;
  uint32_t ChannelListTimeA = 0;
  uint32_t ChannelListOpenTime = 0;
  // An unanswered messenger request (its box kind, -1 none, and its time in ms), the omok
  // partner (-1 none), the open personal shop (mode 2 open, the deal under way, the place it
  // opened at), the follow pair's anchor, the faction-war notice (-1 off) and its frames.
  int32_t MessengerRequestKind = -1;
  uint32_t MessengerRequestTime = 0;
  int32_t OmokPartnerId = -1;
  // The event list's screenshot choice (0 to 3, -1 none): while one waits, the stage takes no
  // mouse input and draws no hints over the world; taking the screenshot clears it.
  int8_t EventShotChoice = -1;
  uint8_t PersonalShopMode = 0;
  int32_t PersonalShopDeal = 0;
  double PersonalShopX = 0.0;
  double PersonalShopY = 0.0;
  int32_t FollowAnchorX = 800;
  int32_t FollowAnchorY = 1400;
  int32_t FateWarNotice = -1;
  int32_t FateWarNoticeFrames = 0;
  // ---- clicks and NPC keys ----
  // The personal-shop feature's values the clicks read and write (the own shop's state is the
  // shop window's PrivateShopState, the own stall's the trade state's StallState): the visited
  // owner and stall;
  // the omok invitation's addressee; the NPC dialogue's key advance flag, the message box's last
  // key click (milliseconds) and the highlighted reward with its slots (-1 empty).
  int32_t VisitedShopOwnerId = -1;
  int32_t VisitedShopNpcId = -1;
  // The NPC shop's two state bytes and its reopen byte, which its close sets.
  std::array<uint8_t, 2> NpcShopStateBytes{};
  uint8_t NpcShopReopen = 0;
  int32_t OmokOpponentId = -1;
  uint8_t NpcAdvanced = 0;
  uint32_t BoxKeyTime = 0;
  int32_t RewardChoice = -1;
  std::array<int32_t, 8> RewardChoiceSlots{-1, -1, -1, -1, -1, -1, -1, -1};
  // The web window's page modes (set by the features that open a page) and the device's
  // dialog-box mode while a web window shows over the frame.
  uint8_t WebPageMedium = 0;
  uint8_t WebPageSquare = 0;
  uint8_t WebPageLarge = 0;
  uint8_t WebPageWide = 0;
  uint8_t WebPageFramed = 0;
  uint8_t DialogBoxMode = 0;
  // The battle match's opponent (a character index; -1 none), over whom the hit numbers show;
  // a known result ends it.
  int32_t YouPvpIndex = -1;
  // Set while the interface key has switched the interface off (HudHiddenForTransit, above,
  // while the player stands on a transit map; the HUD skips its work then).
  uint8_t InterfaceHidden = 0;
  // The right end of the HUD icon strip (the minimap layout writes it).
  uint16_t HudIconAnchorX = 0;
  uint16_t HudIconAnchorY = 30;
  // The move to the all-server battle: the connect reason it sets (9) and the transfer
  // countdown the update counts down while its flag is set.
  int32_t ConnectReason = 0;
  int32_t TransferCountdown = 0;
  int32_t TransferCountdownActive = 0;
  // The three service-event flags, and the two strip slots that once placed keep counting.
  std::array<uint8_t, 3> ServiceEventFlags{};
  uint8_t CoinEventSlotUsed = 0;
  uint8_t DonateStoneSlotUsed = 0;
  // The letter messages' state, and the free-warp window's destination count and choice.
  int32_t LetterState = 0;
  // The minute event (message 923): its flag and four text lines; the coin event's value
  // (message 586) is CoinEventValue, above.
  uint8_t MinuteEventFlag = 0;
  std::array<std::u16string, 4> MinuteEventLines;
  int32_t FreeWarpCount = 0;
  uint16_t FreeWarpSelection = 65535;
  // The saved places themselves (FreeWarpCount of them, in order), a warp's cool-down (frames;
  // a warp is refused while it is 1 or more), the flag of a warp under way and the flag that
  // blocks warps altogether.
  std::array<SavedWarpPoint, kMostSavedWarpPoints> FreeWarpPoints{};
  int16_t WarpCooldown = 0;
  uint8_t WarpPending = 0;
  uint8_t WarpBlocked = 0;
  // The PvP event (message 668): open while set, and which of the two icons it shows.
  uint8_t PvpEventOpen = 0;
  uint32_t PvpEventIconKind = 0;
  // The boss monster's type value of the last boss gauge message (the boss raid feature reads
  // it).
  int32_t BossMonsterKind = 0;
  // The two event countdowns of message 736 (update steps; below 0 off) and the item cool-down
  // groups 1..10 (entry 0 unused): start (tick milliseconds, 0 or below idle), length in seconds,
  // the overlay frame 0..60 and the group's own number.
  int16_t EventCountdownA = -1;
  int16_t EventCountdownB = -1;
  std::array<int32_t, 11> ItemCooldownStart{};
  std::array<int32_t, 11> ItemCooldownSeconds{};
  std::array<int32_t, 11> ItemCooldownFrame{};
  std::array<int32_t, 11> ItemCooldownGroup{};
  // Set by some monster frame effects; the effect update clears it.
  uint8_t StageEffectByte = 0;
  StageReturnPoint ReturnPoint;
  StageMoveBackPoint MoveBackPoint;
  // The title list's entries, one per row of list 800101.
  std::vector<TitleRow> TitleRows;
  // The title points of the last title list (message 928).
  uint32_t TitlePoints = 0;
  // Drawn frames while the map drains HP (field message 590); a drain on every multiple of 40.
  // Not reset when the drain stops.
  int32_t FieldDamageCounter = 2400;
  // The helper tips: the scan runs only while the first is 1; the id of the last tip shown (a
  // tip is shown again only under another id).
  uint8_t HelperTipsEnabled = 1;
  int32_t LastHelperTipId = 0;
  // The timed bonus (message 358): its mode (2 while its time text is shown), the armed hint
  // and the time text.
  uint8_t BonusMode = 0;
  uint8_t BonusHintArmed = 0;
  std::u16string BonusTimeText;
  // The pointer is over the bonus mark (the mouse move sets it), and the hint's fade 0.5 to 1.
  uint8_t BonusHintHover = 0;
  float BonusHintAlpha = 0.0f;
};

StageState& GetStageState();
// Puts every value back (tests and a fresh start-up).
void ResetStageState();

// Removes saved place `index` of the free-warp window: the later ones move down, the last
// becomes empty and the count drops by one. An index of 3 or more, or past the count, does
// nothing.
void RemoveWarpPoint(StageState& state, uint16_t index);

// Theme 1 stages 91..96 or theme 64 stage 91, of the current map.
bool IsSpecialStage();
// Dialog 100001 or 100101 shown while on a special stage.
bool IsSpecialStageDialogOpen();
// Themes 1000..2000; theme 0 or below asks about the current one.
bool IsInstanceTheme(int32_t theme);
// The position 0..6 of a day count among the attendance steps 1, 2, 3, 5, 7, 15, 30; 0 for any
// other count.
int32_t AttendanceDayIndex(uint32_t days);
// MyStage::CycleDebugView, the comma key of game masters: on a test server the resolution index
// steps 0 -> 1 -> 2 -> 3 -> 4 -> 0 (a value above 4 stays), elsewhere it goes back to 0; the
// resolution is applied again in both cases.
void CycleDebugView();
// MyStage::SetPressedButton: marks button `id` as the pressed one.
void SetPressedButton(MyStage& stage, int32_t id);
// MyStage::ScanObjectTable, the riding item's action: with an unlocked riding item in its
// pocket, a summoned pet not ridden is asked to be mounted (message 314 with the item id) while
// the own player is free and the ride checks pass; otherwise the ride toggles. Without the item
// (or with only locked ones) a notice says so. Nothing without a loaded map.
void ScanObjectTable(MyStage& stage);
// Starts the cool-down of the item's group when its record gives a group 1..10 and a length
// above 0 and the group is idle; true when it started.
bool StartItemCooldown(int32_t itemId);
// The groups by number (1 to 10), as the item-use sender asks and starts them; a start is false
// when the group is outside 1..10, has no length or runs.
bool ItemCooldownRunning(int32_t group);
bool StartItemCooldownGroup(int32_t group, int32_t seconds);

}  // namespace vaelmoor
