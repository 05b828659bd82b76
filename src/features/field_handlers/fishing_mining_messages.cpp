/*
 * Applies the server's fishing and mining steps to the characters on the field. Each entry point
 * reads the id and the value, then goes either to the own character or to the in-use player slots
 * with that id. The step functions act as small state machines: the bite count or the active flag
 * set by a start decides whether a later value is accepted. Notices and the stage's fishing and
 * mining states are touched for the own character only. The entry points must test the scene
 * first, since the helpers use the project pointer unchecked.
 */
#include "features/field_handlers/fishing_mining_messages.h"

#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kStandMotion = 0;
constexpr int32_t kPullMotion = 10;
constexpr int32_t kCastMotion = 12;
constexpr int32_t kPullFrames = 280;
constexpr int32_t kDigFrames = 40;
constexpr float kLineOut = -30.0f;

struct Sound {
  int32_t id;
  const char* file;
};
constexpr Sound kLineOutSound{479, "sound/ETC/fishing1.wav"};
constexpr Sound kEmptyPullSound{481, "sound/ETC/fishing3.wav"};
constexpr Sound kCatchSound{480, "sound/ETC/fishing2.wav"};

bool SceneReady() {
  return g_pProject != nullptr && g_pProject->GetMapView() != nullptr;
}

jObject_MyPlayer* OwnInUse() {
  jObject_MyPlayer* own = g_pProject->GetMyPlayer();
  return own != nullptr && own->inUse != 0 ? own : nullptr;
}

