#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/cash_shop/cash_shop_ids.h"
#include "field/field_msg_layouts.h"
#include "gui/gui_dialog.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "tables/table_classes.h"

#include "features/cash_shop/cash_shop_catalogue_copy.h"
#include "features/cash_shop/cash_shop_lists.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/shop_positions.h"

namespace vaelmoor {

class jObject;
class jObject_MyPlayer;
class jSprite;
class jMotionSet;
struct CashShopCatalogue;

// The catalogue entry a grid cell's buy or gift button names.
struct CashShopSelectedEntry {
  CashShopEntry entry{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}};
  int32_t mainIndex = -1;
  int32_t subIndex = -1;
  int32_t hitIndex = -1;
};

// The cash price list: the first list of the third main category (1103's 1131), whose entries
// the item service window's offers are bought from (main index 2, sub index 0, the entry's
// index). An entry's price, second price and index; -1 for an item the list does not hold.
inline constexpr int32_t kCashPriceListSub = 1131;
struct CashPriceListEntry {
  int32_t price = 0;
  int32_t secondPrice = 0;
  int32_t index = -1;
};

// One record of the shop's menu table as the group building reads it.
struct CashShopMenuRecord {
  int8_t group = 0;
  int8_t column = 0;
  int8_t order = 0;
  std::u16string text;
};

// The coin-charge amount dialog (the one holding the amount check boxes 71658-71662) while it
// is shown; it takes the shop's mouse messages before the shop. Null when hidden or not built.
inline constexpr uint32_t kCashChargeFirstBox = 71658;
CGUIDialog* ShownCashChargeDialog();

// Ascending nOrder; of equal ones the later table record first (a stable order over the
// reversed table, the same for every group size).
bool CompareMenuLineOrder(const CashShopMenuLine& a, const CashShopMenuLine& b);
void SortMenuLines(std::vector<CashShopMenuLine>& lines);

// The cash shop of the shop map (theme 77): its catalogue copies, the storage, gift box and
// balances the server last sent, the browsing state and its sprite buttons. One object of the
// process-object table, made with the stage; no thread. Main thread.
class CashShop {
 public:
  static constexpr int32_t kButtonCapacity = 100;

  CashShop();
  ~CashShop();
  CashShop(const CashShop&) = delete;
  CashShop& operator=(const CashShop&) = delete;

  // Opening and closing with the shop map.
  void OpenCashShop();
  void RefreshCatalogue(const CashShopCatalogue& received);
  void CloseCashShop();

  // The field server's lists and balances; they are kept whether the shop is open or not.
  void OnCashStorageList(const CashStorageList& list);
  void OnGiftBoxList(const GiftBoxList& list);
  void OnMileageBalance(const MileageBalance& message);
  void OnCashBalances(const CashBalances& message);

  // Browsing.
  void SelectCategory(int32_t category);
  void SelectSubCategory(int32_t sub);
  void FillGridPage();
  void AddShopButton(jSprite* sprite, jMotionSet* motions, int32_t id, int32_t motion, int32_t x,
                     int32_t y, uint8_t shown);
  // The in-use button with `id`, null when none.
  jObject* FindButton(int32_t id) const;

  // Look-ups.
  int32_t CountPages();
  int32_t FindEntryPrice(int32_t itemId) const;
  CashPriceListEntry FindPriceListEntry(int32_t itemId) const;
  int32_t FindFlaggedListPrice(int32_t itemId) const;
  int32_t PackageFitsPlayer(CashShopPackage record) const;
  static bool IsCountInDaysItem(int32_t itemId);
  int32_t StorageItemBonus(int32_t slot) const;
  static int32_t ItemTypeOfId(int32_t itemId);
  static bool IsSpecialShopItem(int32_t itemId);

  // The buy dialog (70000) and the gift dialog (70100): their controls, and their preparation
  // for the entry of grid cell `cell` with the price split over the balances.
  void BuildShopDialogs();
  CashShopSelectedEntry LookUpCellEntry(int32_t cell) const;
  void PrepareBuyDialog(int32_t cell);
  // The kind 1..5 of the first purchase coupon in pocket 4 that applies to the item; -1 none.
  static int32_t FindCouponKind(int32_t itemId);
  void PrepareGiftDialog(int32_t cell);

  // Once per fixed-step update while the shop map is shown: the hovered grid entry, the rolling
  // message and the buttons' looks, for the cursor at (mouseX, mouseY).
  void Update(int32_t mouseX, int32_t mouseY);

