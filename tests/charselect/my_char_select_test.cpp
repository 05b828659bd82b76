/*
 * Drives the character select chapter through building, fades, intro, panels, clicks, keys and
 * drawing, against a fake scene, stage, character list and sound output from the shared fixture.
 * Control runs through a few globals: ChapterIndex names the screen, ChapterPhase its step, and
 * ScreenFadeAlpha the darkness that FadeIn and FadeOut move. Tests set these by hand, call one
 * chapter method and read back both the globals and what the fakes recorded. A chapter must be
 * created and its intro run out before panels and clicks respond, so most tests start from
 * CreatedChapter. Globals outside the fixture's care are put back at the end of a test.
 */
#include "charselect/my_char_select.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "device/sound_player.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_static.h"
#include "objects/player_object.h"
#include "platform/rect.h"
#include "platform/wide_text.h"
#include "resources/resource_services.h"
#include "resources/resource_test_files.h"
#include "resources/sprite.h"
#include "resources/sprite_image_port.h"
#include "support/options_port_fake.h"
#include "support/scoped_resource_path_table.h"
#include "support/sized_sprite.h"

#include "core/app_globals.h"
#include "select_test_fixture.h"

namespace vaelmoor::test {
namespace {

using ChapterTest = CharSelectTest;

TEST_F(ChapterTest, CreateBuildsOnceUntilTheCreatedFlagIsCleared) {
  MyCharSelect chapter;
  // A negative index and a moved camera are set up front, so the zeros checked below can only come
  // from Create.
  chapter.SetServerIndex(-3);
  scene.camera_x = 50;
  chapter.Create();
  EXPECT_TRUE(chapter.created());
  EXPECT_EQ(scene.loaded_projects, std::vector<std::string>{"./Data/Project/login.prj"});
  EXPECT_EQ(scene.camera_x, 0.0);
  EXPECT_EQ(chapter.GetServerIndex(), 0);
  EXPECT_EQ(chapter.remembered_server(), 0);
  EXPECT_EQ(chapter.GetChannelIndex(), 0);
  EXPECT_EQ(chapter.screen_mode(), 1);
  EXPECT_EQ(chapter.tint(), (std::array<int32_t, 3>{255, 255, 255}));
  EXPECT_EQ(chapter.current_panel(), kPanelServer);
  EXPECT_TRUE(chapter.panel_visible(kPanelServer));
  EXPECT_TRUE(chapter.server_panel_active());
  EXPECT_EQ(chapter.delete_dialog().visible, 0);
  EXPECT_EQ(chapter.name_box().visible, 1);

  // The second call finds the created flag set and loads nothing. ClearCreated lifts that guard,
  // and the third call loads the project again, which makes two loads in all.
  chapter.Create();
  EXPECT_EQ(scene.loaded_projects.size(), 1u);
  chapter.ClearCreated();
  chapter.Create();
  EXPECT_EQ(scene.loaded_projects.size(), 2u);
  // The dialogs are built once only.
  EXPECT_EQ(chapter.delete_dialog().controls.GetSize(), 4);
}

// Without the in-game window picture the delete dialog still covers its box and buttons, so a
// click on its OK reaches it instead of being held by a dialog of no size.
TEST_F(ChapterTest, TheDeleteDialogWithoutItsPictureCoversItsControls) {
  // No picture is provided here, so the dialog must take its size from the plain width and height
  // constants.
  MyCharSelect chapter;
  chapter.Create();
  CGUIDialog& d = chapter.delete_dialog();
  EXPECT_EQ(d.rect.left, 350);
  EXPECT_EQ(d.rect.top, 300);
  EXPECT_EQ(d.width, kDeleteDialogPlainWidth);
  EXPECT_EQ(d.height, kDeleteDialogPlainHeight);
  for (uint32_t id : {kDeleteDialogOkId, kDeleteDialogCancelId}) {
    // Control positions are relative to the dialog, whose corner is at 350, 300. Two pixels are
    // added to test a point just inside each button instead of its edge.
    const CGUIButton* button = d.GetButton(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_TRUE(PtInRect(d.rect, 350 + button->x + 2, 300 + button->y + 2)) << id;
  }
  EXPECT_TRUE(PtInRect(d.rect, 350 + 28 + 146, 300 + 41 + 12)) << "the edit box";
}

// The counterpart of the -3 case above: a valid choice has to survive the build, or a player
// coming back to this screen would lose the server picked before.
TEST_F(ChapterTest, CreateKeepsAPositiveServerSelection) {
  MyCharSelect chapter;
  chapter.SetServerIndex(1);
  chapter.set_remembered_server(1);
  chapter.Create();
  EXPECT_EQ(chapter.GetServerIndex(), 1);
  EXPECT_EQ(chapter.remembered_server(), 1);
}

TEST_F(ChapterTest, ServerListFadeInEndsInPhaseFour) {
  auto chapter = CreatedChapter();
  // Each call takes 20 off the alpha: 40, 20, 0. The phase must still be 3 while any darkness is
  // left, and it is 4 once the fade has ended.
  ChapterPhase = 3;
  ScreenFadeAlpha = 40;
  chapter->FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 20);
  EXPECT_EQ(ChapterPhase.load(), 3);
  chapter->FadeIn();
  chapter->FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(chapter->screen_mode(), 1);
}

TEST_F(ChapterTest, CharacterListFadeInPlacesThePageAndTheArrows) {
  auto chapter = CreatedChapter();
  jObject* start = scene.Add(select_ids::kStart);
  jObject* prev = scene.Add(select_ids::kPrevPage);
  jObject* next = scene.Add(select_ids::kNextPage);
  // The next arrow starts hidden so that its return is seen as a change.
  next->inUse = 0;
  ChapterIndex = kChapterCharacterList;
  ChapterPhase = 3;
  // With the alpha already at 0 a single FadeIn finishes the fade, and the page setup runs in that
  // same call.
  ScreenFadeAlpha = 0;
  chapter->FadeIn();
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(chapter->screen_mode(), 2);
  EXPECT_EQ(WaitOverlayAlpha.load(), 254);
  EXPECT_EQ(characters.shownPages, std::vector<int32_t>{1});
  EXPECT_EQ(start->inUse, 0);
  EXPECT_EQ(prev->inUse, 0);
  EXPECT_EQ(next->inUse, 1);
}

TEST_F(ChapterTest, FadeOutOfTheServerListSwitchesToTheCharacterList) {
  auto chapter = CreatedChapter();
  // From the server list one FadeOut is enough: it drops the channel server link and enters the
  // character list at phase 1. The character list's own fade out, tested next, takes several
  // calls.
  ChapterPhase = 6;
  ASSERT_TRUE(GetChannelServer().IsActive());
  chapter->FadeOut();
  EXPECT_FALSE(GetChannelServer().IsActive());
  EXPECT_EQ(ChapterIndex.load(), kChapterCharacterList);
  EXPECT_EQ(ChapterPhase.load(), 1);
  EXPECT_EQ(WaitOverlayAlpha.load(), 1);
}

TEST_F(ChapterTest, FadeOutOfTheCharacterListGoesToLoadingOrStraightToTheStage) {
  for (uint8_t loaded : {0, 1, 2}) {
    auto chapter = CreatedChapter();
    GetCharSelServer().SetActive(1);
    ResourceLoadState = loaded;
    ChapterIndex = kChapterCharacterList;
    ChapterPhase = 6;
    // The alpha rises by 20 and is capped: 230, 250, 255. The third call finds the screen dark,
    // closes the link and changes the chapter. A load state of 0 leads to the resource chapter,
    // while 1 and 2 both go straight to the stage.
    ScreenFadeAlpha = 230;
    chapter->FadeOut();
    EXPECT_EQ(ScreenFadeAlpha.load(), 250);
    EXPECT_EQ(ChapterPhase.load(), 6);
    EXPECT_TRUE(GetCharSelServer().IsActive()) << "the link stays until the screen is dark";
    chapter->FadeOut();
    chapter->FadeOut();
    EXPECT_EQ(ScreenFadeAlpha.load(), 255);
    EXPECT_EQ(ChapterPhase.load(), 0);
    EXPECT_EQ(ChapterIndex.load(), loaded > 0 ? kChapterStage : kChapterResource);
    EXPECT_FALSE(GetCharSelServer().IsActive());
  }
  // The load state is a global, so the last case's 2 is cleared for the tests that follow.
  ResourceLoadState = 0;
}

TEST_F(ChapterTest, LeaveActsOnlyInTheCharacterList) {
  auto chapter = CreatedChapter();
  // Phase 5 is an arbitrary mark for the first half: if Leave did anything in the server list, the
  // phase would no longer be 5. In the character list the same call closes the link and starts the
  // server list from phase 0.
  ChapterPhase = 5;
  GetCharSelServer().SetActive(1);
  chapter->Leave();
  EXPECT_TRUE(GetCharSelServer().IsActive());
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 5);
  ChapterIndex = kChapterCharacterList;
  chapter->Leave();
  EXPECT_FALSE(GetCharSelServer().IsActive());
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 0);
}

