/*
 * Turns one byte string into messages for a client stage that lives as long as the process, then
 * puts the saved state back for the next input. The first call to RunWindowInput builds the single
 * rig: world files, tables, dialogs and stage, in that order, and last a snapshot. Each run opens
 * the family's windows, sends the chunks, advances and draws one frame, and restores. The snapshot
 * refers to live objects by address, so these must stay in place for as long as the rig does.
 */
#include "fuzz/window_rig.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/config_files.h"
#include "app/subsystem_wiring.h"
#include "core/code_page_fonts.h"
#include "features/features_state.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/stage_rig.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "scripting/npc_script_registry.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_message_copies.h"
#include "state/own_messenger.h"
#include "state/own_party.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/game_dialogs.h"
#include "world/world_generator.h"

namespace vaelmoor::fuzz {

class WindowRig {
 public:
  static WindowRig& Get() {
    // Allocated and never deleted, so no destructor runs at process exit and the references held
    // by the restore steps are never torn down in between.
    static WindowRig* rig = new WindowRig();
    return *rig;
  }

  // One input of `family` (window_families.h): its chunks to the dispatchers, a frame and a
  // draw, then the state put back.
  void Run(const WindowFamily& family, std::span<const uint8_t> input) {
    // Only closed dialogs get the call, and an id without a dialog is passed over.
    for (uint32_t id : family.windows)
      if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible == 0) d->SetVisible(1);
    size_t chunks = 0;
    // A chunk needs its three leading bytes, so one or two left over are ignored. Dropped chunks
    // count towards the eight as well. In the bag family of 22 messages, a first byte of 23 picks
    // entry 1, field id 102; length bytes 0x10 0x01 ask for 272 bytes, and if only 5 remain, the
    // message gets those 5.
    while (input.size() >= 3 && chunks++ < 8) {
      const WindowMessage& m = family.messages[input[0] % family.messages.size()];
      size_t n = static_cast<size_t>(input[1]) | static_cast<size_t>(input[2]) << 8;
      input = input.subspan(3);
      if (n > input.size()) n = input.size();
      // A copy, because the id is written into the message and the input is read-only.
      std::vector<uint8_t> message(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(n));
      input = input.subspan(n);
      if (m.link == WindowLink::kField) {
        // Too short to hold its id, the chunk is dropped before PutLe16 could write past the end;
        // the input has already moved on, so the next chunk is still read from its own start.
        if (message.size() < kFieldMsgHeaderSize) continue;
        PutLe16(message.data() + 2, m.id);
        stage_.Field(message);
      } else {
        if (message.size() < 2) continue;
        PutLe16(message.data(), m.id);
        GetMessengerServer().OnMessage(m.id, message.data(), static_cast<int32_t>(message.size()));
      }
    }
    stage_.Frames(1);
    stage_.Draw();
    Restore();
  }

 private:
  // A frame and a draw run before the snapshot, so whatever the first frame sets up belongs to the
  // state that every input returns to.
  WindowRig() : stage_(Enter()) {
    GetMessengerServer().SetActive(1);
    GetMessengerServer().SetSendAllowed(true);
    stage_.Frames(1);
    stage_.Draw();
    Snapshot();
  }

  // The world's files and what the client's start-up makes of them, before the stage.
  static StageRig& Enter() {
    // The directory comes first, since the world is generated into "." and the steps after it work
    // from there.
    EnterWorkDir();
    ClientCodePage = 949;
    SetServiceCodePage(949);
    std::string error;
    world::GenerateWorld(".", world::LaunchForm::kArea, error, world::WorldSettings{});
    if (!error.empty()) {
      std::fprintf(stderr, "window rig: the sample world: %s\n", error.c_str());
      std::abort();
    }
    LoadClientConfig();
    CreateTableSingletons();
    CreateMapChangeTables();
    RegisterNpcScriptFunctions();
    InstallSubsystems();
    BuildGameDialogs();
    return StageRig::Get();
  }

  // What the messages set: the own state's parts, the folders' value globals, the messenger's
  // records, the notices and which dialogs are open.
  void Snapshot() {
    MyInfoState& info = *g_pMyInfoState;
    Keep(info.Character());
    Keep(info.Stats());
    Keep(info.Combat());
    Keep(info.Pockets());
    Keep(info.Trade());
    Keep(info.Party());
    Keep(info.Messenger());
    Keep(info.Quests());
    Keep(info.MessageCopies());
    Keep(GetFeaturesState());
    Keep(GetStageState());
    Keep(GetMessengerServer().Records());
    Keep(MainNoticeLines);
    Keep(TopNoticeLines);
    for (const auto* list : {&GUIManager.hudList, &GUIManager.dialogList})
      for (int32_t i = 0; i < list->GetSize(); ++i)
        if (CGUIDialog* d = list->GetAt(i); d != nullptr) shown_.emplace_back(d, d->visible);
  }
  template <class T>
  void Keep(T& live) {
    // T has to be copyable and assignable. The copy sits behind a shared pointer, so copying the
    // std::function does not copy the state again, and being const it serves every restore
    // unchanged.
    auto copy = std::make_shared<const T>(live);
    restores_.emplace_back([&live, copy] { live = *copy; });
  }
  void Restore() {
    // State goes back before visibility, so a dialog's SetVisible already runs against the
    // restored values.
    for (const std::function<void()>& restore : restores_) restore();
    for (const auto& [dialog, visible] : shown_)
      if (dialog->visible != visible) dialog->SetVisible(visible);
    ClearRecentSystemMessages();
    stage_.ClearBoxes();
  }

  StageRig& stage_;
  std::vector<std::function<void()>> restores_;
  std::vector<std::pair<CGUIDialog*, uint8_t>> shown_;
};

int RunWindowInput(const WindowFamily& family, const uint8_t* data, size_t size) {
  // Longer inputs return before the rig is even built.
  if (size > 65536) return 0;
  WindowRig::Get().Run(family, {data, size});
  return 0;
}

}  // namespace vaelmoor::fuzz