void Box(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void RedNotice(int32_t text, int32_t life) {
  MainNoticeLines.AddLine(StringText(text), 255, 0, 0, life);
}

void PlayFlat(const Sound& sound) {
  PlaySound2D(sound.id, sound.file, 0, 0);
}

// Heard at the own character (or at the fisher without one), coming from the fisher.
void PlayAt(const jObject& fisher, const Sound& sound) {
  double lx = fisher.x, ly = fisher.y;
  if (const jObject_MyPlayer* own = g_pProject->GetMyPlayer(); own != nullptr && own->inUse != 0) {
    lx = own->x;
    ly = own->y;
  }
  // The listening point is cut to whole units, 120.7 becoming 120, while the fisher's position
  // keeps its fraction.
  PlaySound3D(sound.id, sound.file, static_cast<float>(static_cast<int32_t>(lx)),
              static_cast<float>(static_cast<int32_t>(ly)), static_cast<float>(fisher.x),
              static_cast<float>(fisher.y), 0);
}

// An item the own state announces: not when the id list holds it.
bool AnnounceFind(int32_t item) {
  // The list test comes first, so no text is built for a listed item. False also covers a missing
  // own state and an item that yields no text.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->IsInIdList(item)) return false;
  return g_pMyInfoState->BuildItemInfoText(item, 1) != nullptr;
}

bool IsMiningFind(int32_t value, bool own) {
  // Both ends of the range count as finds. The single id 8980044 is accepted for the own character
  // only; for another player the same value changes nothing.
  return (value >= 8920011 && value <= 8920921) || (own && value == 8980044);
}

// m_fishingBites doubles as the sign that the line is out: 0 before the cast, 1 to 3 after it. It
// decides what a value of 0 means, first the cast and then an empty pull. The stage state is
// written before any check, so it takes a negative stage too, although nothing else changes then.
void OwnFishing(jObject_MyPlayer& own, int32_t value, int8_t stage) {
  GetStageState().FishingStateA = stage;
  if (stage == 0) {
    own.m_fishingState = 0;
    own.m_fishingBites = 0;
    own.m_rodAngle = 0.0f;
    own.SetAction(kStandMotion);
    own.m_catchItemId = 0;
    own.m_catchTimer = 0;
    // The value gives the reason for the stop. Anything other than these three ends the fishing
    // without a box.
    if (value == -1) {
      Box(1120020);
      if (CGUIDialog* bag = FindDialog(kInventoryDialogId))
        if (CGUIControl* list = bag->GetControlById(kInventoryGrid))
          bag->SendEvent(0x0701, 1, list);
    } else if (value == -2) {
      Box(1120023);
    } else if (value == -3) {
      Box(110021);
    }
    return;
  }
  if (stage < 0) return;
  if (value == 0 && own.m_fishingBites == 0) {
    own.m_fishingState = static_cast<uint8_t>(stage);
    // The result is 1 to 3 and never 0; with 0 the next waiting message would be taken for a new
    // cast.
    own.m_fishingBites = static_cast<uint8_t>(CrtRand() % 3 + 1);
    own.m_rodAngle = kLineOut;
    own.SetAction(kCastMotion);
    own.m_bobUp = 0;
    PlayFlat(kLineOutSound);
  } else if (value == 0) {
    // The new stage goes into the next-state field, and m_fishingState keeps its value while the
    // pull of 280 frames is set up.
    own.m_fishingNextState = static_cast<uint8_t>(stage);
    own.m_catchItemId = 0;
    own.m_catchTimer = kPullFrames;
    own.SetAction(kPullMotion);
    RedNotice(1120022, 1600);
    PlayFlat(kEmptyPullSound);
  } else if (value > 0 && own.m_fishingBites > 0) {
    // A catch counts only after a cast. With the bite count still 0 it is ignored, as is a
    // negative value that comes with a stage above 0.
    own.m_fishingNextState = static_cast<uint8_t>(stage);
    own.m_catchItemId = value;
    own.m_catchTimer = kPullFrames;
    own.SetAction(kPullMotion);
    // The pull itself happens for any caught item; only the sound depends on the announcement.
    if (AnnounceFind(value)) PlayFlat(kCatchSound);
  }
}

// Follows the same steps as the own character, but without notices, and its sounds are placed in
// the scene. The stop ignores the value, so the reason for a failure has no effect here.
void OtherFishing(jObject_Player& player, int32_t value, int8_t stage) {
  if (stage == 0) {
    player.fFloatBob = 0.0f;
    player.m_fishingState = 0;
    player.m_fishingBites = 0;
    player.SetAction(kStandMotion);
    player.nBiteAux = 0;
    player.nBiteTicks = 0;
    return;
  }
  if (stage < 0) return;
  if (value == 0 && player.m_fishingBites == 0) {
    player.m_fishingState = stage;
    player.fFloatBob = kLineOut;
    player.m_fishingBites = static_cast<uint8_t>(CrtRand() % 3 + 1);
    player.SetAction(kCastMotion);
    player.bBobUp = 0;
    // An empty pull and a catch share the next branch: nBiteAux is 0 for the first and the item id
    // for the second, and the same test picks the sound.
    PlayAt(player, kLineOutSound);
  } else if (value >= 0 && player.m_fishingBites > 0) {
    player.m_fishingNextState = static_cast<uint8_t>(stage);
    player.nBiteAux = value;
    player.nBiteTicks = kPullFrames;
    player.SetAction(kPullMotion);
    PlayAt(player, value == 0 ? kEmptyPullSound : kCatchSound);
  }
}

// m_miningActive guards the order: a start is taken only while it is 0 and a find only while it is
// 1. A repeated start therefore does not restart the motion, and a find after a stop is dropped.
void OwnMining(jObject_MyPlayer& own, int32_t value) {
  StageState& state = GetStageState();
  if (value == -1) {
    state.FishingStateB = 0;
    own.m_gatherState = 0;
    own.SetAction(kStandMotion);
    own.m_miningActive = 0;
  } else if (value == -2) {
    // A refusal only shows its line. State, flag and motion stay as they are, so mining that is
    // under way continues.
    RedNotice(1120042, 1000);
  } else if (value == 4) {
    RedNotice(110021, 1000);
  } else if (value == 5) {
    state.FishingStateB = 0;
    Box(1074112);
    own.m_gatherState = 0;
    own.m_miningActive = 0;
    own.SetAction(kStandMotion);
  } else if (value == 1 && own.m_miningActive == 0) {
    state.FishingStateB = 1;
    own.m_gatherState = 1;
    own.m_miningActive = 1;
    own.SetAction(kCastMotion);
  } else if (value > 5 && own.m_miningActive == 1 && IsMiningFind(value, true)) {
    // For example 8920500 is taken as a find, while 6 passes the test for values above 5 but fails
    // the id range and does nothing.
    state.FishingStateB = 1;
    own.m_gatherItemId = value;
    own.m_gatherTimer = kDigFrames;
    // Notes whether the motion was already past frame 2 when the find arrived: frame 2 gives 0,
    // frame 3 gives 1.
    own.m_gatherLate = own.GetFrame() > 2 ? 1 : 0;
    AnnounceFind(value);
  }
}

// The refusals -2 and 4 match no branch here, so they leave other players unchanged. A stop and an
// interruption differ in the gather state they leave, -1 against 0.
void OtherMining(jObject_Player& player, int32_t value) {
  if (value == -1) {
    player.m_gatherState = -1;  // 255 as a byte
    player.SetAction(kStandMotion);
    player.m_gatherStarted = 0;
  } else if (value == 5) {
    player.m_gatherState = 0;
    player.m_gatherStarted = 0;
    player.SetAction(kStandMotion);
  } else if (value == 1 && player.m_gatherStarted == 0) {
    player.m_gatherState = 1;
    player.m_gatherStarted = 1;
    player.SetAction(kCastMotion);
  } else if (value > 5 && player.m_gatherStarted == 1 && IsMiningFind(value, false)) {
    player.nGatherItem = value;
    player.nGatherRepeats = kDigFrames;
    player.bGatherQuiet = player.GetFrame() > 2 ? 1 : 0;
  }
}

template <typename Step>
void ForEachOther(int32_t id, Step step) {
  // Every slot with the id, not only the first.
  for (jObject_Player& player : g_pProject->players)
    if (player.inUse != 0 && player.serverId == id) step(player);
}

}  // namespace

// Reads up to byte 20, so the record needs at least 21 bytes. The stage is a signed byte: 0xFF
// arrives as -1 and starts no step.
void FishingMiningMessages::OnFishing(const uint8_t* record) {
  if (!SceneReady()) return;
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  const auto value = static_cast<int32_t>(GetLe32(record + 16));
  const auto stage = static_cast<int8_t>(record[20]);
  if (id == MyCharacterId) {
    if (jObject_MyPlayer* own = OwnInUse()) OwnFishing(*own, value, stage);
    return;
  }
  ForEachOther(id, [&](jObject_Player& p) { OtherFishing(p, value, stage); });
}

// Reads up to byte 19. When the own character is not in use the message is dropped; it is never
// applied to a player slot that carries the own id.
void FishingMiningMessages::OnMining(const uint8_t* record) {
  if (!SceneReady()) return;
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  const auto value = static_cast<int32_t>(GetLe32(record + 16));
  if (id == MyCharacterId) {
    if (jObject_MyPlayer* own = OwnInUse()) OwnMining(*own, value);
    return;
  }
  ForEachOther(id, [&](jObject_Player& p) { OtherMining(p, value); });
}

}  // namespace vaelmoor