TEST_F(ChapterTest, IntroRunsTwoHundredUpdatesThenMusicAndGong) {
  MyCharSelect chapter;
  chapter.Create();
  chapter.set_panel_alpha(255.0f);
  jObject* back = scene.Add(select_ids::kBackToList, {0, 0, 50, 50});
  // The countdown starts at 200 and loses one per update, so 199 updates leave 1. That is the last
  // state in which input must still be ignored.
  for (int i = 0; i < 199; ++i) chapter.Update();
  EXPECT_EQ(chapter.intro_countdown(), 1);
  EXPECT_EQ(MusicStarts(), 0u);
  // Mouse down and double click do nothing while the intro runs.
  back->SetAction(1);
  chapter.OnLButtonDown(nullptr, 0x0201, 0, 0, 10, 10);
  EXPECT_EQ(back->GetMotion(), 1);
  EXPECT_TRUE(Sounds().empty());
  // The 200th update brings the countdown to 0 and starts the music and the gong, sound 546, in
  // the same step.
  chapter.Update();
  EXPECT_EQ(chapter.intro_countdown(), 0);
  EXPECT_EQ(MusicStarts(), 1u);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{546});
  // The panels only start after the intro: the server panel's alpha was not touched.
  EXPECT_EQ(chapter.panel_alpha(), 255.0f);
  chapter.OnLButtonDown(nullptr, 0x0201, 0, 0, 10, 10);
  EXPECT_EQ(back->GetMotion(), 2);

  // A rebuild (the stage returning) shows no intro again.
  chapter.ClearCreated();
  chapter.Create();
  EXPECT_EQ(chapter.intro_countdown(), 0);
}

