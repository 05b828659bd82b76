// The help encyclopedia: its page table, its web window and the per-update step that opens and
// closes it, and the help buttons that make it.
#include "stage/encyclopedia.h"

#include "core/screen_size.h"
#include "platform/system_info.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

struct GuidePage {
  const char* word;
  int32_t frame;  // the selected row; the normal row follows it
};

// A null menu means that the word depends on the page and comes from BeginnerMenu.
struct GuideCategory {
  const char* menu;
  std::vector<GuidePage> pages;
};

// Categories 1 to 7. Category 1's menu word differs by page, so it is given per page there.
const std::vector<GuideCategory>& GuideCategories() {
  // Built once, on the first call. The order matters: BuildPageTable reads entry k - 1 for tab k
  // and stacks the rows in list order, and ToggleEncyclopedia's page argument is an index into the
  // same list. Each frame number stands for a pair, so "npc" uses 32 when selected and 33
  // otherwise.
  static const std::vector<GuideCategory> kCategories = {
      {nullptr,
       {{"interface", 22},
        {"control", 24},
        {"shortkey", 26},
        {"conversation", 28},
        {"information", 30},
        {"npc", 32},
        {"market", 34}}},
      {"knowledge",
       {{"experience", 36},
        {"vaelsystem", 38},
        {"friend", 40},
        {"party", 42},
        {"exchange", 44},
        {"job", 46},
        {"anger", 48},
        {"quest", 50},
        {"dictionary", 52},
        {"torvaja", 54},
        {"kangryung", 56}}},
      {"escape",
       {{"regulations", 58},
        {"moonpa", 60},
        {"spiritual", 62},
        {"mine", 64},
        {"fishing", 66},
        {"bimoo", 68},
        {"move", 70},
        {"composition", 72},
        {"shop", 74},
        {"wayfinding", 76},
        {"transport", 144}}},
      {"knowhow",
       {{"present", 78},
        {"smelting", 80},
        {"weapon", 82},
        {"accessories", 84},
        {"quicksystem", 86},
        {"quickstrength", 88},
        {"quickaction", 90},
        {"repair", 92},
        {"mixture", 94},
        {"sealsystem", 96},
        {"connection", 98},
        {"fight", 146}}},
      {"newstart",
       {{"faction", 100},
        {"changejob", 102},
        {"hwangol", 104},
        {"raroda", 106},
        {"hwakyung", 150}}},
      {"strongest",
       {{"testcave", 108},
        {"hwangchun", 110},
        {"hwanhonju", 112},
        {"warmoonpa", 114},
        {"warfaction", 116},
        {"union", 120},
        {"wardosung", 122},
        {"hyuloksu", 124},
        {"yohwa", 126},
        {"bimoovs", 128},
        {"daehwa", 152},
        {"goblin", 154}}},
      {"enjoy",
       {{"lucky", 130},
        {"omok", 132},
        {"minigame", 134},
        {"spiritgame", 136},
        {"lover", 138},
        {"marry", 140},
        {"yangac", 142},
        {"daemamul", 148}}},
  };
  return kCategories;
}

// Category 1's menu word: three of its pages take the word with a plain leading space.
const char* BeginnerMenu(const std::string& page) {
  return page == "control" || page == "shortkey" || page == "conversation" ? " beginner"
                                                                           : "%20beginner";
}

struct FrameSize {
  int32_t w = 0, h = 0;
};

// A missing sprite, frame or image gives a size of 0 by 0, which shrinks the hit rectangle to a
// single point instead of failing.
FrameSize SizeOf(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = sprite != nullptr ? sprite->Frame(frame) : nullptr;
  if (f == nullptr || !f->image) return {};
  return {f->image->displayWidth, f->image->displayHeight};
}

