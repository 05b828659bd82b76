/*
 * Runs the loading chapter's preload against small files written to the test's folder, then checks
 * the bar, the held sprites, the built dialogs and how a failed load ends it. The expectations
 * come from the preloader's own list: one helper gathers names for the path table, another writes
 * the files an entry reads, and a third counts the steps that let a window message through. Those
 * messages drive a test clock, so steps, time and drawn frames can be compared. Names must be in
 * the table before files are written, and the path cache is cleared once files have changed.
 */
#include "app/loading_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/loading_file_counter.h"
#include "app/loading_screen.h"
#include "app/resource_preloader.h"
#include "core/core_state.h"
#include "features/couples/couple_system.h"
#include "features/elements/property_inventory.h"
#include "features/feature_windows/feature_dialog_rows.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/timers/runtime_quest_dialog.h"
#include "gui/chat_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "resources/effect_resources.h"
#include "resources/file_loaded_port.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "support/pack_file_builder.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "support/test_files.h"
#include "tables/tbl_file_builder.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/quest_sprite_array.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// The width is cut down to a whole number, not rounded: 2900 files give 487, and half as many give
// 243 rather than 243.5 or 244. One file alone is too little for a single pixel of the bar.
TEST(LoadingBarTest, WidthFollowsTheFileCount) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},      {1, 0},      {6, 1},
                                               {1450, 243}, {2900, 487}, {5800, 974}};
  for (const auto& [count, width] : cases) EXPECT_EQ(LoadingBarWidth(count), width) << count;
}

// Takes the place of the real drawing: it paints nothing and keeps what the tests compare. A text
// is 100 wide whatever its letters, so a centred one starts 50 left of the middle. Of the bar's
// pieces, frame 2 is the one that grows and has its width kept, while frame 1 must be 500 wide
// whenever it is drawn.
class RecordingScreen : public LoadingScreenDrawing {
 public:
  // The thread is noted as a frame begins, so a frame started on a worker thread shows up in the
  // list even if its texts and widths are right.
  void BeginFrame() override { threads.push_back(std::this_thread::get_id()); }
  void DrawPicture(int32_t) override {}
  void SelectFont(int32_t) override {}
  int32_t TextWidth(std::u16string_view) override { return 100; }
  void DrawText(int32_t x, int32_t y, std::u16string_view text, int32_t alpha) override {
    texts.push_back({x, y, std::u16string(text)});
  }
  void FlushText() override {}
  void DrawBarFrame(int32_t frame, int32_t x, int32_t y, int32_t width, int32_t) override {
    if (frame == 2) bar_widths.push_back(width);
    if (frame == 1) {
      EXPECT_EQ(width, 500);
    }
  }
  void EndFrameAndPresent() override { ++presents; }

  struct Text {
    int32_t x, y;
    std::u16string text;
  };
  std::vector<std::thread::id> threads;
  std::vector<Text> texts;
  std::vector<int32_t> bar_widths;
  int presents = 0;
};

using Kind = PreloadEntry::Kind;

// The interface file names of the list: their folder comes from the resource-path table.
// The shared sprite slots' files that the dialog-building step loads.
std::vector<std::string> DialogFiles() {
  std::vector<std::string> names;
  for (const auto& files : {SystemDialogSpriteFiles(), GameDialogSpriteFiles(),
                            HelperTabSpriteFiles(), MusaWindowSpriteFiles(), QuestSpriteFiles()})
    for (const GuiSpriteFile& row : files) names.push_back(Utf16ToUtf8(row.file));
  for (const GuiSpriteFile& row : FeatureWindowSpriteFiles())
    names.push_back(Utf16ToUtf8(row.file));
  for (const auto files :
       {OxQuizEvent::SpriteFiles(), GambleSystem::SpriteFiles(), CoupleSystem::SpriteFiles(),
        RuntimeQuestDialog::SpriteFiles(), PropertyInventory::SpriteFiles(),
        WhisperOfMonsterEvent::SpriteFiles(), WeddingSystem::SpriteFiles()})
    for (const char16_t* file : files) names.push_back(Utf16ToUtf8(file));
  // These names come without an extension. The sprite's is added here; the motion of the same name
  // gets no entry from this function, because WriteFiles derives its path from the sprite's.
  for (const char16_t* file : WhisperOfMonsterEvent::DisplayFiles())
    names.push_back(Utf16ToUtf8(file) + ".spr");
  names.push_back(kSoundThumbSpriteFile);
  return names;
}