TEST_F(ChapterTest, UpdateWithoutSceneDoesNothing) {
  SetSelectScene(nullptr);
  MyCharSelect chapter;
  // Update builds the chapter by itself when it was not created yet. Without a scene it stops
  // there: the countdown keeps its full 200 and Draw reports 0.
  chapter.Update();
  EXPECT_TRUE(chapter.created());
  EXPECT_EQ(chapter.intro_countdown(), 200);
  EXPECT_EQ(chapter.Draw(), 0);
}

TEST_F(ChapterTest, MusicRestartRequestIsServedOnceAndRespectsAChannelMove) {
  stage.musicRestart = true;
  stage.channelMove = true;
  auto chapter = CreatedChapter();
  // Some music has to be playing first, otherwise the stop could not be told from silence. Its
  // sample is kept so that its status can be asked for after the updates.
  g_pMSound->ChangeMusic(0, "sound/bgm/BGM_NewJob.mp3", 100, 1);
  ASSERT_EQ(MusicStarts(), 1u);
  const AudioSample music = sound_player_.output()->plays().back().sample;
  ASSERT_EQ(sound_player_.output()->Status(music), kAudioPlaying);
  chapter->Update();
  chapter->Update();
  // The music stops and, during a channel move, does not start again.
  EXPECT_NE(sound_player_.output()->Status(music), kAudioPlaying);
  EXPECT_EQ(MusicStarts(), 1u);
  EXPECT_FALSE(stage.musicRestart);
  // Two updates have run already, so these 598 make 600 and the channel move is still on. The
  // 601st update clears it, exactly once.
  for (int i = 0; i < 598; ++i) chapter->Update();
  EXPECT_EQ(stage.channelMoveClears, 0);
  chapter->Update();
  EXPECT_EQ(stage.channelMoveClears, 1);
  EXPECT_FALSE(stage.channelMove);
}

// The select music reads the options again each time it would start: with music turned off
// (line 12 holding 1) it stays off at the intro's end and on the stage's restart request.
TEST_F(ChapterTest, SelectMusicRespectsTheMusicOffOption) {
  for (const int32_t music_off : {0, 1}) {
    SCOPED_TRACE(music_off);
    OptionsPortFake options;
    options.numbers[OptionsPort::kMusicOffLine] = music_off;
    // Both cases share one sound player whose record keeps growing, so starts are counted from
    // here and not from zero.
    const size_t before = MusicStarts();
    MyCharSelect chapter;
    chapter.Create();
    for (int i = 0; i < 200; ++i) chapter.Update();
    ASSERT_EQ(chapter.intro_countdown(), 0);
    // One read in 200 updates shows that the options are consulted when the music is about to
    // start, not on every update.
    EXPECT_EQ(options.calls, std::vector<std::string>{"LoadOptionData"});
    EXPECT_EQ(MusicStarts() - before, music_off == 1 ? 0u : 1u);
    stage.musicRestart = true;
    chapter.Update();
    EXPECT_FALSE(stage.musicRestart);
    EXPECT_EQ(options.calls.size(), 2u) << "read again for the restart";
    // The count covers both occasions: one start at the intro's end and one for the restart. With
    // the option set to 1 neither happens, yet the restart request is still used up.
    EXPECT_EQ(MusicStarts() - before, music_off == 1 ? 0u : 2u);
  }
}

