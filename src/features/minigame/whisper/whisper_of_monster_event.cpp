/*
 * Keeps the event's state as the server's messages report it and starts the pictures, banners,
 * sounds and windows that go with the changes. The message handlers first check the pointer, the
 * size and that a local player exists, and ignore the message otherwise. OnEventState sets phase
 * and subState, which the drawing code branches on. Scores, bonus and ranking are kept as whole
 * message copies and read back at their message offsets, so the copies must keep the message
 * layout. Guardian skill messages look players up by server id, the own player apart from the
 * pool.
 */
#include "features/minigame/whisper/whisper_of_monster_event.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "core/text_buffers.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_gates.h"
#include "gamedata/text_routines.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/quest_call_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/wide_text.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_attachment.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPlainNotice = kPlainNoticeKind;
constexpr int32_t kPooledPlayers = 250;
constexpr int32_t kHitTimer = 200;
// The guardian's aura effect and its start sound.
constexpr int32_t kGuardianAuraEffect = 2738;
constexpr int32_t kGuardianSound = 541;
constexpr const char* kGuardianSoundPath = "sound/ETC/WhisperOfMonsterSuho.wav";

int32_t I32At(const uint8_t* m, size_t at) {
  // Read as signed, so 0xFFFFFFFF comes back as -1.
  return static_cast<int32_t>(GetLe32(m + at));
}

// The scene and its local player, which every handler needs.
jObject_MyPlayer* WhisperLocalPlayer() {
  // The scene is tested although only the player is returned: PooledPlayerById uses g_pProject
  // without a test of its own.
  if (g_pProject == nullptr || g_pMyStage == nullptr) return nullptr;
  return g_pMyStage->LocalPlayer;
}

// A narrow name of a 20-byte field, converted and cut to 19 characters; never read past it.
std::u16string FieldName(const uint8_t* field) {
  const auto* text = reinterpret_cast<const char*>(field);
  // strnlen keeps the read inside the field when no zero ends it. Such a 20-character name is then
  // cut to 19, which leaves a place for the terminator in a 20-character array.
  const std::string_view narrow(
      text, strnlen(text, static_cast<size_t>(WhisperOfMonsterEvent::kNameBytes)));
  std::u16string name = MultiByteToWide(ClientCodePage, narrow);
  if (name.size() > WhisperOfMonsterEvent::kNameBytes - 1)
    name.resize(WhisperOfMonsterEvent::kNameBytes - 1);
  return name;
}

void HideIfVisible(CGUIDialog* d) {
  if (d != nullptr && d->visible != 0) d->SetVisible(0);
}

void ShowPlainNotice(const char16_t* text) {
  ShowSystemMessage(text, kPlainNotice, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// The notice texts of the join refusals 1 to 15; 0 for codes without a text.
int32_t JoinRefusalText(int32_t code) {
  switch (code) {
    case 1:
      return 1100131;
    case 2:
      return 1065011;
    case 3:
      return 1065081;
    case 4:
      return 1065086;
    case 5:
      return 1074251;
    case 6:
      return 1020037;
    case 7:
      return 1050011;
    case 8:
    case 9:
    case 10:
    case 13:
      return 1010197;
    case 11:
      return 1100073;
    case 12:
      return 1022038;
    case 14:
      return 1020054;
    case 15:
      return 1064052;
    default:
      return 0;
  }
}

jObject_Player* PooledPlayerById(int32_t id) {
  // The caller must have made sure that g_pProject exists. Slots not in use do not count, and null
  // means no match.
  for (int32_t i = 0; i < kPooledPlayers; ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->GetServerId() == id) return p;
  }
  return nullptr;
}

bool EffectInView(const jObject_Effect* effect) {
  // A null effect counts as out of view, so callers may use the effect once this returns true.
  if (effect == nullptr || g_pProject == nullptr) return false;
  jMapView* view = g_pProject->GetMapView();
  const Rect* rect = view != nullptr ? view->GetViewRect() : nullptr;
  return rect != nullptr && effect->IsInView(*rect);
}

// The first listed aura effect of the guardian kind ends (action 2).
template <typename Character>
void EndGuardianAura(Character& character) {
  // One call ends one aura: the effect gets action 2 and is not taken out of the list here.
  for (const auto& effect : character.m_auraEffects) {
    if (effect == nullptr || effect->typeId != kGuardianAuraEffect) continue;
    effect->SetAction(2);
    return;
  }
}

}  // namespace