// The map events' displays that the preload's steps load: plain sprites, and sprites loaded
// with a motion file from the sprite's folder.
constexpr const char* kEventSprites[] = {"ChaosWar_Score_Board.spr",
                                         "pvpleague_win.spr",
                                         "pvpleague_lose.spr",
                                         "ChaosWar_Score_Number.spr",
                                         "fatewar_timeAndScoreUI.spr",
                                         "fatewar_timenumber.spr",
                                         "fatewar_mygetscore.spr",
                                         "img_TraGr_Number1.spr",
                                         "img_TraGr_Statusboard.spr",
                                         "img_TraGr_GoldStore.spr",
                                         "TraGr_join_icon.spr",
                                         "img_TraGr_Result.spr",
                                         "Dialog_KB_Quest.spr",
                                         "Btn_KB_Quest_OK.spr",
                                         "Dialog_KB_Answer.spr",
                                         "Btn_KB_Answer_OK.spr",
                                         "Dialog_Round_Ranking.spr",
                                         "Btn_Close5616.spr",
                                         "Dialog_Final_Ranking.spr",
                                         "OX_NUMBER.spr",
                                         "Dialog_rarodaLink_buff_info.spr",
                                         "radio_jqv_Char_Info.spr",
                                         "radio_rarodaLink_char_info.spr",
                                         "btn_rarodaLink_buff_info.spr"};
// The first two sprites share one motion, which WriteFiles therefore writes twice with the same
// content. InterfaceNames takes the sprite names alone from these pairs, since the motion's folder
// is found through the sprite.
constexpr std::pair<const char*, const char*> kEventAnimations[] = {
    {"ChaosWar_Icon_Join.spr", "ChaosWar_Icon.mot"},
    {"ChaosWar_Icon_Full.spr", "ChaosWar_Icon.mot"},
    {"ChaosWar_Logo.spr", "ChaosWar_Logo.mot"},
    {"Whisper_Punish.spr", "Whisper_Punish.mot"}};
// The faction war's sprites, loaded by its preload step; the punish mark has a motion beside it.
constexpr const char* kBattleMatchFiles[] = {
    "battle_match.spr", "battle_result.spr", "battle_pass.spr", "f_state.spr",
    "f_start.spr",      "f_number1.spr",     "f_number2.spr",   "title.spr"};
// Some of these names also stand in kEventSprites or kEventAnimations, fatewar_timenumber.spr for
// one. Such a file is written twice with the same one-frame record, so the order of the writes
// does not matter.
constexpr const char* kFateWarFiles[] = {"FB_OutsideIcon.spr",
                                         "Faction_War_Score_Board.spr",
                                         "ChaosWar_Score_Number.spr",
                                         "Faction_War_Start_End.spr",
                                         "fate_kill.spr",
                                         "fatewar_timeAndScoreUI.spr",
                                         "fatewar_currstate.spr",
                                         "fatewar_mygetscore.spr",
                                         "fatewar_timenumber.spr",
                                         "fatewar_direction.spr",
                                         "fatewar_message.spr",
                                         "static_fb_faction_help.spr",
                                         "Whisper_Punish.spr",
                                         "Whisper_Punish.mot"};