TEST_F(ChapterTest, FinishButtonLogsAndEndsTheMainLoop) {
  auto chapter = CreatedChapter();
  scene.Add(select_ids::kFinish, {600, 720, 660, 750});
  Click(*chapter, 610, 730);
  EXPECT_EQ(Log(), (std::vector<std::u16string>{u"End at Login Window", u"[END]"}));
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_EQ(Sounds(), std::vector<int32_t>{547});
  // The click has set the global quit flag, which would otherwise look like a quit request to a
  // later test.
  QuitFlag = false;
}

TEST_F(ChapterTest, BackButtonOnTheCharacterListReturnsToTheServerList) {
  auto chapter = CreatedChapter();
  chapter->ClosePanel(kPanelServer);
  chapter->OpenPanel(kPanelCharList);
  scene.Add(select_ids::kGoBack, {900, 720, 950, 745});
  jObject* next = scene.Add(select_ids::kNextPage);
  next->inUse = 0;
  jObject* start = scene.Add(select_ids::kStart);
  ChapterIndex = kChapterCharacterList;
  // The button answers only when the panel is fully opaque. At 254 the click is dropped and the
  // phase stays 4; at 255 the same click is taken.
  chapter->set_panel_alpha(254.0f);
  Click(*chapter, 910, 730);
  EXPECT_EQ(ChapterPhase.load(), 4);
  chapter->set_panel_alpha(255.0f);
  Click(*chapter, 910, 730);
  // The click by itself does not change the chapter. It sets phase 5 and restores page 1 with its
  // arrows; the move to the server list comes from Leave.
  EXPECT_EQ(ChapterIndex.load(), kChapterCharacterList);
  EXPECT_EQ(ChapterPhase.load(), 5);
  EXPECT_EQ(next->inUse, 1);
  EXPECT_EQ(start->inUse, 0);
  EXPECT_EQ(chapter->character_page(), 1);
  chapter->Leave();
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 0);
}

