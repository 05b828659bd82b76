// The help encyclopedia: its page table, the web window the update opens and closes, the
// clicks and the window frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/map_change_port.h"
#include "platform/system_info.h"
#include "resources/sprite.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/key_config_port_fake.h"
#include "support/scoped_resource_path_table.h"
#include "support/sized_sprite.h"

namespace vaelmoor::test {
namespace {

// Used both for the size of the fake frames and for the click on the close button's far corner, so
// the two stay in step.
constexpr int kFrameSide = 10;
// The common start of the guide addresses under the default stage settings. A test that changes
// the guide host cannot compare against it.
const std::string kGuide = "https://guide.vaelmoor.net/new_guide/default.orbrin?ref_type=game";

// Both words go in as they are, with no escaping, because the page table itself holds one menu
// word with "%20" and the same word with a plain space.
std::string GuidePage(const std::string& menu, const std::string& page) {
  return kGuide + "&mainMenu=" + menu + "&subMenu=" + page;
}

class EncyclopediaTest : public StageTest {
 protected:
  // Recorded web pages and the dialog box mode are global, so both are brought to a known start.
  // The path table names the folder that WriteEncyclopediaSprite writes to, but creates no file
  // there.
  void SetUp() override {
    StageTest::SetUp();
    paths_ = std::make_unique<ScopedResourcePathTable>(
        std::vector<ScopedResourcePathTable::Entry>{{"help_Encyclopedia.spr", "Main"}});
    ClearRecordedWebPages();
    GetStageState().DialogBoxMode = 0;
  }
  void TearDown() override {
    ClearRecordedWebPages();
    // Some tests point this static at a sprite on their own stack, which is gone by now, so it
    // must not stay set for the next test.
    CEncyclopedia::StartButtonSprite = nullptr;
    // Puts the default guide host back after the tests that change it; otherwise the addresses
    // expected elsewhere would no longer match.
    SetStageSettings(StageSettings{});
    MouseX = 0;
    MouseY = 0;
    paths_.reset();
    StageTest::TearDown();
  }
  // The encyclopedia's sprite file in the interface folder.
  static void WriteEncyclopediaSprite() {
    WriteFileBytes("zKorea/Ui/Main/help_Encyclopedia.spr",
                   PlainSpriteRecord("help_Encyclopedia.spr", 160));
  }
  // The help button's encyclopedia, with a sprite of 10 x 10 frames that records its draws.
  CEncyclopedia& Open(int32_t category, int32_t page) {
    // The file has to exist before the toggle, because without the sprite the page table stays
    // empty and there is no page to request.
    WriteEncyclopediaSprite();
    ToggleEncyclopedia(*stage_, category, page);
    CEncyclopedia* e = stage_->WindowsData().Encyclopedia.get();
    EXPECT_NE(e, nullptr);
    // Replaces the loaded sprite with 160 frames of a known size, enough for the highest frame the
    // tests look at, 144. Each draw goes into calls_.
    e->Sprite =
        FramesOfSize(std::vector<std::pair<int, int>>(160, {kFrameSide, kFrameSide}), &calls_);
    // The table was first built while the sprite from the file was in place, so it is built again
    // to fit the new frames. The requested category and page stay as they are.
    e->BuildPageTable();
    return *e;
  }
  void Update() {
    // The encyclopedia is looked up on each call, since a click, a toggle or a map change may have
    // deleted it. With none open, nothing happens.
    if (CEncyclopedia* e = stage_->WindowsData().Encyclopedia.get()) e->UpdateWebWindow();
  }
  void Click(int32_t x, int32_t y) {
    if (CEncyclopedia* e = stage_->WindowsData().Encyclopedia.get())
      e->HandleClick(0, 0, 0, 0, x, y);
  }
  // The frames of the encyclopedia's own sprite one Draw made.
  std::vector<int> DrawnFrames(CEncyclopedia& e) {
    // Emptying the record first limits the result to this one Draw. Calls that match no frame of
    // the sprite give a negative number and are left out; the rest keep their drawing order, which
    // lets a test ask what was drawn last.
    calls_.clear();
    e.Draw();
    std::vector<int> out;
    for (const ImageDrawCall& call : calls_)
      if (const int f = FrameOfCall(*e.Sprite, call); f >= 0) out.push_back(f);
    return out;
  }
  static bool Has(const std::vector<int>& frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
  }
  std::unique_ptr<ScopedResourcePathTable> paths_;
  std::vector<ImageDrawCall> calls_;
};

TEST_F(EncyclopediaTest, ThePageTableHoldsEveryCategoryWithItsGuideAddresses) {
  CEncyclopedia e;
  WriteEncyclopediaSprite();
  e.OpenPage();
  ASSERT_EQ(e.Categories.size(), 8u);
  EXPECT_EQ(e.CurrentCategory, 0);
  EXPECT_EQ(e.CurrentPageIndex, 0);
  // The number of pages in each category, in tab order. The home category has a single page.
  const size_t counts[] = {1, 7, 11, 11, 12, 5, 12, 8};
  for (uint8_t k = 0; k < 8; ++k) {
    EXPECT_EQ(e.Categories[k].pages.size(), counts[k]) << int{k};
    EXPECT_EQ(e.Categories[k].selectedFrame, 3 + 2 * k);
    // The tabs are 72 pixels apart and placed from the middle of the screen: the first starts 239
    // to the left of it, the last 265 to the right (-239 + 7 * 72).
    EXPECT_EQ(e.Categories[k].x, GetScreenWidth() / 2 - 239 + 72 * k);
  }
  const CEncyclopedia::PageRecord& home = e.Categories[0].pages[0];
  EXPECT_EQ(home.pictureFrame, 1);
  // The home page has a picture and no address, while a web page has an address and -1 for its
  // picture.
  EXPECT_TRUE(home.address.empty());
  const CEncyclopedia::PageRecord& job = e.Categories[2].pages[5];
  EXPECT_EQ(job.address, GuidePage("knowledge", "job"));
  EXPECT_EQ(job.selectedFrame, 46);
  EXPECT_EQ(job.normalFrame, 47);
  EXPECT_EQ(job.pictureFrame, -1);
  EXPECT_EQ(job.y, GetScreenHeight() / 2 - 191 + 150);
  // Category 1's menu word keeps its "%20" or its plain space as the table gives it.
  EXPECT_EQ(e.Categories[1].pages[0].address, GuidePage("%20beginner", "interface"));
  EXPECT_EQ(e.Categories[1].pages[1].address, GuidePage(" beginner", "control"));
  EXPECT_EQ(e.Categories[3].pages[10].selectedFrame, 144);
  EXPECT_EQ(e.Categories[7].pages[7].address, GuidePage("enjoy", "daemamul"));
}

TEST_F(EncyclopediaTest, WithoutItsSpriteTheTableIsEmptyAndNothingOpens) {
  ToggleEncyclopedia(*stage_, 2, 5);
  CEncyclopedia* e = stage_->WindowsData().Encyclopedia.get();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->Categories.empty());
  Update();
  // State 2 means that the request was dealt with, not that a page is showing, so later updates do
  // not try again.
  EXPECT_EQ(e->PageState, 2) << "no page: the request is used up";
  EXPECT_TRUE(RecordedWebPages().empty());
  EXPECT_EQ(e->Window, nullptr);
}

TEST_F(EncyclopediaTest, TheJobHelpButtonRequestsItsPageOnceOnTheNextUpdate) {
  CEncyclopedia& e = Open(2, 5);
  EXPECT_EQ(stage_->WindowsData().EncyclopediaOpen, 1);
  EXPECT_EQ(e.CurrentCategory, 2);
  EXPECT_EQ(e.CurrentPageIndex, 5);
  // The request travels through PageState: opening sets 1, the next update opens the page and sets
  // 2, a click on the page already shown sets 3, and the home tab sets 0.
  EXPECT_EQ(e.PageState, 1);
  EXPECT_TRUE(RecordedWebPages().empty()) << "nothing before the update";
  Update();
  EXPECT_EQ(RecordedWebPages(), (std::vector<std::string>{GuidePage("knowledge", "job")}));
  EXPECT_EQ(e.PageState, 2);
  ASSERT_NE(e.Window, nullptr);
  EXPECT_EQ(e.Window->title, GuidePage("knowledge", "job"));
  // The mode is 1 while the web window exists and goes back to 0 when the window is deleted.
  EXPECT_EQ(GetStageState().DialogBoxMode, 1);
  Update();
  EXPECT_EQ(RecordedWebPages().size(), 1u);

  // The job row is drawn selected, the others normal.
  const std::vector<int> frames = DrawnFrames(e);
  // Frames 46 and 47 are the selected and the normal look of the job row, so exactly one of them
  // may appear. Frame 37 is the normal look of another row in the same category.
  EXPECT_TRUE(Has(frames, 46));
  EXPECT_FALSE(Has(frames, 47));
  EXPECT_TRUE(Has(frames, 37));

  // The same button again closes it.
  ToggleEncyclopedia(*stage_, 2, 5);
  EXPECT_EQ(stage_->WindowsData().EncyclopediaOpen, 0);
  EXPECT_EQ(stage_->WindowsData().Encyclopedia, nullptr);
  EXPECT_EQ(GetStageState().DialogBoxMode, 0) << "its web window went with it";
}

TEST_F(EncyclopediaTest, TheStageUpdateOpensTheRequestedPageAndAMapChangeClosesIt) {
  CEncyclopedia& e = Open(7, 1);
  // Goes through the stage's own update instead of the helper, to show that the stage passes the
  // update on to the encyclopedia.
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(RecordedWebPages(), (std::vector<std::string>{GuidePage("enjoy", "omok")}));
  EXPECT_EQ(e.PageState, 2);
  GetMapChangePort().BeginMapChange();
  // The map change has deleted the object behind e, so from here on only the stage is asked.
  EXPECT_EQ(stage_->WindowsData().Encyclopedia, nullptr);
  EXPECT_EQ(stage_->WindowsData().EncyclopediaOpen, 0);
  EXPECT_EQ(GetStageState().DialogBoxMode, 0);
}

TEST_F(EncyclopediaTest, ASecondPageReplacesTheFirstAndASecondClickOnTheShownPageOnlyMarksIt) {
  CEncyclopedia& e = Open(2, 5);
  Update();
  const CEncyclopedia::PageRecord& party = e.Categories[2].pages[3];
  // The top left corner of a row already counts as being on it.
  Click(party.left, party.top);
  EXPECT_EQ(e.CurrentPageIndex, 3);
  EXPECT_EQ(e.PageState, 1);
  Update();
  EXPECT_EQ(RecordedWebPages().size(), 2u);
  ASSERT_NE(e.Window, nullptr);
  EXPECT_EQ(e.Window->title, GuidePage("knowledge", "party"));
  EXPECT_EQ(e.PageState, 2);

  // Inside the window but on no row: the shown page is marked clicked, nothing reloads.
  Click(GetScreenWidth() / 2, GetScreenHeight() / 2 + 200);
  // State 3 is no request, so the update below leaves both the window and the record of opened
  // pages alone.
  EXPECT_EQ(e.PageState, 3);
  Update();
  EXPECT_EQ(RecordedWebPages().size(), 2u);
  EXPECT_EQ(e.CurrentPageIndex, 3);
}

TEST_F(EncyclopediaTest, TheHomeTabClosesTheWebWindowOnTheNextUpdate) {
  CEncyclopedia& e = Open(5, 1);
  Update();
  ASSERT_NE(e.Window, nullptr);
  const CEncyclopedia::CategoryRecord& home = e.Categories[0];
  Click(home.x, home.y);
  EXPECT_EQ(e.CurrentCategory, 0);
  EXPECT_EQ(e.CurrentPageIndex, 0);
  EXPECT_EQ(e.PageState, 0);
  // The click only changes the selection and the state. The window lives on until the update sees
  // state 0 and deletes it.
  EXPECT_NE(e.Window, nullptr);
  Update();
  EXPECT_EQ(e.Window, nullptr);
  EXPECT_EQ(GetStageState().DialogBoxMode, 0);
  EXPECT_EQ(RecordedWebPages().size(), 1u);
}

TEST_F(EncyclopediaTest, APageIsNotOpenedWhileTheKeyConfigurationIsOpen) {
  CEncyclopedia& e = Open(5, 0);
  stage_->WindowsData().KeyConfigOpen = 1;
  Update();
  // The request is held back, not used up: the state stays 1, so the first update after the key
  // configuration closes opens the page.
  EXPECT_EQ(e.PageState, 1);
  EXPECT_TRUE(RecordedWebPages().empty());
  stage_->WindowsData().KeyConfigOpen = 0;
  Update();
  EXPECT_EQ(RecordedWebPages(), (std::vector<std::string>{GuidePage("newstart", "faction")}));
}

TEST_F(EncyclopediaTest, AGuideHostThatIsNotAPlainHostOpensNoPage) {
  // One host for each kind of refusal: a path and query behind the name, a space, an empty name
  // and a leading hyphen.
  for (const char* host : {"evil.example/x?", "a b", "", "-x.net"}) {
    SCOPED_TRACE(host);
    StageSettings settings;
    settings.guide_host = host;
    SetStageSettings(settings);
    EXPECT_EQ(EncyclopediaPageAddress("knowledge", "job"), "");
  }
  StageSettings settings;
  // A port after the name is accepted, and the address uses https for this host too.
  settings.guide_host = "localhost:8443";
  SetStageSettings(settings);
  EXPECT_EQ(EncyclopediaPageAddress("enjoy", "omok"),
            "https://localhost:8443/new_guide/default.orbrin?ref_type=game&mainMenu=enjoy"
            "&subMenu=omok");
  // The host has to be set before the encyclopedia opens, because the page records keep their
  // finished addresses.
  settings.guide_host = "bad host";
  SetStageSettings(settings);
  CEncyclopedia& e = Open(2, 5);
  Update();
  EXPECT_TRUE(RecordedWebPages().empty());
  EXPECT_EQ(e.Window, nullptr);
}

TEST_F(EncyclopediaTest, TheHelpButtonsAreRefusedWhileAWorldMapViewIsOpen) {
  // The toggle is refused before anything is created, so the open flag and the pointer both stay
  // clear.
  stage_->WorldMap().WorldMapStateB = 2;
  ToggleEncyclopedia(*stage_, 2, 5);
  EXPECT_EQ(stage_->WindowsData().EncyclopediaOpen, 0);
  EXPECT_EQ(stage_->WindowsData().Encyclopedia, nullptr);
}

TEST_F(EncyclopediaTest, TheCloseButtonDeletesTheEncyclopedia) {
  CEncyclopedia& e = Open(2, 5);
  Update();
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  // The button starts at 356 right of and 256 above the middle, so this is its corner after 10
  // more pixels each way. The far edge still counts as a hit.
  Click(w / 2 + 356 + kFrameSide, h / 2 - 256 + kFrameSide);
  EXPECT_EQ(stage_->WindowsData().EncyclopediaOpen, 0);
  EXPECT_EQ(stage_->WindowsData().Encyclopedia, nullptr);
  EXPECT_EQ(GetStageState().DialogBoxMode, 0);
  (void)e;
}

TEST_F(EncyclopediaTest, TheStartButtonOpensTheKeyConfigurationOnlyFromTheHomePage) {
  auto start = FramesOfSize({{20, 10}, {20, 10}, {20, 10}});
  // The class keeps a plain pointer, so start has to live until the last click of the test.
  CEncyclopedia::StartButtonSprite = start.get();
  KeyConfigPortFake keys;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  CEncyclopedia& e = Open(2, 5);
  Click(w / 2, h / 2 + 80);
  EXPECT_TRUE(keys.calls.empty());
  EXPECT_NE(stage_->WindowsData().Encyclopedia, nullptr);
  // The fields are set directly to reach the home page. The click that follows uses the same point
  // as before, so the page alone makes the difference.
  e.CurrentCategory = 0;
  e.CurrentPageIndex = 0;
  Click(w / 2, h / 2 + 80);
  EXPECT_EQ(keys.calls, (std::vector<std::string>{"open"}));
  // Opening the key configuration closes the encyclopedia as well, which leaves e without an
  // object.
  EXPECT_EQ(stage_->WindowsData().Encyclopedia, nullptr);
  EXPECT_EQ(stage_->WindowsData().EncyclopediaOpen, 0);
}

TEST_F(EncyclopediaTest, TheFrameShowsThePictureTabsAndButtonsByTheirRules) {
  std::vector<ImageDrawCall> start_calls;
  auto start = FramesOfSize({{20, 10}, {20, 10}, {20, 10}}, &start_calls);
  CEncyclopedia::StartButtonSprite = start.get();
  CEncyclopedia& e = Open(2, 5);
  // A web page without a picture (frame -1): background, eight tabs, the selected tab, 11 rows
  // and the close button.
  std::vector<int> frames = DrawnFrames(e);
  // 22 draws in all. The selected tab is one draw more, on top of the eight tabs, and the 11 rows
  // are the pages of category 2.
  EXPECT_EQ(frames.size(), 1u + 8u + 1u + 11u + 1u);
  EXPECT_FALSE(Has(frames, 1)) << "no picture";
  EXPECT_TRUE(start_calls.empty()) << "the start button is the home page's";
  // The close button is drawn last, so back() is its frame: 19 normal, 20 under the mouse, 21
  // pressed.
  EXPECT_EQ(frames.back(), 19);

  // The home page: its picture and the start button.
  e.CurrentCategory = 0;
  e.CurrentPageIndex = 0;
  frames = DrawnFrames(e);
  EXPECT_TRUE(Has(frames, 1));
  EXPECT_EQ(start_calls.size(), 1u);

  // The close button: hover, and pressed only while the button is held over it.
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  // The button covers 356 to 366 across and -256 to -246 down from the middle, so this point lies
  // inside it.
  MouseX = w / 2 + 360;
  MouseY = h / 2 - 250;
  EXPECT_EQ(DrawnFrames(e).back(), 20);
  stage_->MouseData().LeftButtonHeld = 1;
  EXPECT_EQ(DrawnFrames(e).back(), 21);
  // The mouse button is still held, but away from the close button it has no effect on it.
  MouseX = 0;
  EXPECT_EQ(DrawnFrames(e).back(), 19);
  stage_->MouseData().LeftButtonHeld = 0;

  // With the cash shop open the whole window is skipped, not just some of its parts.
  stage_->WindowsData().CashShopOpen = 1;
  EXPECT_TRUE(DrawnFrames(e).empty());
  stage_->WindowsData().CashShopOpen = 0;
}

}  // namespace
}  // namespace vaelmoor::test