// Collects the names that are looked up by file name alone. A held entry with a slash in its name
// is left out, because it is read from that path as it stands. A pack pair belongs here only in
// slots 28 to 31 and then gives two names, the sprite pack with .csp and the motion pack with
// .cmo. The four steps matched by label at the end have no file name of their own, so their files
// are added by hand.
std::vector<std::string> InterfaceNames() {
  std::vector<std::string> names = DialogFiles();
  names.insert(names.end(), std::begin(kEventSprites), std::end(kEventSprites));
  for (const auto& [sprite, motion] : kEventAnimations) names.push_back(sprite);
  names.push_back("ResourceLoading.spr");
  for (const PreloadEntry& e : PreloadList()) {
    const bool bare = e.name.find('/') == std::string::npos;
    if (e.kind == Kind::kSprite || e.kind == Kind::kEffectObject || e.kind == Kind::kNameBoard ||
        (e.kind == Kind::kHeld && bare) ||
        (e.kind == Kind::kPackPair && e.slot >= 28 && e.slot <= 31))
      names.push_back(e.name + (e.kind == Kind::kPackPair ? ".csp" : ""));
    if (e.kind == Kind::kPackPair && e.slot >= 28 && e.slot <= 31)
      names.push_back(e.motion + ".cmo");
    if (e.name == "load guild war board") names.push_back("GuildWarUI.spr");
    if (e.name == "load yangyak icon") names.push_back("yangyak_icon.spr");
    if (e.name == "load fate war sprites")
      for (const char* file : kFateWarFiles) names.push_back(file);
    if (e.name == "load battle match sprites")
      for (const char* file : kBattleMatchFiles) names.push_back(file);
  }
  return names;
}

void WriteFile(const std::u16string& path, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path file(Utf16ToUtf8(path));
  std::filesystem::create_directories(file.parent_path());
  test::WriteBytes(file.string(), bytes);
}

// The pack holds a single record, the same plain one-frame sprite that the loose files contain.
std::vector<uint8_t> SpritePack(const std::string& name) {
  return test::SpritePackBytes({{0, 0, {1}, test::PlainSpriteRecord(name, 1)}});
}
std::vector<uint8_t> MotionPack(const std::string& name) {
  return test::MotionPackBytes({{0, 0, {1}, test::PlainMotionRecord(name, 1)}});
}