void EndOwnGuardianAura() {
  if (jObject_MyPlayer* own = WhisperLocalPlayer()) EndGuardianAura(*own);
}

bool IsWhisperOfMonsterMap(int32_t theme, int32_t stage) {
  return theme == 103 && stage >= 1 && stage <= 3;
}

WhisperOfMonsterEvent::WhisperOfMonsterEvent() {
  // The copies start with their layouts: the ids in the header, the bodies zero.
  PutLe32(sideScores.data(), 1017);
  PutLe32(bonus.data(), 1018);
  PutLe32(ranking.data(), 1019);
}

WhisperOfMonsterEvent& GetWhisperOfMonsterEvent() {
  return ProcessOwned<WhisperOfMonsterEvent>();
}

int32_t WhisperOfMonsterEvent::RarodaScore() const {
  // Message bodies start at byte 12, after the header; the second value follows four bytes later.
  return I32At(sideScores.data(), 12);
}
int32_t WhisperOfMonsterEvent::SkeletonScore() const {
  return I32At(sideScores.data(), 16);
}
int32_t WhisperOfMonsterEvent::BonusPoints() const {
  return I32At(bonus.data(), 12);
}
int32_t WhisperOfMonsterEvent::OwnScore() const {
  return I32At(bonus.data(), 16);
}

void WhisperOfMonsterEvent::Logo() {
  // Restarts the start picture at full alpha, for phase 1 subState 0 and again for phase 2
  // subState 1.
  directionAlpha = 255;
  startDirectionShown = 1;
  logoShown = 1;
  logoTimer = 120;
  PlaySound2D(537, "sound/ETC/WhisperOfMonsterLogo.wav", 0, 0);
}

void WhisperOfMonsterEvent::StopEffect() {
  punishMarkShown = 0;
  // -1 stands for no target; the drawing tests punishMarkShown before it looks at this.
  punishTarget = -1;
}

void WhisperOfMonsterEvent::LookAtGuardian() {
  if (g_pProject == nullptr) return;
  jMapView* view = g_pProject->GetMapView();
  const Rect* rect = view != nullptr ? view->GetViewRect() : nullptr;
  if (rect == nullptr) return;
  // Another player's event state (6: taking part) and side (1: the guardian).
  for (jObject_Player& p : g_pProject->players) {
    if (p.inUse == 0 || p.m_rideMode != 6 || p.m_transformKind != 1) continue;
    // The frame point is read in screen mode and world mode is set again straight after; returning
    // between the two would leave the player in screen mode.
    p.drawMode = kDrawModeScreen;
    const int32_t x = p.GetFramePointScreenX(*rect);
    const int32_t y = p.GetFramePointScreenY(*rect);
    p.drawMode = kDrawModeWorld;
    // Subtracting half the screen centres the point: on a 1024-wide screen a point at x 1500 gives
    // 988.
    view->SetCameraPos(static_cast<float>(x - GetScreenWidth() / 2),
                       static_cast<float>(y - GetScreenHeight() / 2));
    return;
  }
}