// Creation's button back to the list, on the two pages whose arrows it sets.
TEST_F(ChapterTest, BackToListEndsCreationAndStandsThePageAgain) {
  const struct {
    int32_t page;
    uint8_t prev_shown;
    uint8_t next_shown;
  } cases[] = {{1, 0, 1}, {2, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    characters.createModes.clear();
    characters.shownPages.clear();
    auto chapter = CreatedChapter();
    chapter->set_screen_mode(3);
    chapter->SetCharacterPage(c.page);
    chapter->set_selected_slot(1);
    // Two figures are set up to tell apart what goes and what stays: the listed one at 0 carries
    // server id 4, the creation preview at 5 carries -1. Only the preview may be hidden.
    jObject_Player* listed = scene.Player(0);
    listed->inUse = listed->visible = 1;
    listed->SetServerId(4);
    jObject_Player* preview = scene.Player(5);
    preview->inUse = preview->visible = 1;
    preview->SetServerId(-1);
    chapter->name_box().GetIMEEditBox(30011)->buffer.text = u"Bob";
    // The scene outlives each case's chapter, so the buttons are looked up first and added only
    // when absent. Adding them again would leave two objects with one id.
    jObject* back = scene.Find(select_ids::kBackToList);
    if (back == nullptr) back = scene.Add(select_ids::kBackToList, {100, 100, 150, 150});
    back->inUse = 1;
    jObject* prev = scene.Find(select_ids::kPrevPage);
    if (prev == nullptr) prev = scene.Add(select_ids::kPrevPage);
    jObject* next = scene.Find(select_ids::kNextPage);
    if (next == nullptr) next = scene.Add(select_ids::kNextPage);
    jObject* start = scene.Find(select_ids::kStart);
    if (start == nullptr) start = scene.Add(select_ids::kStart);
    // Each arrow starts in the opposite of its expected state, so a page setup that did nothing
    // would fail in both cases.
    prev->inUse = static_cast<uint8_t>(1 - c.prev_shown);
    next->inUse = static_cast<uint8_t>(1 - c.next_shown);
    start->inUse = 1;
    // Bank B plays only on an idle channel: the first case's click is over.
    g_pMSound->StopEffectsB(-1);
    ClearSounds();

    Click(*chapter, 120, 120);
    // Ending creation is reported as mode 2 along with the page the player was on, while beginning
    // it, in the job panel test below, is reported as mode 1.
    EXPECT_EQ(characters.createModes,
              (std::vector<std::pair<uint16_t, int32_t>>{{uint16_t{2}, c.page}}));
    EXPECT_EQ(chapter->screen_mode(), 2);
    EXPECT_TRUE(chapter->name_box().GetIMEEditBox(30011)->buffer.text.empty());
    // The slot was 1 before the click. With no slot selected the start button is hidden as well,
    // as checked below.
    EXPECT_EQ(chapter->selected_slot(), -1);
    EXPECT_EQ(preview->visible, 0) << "the creation preview goes";
    EXPECT_EQ(listed->visible, 1);
    EXPECT_EQ(prev->inUse, c.prev_shown);
    EXPECT_EQ(next->inUse, c.next_shown);
    EXPECT_EQ(start->inUse, 0);
    EXPECT_EQ(characters.shownPages, std::vector<int32_t>{c.page});
    EXPECT_EQ(SoundsB(), std::vector<int32_t>{401});
    // The figures belong to the scene, so they are put away here before the next case builds its
    // chapter.
    preview->inUse = preview->visible = 0;
    listed->inUse = listed->visible = 0;
  }
}

// The job panel's select button starts the setup at once: the server hears of it, and the
// second click sound goes to bank B.
TEST_F(ChapterTest, SelectJobOpensTheSetupAndBeginsCreation) {
  auto chapter = CreatedChapter();
  // The server panel is open after Create, so it is closed before the job panel takes its place.
  chapter->ClosePanel(kPanelServer);
  chapter->OpenPanel(kPanelJob);
  scene.Add(select_ids::kSelectJob, {400, 700, 500, 760});
  // Clearing here leaves just the click's own sounds in the record: 547 from the button itself and
  // 401 in bank B from the start of creation.
  ClearSounds();
  Click(*chapter, 450, 730);
  EXPECT_EQ(chapter->current_panel(), kPanelSetup);
  EXPECT_TRUE(chapter->begin_create());
  EXPECT_EQ(characters.createModes, (std::vector<std::pair<uint16_t, int32_t>>{{uint16_t{1}, 1}}));
  EXPECT_EQ(Sounds(), std::vector<int32_t>{547});
  EXPECT_EQ(SoundsB(), std::vector<int32_t>{401});
}

TEST_F(ChapterTest, StartButtonRefusals) {
  int32_t& count = characters.count;
  int32_t& lock = characters.lock;
  // These are references into the fake, so a value set between clicks reaches the chapter at once,
  // and the start count read later is the current one.
  const int32_t& started = characters.starts;
  auto chapter = CreatedChapter();
  scene.Add(select_ids::kStart, {0, 0, 10, 10});
  // Each of the first three clicks meets a different refusal: no characters gives 100211, no
  // selected slot 1150076, and a lock of 1 gives 109017 in a box of kind 31116. Once all three
  // reasons are gone the fourth click starts the game.
  Click(*chapter, 5, 5);
  count = 2;
  chapter->set_selected_slot(-1);
  Click(*chapter, 5, 5);
  chapter->set_selected_slot(1);
  lock = 1;
  Click(*chapter, 5, 5);
  EXPECT_EQ(Messages(), (std::vector<int32_t>{100211, 1150076, 109017}));
  EXPECT_EQ(Kinds().back(), 31116);
  EXPECT_EQ(started, 0);
  lock = 0;
  Click(*chapter, 5, 5);
  EXPECT_EQ(started, 1);
}

TEST_F(ChapterTest, VisiblePopupTakesTheClickAndOutsideItIsIgnored) {
  auto chapter = CreatedChapter();
  scene.Add(select_ids::kFinish, {600, 720, 660, 750});
  SystemMessageDialog.visible = 1;
  // The popup covers only the corner from 0 to 10, so the click at 610, 730 lands on the finish
  // button but outside the popup. It must be swallowed without even a click sound.
  SystemMessageDialog.rect = Rect{0, 0, 10, 10};
  Click(*chapter, 610, 730);
  EXPECT_FALSE(IsQuitRequested());
  EXPECT_TRUE(Sounds().empty());
  // The popup is a global object; left visible it would go on taking clicks in later tests.
  SystemMessageDialog.visible = 0;
}

// The second-password dialog shows its text over the screen's centre and the server panel's
// backdrop; a release inside it is the dialog's alone, one outside reaches the screen.
TEST_F(ChapterTest, TheSecondPasswordDialogTakesTheReleasesInsideIt) {
  auto chapter = CreatedChapter();
  CGUIDialog& d = chapter->second_password_dialog();
  EXPECT_EQ(d.visible, 0);
  EXPECT_FALSE(chapter->second_password_overlay());
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  // One finish button lies under the dialog's centre and one in the corner outside it. The same
  // action on both shows that position alone decides whether the screen gets the release.
  scene.Add(select_ids::kFinish, {cx - 10, cy - 10, cx + 10, cy + 10});
  scene.Add(select_ids::kFinish, {5, 5, 25, 25});

  chapter->OpenSecondPasswordDialog(100312);
  EXPECT_EQ(d.visible, 1);
  EXPECT_TRUE(chapter->second_password_overlay());
  EXPECT_EQ(d.width, kSecondPasswordPlainWidth);
  EXPECT_EQ(d.rect.left, cx - kSecondPasswordPlainWidth / 2);
  EXPECT_EQ(d.rect.top, cy - kSecondPasswordPlainHeight / 2);
  const CGUIStatic* text = d.GetStatic(kSecondPasswordTextId);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text->text), u"100312");
  // The text's position is relative to the dialog, so the dialog's corner is added before the
  // point is tested.
  EXPECT_TRUE(PtInRect(d.rect, d.rect.left + text->x + 1, d.rect.top + text->y + 1));

  Click(*chapter, cx, cy);
  EXPECT_FALSE(IsQuitRequested());
  EXPECT_TRUE(Sounds().empty());
  Click(*chapter, 10, 10);
  EXPECT_TRUE(IsQuitRequested());
  QuitFlag = false;

  // A second opening keeps the one static and shows the text it is given.
  chapter->OpenSecondPasswordDialog(100211);
  // A control added on each opening would bring this to 2 and leave the old text under the new
  // one.
  EXPECT_EQ(d.controls.GetSize(), 1);
  EXPECT_EQ(std::u16string(d.GetStatic(kSecondPasswordTextId)->text), u"100211");
}