// The files one entry of the list reads, where its loader looks for them.
void WriteEntryFiles(const PreloadEntry& e) {
  const std::u16string name = Utf8ToUtf16(e.name);
  const std::u16string motion = Utf8ToUtf16(e.motion);
  const bool bare = e.name.find('/') == std::string::npos;
  // The cases have to agree with InterfaceNames: what is added to the path table there is written
  // below the interface folder here. A new kind of entry, or a new action that reads files, needs
  // a place in both functions, or its file lands where the loader does not look.
  switch (e.kind) {
    case Kind::kSprite:
    case Kind::kNameBoard:
      WriteFile(ResourceUiPath(name), test::PlainSpriteRecord(e.name, 1));
      break;
    case Kind::kByPath:
      WriteFile(name, test::PlainSpriteRecord(e.name, 1));
      break;
    case Kind::kEffectObject: {
      // Both files go into the folder found for the sprite's name; the motion's own name is not
      // looked up.
      const std::u16string folder = u"Ui/" + ResourceDir(name) + u"/";
      WriteFile(ResourceLocalePath(folder + name), test::PlainSpriteRecord(e.name, 1));
      WriteFile(ResourceLocalePath(folder + motion), test::PlainMotionRecord(e.motion, 1));
      break;
    }
    case Kind::kHeld:
      // The slash decides the place of the sprite only. The motion, when the entry has one, is
      // written at its own path in both cases.
      WriteFile(bare ? ResourceUiPath(name) : name, test::PlainSpriteRecord(e.name, 1));
      if (!e.motion.empty()) WriteFile(motion, test::PlainMotionRecord(e.motion, 1));
      break;
    case Kind::kPackPair:
      // Slots 28 to 31 are the pairs read from the interface folder; the other slots use the
      // entry's names as paths. The same range is tested in InterfaceNames, and the two must
      // change together.
      if (e.slot >= 28 && e.slot <= 31) {
        WriteFile(ResourceUiPath(name + u".csp"), SpritePack(e.name));
        WriteFile(ResourceUiPath(motion + u".cmo"), MotionPack(e.motion));
      } else {
        WriteFile(name + u".csp", SpritePack(e.name));
        WriteFile(motion + u".cmo", MotionPack(e.motion));
      }
      break;
    case Kind::kPackByPath:
      WriteFile(name + u".csp", SpritePack(e.name));
      break;
    case Kind::kAction:
      if (e.name == "load guild war board")
        WriteFile(ResourceUiPath(u"GuildWarUI.spr"), test::PlainSpriteRecord("GuildWarUI.spr", 1));
      if (e.name == "load yangyak icon")
        WriteFile(ResourceUiPath(u"yangyak_icon.spr"),
                  test::PlainSpriteRecord("yangyak_icon.spr", 1));
      if (e.name == "load fate war sprites")
        for (const char* file : kFateWarFiles) {
          const std::u16string wide = Utf8ToUtf16(file);
          const bool motion = std::string_view(file).ends_with(".mot");
          // The punish mark's sprite and motion are read from a folder below Ui, like the pairs in
          // kEventAnimations, and the remaining files by their interface path. The flag named
          // motion hides the outer string of that name inside this loop.
          const std::u16string path =
              motion || std::string_view(file) == "Whisper_Punish.spr"
                  ? ResourceLocalePath(u"Ui/" + ResourceDir(wide) + u"/" + wide)
                  : ResourceUiPath(wide);
          WriteFile(path,
                    motion ? test::PlainMotionRecord(file, 1) : test::PlainSpriteRecord(file, 1));
        }
      if (e.name == "load battle match sprites")
        for (const char* file : kBattleMatchFiles)
          WriteFile(ResourceUiPath(Utf8ToUtf16(file)), test::PlainSpriteRecord(file, 1));
      break;
  }
}

// The number of entries up to and including the first named `last` (all when empty) that load
// a file: each lets one window message through.
int FileSteps(const std::string& last = {}) {
  // The name is compared after the entry has been counted, so the named entry is included. With
  // three loads before it, a named load gives 4, but a named action gives 3, because an action as
  // such adds nothing. A name that is not on the list gives the count of the whole list.
  int count = 0;
  for (const PreloadEntry& e : PreloadList()) {
    if (e.kind != Kind::kAction) ++count;
    // The link buff panel's four sprites go to their slots by the pumping loader.
    if (e.name == "load link buff info") count += 4;
    if (e.name == last) break;
  }
  return count;
}

constexpr uint32_t kTickMessage = 0x0400 + 77;
constexpr int32_t kChatDialogId = kChatWindowDialogId;