  // The right button and the mouse move while the shop is open: the topmost of the windows over
  // the shop takes the message; the move also finds the storage slot under the cursor
  // (mouseX, mouseY) and drags the storage list's thumb.
  void OnRButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam);
  void OnRButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam);
  void OnMouseMove(void* window, uint32_t message, uint32_t wparam, uint32_t lparam, int32_t mouseX,
                   int32_t mouseY);

  // The left button while the shop is open: the windows over the shop first, then the shop's
  // buttons, pages, grid cells and lower list. (x, y) is the message's point; the hit tests use
  // the application's stored cursor except the thumb's, which uses the point.
  void OnLButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                     int32_t y);
  void OnLButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                   int32_t y);
  // A double click on a filled storage or gift cell asks whether to take it out; the wheel
  // reaching here does nothing.
  void OnLButtonDblClk(void* window, uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                       int32_t y);
  // One row up (-1) or down (+1) of the storage list, the thumb following.
  void ScrollStorage(int32_t step);
  bool SubCategoryTabHit(int32_t id, int32_t mouseX, int32_t mouseY) const;

  // The reverse, clear and exit buttons.
  void ReverseLook();
  void ClearLook();
  void ExitShop();

  // Switches the render device's dialog-box mode off (nothing without a device); the web
  // windows switch it on. Reads nothing of the shop.
  static void LeaveDialogBoxMode();

  // Once per drawn frame while the shop map is shown: the frame, the title line, the grid with
  // its page numbers, the storage list, the balances, the buttons and the dialogs over them.
  void Draw();
  void DrawPageNumber(int32_t current, int32_t x, int32_t y, int32_t number, int32_t alpha,
                      float scale);
  void DrawItemTooltips();
  // Help tooltips of the two title-row areas and the shop dialog's controls 71808..71814.
  void DrawHints();
  // The (title, body) texts of control `controlId`'s hint; (0, 0) for none.
  static std::pair<int32_t, int32_t> HintTexts(uint32_t controlId);

  // Builds m_vecMenuGroups from the menu records in key order.
  void BuildMenuGroups(const std::vector<CashShopMenuRecord>& records);
  // The menu table's records in key order (loading the table when the shop holds none), then
  // the groups built from them.
  void BuildMenuGroupsFromTable();

  // Try-on. Pick(S) is the picked entry index of sub-category S (-1 none), PickedItem(S) the
  // item id of that entry in its catalogue page (0 without one).
  static int32_t TryOnSlot(int32_t sub);
  int32_t& Pick(int32_t sub);
  int32_t PickedItem(int32_t sub) const;
  bool PickedPackage(int32_t sub, CashShopPackage& out) const;
  void AddTryOnPick(int32_t main, int32_t sub, int32_t index);
  void RemoveTryOnPick(int32_t main, int32_t sub);
  void ReleasePackageOfKind(int32_t kind);
  // A press on grid cell `cell` (0..9) picks its entry for try-on or gives the pick up; `repick`
  // is raised when the press also fell on the cell's buy or gift button. False when the press
  // ends there; true after the look composition, when the press goes on.
  bool PickGridCell(int32_t cell, bool repick);

  // The own look back on the try-on body and every pick -1 but 1151's.
  void ResetTryOn();
  static void RandomPetLook(int32_t& out, int32_t boxItemId);
  void ResetTryOnAvatar();
  void HidePartPreviews();
  void ShowPartPreview(int32_t itemId);
  void HidePartPreview(int32_t itemId);
  void ShowPetPreview(int32_t itemId);
  // The own look record (544) with the shop's name and value; `named` builds the named look of
  // item `named` instead (its name from text 1130112).
  FieldMsg544 BuildOwnLookRecord(int32_t named = 0) const;
  void RestoreOwnLook();
  void RestoreOwnBody();
  void UndoWholeBodyLook();
  void ShowWholeBodyLook(int32_t itemId);
  // Where a kind-15 item was picked: its group's preview rules differ.
  enum class PreviewSource { Group1103, Group1106, Group1108, Package };
  void ShowSpecialPreview(int32_t itemId, PreviewSource source);
  void UndoSpecialPreview(int32_t itemId, bool withPet);

  // The own look record from the player object's layers and the own state (m_LookOwn).
  void FillOwnLook(jObject_MyPlayer& player);
  // Quest 1196 under way opens on 1107/1172; before it, a player of level 1..59 on 1105/1152.
  void SelectQuestCategory();

  // Composes the try-on look from the picks, keeps it in m_LookTry and dresses the body.
  void ComposeTryOnLook();
  void Dress(const FieldMsg92& look);
  void EndFormPreview();
  void DropStanceAndPicks(jObject_MyPlayer& body);

  // The remembered sub-category of the current main category; 0 outside 1101..1108.
  int32_t CurrentSubCategory() const;

  // The shop's values live in CashShopState::shop (GetCashShopState()); the object keeps what it
  // loads and owns. Copy 0 of the catalogue feeds browsing and drawing, copy 1 the price
  // look-ups, made at their empty state when first used, since a run may never open the shop.
  std::array<CashShopCatalogueCopy, 2>& Catalogue() const;

  // The menu table, made and loaded by the opening that finds it missing; Close deletes it.
  std::unique_ptr<CashshopMenuTbl> m_pMenuTbl;

  // The sprite buttons and tabs; each object's type id is its control id.
  std::unique_ptr<jObject[]> m_pButtonObjs;
  int32_t m_nButtonObjs = 0;

  // The pet beside the try-on body and the three part previews.
  jObject m_TryOnAvatar;
  std::array<std::unique_ptr<jObject>, 3> m_apPartPreview;
  // The shop's own dialog (71800): its hint areas and storage radios. The shop hands it its
  // messages and draws it; it is not one of the manager's windows, so it never takes a press
  // from the shop's own buttons.
  CGUIDialog m_Dlg;
  // Takes every composed look record; the stage's appearance handler unless replaced.
  std::function<void(FieldMsg92&)> m_fnAppearance;
  // Takes the own and named look records; the stage's preview avatar unless replaced.
  std::function<void(const FieldMsg544&)> m_fnCreateAvatar;

  // The sprites and motion sets the opening loads (the buttons borrow them), freed by Close.
  std::vector<std::unique_ptr<jSprite>> m_vecSprites;
  jSprite* m_pSprBack = nullptr;
  jSprite* m_pSprFrame = nullptr;
  jSprite* m_pSprStand = nullptr;
  jSprite* m_pSprNumber = nullptr;
  jSprite* m_pSprScrollBar = nullptr;
  jSprite* m_pSprBundle = nullptr;
  jSprite* m_pSprEvent = nullptr;
  // The backdrop of the part previews, which the scene pass draws.
  jSprite* m_pSprCoupleView = nullptr;
  std::unique_ptr<jMotionSet> m_pMotion2;
  std::unique_ptr<jMotionSet> m_pMotion3;
  std::unique_ptr<jSprite> m_pSprLimitedIcon;
  std::unique_ptr<jMotionSet> m_pMotLimitedIcon;

 private:
  jSprite* LoadShopSprite(const char16_t* name);
  void MakeButtons(jSprite* cashTab, jSprite* giftTab);
  void BuildShopDialog(jSprite* cashTab, jSprite* giftTab);
  void ReadRememberedCategory();
  void ResetBrowsing();
  const CashShopCatalogueCopy& Browse() const { return Catalogue()[0]; }
  const CashShopCatalogueCopy& Prices() const { return Catalogue()[1]; }
};