TEST_F(ChapterTest, HomeAndEndKeysAreTracked) {
  auto chapter = CreatedChapter();
  // 36 and 35 are the Windows virtual key codes for Home and End; 0x0100 is key down and 0x0101
  // key up. Each key has its own flag, so letting go of Home leaves End held.
  chapter->OnKey(nullptr, 0x0100, 36, 0);
  chapter->OnKey(nullptr, 0x0100, 35, 0);
  EXPECT_TRUE(chapter->home_key_down());
  EXPECT_TRUE(chapter->end_key_down());
  chapter->OnKeyUp(nullptr, 0x0101, 36, 0);
  EXPECT_FALSE(chapter->home_key_down());
  EXPECT_TRUE(chapter->end_key_down());
}

TEST_F(ChapterTest, GameMasterUserCountNeedsBothKeysModeOneAndLevelOneOrTwo) {
  auto chapter = CreatedChapter();
  ServerGroups groups;
  auto group = std::make_unique<GroupInfo>();
  for (uint16_t c = 0; c < 3; ++c) {
    auto info = std::make_unique<ServerInfo>();
    info->server_id = c;
    info->value5 = c == 2 ? 2 : 1;  // the third channel is not open: not counted
    // The channels hold 10, 20 and 30 users of 100 each. Leaving out the third gives 10 + 20 = 30
    // users and 2 * 100 = 200 places, the figures in the text below.
    info->value1 = 10 * (c + 1);
    info->value2 = 100;
    group->servers.emplace(c, std::move(info));
  }
  groups.emplace(0, std::move(group));
  chapter->FillChannelTable(groups);
  chapter->OnKey(nullptr, 0x0100, 36, 0);
  chapter->OnKey(nullptr, 0x0100, 35, 0);
  const struct {
    int32_t level;
    bool shown;
  } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    AccountLevel = c.level;
    // The record is emptied before each draw, so a line drawn for one level cannot pass for the
    // next one's.
    texts.clear();
    EXPECT_EQ(chapter->Draw(), 1);
    EXPECT_EQ(!texts.empty(), c.shown) << c.level;
    if (c.shown) {
      EXPECT_EQ(texts[0], u"[GM]동시접속자 : 30 / 200");
    }
  }
  AccountLevel = 1;
  // The level still allows the line here, so letting go of End is what removes it.
  chapter->OnKeyUp(nullptr, 0x0101, 35, 0);
  texts.clear();
  chapter->Draw();
  EXPECT_TRUE(texts.empty());
}

TEST_F(ChapterTest, DrawOrderAndItsPreconditions) {
  MyCharSelect chapter;
  // Draw returns 0 when it shows nothing: before Create, and again at a fade alpha of 255, when
  // the screen is fully dark. One step less, 254, and the whole scene is drawn.
  EXPECT_EQ(chapter.Draw(), 0);
  chapter.Create();
  EXPECT_EQ(chapter.Draw(), 1);  // the intro image only
  EXPECT_TRUE(scene.draws.empty());
  chapter.set_intro_countdown(0);
  ScreenFadeAlpha = 255;
  EXPECT_EQ(chapter.Draw(), 0);
  ScreenFadeAlpha = 254;
  EXPECT_EQ(chapter.Draw(), 1);
  // The order is back to front: the second tile and object layers go down before the first ones,
  // and the foreground lies over them all. A changed order would put objects behind the ground
  // they stand on.
  EXPECT_EQ(scene.draws, (std::vector<std::string>{"background", "tiles2", "objects2", "tiles1",
                                                   "objects1", "foreground"}));
}