// The loading chapter with its picture in the interface folder and the preload's files in the
// test's folder. Each window message the preload lets through takes 10 ms and posts the next,
// so the loading screen's pace can be seen on the test clock.
class LoadingChapterTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetCoreState();
    // A test before this one may have installed the features, whose windows load tables of
    // their own when the preload builds them: this preload builds the toolkit's windows only.
    SetFeatureDialogRows({});
    SetFeatureWindowPort(nullptr);
    // The chapter object is global and outlives a test, so its count and state from an earlier one
    // are cleared before this one starts.
    g_MyResource.ResetForTests();
    ClearRecentSystemMessages();
    SetLoadingScreenDrawing(&screen);
    SetTestClock(1000, LocalTime{});
    ResetLoginState();
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    SetWindowProcedure([this](uint32_t message, uint64_t, int64_t) -> int64_t {
      // Other messages are answered with 0 and neither count nor move the clock. A handled tick
      // posts exactly one successor, so the queue never holds more than one tick and a step cannot
      // take several at once.
      if (message != kTickMessage) return 0;
      ++pumped;
      // At 10 ms a message and about one frame per 40 ms, 400 file steps would come to 4000 ms and
      // roughly 100 frames.
      AdvanceTestClock(10);
      PostWindowMessage(kTickMessage);
      return 0;
    });
    // The first tick starts the chain. Without it the procedure would have nothing to handle,
    // pumped would stay 0 and the clock would stay at 1000.
    PostWindowMessage(kTickMessage);
    CreateEffectResources();
    SetFileLoadedPort(&file_counter_);
    // After the core reset: the picture goes where the service area's loader looks.
    test::WriteBytes(Utf16ToUtf8(ResourceUiPath(u"ResourceLoading.spr")),
                     test::PlainSpriteRecord("ResourceLoading", 3));
  }
  void TearDown() override {
    GetAppLoadingScreen().ReleasePicture();
    GetResourcePreloader().Release();
    ReleaseEffectResources();
    // The file counter and the screen are members of this fixture, and the window procedure
    // captures its address. All three are detached here, because the globals that refer to them
    // live on after the fixture is destroyed.
    SetFileLoadedPort(nullptr);
    ResetUiState();
    ResetSystemMessageState();
    SetLoadingScreenDrawing(nullptr);
    SetWindowProcedure(nullptr);
    ResetMessageQueue();
    ClearTestClock();
    ClearPathCache();
  }

  // Every file of the list, or only the checked loads' files.
  static void WriteFiles(bool checked_only) {
    // The checked loads' files are enough to bring the preload to its end, since an entry without
    // the checked mark may fail without stopping it.
    for (const PreloadEntry& e : PreloadList())
      if (e.checked || !checked_only) WriteEntryFiles(e);
    if (!checked_only)
      for (const std::string& name : DialogFiles())
        WriteFile(ResourceUiPath(Utf8ToUtf16(name)), test::PlainSpriteRecord(name, 1));
    // The wedding clothes.
    if (!checked_only)
      for (const char* dress : {"Wedding_Man", "Wedding_Girl", "Wedding_GirlAcc"}) {
        const std::u16string base = u"./data/Avatar/" + Utf8ToUtf16(dress);
        WriteFile(base + u".spr", test::PlainSpriteRecord(std::string(dress) + ".spr", 1));
        WriteFile(base + u".mot", test::PlainMotionRecord(std::string(dress) + ".mot", 1));
      }
    // The display objects' motions lie beside their sprites.
    if (!checked_only)
      for (const char16_t* file : WhisperOfMonsterEvent::DisplayFiles()) {
        const std::u16string sprite = ResourceUiPath(std::u16string(file) + u".spr");
        const std::string motion = Utf16ToUtf8(file) + ".mot";
        // Cuts the four characters of ".spr" off the sprite's full path and adds ".mot", so the
        // motion lands in the same folder under the same name.
        WriteFile(sprite.substr(0, sprite.size() - 4) + u".mot",
                  test::PlainMotionRecord(motion, 1));
      }
    if (!checked_only)
      WriteFile(u"./Image/Icon/Icon_Skill.spr", test::PlainSpriteRecord("Icon_Skill", 1));
    if (!checked_only) {
      // The link buff panel's table, with no rows.
      test::TblFileBuilder links;
      for (const char* name : {"nID", "link", "r1", "r2", "r3", "r4"}) links.Column(5, name);
      links.WriteChart("tb_RarodaLinkBuff.tbl");
      for (const char* name : kEventSprites)
        WriteFile(ResourceUiPath(Utf8ToUtf16(name)), test::PlainSpriteRecord(name, 1));
      for (const auto& [sprite, motion] : kEventAnimations) {
        const std::u16string folder = u"Ui/" + ResourceDir(Utf8ToUtf16(sprite)) + u"/";
        WriteFile(ResourceLocalePath(folder + Utf8ToUtf16(sprite)),
                  test::PlainSpriteRecord(sprite, 1));
        WriteFile(ResourceLocalePath(folder + Utf8ToUtf16(motion)),
                  test::PlainMotionRecord(motion, 1));
      }
    }
    // A path looked up before its file existed may still be cached, so the cache is emptied once
    // the files are in place. Tests that remove or add a file afterwards have to clear it again.
    ClearPathCache();
  }

  // Create must come first: it brings the chapter to phase 3 with the picture loaded, and FadeIn
  // follows. The preload is over when this returns, whether it went through or stopped at a failed
  // load, so callers can read ResourceLoadState, pumped and the held sprites at once.
  void Run() {
    g_MyResource.Create();
    EXPECT_EQ(ChapterPhase.load(), 3);
    EXPECT_NE(GetAppLoadingScreen().Picture(), nullptr) << "the chapter loads its picture";
    g_MyResource.FadeIn();
  }

  // The loading chapter's notices: popups of kind 31102.
  static std::vector<std::u16string> Notices() {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& m : RecentSystemMessages()) {
      // A popup of another kind fails the calling test, though its text is still returned and
      // counted with the rest.
      EXPECT_EQ(m.kind, kPlainNoticeKind);
      texts.push_back(m.text);
    }
    return texts;
  }

  RecordingScreen screen;
  LoadingFileCounter file_counter_;  // the sprite and motion readers move the bar through it
  int pumped = 0;
  RecordedMessageBoxes boxes_;  // the loaders' boxes for the files left out
  // Members are constructed before SetUp runs, so the table is in place when SetUp asks for the
  // path of the loading picture.
  test::ScopedResourcePathTable paths_{InterfaceNames(), "Main"};
  test::StringTableFixture strings_{{}, {{1150115, "Loading"}}};
};