// A hit rectangle of a frame's size placed around (x, y).
template <typename Record>
void PlaceAround(Record& r, FrameSize size, int32_t x, int32_t y) {
  // The right and bottom edges take what the halving leaves over, so odd sizes keep their full
  // length: a width of 75 around x = 100 runs from 63 to 138.
  r.left = x - size.w / 2;
  r.top = y - size.h / 2;
  r.right = x + (size.w - size.w / 2);
  r.bottom = y + (size.h - size.h / 2);
}

bool WorldMapViewOpen(const MyStage& stage) {
  return stage.WorldMap().WorldMapStateA != 0 || stage.WorldMap().WorldMapStateB != 0;
}

}  // namespace

jSprite* CEncyclopedia::StartButtonSprite = nullptr;

std::string EncyclopediaPageAddress(const std::string& menu, const std::string& page) {
  const std::string& host = GetStageSettings().guide_host;
  // An empty result makes the page behave like the home page: UpdateWebWindow opens nothing for it
  // and closes a window that is still open.
  if (!IsPlainHostSetting(host)) return {};
  return "https://" + host + "/new_guide/default.orbrin?ref_type=game&mainMenu=" + menu +
         "&subMenu=" + page;
}

// Goes through Close so that the dialog-box mode does not stay on after the object that switched
// it on is gone.
CEncyclopedia::~CEncyclopedia() {
  if (Window) Close();
}

// The table is emptied before the load, so after a failed load CurrentPage returns null and no web
// page can be opened. Both indices go back to 0, so a caller that wants another page has to set
// them afterwards.
void CEncyclopedia::OpenPage() {
  Categories.clear();
  CurrentPageIndex = 0;
  CurrentCategory = 0;
  if (!LoadUISprite(Sprite, u"help_Encyclopedia.spr") || !Sprite) return;
  BuildPageTable();
}

// Places everything by the screen size at the time of the call; a later change of size needs
// another call. On a 1024 by 768 screen, tab 2 gets frames 7 and 8 and is centred at (417, 152).
// Draw and HandleClick rely on these records.
void CEncyclopedia::BuildPageTable() {
  Categories.clear();
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  for (int32_t k = 0; k < 8; ++k) {
    CategoryRecord c;
    c.selectedFrame = 3 + 2 * k;
    c.normalFrame = 4 + 2 * k;
    c.x = w / 2 - 239 + 72 * k;
    c.y = h / 2 - 232;
    PlaceAround(c, SizeOf(Sprite.get(), c.selectedFrame), c.x, c.y);
    if (k == 0) {
      // The home page keeps its empty address and its zero rectangle; it has a picture instead of
      // a row.
      PageRecord home;
      home.pictureFrame = 1;
      c.pages.push_back(home);
    } else {
      const GuideCategory& guide = GuideCategories()[static_cast<size_t>(k - 1)];
      // Every row takes its hit size from frame 22, whatever its own frames measure.
      const FrameSize row = SizeOf(Sprite.get(), 22);
      for (size_t i = 0; i < guide.pages.size(); ++i) {
        const GuidePage& g = guide.pages[i];
        PageRecord p;
        const std::string word = g.word;
        p.address =
            EncyclopediaPageAddress(guide.menu != nullptr ? guide.menu : BeginnerMenu(word), word);
        p.selectedFrame = g.frame;
        p.normalFrame = g.frame + 1;
        p.x = w / 2 - 322;
        // Rows are 30 pixels apart: at a screen height of 768, row 3 is centred at 384 - 191 + 90
        // = 283.
        p.y = h / 2 - 191 + 30 * static_cast<int32_t>(i);
        PlaceAround(p, row, w / 2 - 321, p.y);
        c.pages.push_back(std::move(p));
      }
    }
    Categories[static_cast<uint8_t>(k)] = std::move(c);
  }
}

// A category of -1 becomes 255 in the cast, which is not a key of the table, so the initial state
// gives null. The pointer leads into Categories and is invalid once the table is rebuilt or
// cleared.
const CEncyclopedia::PageRecord* CEncyclopedia::CurrentPage() const {
  const auto found = Categories.find(static_cast<uint8_t>(CurrentCategory));
  if (found == Categories.end()) return nullptr;
  const std::vector<PageRecord>& pages = found->second.pages;
  if (CurrentPageIndex < 0 || static_cast<size_t>(CurrentPageIndex) >= pages.size()) return nullptr;
  return &pages[static_cast<size_t>(CurrentPageIndex)];
}