TEST(SelectDrawingTest, IntroAlphaAndChannelStateFrames) {
  const struct {
    int32_t countdown;
    int32_t alpha;
  } intro[] = {{200, 0}, {180, 128}, {161, 249}, {160, 255}, {41, 255}, {40, 255}, {1, 6}};
  // The rows fit a ramp of 255 / 40 per step, rounded, at both ends of the countdown. At 180
  // twenty steps have passed, 20 * 6.375 = 127.5, giving 128; at 1 a single step is left, giving
  // 6. From 160 down to 40 the image is opaque.
  for (const auto& c : intro) EXPECT_EQ(IntroImageAlpha(c.countdown), c.alpha) << c.countdown;

  const struct {
    uint8_t state;
    uint32_t users;
    int32_t frame;
  } states[] = {{0, 0, 2}, {1, 90, 1}, {1, 89, 0}, {2, 0, 2}, {3, 100, 0}};
  // For state 1 the user share decides: 90 of 100 gives frame 1, 89 gives frame 0. States 0 and 2
  // give frame 2 whatever the count, and state 3 gives frame 0 even at 100 of 100.
  for (const auto& c : states) {
    ChannelRecord r{};
    r.state = c.state;
    r.userCount = c.users;
    r.capacity = 100;
    EXPECT_EQ(ChannelStateFrame(r), c.frame) << int{c.state} << " " << c.users;
  }
}

// Frame images that record their draws.
class RecordingImages final : public SpriteImagePort {
 public:
  // Every image gets pointers to this port's own members, so the port has to outlive the images it
  // made.
  std::unique_ptr<SpriteImage> CreateSpriteImage() override {
    return std::make_unique<RecordingSpriteImage>(&calls, &releases);
  }
  std::vector<ImageDrawCall> calls;
  int releases = 0;
};

// While the second password is asked for, the server panel lays the group backdrop over the
// scene at the panel's alpha; otherwise the backdrop stays off.
TEST_F(ChapterTest, TheServerPanelShowsTheBackdropWhileTheSecondPasswordIsAsked) {
  ScopedResourcePathTable paths({"Img_Bg_SetGroup.spr"}, "Main");
  ByteWriter w;
  WriteSpriteHeader(w, "backdrop", "second", 1);
  WriteSpriteFrame(w, 0, {}, {}, 4, 8, 8);
  const std::string path = Utf16ToUtf8(ResourceUiPath(u"Img_Bg_SetGroup.spr"));
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  w.Save(path);
  RecordingImages images;
  // The port is set before the chapter is built, so sprites loaded from here on get recording
  // images. The inner block then destroys the chapter and its images while the port is still
  // alive, and only after that is the port taken away.
  SetSpriteImagePort(&images);
  {
    auto chapter = CreatedChapter();
    chapter->set_panel_alpha(200.0f);
    ASSERT_EQ(chapter->Draw(), 1);
    EXPECT_TRUE(images.calls.empty());
    chapter->set_second_password_overlay(true);
    ASSERT_EQ(chapter->Draw(), 1);
    ASSERT_EQ(images.calls.size(), 1u);
    // The panel alpha of 200 is 0xC8 and becomes the top byte of the colour; the white below it
    // leaves the picture's own colours unchanged.
    EXPECT_EQ(images.calls[0].colour, 0xC8FFFFFFu);
    // Another panel draws its own images, not this backdrop.
    images.calls.clear();
    // The overlay flag stays on while the panel changes, so the missing backdrop is due to the
    // panel and not to the flag.
    chapter->ClosePanel(kPanelServer);
    chapter->OpenPanel(kPanelChannel);
    chapter->Draw();
    EXPECT_TRUE(images.calls.empty());
  }
  SetSpriteImagePort(nullptr);
}

// Frame images that count the times their texture is set aside.
class AsideCountingImage final : public RecordOnlySpriteImage {
 public:
  // The count is static because each frame is a separate image object and the test wants one total
  // over all of them. It is set to 0 before use.
  bool SetTextureAside() override {
    ++asides;
    return true;
  }
  static inline int32_t asides = 0;
};
class AsideCountingImages final : public SpriteImagePort {
 public:
  // Hands out one counting image per request, so every loaded frame takes part in the total.
  std::unique_ptr<SpriteImage> CreateSpriteImage() override {
    return std::make_unique<AsideCountingImage>();
  }
};