void WhisperOfMonsterEvent::OnEventState(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kEventStateBytes || WhisperLocalPlayer() == nullptr) return;
  // Both fields are stored before the range test, so phase 0 ends the drawing, and a phase above 4
  // is kept but starts nothing. subState is the low byte of a 32-bit field.
  phase = message[12];
  subState = static_cast<uint8_t>(GetLe32(message + 16));
  if (phase == 0 || phase > 4) return;
  const StageState& stage = GetStageState();
  switch (phase) {
    case 1:
      if (subState == 0) {
        // The quest call panel collapses as its own button would.
        if (CGUIDialog* panel = FindDialog(kQuestCallDialogId))
          if (CGUIButton* collapse = panel->GetButton(kQuestCallCollapseButton))
            panel->SendEvent(kGuiEventClicked, 1, collapse);
        Logo();
      }
      if (subState == 1) {
        HideIfVisible(explanationDialog.get());
        StartBannerKind3(9);
      }
      return;
    case 2:
      if (subState == 1) {
        ToggleViewFlagDialogs(true);
        Logo();
      } else if (subState == 2) {
        // The other sides' cameras are held on the guardian until the logo timer runs down.
        if (!IsLocalPlayerGuardian()) {
          LookAtGuardian();
          cameraOnGuardian = 1;
        }
        logoShown = 1;
        // CountdownAt gives each number 40 timer steps, so 400 counts from 10 down to 1; at
        // exactly 400 the value is 11 but its alpha is 0.
        logoTimer = 400;
        if (g_pMyStage != nullptr) PlayMapBgm(*g_pMyStage, stage.CurrentTheme, stage.CurrentStage);
      }
      return;
    case 3:
      // The battle phase starts the game masters' traffic recording under the event's name.
      InitTextBuffers(u"WhisperOfMonster");
      if (subState == 2) {
        logoShown = 1;
        logoTimer = 400;
        timeLeft = std::min(timeLeft, 400);
      } else if (subState == 3) {
        resultTimer = 800;
        StartBannerKind4();
      }
      return;
    case 4:
      // The closing goes by subState: two banners, the end picture, the view flag dialogs switched
      // back, then the open windows closed. subState 3 starts nothing.
      if (subState == 0) {
        StartBannerKind1();
      } else if (subState == 1) {
        StartBannerKind2();
      } else if (subState == 2) {
        directionAlpha = 255;
        endDirectionShown = 1;
      } else if (subState == 4) {
        ToggleViewFlagDialogs(false);
      } else if (subState == 5) {
        HideIfVisible(resultDialog.get());
        HideIfVisible(hostResultDialog.get());
        // An open system message is answered by its No button instead of being hidden, so the
        // button's own click handling runs.
        if (CGUIDialog* box = FindDialog(kSystemMessageDialogId); box != nullptr && box->visible)
          if (CGUIButton* ok = box->GetButton(kSystemMessageNoButton))
            box->SendEvent(kGuiEventClicked, 1, ok);
        MainNoticeLines.AddLine(StringText(1065003), 0, 255, 0, 1600);
      }
      return;
    default:
      return;
  }
}

void WhisperOfMonsterEvent::OnSideScores(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kSideScoresBytes || WhisperLocalPlayer() == nullptr) return;
  std::memcpy(sideScores.data(), message, kSideScoresBytes);
  // The comparison is strict: equal scores, 0 to 0 included, take the second branch.
  if (SkeletonScore() > RarodaScore())
    PlaySound2D(540, "sound/ETC/WhisperOfMonster_JqvWin.wav", 0, 0);
  else
    PlaySound2D(539, "sound/ETC/WhisperOfMonster_RarodaWin.wav", 0, 0);
}

void WhisperOfMonsterEvent::OnBonusScore(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kBonusBytes || WhisperLocalPlayer() == nullptr) return;
  std::memcpy(bonus.data(), message, kBonusBytes);
  // DrawBonusScore measures the popup's climb from this same 80, so the two must change together.
  // A new bonus during a running popup restarts it.
  bonusTimer = 80;
  PlaySound2D(543, "sound/ETC/WhisperOfMonsterBonusScore.wav", 0, 0);
}

void WhisperOfMonsterEvent::OnRanking(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kRankingBytes || WhisperLocalPlayer() == nullptr) return;
  std::memcpy(ranking.data(), message, kRankingBytes);
  // Each accepted ranking message also resets the remaining time, which is stored right after the
  // own rank at byte 132.
  timeLeft = I32At(message, 136);
}

