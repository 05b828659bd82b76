#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class jMotionSet;
class jObject;
class jSprite;

// The faction war as the field server reports it: the state, both sides' zone scores and
// entrants per level band, the top five with the time left, the player's gained score, the kill
// counts of the name tags and the characters that carry the punish mark. One process-wide object
// (GetFateWarStatus); main thread, no locks.
class FateWarStatus {
 public:
  static constexpr size_t kKillSlots = 1000;
  static constexpr size_t kMarkSlots = 100;
  static constexpr size_t kRankRows = 5;
  static constexpr size_t kNameBytes = 20;
  static constexpr int32_t kScoreCap = 99999;
  static constexpr int32_t kWarChannel = 5;

  struct KillEntry {
    int32_t id = -1;
    int32_t count = 0;
  };

  FateWarStatus();
  ~FateWarStatus();
  FateWarStatus(const FateWarStatus&) = delete;
  FateWarStatus& operator=(const FateWarStatus&) = delete;

  int32_t GetState() const { return state; }
  void SetState(int32_t value) { state = value; }
  // Where the score board stands across the screen after a resolution change.
  void SetBoardX(uint32_t x) { boardX = x; }
  // The war's active flag (0 or 1), which the war's state message 0 clears.
  uint8_t GetActiveFlag() const { return activeFlag; }
  void SetActiveFlag(uint8_t value) { activeFlag = value; }
  // The side of the war's last kill message.
  int32_t GetSide() const { return side; }
  void SetSide(int32_t value) { side = value; }
  // The war data back to its start; sprites, the punish effect, the announcement number, the
  // direction and the per-frame fields stay.
  void Reset();
  void LoadSprites();
  void CreatePunishEffect();

  int32_t GetOwnKillCount() const { return ownKillCount; }
  void SetOwnKillCount(int32_t count) { ownKillCount = count; }
  // The entry already holding the id (the last one), else the first empty one, else the hinted
  // slot when it lies in the table; otherwise the count is dropped.
  void StoreKillCount(int32_t slotHint, int32_t characterId, int32_t count);
  int32_t GetKillCount(int32_t characterId) const;
  // Mode 1 marks the id in the first free slot (no duplicate check); any other mode clears the
  // first slot holding it. Nothing changes before the scene, its map view and the effect exist.
  void UpdateMember(int32_t mode, int32_t characterId);
  void ClearMembers();
  bool IsMarked(int32_t characterId) const;

  // On a war map with the war running, whatever the channel.
  bool IsRunningOnWarMap() const;
  void Update();
  void DrawStageHook();
  int32_t GetAnnouncementNumber() const { return announcementNumber; }
  // Stores the number; a shown entry dialog is filled and shown again, a hidden one stays hidden.
  void ShowAnnouncement(int32_t number);
  void OpenEntryDialog();
  // One stage update of the delayed entry that the war's start arms: when its timer runs out the
  // entry dialog opens, unless the player's band on that side is full.
  void StepDelayedEntry();
  // Any mode but 1 replays the entry notice from its fade-in.
  void SetNoticeMode(int32_t mode);
  // The entry notice's band: one step of its fade (in over 64 frames, held 31, out over 128),
  // then the band and its text.
  void DrawEntryNotice();

  // The board, banners, kill marks and direction over the stage.
  int32_t GetZoneScoreDigit(int32_t place, bool side) const;
  void DrawOverlay();
  void DrawZoneScores();
  void DrawTimeAndRanking();
  void DrawGainedScore();
  void DrawBanner();
  // The entry icon's hover text id for the channel and state (0: none).
  int32_t EntryIconTooltipText() const;
  void DrawEntryIconTooltip();
  // The punish effect over each marked character in the scene.
  void DrawPunishMarks();
  // One update frame of the banner's timer; the kind goes back to -1 when it has run out.
  void StepBanner();
  void DrawKillIcon(int32_t x, int32_t y);
  void DrawEnemyMark(int32_t x, int32_t y);
  void DrawKillRank(int32_t x, int32_t y, int32_t count);
  void StartDirection();
  void StepDirection();
  void DrawDirection();

  // The stage's press on the entry icon opens the entry dialog for the player's faction.
  void OnEntryIconClick();
  // The stage's mouse move: whether the pointer lies over the entry icon.
  void OnMouseMove(int32_t x, int32_t y);
  // The war's result (a whole message with its header; short fields read 0): the result dialog
  // for the player's side, then the punish marks are cleared. Nothing without a local player.
  void ShowResult(const uint8_t* message, size_t size);