// The screen's images (the panel captions among them) let their textures go once the stage
// takes over, not while the screen fades; the screen itself stays made, to draw them again on
// the way back.
TEST_F(ChapterTest, TheScreensTexturesAreSetAsideWhenTheStageStarts) {
  ScopedResourcePathTable paths({"ImgList_Caption.spr", "CCharOtnL.spr"}, "Main");
  for (const char16_t* name : {u"ImgList_Caption.spr", u"CCharOtnL.spr"}) {
    ByteWriter w;
    WriteSpriteHeader(w, "picture", "second", 2);
    for (int i = 0; i < 2; ++i) WriteSpriteFrame(w, 0, {}, {}, 4, 8, 8);
    const std::string path = Utf16ToUtf8(ResourceUiPath(name));
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    w.Save(path);
  }
  AsideCountingImages images;
  SetSpriteImagePort(&images);
  AsideCountingImage::asides = 0;
  {
    auto chapter = CreatedChapter();
    GetCharSelServer().SetActive(1);
    ResourceLoadState = 1;
    ChapterIndex = kChapterCharacterList;
    ChapterPhase = 6;
    ScreenFadeAlpha = 230;
    // The alpha goes from 230 to 250 to 255 in these two calls, still within the fade. The third
    // call enters the stage, and only there are the textures let go: two sprites of two frames
    // make 4.
    chapter->FadeOut();
    chapter->FadeOut();
    EXPECT_EQ(AsideCountingImage::asides, 0) << "still fading";
    chapter->FadeOut();
    EXPECT_EQ(ChapterIndex.load(), kChapterStage);
    EXPECT_EQ(AsideCountingImage::asides, 4) << "both frames of both sprites";
    EXPECT_TRUE(chapter->created());
  }
  SetSpriteImagePort(nullptr);
  ResourceLoadState = 0;
}

// The page arrows turn the page, hide the start button, ask for the page and stand the shown
// figures still; a hidden figure is left as it is.
TEST_F(ChapterTest, ThePageArrowsTurnThePageAndStandOnlyTheShownFiguresStill) {
  const struct {
    int32_t page;
    int32_t mode;
    bool next;
    int32_t turned_to;  // 0: nothing more happens
  } cases[] = {{1, 2, true, 2}, {3, 2, true, 4},  {4, 2, true, 0},
               {1, 3, true, 0}, {2, 2, false, 1}, {1, 2, false, 0}};
  // Pages run from 1 to 4, so next on page 4 and previous on page 1 do nothing. Screen mode 3
  // blocks the arrows even on a page that could turn.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.page << (c.next ? " next" : " prev") << " mode " << c.mode);
    characters.pageRequests.clear();
    auto chapter = CreatedChapter();
    chapter->SetCharacterPage(c.page);
    chapter->set_screen_mode(c.mode);
    jObject* prev = scene.Find(select_ids::kPrevPage);
    if (prev == nullptr) prev = scene.Add(select_ids::kPrevPage, {100, 700, 150, 750});
    jObject* next = scene.Find(select_ids::kNextPage);
    if (next == nullptr) next = scene.Add(select_ids::kNextPage, {200, 700, 250, 750});
    jObject* start = scene.Find(select_ids::kStart);
    if (start == nullptr) start = scene.Add(select_ids::kStart);
    // Everything starts shown, whatever the case before left behind, so a hidden button afterwards
    // is the click's doing.
    prev->inUse = next->inUse = start->inUse = 1;
    jObject_Player* shown = scene.Player(0);
    shown->inUse = shown->visible = 1;
    // Both figures are given motion 3. Motion 0 afterwards means the page turn stood the figure
    // still, and 3 means it was left alone.
    shown->SetAction(3);
    jObject_Player* hidden = scene.Player(1);
    hidden->inUse = 1;
    hidden->visible = 0;
    hidden->SetAction(3);

    if (c.next) {
      Click(*chapter, 220, 720);
    } else {
      Click(*chapter, 120, 720);
    }
    // For a refused click all the effects must be missing together: the page, the request, the
    // start button and the figure's motion stay as they were.
    if (c.turned_to == 0) {
      EXPECT_EQ(chapter->character_page(), c.page);
      EXPECT_TRUE(characters.pageRequests.empty());
      EXPECT_EQ(start->inUse, 1);
      EXPECT_EQ(shown->GetMotion(), 3);
      continue;
    }
    EXPECT_EQ(chapter->character_page(), c.turned_to);
    EXPECT_EQ(characters.pageRequests, std::vector<int32_t>{c.turned_to});
    // The scan back to page 1 stops at the previous-page arrow, which stands before the start
    // button here.
    if (c.next) {
      EXPECT_EQ(start->inUse, 0);
    }
    if (c.turned_to == 1) {
      EXPECT_EQ(prev->inUse, 0);
      EXPECT_EQ(next->inUse, 1);
    }
    if (c.turned_to == 4) {
      EXPECT_EQ(prev->inUse, 1);
      EXPECT_EQ(next->inUse, 0);
    }
    EXPECT_EQ(shown->GetMotion(), 0) << "a shown figure stands still";
    EXPECT_EQ(hidden->GetMotion(), 3) << "a hidden figure is not an object of the page";
  }
}
}  // namespace
}  // namespace vaelmoor::test