void WhisperOfMonsterEvent::OnResult(const uint8_t* message, size_t size) {
  jObject_MyPlayer* own = WhisperLocalPlayer();
  if (message == nullptr || size < kResultBytes || own == nullptr) return;
  // The message holds the mode at byte 12, three summary values at 16, 20 and 24, and from byte 28
  // entries of a 20-byte name and a 4-byte value. Index 2 thus starts at 28 + 2 * 24 = 76, has its
  // value at 96 and becomes rank 3.
  constexpr size_t kFirstEntry = 28;
  constexpr size_t kEntryBytes = kNameBytes + 4;
  const uint32_t mode = GetLe32(message + 12);
  const auto take = [&](int32_t index) {
    const uint8_t* entry = message + kFirstEntry + kEntryBytes * static_cast<size_t>(index);
    const std::u16string name = FieldName(entry);
    // Cleared first so that a shorter name leaves no tail of the one before.
    resultName.fill(0);
    std::copy(name.begin(), name.end(), resultName.begin());
    resultValue = GetLe32(entry + kNameBytes);
    resultRank = index + 1;
  };
  // Mode 1 shows the first entry in the host window. Other modes look for the own name, ignoring
  // case, and the entry's place in the list gives the rank.
  if (mode == 1) {
    take(0);
  } else {
    if (resultDialog != nullptr)
      if (CGUIListControl* list = resultDialog->GetListControl(kWhisperResultList))
        list->RemoveAllRows();
    for (int32_t i = 0; i < kResultEntries; ++i) {
      const uint8_t* entry = message + kFirstEntry + kEntryBytes * static_cast<size_t>(i);
      if (WcsICmp(FieldName(entry), own->name.c_str()) == 0) {
        take(i);
        break;
      }
    }
  }
  for (size_t i = 0; i < resultValues.size(); ++i) resultValues[i] = GetLe32(message + 16 + 4 * i);
  // The result windows' statics draw the row: its value, then the three summary values.
  WhisperResultRecord& drawn = GetStaticContentState().events.WhisperResult;
  drawn.rank = resultRank;
  drawn.name.fill(0);
  // Copying at most size - 1 characters into the zeroed array keeps a terminating zero whatever
  // the two array sizes are.
  std::copy_n(resultName.begin(), std::min(resultName.size(), drawn.name.size() - 1),
              drawn.name.begin());
  drawn.valueA = static_cast<int32_t>(resultValue);
  drawn.valueB = static_cast<int32_t>(resultValues[0]);
  drawn.valueC = static_cast<int32_t>(resultValues[1]);
  drawn.valueD = static_cast<int16_t>(resultValues[2]);
  CGUIDialog* shown = mode == 1 ? hostResultDialog.get() : resultDialog.get();
  if (shown == nullptr) return;
  const uint32_t box = mode == 1 ? kWhisperHostResultCheckBox : kWhisperResultCheckBox;
  if (CGUICheckBox* check = shown->GetCheckBox(box)) check->visible = 0;
  shown->CenterOnScreen(0, 0);
  shown->SetVisible(1);
  shown->Refresh();
}

void WhisperOfMonsterEvent::OnJoinResult(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kJoinResultBytes || WhisperLocalPlayer() == nullptr) return;
  // Read as a signed byte, so 200 is -56; that has no text and shows an empty notice.
  const auto code = static_cast<int8_t>(message[12]);
  if (code == 0) {
    // Entering the lobby drops whatever the mouse holds.
    HeldItemRef.Clear();
    HeldSlotContent.Clear();
    if (IsViewFlagOn()) ToggleViewFlagDialogs(true);
    CloseTopDialogs();
    waitSeconds = I32At(message, 16);
    return;
  }
  const int32_t text = JoinRefusalText(code);
  ShowPlainNotice(text == 0 ? u"" : StringText(text));
}

