#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vaelmoor {

class jSprite;

// The base of the stage's web windows: every operation does nothing here.
class WebInit {
 public:
  virtual ~WebInit() = default;
  virtual void OpenPage() {}
  virtual void Navigate(const char* /*address*/, int32_t /*dx*/, int32_t /*dy*/) {}
  virtual void MoveWindow(int32_t /*dx*/, int32_t /*dy*/) {}
  virtual void Close() {}
};

// The help encyclopedia: eight category tabs, the page rows of the chosen category and the
// chosen page's guide web page. The web window is the system browser: a page is opened there
// once per request (GET only) and the window record stands for it until it is closed. Main
// thread; the stage holds at most one.
class CEncyclopedia final : public WebInit {
 public:
  struct PageRecord {
    int32_t pictureFrame = -1;
    // Empty: the page has no web page (the home page).
    std::string address;
    int32_t selectedFrame = -1;
    int32_t normalFrame = -1;
    int32_t x = 0, y = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
  };
  struct CategoryRecord {
    int32_t selectedFrame = 0;
    int32_t normalFrame = 0;
    int32_t x = 0, y = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::vector<PageRecord> pages;
  };
  // The open web window: its title (the page address) and where it stands on the screen.
  struct WebWindow {
    std::string title;
    int32_t x = 0, y = 0;
  };
  static constexpr int32_t kWebWidth = 640;
  static constexpr int32_t kWebHeight = 480;
  static constexpr size_t kTitleLimit = 127;

  CEncyclopedia() = default;
  ~CEncyclopedia() override;
  CEncyclopedia(const CEncyclopedia&) = delete;
  CEncyclopedia& operator=(const CEncyclopedia&) = delete;

  // Loads "help_Encyclopedia.spr" and, when it loads, builds the page table.
  void OpenPage() override;
  // The eight categories and their pages, placed by the loaded sprite's frame sizes.
  void BuildPageTable();
  void MoveWindow(int32_t dx, int32_t dy) override;
  void Close() override;
  void CreateWebWindow(const std::string& address, int32_t dx, int32_t dy);
  // The per-update step: opens a requested page's web window, closes it on the home page.
  void UpdateWebWindow();
  // The window frame, tabs, rows, picture and buttons (stage frame).
  void Draw();
  // A left release at (x, y): the close and start buttons, a tab, a row, the page request.
  void HandleClick(uint32_t window, uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                   int32_t y);

  // The current page of the current category; null when there is none.
  const PageRecord* CurrentPage() const;

  // 0 page chosen, 1 web page requested, 2 web window opened, 3 the open page clicked again.
  int32_t PageState = 0;
  std::unique_ptr<WebWindow> Window;
  std::unique_ptr<jSprite> Sprite;
  std::map<uint8_t, CategoryRecord> Categories;
  int32_t CurrentPageIndex = -1;
  int32_t CurrentCategory = -1;

  // The start button's sprite ("btn_KeyConfig.spr"), shared with the dialogs and set by the
  // shell; null: no start button.
  static jSprite* StartButtonSprite;
};

// The guide page's address: "https://" + the guide host setting + the guide path with the menu
// and page words; empty when the host setting is not a plain host name.
std::string EncyclopediaPageAddress(const std::string& menu, const std::string& page);

class MyStage;
// The help buttons: toggle the stage's encyclopedia open on `category` and `page` with its page
// requested, or close it. Refused while either world-map view is open.
void ToggleEncyclopedia(MyStage& stage, int32_t category, int32_t page);
// Deletes the encyclopedia (closing its web window) and clears the open flag.
void CloseEncyclopedia(MyStage& stage);

}  // namespace vaelmoor
