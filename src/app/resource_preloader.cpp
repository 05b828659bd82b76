#include "app/resource_preloader.h"

#include <utility>

#include "features/couples/couple_system.h"
#include "features/elements/property_inventory.h"
#include "features/events/chaos_war_status.h"
#include "features/events/tragr_event.h"
#include "features/guild_war/guild_war_ui.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "features/minigame/battlematch/battle_match.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/minigame/yangyak/yangyak_event_icon.h"
#include "features/quiz/kb_quiz_event.h"
#include "features/timers/runtime_quest_dialog.h"
#include "objects/game_object.h"
#include "platform/wide_text.h"
#include "resources/effect_resources.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/resource_path_tbl.h"
#include "ui/dialogs/game_dialogs.h"

namespace vaelmoor {

struct ResourcePreloader::Held {
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motions;
  std::unique_ptr<jObject> object;
};

namespace {

using Kind = PreloadEntry::Kind;

std::u16string Wide(const std::string& text) {
  return Utf8ToUtf16(text);
}

// Slots whose packs are item icons: their ids also go into the item icon index.
bool IsItemIconSlot(int32_t slot) {
  return (slot >= 0 && slot <= 26) || (slot >= 32 && slot <= 36);
}

constexpr int32_t kEmoticonFirstSlot = 28;
constexpr int32_t kEmoticonLastSlot = 31;
constexpr int32_t kNumberSlot = 80;
constexpr int32_t kMobSignSlot = 82;

}  // namespace

ResourcePreloader::ResourcePreloader() = default;

ResourcePreloader::~ResourcePreloader() {
  Release();
}

ResourcePreloader& GetResourcePreloader() {
  static ResourcePreloader preloader;
  return preloader;
}

bool ResourcePreloader::RunStep(const PreloadEntry& entry) {
  switch (entry.kind) {
    case Kind::kAction:
      if (entry.name == "build game dialogs") {
        BuildGameDialogs();
        // The couple dialogs use the game dialogs' shared button sprites.
        InitCoupleDialogs();
      }
      if (entry.name == "create board mini-game") CreateQWKeeperWindows();
      if (entry.name == "load guild war board") return GetGuildWarUI().LoadSprites();
      if (entry.name == "load yangyak icon") LoadYangyakIcon();
      if (entry.name == "load fate war sprites") GetFateWarStatus().LoadSprites();
      // A missing picture only leaves it out of the match's display.
      if (entry.name == "load battle match sprites") GetBattleMatch().LoadSprites();
      // Each creation replaces the object of an earlier preload.
      if (entry.name == "create property inventory") CreatePropertyInventory();
      if (entry.name == "create ox quiz") CreateOxQuizWindows();
      if (entry.name == "create kb quiz") CreateKbQuizEvent();
      // Its windows are built with the game's dialogs, which come later in the list.
      if (entry.name == "create tragr event") CreateTraGrEvent().LoadSprites();
      if (entry.name == "create gamble system") CreateGambleWindow();
      if (entry.name == "create runtime quest") CreateRuntimeQuestWindow();
      if (entry.name == "load chaos war sprites") GetChaosWarStatus().LoadSprites();
      if (entry.name == "load link buff info") GetRarodaLinkBuffInfo().LoadResources();
      if (entry.name == "create wedding dialogs") CreateWeddingDialogs();
      if (entry.name == "init monster whisper event") LoadWhisperOfMonsterWindows();
      // "init seance card album" runs with the game dialogs' build, which the album needs;
      // "create number effect group" is its pack's load. "init player figures" and "create
      // stage feature objects" name objects that no part of the client says more of.
      return true;
    case Kind::kPackPair:
    case Kind::kPackByPath:
      return LoadPack(entry);
    default:
      return LoadHeld(entry);
  }
}

void ResourcePreloader::BuildGameDialogs() {
  vaelmoor::BuildGameDialogs();
}

bool ResourcePreloader::LoadHeld(const PreloadEntry& entry) {
  auto held = std::make_unique<Held>();
  const std::u16string name = Wide(entry.name);
  bool loaded = false;
  switch (entry.kind) {
    case Kind::kSprite:
      loaded = LoadUISprite(held->sprite, name);
      break;
    case Kind::kByPath:
      loaded = LoadSprite(held->sprite, name);
      break;
    case Kind::kEffectObject:
      loaded = LoadUISpriteFolder(held->sprite, name, held->motions, Wide(entry.motion));
      if (loaded) {
        held->object = std::make_unique<jObject>();
        held->object->sprite = held->sprite.get();
        held->object->motionSet = held->motions.get();
        held->object->SetPos(0.0, 0.0);
      }
      break;
    case Kind::kHeld:
      // A bare name is an interface file; a path names its file below the working folder.
      loaded = entry.name.find('/') == std::string::npos ? LoadUISprite(held->sprite, name)
                                                         : LoadSprite(held->sprite, name);
      if (loaded && !entry.motion.empty())
        loaded = LoadMotionSet(held->motions, Wide(entry.motion));
      break;
    case Kind::kNameBoard: {
      std::u16string path;
      if (g_pResourcePathTbl != nullptr) g_pResourcePathTbl->MakeUiPath(path, name);
      held->sprite = std::make_unique<jSprite>();
      loaded = !path.empty() && held->sprite->Load(path);
      break;
    }
    default:
      break;
  }
  held_[entry.name] = std::move(held);
  return loaded;
}

bool ResourcePreloader::LoadPack(const PreloadEntry& entry) {
  const std::u16string sprites = Wide(entry.name) + u".csp";
  if (entry.kind == Kind::kPackByPath)
    return LoadSpritePackGroup(entry.slot, sprites, entry.slot == kMobSignSlot);
  const std::u16string motions = Wide(entry.motion) + u".cmo";
  if (entry.slot >= kEmoticonFirstSlot && entry.slot <= kEmoticonLastSlot)
    return LoadUiPackGroup(entry.slot, sprites, motions, false);
  if (IsItemIconSlot(entry.slot)) return LoadItemIconGroup(entry.slot, sprites, motions);
  // The number group is read with its images and reports nothing itself: the chapter does.
  if (entry.slot == kNumberSlot) return LoadSpriteIntoExQuiet(entry.slot, sprites, motions, true);
  // The spend-item pack (27) and every effect, avatar and notice pack: sprites on first use.
  return LoadSpriteIntoEx(entry.slot, sprites, motions, false);
}

jSprite* ResourcePreloader::Sprite(const std::string& name) const {
  const auto found = held_.find(name);
  return found != held_.end() ? found->second->sprite.get() : nullptr;
}

jSprite* ResourcePreloader::HoldInterfaceSprite(const std::string& name) {
  if (held_.find(name) == held_.end()) LoadHeld({Kind::kSprite, name, {}});
  return Sprite(name);
}

jMotionSet* ResourcePreloader::Motion(const std::string& name) const {
  const auto found = held_.find(name);
  return found != held_.end() ? found->second->motions.get() : nullptr;
}

jObject* ResourcePreloader::EffectObject(const std::string& name) const {
  const auto found = held_.find(name);
  return found != held_.end() ? found->second->object.get() : nullptr;
}

void ResourcePreloader::Release() {
  for (auto& [name, held] : held_) held->object.reset();
  held_.clear();
}

}  // namespace vaelmoor