void WhisperOfMonsterEvent::OnGuardianSkill(const uint8_t* message, size_t size) {
  jObject_MyPlayer* own = WhisperLocalPlayer();
  if (message == nullptr || size < kGuardianSkillBytes || own == nullptr) return;
  const auto caster = static_cast<int32_t>(GetLe32(message + 12));
  const auto target = static_cast<int32_t>(GetLe32(message + 16));
  const uint32_t result = GetLe32(message + 20);
  // A failed skill changes no state; accounts of level 1 to 3 get a line about it.
  if (result == 0) {
    const int32_t level = AccountLevel.load();
    if (level >= 1 && level <= 3)
      MainNoticeLines.AddLine(u"[GM]ServerAck Fail!", 255, 255, 255, 1000);
    return;
  }
  const auto hitTarget = [&] {
    // The own character is tested before the pool is searched; an id found in neither place is
    // ignored.
    if (target == MyCharacterId) {
      own->SetTimer(kHitTimer);
    } else if (jObject_Player* p = PooledPlayerById(target)) {
      p->SetTimer(kHitTimer);
    }
  };
  jSprite* auraSprite = nullptr;
  jMotionSet* auraMotions = nullptr;
  // Result 1 starts the aura and needs its pictures; result 2 ends it and loads nothing.
  if (result == 1) {
    auraSprite = LoadEffectSprite(kGuardianAuraEffect);
    auraMotions = GetEffectSprite(kGuardianAuraEffect);
  }
  if (caster != MyCharacterId) {
    jObject_Player* other = PooledPlayerById(caster);
    if (other == nullptr) return;
    if (result == 1) {
      other->m_auraFlags.guardianAura = 1;
      const jObject_Effect* aura =
          g_pMyStage == nullptr
              ? nullptr
              : EffectAttachment::AttachEffectToPlayerList(*g_pMyStage, other, auraSprite,
                                                           auraMotions, kGuardianAuraEffect, 0, 1);
      // Another player's aura sounds from its place relative to the own player, and stays silent
      // when out of view; the own aura below uses the flat 2D sound.
      if (EffectInView(aura))
        PlaySound3D(kGuardianSound, kGuardianSoundPath, static_cast<float>(own->GetX()),
                    static_cast<float>(own->GetY()), static_cast<float>(aura->GetX()),
                    static_cast<float>(aura->GetY()), 0);
    } else if (result == 2) {
      // The end of the skill sets the hit timer on caster and target alike, then clears the flag
      // and ends the attached aura; the own branch does the same.
      other->SetTimer(kHitTimer);
      hitTarget();
      other->m_auraFlags.guardianAura = 0;
      EndGuardianAura(*other);
    }
    return;
  }
  if (own->inUse == 0) return;
  if (result == 1) {
    guardianActive = 1;
    // The count restarts with the start tick, so the cooldown picture begins at frame 0. Clearing
    // guardianSkillShown hides the icon and that picture alike in DrawBattle.
    guardianTicks = 0;
    guardianStart = TickCount();
    guardianSkillShown = 0;
    own->m_auraFlags.guardianAura = 1;
    const jObject_Effect* aura =
        g_pMyStage == nullptr
            ? nullptr
            : EffectAttachment::AttachEffectToMyPlayerList(*g_pMyStage, own, auraSprite,
                                                           auraMotions, kGuardianAuraEffect, 0, 1);
    if (EffectInView(aura)) PlaySound2D(kGuardianSound, kGuardianSoundPath, 0, 0);
  } else if (result == 2) {
    guardianActive = 0;
    own->SetTimer(kHitTimer);
    hitTarget();
    own->m_auraFlags.guardianAura = 0;
    EndGuardianAura(*own);
  }
}

void WhisperOfMonsterEvent::OnPunishMark(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kPunishMarkBytes || WhisperLocalPlayer() == nullptr) return;
  // State 1 marks a target. State 2 starts a banner and then removes the mark; other states remove
  // it without a banner.
  const uint32_t state = GetLe32(message + 16);
  if (state == 1) {
    punishMarkShown = 1;
    punishTarget = static_cast<int32_t>(GetLe32(message + 12));
    return;
  }
  if (state == 2) StartBannerKind3(8);
  StopEffect();
}

}  // namespace vaelmoor