TEST_F(LoadingChapterTest, PreloadDrawsTheScreenOnTheMainThreadWithAGrowingBar) {
  WriteFiles(false);
  Run();
  EXPECT_EQ(ResourceLoadState.load(), 1);
  // An empty box list shows that the written files match what the loaders asked for. The condition
  // in the message keeps it from reading a first box when there is none.
  EXPECT_EQ(boxes_.size(), 0u) << "a file of the list did not load: "
                               << (boxes_.size() ? Utf16ToUtf8(boxes_.boxes()[0].text) : "");
  // Every step ran (each file step lets a message through, and so do the dialogs' loads) and
  // every loaded entry is held.
  EXPECT_GT(pumped, FileSteps());
  for (const PreloadEntry& e : PreloadList()) {
    if (e.kind == Kind::kAction || e.kind == Kind::kPackPair || e.kind == Kind::kPackByPath)
      continue;
    // WriteEntryFiles gave each of these sprites one frame, so a frame count of 1 shows that the
    // file was really read and that the entry is more than an empty object.
    const jSprite* sprite = GetResourcePreloader().Sprite(e.name);
    EXPECT_TRUE(sprite != nullptr && sprite->frameCount == 1) << e.name;
  }
  EXPECT_NE(FindDialog(kChatDialogId), nullptr) << "the game dialogs were not built";
  // Every sprite and motion file read moved the bar.
  const int32_t count = g_MyResource.progress_count();
  // Half the file steps is a loose lower limit, so the check does not depend on how many files a
  // single step reads.
  EXPECT_GT(count, FileSteps() / 2);
  // This stops the test when too few frames were drawn, because the lines below read the first and
  // last elements of the recorded lists.
  ASSERT_GT(screen.presents, 10);
  EXPECT_TRUE(std::all_of(screen.threads.begin(), screen.threads.end(),
                          [](auto id) { return id == std::this_thread::get_id(); }));
  // Neighbouring widths may be equal, since several files can pass before the bar gains a pixel.
  // Sorted order allows that, so the next check asks for growth between the first frame and the
  // last.
  EXPECT_TRUE(std::is_sorted(screen.bar_widths.begin(), screen.bar_widths.end()));
  EXPECT_GT(screen.bar_widths.back(), screen.bar_widths.front());
  // Files may still be counted after the last frame was drawn, so its width can lag behind the
  // final count but must not exceed it.
  EXPECT_LE(screen.bar_widths.back(), LoadingBarWidth(count));
  // About one frame per 40 ms of loading between the steps (the dialogs' step, however long,
  // is followed by one frame).
  EXPECT_NEAR(screen.presents, FileSteps() * 10 / 40, 2);
  // The text sits 80 right of the centre, 70 above the bottom; dots follow it.
  EXPECT_EQ(screen.texts[0].x, 1024 / 2 - 50 + 80);
  // With the fixed text width of 100, the x above comes to 512 - 50 + 80 = 542, and y to 698.
  EXPECT_EQ(screen.texts[0].y, 768 - 70);
  EXPECT_EQ(screen.texts[1].text, u".");
  EXPECT_TRUE(Notices().empty());

  // Counting stops with the fade-out; the chapter moves on to the stage.
  g_MyResource.Update();
  EXPECT_EQ(ChapterPhase.load(), 6);
  ChapterIndex = kChapterResource;
  // Starting from 250 leaves so little of the fade that two calls are enough to reach the change
  // of chapter.
  ScreenFadeAlpha = 250;
  g_MyResource.FadeOut();
  g_MyResource.FadeOut();
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 0);
  EXPECT_EQ(WaitOverlayAlpha.load(), 1);
  EXPECT_EQ(GetAppLoadingScreen().Picture(), nullptr) << "the fade-out releases the picture";
  g_MyResource.CountLoadedFile();
  EXPECT_EQ(g_MyResource.progress_count(), count);
}