// The shop's places (ShopPositions), the feature folder's state: absolute while it is open.
ShopPositionTable& ShopPositions();
ShopPositionTable RelativeShopPositions();

// A grid name wider than 130 px cut to at most 120 px and "..."; `width` measures in the font.
std::u16string CutShopItemName(std::u16string_view name,
                               const std::function<int32_t(std::u16string_view)>& width);

// A grid cell's animated mini-icon: its frame and the y offset of its centre from the cell's.
struct ShopCellMark {
  int32_t frame = 0;
  int32_t dy = 0;
  bool operator==(const ShopCellMark&) const = default;
};
// The sale mark of a cell with a list price at the frame counter's value; the blinking mark 1 or
// 2 (-1 for other marks).
ShopCellMark SaleMark(int32_t counter);
int32_t CellMarkFrame(uint16_t mark, int32_t counter);

// Whether `sub` is one of main category `main`'s catalogue lists (1185, the search, is not).
bool IsShopListSubCategory(int32_t main, int32_t sub);
// The player's sex code (1 or 2) as a signed byte; 0 without the own state.
int8_t ShopPlayerSex();

// The process object (app's table owns it: made with the stage, released before it); null while
// there is none. Not owned here.
void SetCashShop(CashShop* shop);
CashShop* GetCashShop();
// The run's shop while its window is open; null without one or while it is closed.
CashShop* GetOpenCashShop();
// The shop map's opening of the run's shop (nothing without one): its dialog 71800, its buy,
// gift and loading dialogs and the limited-edition window are built on each opening.
void OpenCashShopWindow();
// CashShop::SelectCategory of the run's shop (nothing without one); category 9999 first takes
// the item search's finds as the results sub-category's entries.
void SelectCashShopCategory(int32_t category);
// The run's shop's catalogue price of an item (CashShop::FindEntryPrice); 0 without a shop or
// when it does not sell the item.
int32_t FindCashShopPrice(int32_t itemId);
// The run's shop's cash price list entry of an item (CashShop::FindPriceListEntry); prices 0 and
// index -1 without a shop or when the list does not hold the item.
CashPriceListEntry FindCashPriceListEntry(int32_t itemId);

}  // namespace vaelmoor