  // Fills the entry dialog for the faction and side (steps 1 to 3), its closed forms, its number
  // text, and shows it centred and focused. The icon's opening first sets the close button
  // beside the entry button.
  void FillEntryDialog(uint8_t faction, int8_t side, bool bandFullForm, bool numberText,
                       bool iconPlacement = false);

  // The field messages, each a whole message with its 12-byte header; shorter ones are refused.
  void OnScoresMessage(const uint8_t* message, size_t size);
  void OnRankingMessage(const uint8_t* message, size_t size);
  void OnOwnScoreMessage(const uint8_t* message, size_t size);

  int32_t state = 0;
  uint32_t boardX = 0;
  uint8_t activeFlag = 0;
  int32_t side = 0;
  int32_t ownKillCount = 0;
  std::array<KillEntry, kKillSlots> killTable{};
  int32_t noticePhase = 0;
  int32_t noticeAlpha = 0;
  int32_t noticeHold = 0;
  // [side][zone] and [side][band].
  std::array<std::array<int32_t, 4>, 2> zoneScores{};
  std::array<std::array<int32_t, 4>, 2> bandCounts{};
  int32_t announcementNumber = 0;
  int8_t zoneIndex = -1;
  int8_t entryIconFrame = -1;
  bool bandFull = false;
  bool pointerOverEntryIcon = false;
  std::array<int32_t, kMarkSlots> markedIds{};
  int32_t secondsLeft = 0;
  std::array<std::u16string, kRankRows> rankNames;
  std::array<int32_t, kRankRows> rankScores{};
  int32_t gainedScore = 0;
  int32_t totalScore = 0;
  int32_t gainedScoreRise = 0;
  std::array<int32_t, 2> resultValues{};
  int32_t directionFrame = 0;
  int32_t directionPhase = 0;
  int32_t directionBarWidth = 0;
  int32_t directionSubPhase = 0;
  bool directionActive = false;
  int32_t directionMessage = -1;
  // The banner, the delayed entry and the entry notice's arming are the war messages' own
  // record (FateWarAnnounce), which the field dispatcher writes.
  int32_t& bannerKind;
  int32_t& bannerTimer;
  uint8_t& delayedEntryPending;
  int32_t& delayedEntryTimer;
  uint8_t& delayedEntrySide;
  uint8_t& entryNoticeArmed;

  std::unique_ptr<jSprite> entryIcon;
  std::unique_ptr<jSprite> scoreBoard;
  std::unique_ptr<jSprite> zoneDigits;
  std::unique_ptr<jSprite> banner;
  std::unique_ptr<jSprite> killMarks;
  std::unique_ptr<jSprite> timeAndRanking;
  std::unique_ptr<jSprite> stateSprite;
  std::unique_ptr<jSprite> gainedDigits;
  std::unique_ptr<jSprite> timeDigits;
  std::unique_ptr<jSprite> direction;
  std::unique_ptr<jSprite> directionMessages;
  // The faction help picture, loaded with the others; no drawing uses it.
  std::unique_ptr<jSprite> factionHelp;
  std::unique_ptr<jSprite> punishSprite;
  std::unique_ptr<jMotionSet> punishMotions;
  std::unique_ptr<jObject> punishEffect;
};

FateWarStatus& GetFateWarStatus();
// The cash shop's map (theme 77), where the war shows nothing and takes no input.
bool FateWarTheme77();
// The war map test: theme 10 or 15, stage 21 to 28.
bool IsFateWarMap(int32_t theme, int32_t stage);
// The zone (0 to 3) of a war map, else -1.
int32_t FateWarZone(int32_t theme, int32_t stage);
// The decimal digits of a zone score, 1 to 6; 0 for a negative score or one of a million or more.
int32_t ZoneScoreDigitCount(int32_t score);
// The level band (0 to 3) of a level, -1 for none.
int32_t FateWarLevelBand(int32_t level);
// The own character's level (0 before the own state exists).
int32_t FateWarOwnLevel();
// The rank pieces (0 to 10) a kill count earns.
int32_t KillRankPieces(int32_t count);
// The war running on a war map of the war channel.
bool IsFateWarActiveHere();
// Tests: the object as at start-up, its sprites and effect dropped.
void ResetFateWarStatus();

}  // namespace vaelmoor