TEST_F(LoadingChapterTest, FailedCheckedLoadEndsThePreloadThere) {
  WriteFiles(false);
  // The other files of the list stay in place, so this missing one is what stops the preload.
  std::filesystem::remove(Utf16ToUtf8(ResourceUiPath(u"SystemHelpMessage.spr")));
  ClearPathCache();
  for (const int32_t level : {0, 2}) {
    // The second round must start from nothing, or a dialog or sprite kept from the first could
    // pass for its result. The tick that the first round left in the queue carries on the chain,
    // so no new one is posted.
    g_MyResource.ResetForTests();
    GetResourcePreloader().Release();
    ReleaseEffectResources();
    CreateEffectResources();
    ResetUiState();
    pumped = 0;
    ClearRecentSystemMessages();
    AccountLevel = level;
    Run();
    // State 2 marks a preload that ended at a failed checked load; one that ran through leaves 1.
    EXPECT_EQ(ResourceLoadState.load(), 2);
    // The missing file was the last step: neither the title after it nor the dialogs ran.
    EXPECT_EQ(pumped, FileSteps("SystemHelpMessage.spr")) << level;
    EXPECT_EQ(FindDialog(kChatDialogId), nullptr) << level;
    // The failure is the same in both rounds, but a notice is shown for account level 2 and none
    // for level 0.
    EXPECT_EQ(Notices().size(), level == 0 ? 0u : 1u);
    g_MyResource.Update();
    EXPECT_EQ(ChapterPhase.load(), 6);  // the stage still starts
  }
}

// Without the guild war board's sprite the preload ends at its step, before the number pack.
TEST_F(LoadingChapterTest, AMissingGuildWarBoardSpriteEndsThePreload) {
  WriteFiles(false);
  std::filesystem::remove(Utf16ToUtf8(ResourceUiPath(u"GuildWarUI.spr")));
  ClearPathCache();
  Run();
  EXPECT_EQ(ResourceLoadState.load(), 2);
  // The board's step is an action, which FileSteps does not count, so the expected number is that
  // of the file loads before it.
  EXPECT_EQ(pumped, FileSteps("load guild war board"));
  EXPECT_EQ(GetResourcePreloader().Sprite("data/OBJ/Item/Arrow.spr"), nullptr)
      << "the step after it did not run";
}