void CEncyclopedia::CreateWebWindow(const std::string& address, int32_t dx, int32_t dy) {
  // Close also sets PageState to 0, which is why UpdateWebWindow writes its 2 only after this
  // call. The address may belong to a page record; Close leaves Categories alone, so the reference
  // stays good.
  if (Window) Close();
  if (g_pMyStage == nullptr || g_pMyStage->WindowsData().EncyclopediaOpen == 0) return;
  // The browser takes the address unchanged ("%20" and all); the title keeps its first 127
  // characters. The dialog-box mode goes on with a window only, so that a refused page never
  // leaves it on with nothing to close it.
  if (!OpenWebPage(address)) return;
  GetStageState().DialogBoxMode = 1;
  auto window = std::make_unique<WebWindow>();
  window->title = address.substr(0, kTitleLimit);
  window->x = dx;
  window->y = dy;
  Window = std::move(window);
}

// Changes only the recorded position, and does so only while a window exists and the encyclopedia
// is open.
void CEncyclopedia::MoveWindow(int32_t dx, int32_t dy) {
  if (!Window || g_pMyStage == nullptr || g_pMyStage->WindowsData().EncyclopediaOpen == 0) return;
  Window->x = dx + 27;
  Window->y = dy + 39;
}

void CEncyclopedia::Close() {
  // Without a window the dialog-box mode is left as it is, since this object did not switch it on.
  if (!Window) return;
  PageState = 0;
  Window.reset();
  GetStageState().DialogBoxMode = 0;
}

void CEncyclopedia::UpdateWebWindow() {
  const PageRecord* page = CurrentPage();
  const MyStageWindowsData* windows = g_pMyStage != nullptr ? &g_pMyStage->WindowsData() : nullptr;
  // While the key configuration is open the request waits: PageState stays 1 and a later update
  // picks it up.
  if (windows != nullptr && windows->KeyConfigOpen == 0 && windows->EncyclopediaOpen != 0 &&
      PageState == 1) {
    if (page != nullptr && !page->address.empty())
      CreateWebWindow(page->address, GetScreenWidth() / 2 - 273, GetScreenHeight() / 2 - 211);
    // Set even when no page was opened, so each request is tried once and not again on every
    // update.
    PageState = 2;
  }
  if (Window && page != nullptr && page->address.empty()) Close();
}

void ToggleEncyclopedia(MyStage& stage, int32_t category, int32_t page) {
  if (WorldMapViewOpen(stage)) return;
  MyStageWindowsData& windows = stage.WindowsData();
  // The flag flips first and decides the direction; on closing, the reset runs the destructor,
  // which also ends the web window.
  windows.EncyclopediaOpen = windows.EncyclopediaOpen != 0 ? 0 : 1;
  if (windows.EncyclopediaOpen == 0) {
    windows.Encyclopedia.reset();
    return;
  }
  // An encyclopedia that already exists keeps its current page; the category and page arguments
  // are then ignored.
  if (windows.Encyclopedia) return;
  auto encyclopedia = std::make_unique<CEncyclopedia>();
  encyclopedia->OpenPage();
  // These follow OpenPage because it sets both indices to 0. The request in PageState is carried
  // out by the next UpdateWebWindow, not here.
  encyclopedia->CurrentCategory = category;
  encyclopedia->CurrentPageIndex = page;
  encyclopedia->PageState = 1;
  windows.Encyclopedia = std::move(encyclopedia);
}

void CloseEncyclopedia(MyStage& stage) {
  stage.WindowsData().EncyclopediaOpen = 0;
  stage.WindowsData().Encyclopedia.reset();
}

}  // namespace vaelmoor