TEST_F(LoadingChapterTest, UncheckedFailuresDoNotStopIt) {
  WriteFiles(true);  // only the checked loads find their files
  Run();
  EXPECT_EQ(ResourceLoadState.load(), 1);
  // A load that finds no file still lets its message through, so at least one message per file
  // step is expected here too.
  EXPECT_GE(pumped, FileSteps());
  for (const PreloadEntry& e : PreloadList()) {
    if (e.kind == Kind::kAction || e.kind == Kind::kPackPair || e.kind == Kind::kPackByPath)
      continue;
    const jSprite* sprite = GetResourcePreloader().Sprite(e.name);
    // The comparison works in both directions: a checked entry must have a frame, and an unchecked
    // one must have none. A sprite object that exists without frames is taken as not loaded.
    EXPECT_EQ(sprite != nullptr && sprite->frameCount > 0, e.checked) << e.name;
  }
  EXPECT_NE(FindDialog(kChatDialogId), nullptr) << "the dialogs are built without their pictures";
}

TEST_F(LoadingChapterTest, TheStaticContentDrawsWithThePreloadedMarksAndPapers) {
  const std::vector<std::string> names = {
      "miniicon.spr",     "Party_King_My.spr",   "Party_King_Other.spr", "cooltime.spr",
      "quest_number.spr", "quest_new_paper.spr", "quest_new_paper2.spr"};
  for (const std::string& name : names)
    WriteFile(ResourceUiPath(Utf8ToUtf16(name)), test::PlainSpriteRecord(name, 1));
  ClearPathCache();
  for (const std::string& name : names) {
    if (name == "quest_new_paper2.spr") {
      EXPECT_EQ(GetStaticContentState().sprites.questPaper2, nullptr) << "not loaded yet";
    }
    // The steps run one by one from entries made here, without the chapter and its screen. A
    // failed step ends the test, since the comparisons below would otherwise be made with a sprite
    // that is not there.
    ASSERT_TRUE(RunPreloadStep({Kind::kSprite, name, {}})) << name;
  }
  const StaticContentSprites& s = GetStaticContentState().sprites;
  const ResourcePreloader& p = GetResourcePreloader();
  // Addresses are compared, not contents: the static content has to use the very sprites that the
  // preloader holds, not copies of them.
  EXPECT_EQ(s.miniIcon, p.Sprite("miniicon.spr"));
  EXPECT_EQ(s.partyCrown, p.Sprite("Party_King_My.spr"));
  EXPECT_EQ(s.partyKingOther, p.Sprite("Party_King_Other.spr"));
  EXPECT_EQ(s.cooltime, p.Sprite("cooltime.spr"));
  EXPECT_EQ(s.questNumber, p.Sprite("quest_number.spr"));
  EXPECT_EQ(s.questPaper, p.Sprite("quest_new_paper.spr"));
  // Two null pointers would pass the equality check that follows, so the sprite must first be
  // shown to exist.
  ASSERT_NE(s.questPaper2, nullptr);
  EXPECT_EQ(s.questPaper2, p.Sprite("quest_new_paper2.spr"));
}

TEST(PreloadListTest, CheckedLoadsAreThePartsTheStageCannotDoWithout) {
  // The names keep the order of the list, so the checks below also fix where the checked loads
  // stand among each other.
  std::vector<std::string> checked;
  for (const PreloadEntry& e : PreloadList())
    if (e.checked) checked.push_back(e.name);
  // The guild war board's sprite, the number and sunshine packs, nine soul-warrior packs, two
  // transformation effects, the help-message sprite and the soul-warrior body.
  ASSERT_EQ(checked.size(), 16u);
  // The groups above add up to 1 + 2 + 9 + 2 + 1 + 1 = 16, which puts the help sprite at index 14
  // and the body last at 15. The size is asserted first, so these positions exist when they are
  // read.
  EXPECT_EQ(checked.front(), "load guild war board");
  EXPECT_EQ(checked[1], "./data/OBJ/effect/number");
  EXPECT_EQ(checked[14], "SystemHelpMessage.spr");
  EXPECT_EQ(checked.back(), "./data/OBJ/JQV_body.spr");
}

}  // namespace
}  // namespace vaelmoor
