#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "charselect/channel_exp_table.h"
#include "charselect/channel_table.h"
#include "core/chapter_machine.h"
#include "gui/gui_dialog.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "net/char_select_messages.h"
#include "net/thread.h"

namespace vaelmoor {

class jObject;
class jObject_Player;
class jSprite;
class jMotionSet;
class SelectScene;

// Ids of the select screen's scene buttons.
namespace select_ids {
inline constexpr int32_t kGoBack = 20001;
inline constexpr int32_t kBackToList = 20002;
inline constexpr int32_t kConnect = 20009;
inline constexpr int32_t kFinish = 20012;
inline constexpr int32_t kStart = 20013;
inline constexpr int32_t kSelectJob = 20014;
inline constexpr int32_t kCheckName = 20032;
inline constexpr int32_t kPrevPage = 20033;
inline constexpr int32_t kNextPage = 20034;
inline constexpr int32_t kSecondSetup = 20051;
inline constexpr int32_t kSecondClear = 20052;
inline constexpr int32_t kDelete = 20011;
inline constexpr int32_t kCreate = 20015;
inline constexpr int32_t kCreate2 = 20036;
inline constexpr int32_t kSlotMoveLeft = 20055;
inline constexpr int32_t kSlotMoveRight = 20056;
inline constexpr int32_t kDecoration = 153153;
inline constexpr int32_t kGroup1 = 81000001;
inline constexpr int32_t kGroup2 = 81000002;
inline constexpr int32_t kPrevJob = 123000;
inline constexpr int32_t kNextJob = 123001;
inline constexpr int32_t kMale = 9090901;
inline constexpr int32_t kFemale = 9090902;
inline constexpr int32_t kWeapon0 = 1531530;
inline constexpr int32_t kHair0 = 2020201;
inline constexpr int32_t kEye0 = 3030301;
inline constexpr int32_t kServer0 = 21000;
inline constexpr int32_t kChannel0 = 33000;
}  // namespace select_ids

// Panels of the select screen.
enum SelectPanel : int32_t {
  kPanelServer = 0,
  kPanelChannel = 1,
  kPanelGroup = 2,
  kPanelJob = 3,
  kPanelCharList = 4,
  kPanelSetup = 5,
};
inline constexpr int32_t kPanelCount = 6;

// Ids of the delete dialog and of the deletion questions' confirm buttons.
inline constexpr uint32_t kDeleteDialogId = 18606;
// The second-password dialog's message static, its place and wrap width, and the dialog's size
// when the keypad picture does not give it.
inline constexpr uint32_t kSecondPasswordTextId = 18667;
inline constexpr int32_t kSecondPasswordTextX = 20;
inline constexpr int32_t kSecondPasswordTextY = 20;
inline constexpr int32_t kSecondPasswordTextWidth = 280;
inline constexpr int32_t kSecondPasswordPlainWidth = 320;
inline constexpr int32_t kSecondPasswordPlainHeight = 120;
// The delete dialog's size when no window picture gives it: its box and its two buttons.
inline constexpr int32_t kDeleteDialogPlainWidth = 230;
inline constexpr int32_t kDeleteDialogPlainHeight = 95;
inline constexpr uint32_t kDeleteDialogEditId = kSmallInputEntry;
inline constexpr uint32_t kDeleteDialogOkId = 18607;
inline constexpr uint32_t kDeleteDialogCancelId = 18608;
inline constexpr uint32_t kDeleteConfirmId = kSystemMessageDeleteYesButton;
inline constexpr uint32_t kCancelDeletionConfirmId = kSystemMessageCancelDeletionYesButton;

// Open slots of the list (entries 0..11 whose slot-open byte is 1), recounted after every change.
extern int32_t CharSlotCount;
// The name of the character chosen to enter the game.
extern std::u16string ChosenCharacterName;

// One row of the creation's job table.
struct JobRow {
  uint32_t maleCostume;
  uint32_t femaleCostume;
  uint32_t weapon1;
  uint32_t weapon2;
  uint32_t jobCode;
};
const JobRow& JobTableRow(int32_t job);

// The character-select chapter: chapter 2 (server and channel choice on the login link) and
// chapter 3 (character list on the character-select link). One process-wide object, at entries 2
// and 3 of the chapter table. Main thread, except Run (the wait box's thread).
class MyCharSelect : public CMyChapter, public Thread {
 public:
  MyCharSelect();
  ~MyCharSelect() override;

  // Chapter operations.
  void Create() override;
  // From the character list or creation back to the server panel (the chapter is back at the
  // server list).
  void ReturnToServerPanel();
  void FadeIn() override;
  int Draw() override;
  void Update() override;
  void Leave() override;
  void FadeOut() override;
  void Quit() override;
  void OnKey(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam) override;
  void OnKeyUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam) override;
  // Key messages for the name box while a character is being created (screen mode 3).
  void RouteDialogKeys(uint32_t message, uint64_t wparam, int64_t lparam);
  void OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                     int32_t x, int32_t y) override;
  void OnLButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;
  void OnLButtonDblClk(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                       int32_t x, int32_t y) override;
  void OnRButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                     int32_t x, int32_t y) override {}
  void OnRButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override {}
  void OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;

  // Server and channel table.
  void LoadChannelTable(const std::string& path);
  void FillChannelTable(const ServerGroups& groups);
  // The raw type-6 message (header and 216 records); null or a short message does nothing.
  void CopyChannelTable(const uint8_t* message, size_t length);
  // Copies the record of (server, channel) into `out`; false, `out` untouched, outside the
  // table.
  bool GetChannelRecord(ChannelRecord& out, int32_t server, int32_t channel) const;
  void SetSelectedChannelAddress(const std::string& address);
  void SetSelectedChannelPort(uint16_t port);
  void SetSelectedChannelWord1(uint16_t word1);
  uint16_t GetSelectedChannelPort() const;
  uint16_t GetSelectedChannelWord1() const;
  // The selected record's address text; empty outside the table.
  std::string GetSelectedChannelAddress() const;
  // Empties the ChannelExp rows (storage kept).
  void ResetList() { channel_exp_rows_.clear(); }

  // Selection accessors (no checks).
  int32_t GetChannelIndex() const { return selected_channel_; }
  void SetChannelIndex(int32_t index) { selected_channel_ = index; }
  int32_t GetServerIndex() const { return selected_server_; }
  void SetServerIndex(int32_t index) { selected_server_ = index; }
  void SetRequestTime(uint32_t time) { request_time_ = time; }
  uint32_t GetRequestTime() const { return request_time_; }

  // Panels.
  void RegisterGuiCallbacks();
  void OpenPanel(int32_t panel);
  void ClosePanel(int32_t panel);
  void DrawPanelCaption(int32_t panel);
  void DrawPanel();
  bool SendSelectServer();
  bool ConfirmServer();
  void SetSecondPasswordButton(int32_t registered);
  void SetCurrentServerName();
  void OnSecondPasswordState(int32_t flag) {}
  bool GoBackClick(jObject* object);

  // Server panel.
  void ShowServerPanel(bool show);
  void DrawServerPanel();
  bool UpdateServerPanel();
  bool ServerPanelClick(jObject* object);
  bool ServerPanelDoubleClick(jObject* object);
  // Channel panel.
  void ShowChannelPanel(bool show);
  void DrawChannelPanel();
  bool UpdateChannelPanel();
  bool ChannelPanelClick(jObject* object);
  bool ChannelPanelDoubleClick(jObject* object);

  // Character list (chapter 3). The handlers take whole messages as the link received them.
  void OnCharacterList(const uint8_t* message);
  void OnCharacterPage(const uint8_t* message);
  void OnCharacterDeleted(const uint8_t* message);
  // Rebuilds the previews of page 1..4 from the list; any other page builds none.
  void ShowCharacterPage(int32_t page);
  bool DressPreviewCharacter(jObject_Player* player, int32_t itemId);
  // Before the second pass of a button-up in creation: the creation preview takes the body of
  // the chosen gender and is dressed with the chosen looks again.
  void RedressCreationPreview();
  void StartGame();
  bool DeleteButtonClick(jObject* object);
  void ShowCharListPanel(bool show);
  void DrawCharListPanel();
  bool CharListPanelClick(jObject* object);
  bool CharListPanelDoubleClick(jObject* object);
  void ShowSlotMoveButtons(bool show);
  bool UpdateCharListPanel();
  // The slot arrows' press on button-down: moves the selected character one slot back (20055)
  // or forward (20056) when both slots allow it. True when the cursor was on an arrow.
  bool SlotMoveButtonDown(jObject* object);
  // The delete dialog's OK and cancel and the two deletion questions' confirms; false for any
  // other control.
  bool OnDeleteDialogEvent(uint32_t controlId);
  void OpenDeleteDialog();
  const CharListEntry& Entry(int32_t slot) const;
  int32_t CharacterCount() const;
  void RecountCharSlots();
  void SetCharacterPage(int32_t page) { character_page_ = page; }
  bool list_received() const { return list_received_ != 0; }
  bool previews_loaded() const { return list_loaded_ != 0; }
  int32_t pending_delete_slot() const { return pending_delete_slot_; }

  // Creation (panels 2, 3 and 5).
  void BeginCreation();
  bool SendCreateCharacter();
  void OnCreateAnswer(const uint8_t* message);
  void OnCreateRefused();
  void OnNameCheck(bool accepted);
  void SendNameCheck();
  void ShowGroupPanel(bool show);
  void DrawGroupPanel();
  bool GroupPanelClick(jObject* object);
  bool UpdateGroupPanel();
  void ShowJobPanel(bool show);
  void DrawJobPanel();
  bool JobPanelClick(jObject* object);
  bool UpdateJobPanel();
  void ShowSetupPanel(bool show);
  void DrawSetupPanel();
  bool SetupPanelClick(jObject* object);
  bool UpdateSetupPanel();
  // The eleven job figures of the job panel, loaded when creation starts.
  void LoadJobPreviews();
  void ReleaseJobPreviews();
  bool job_preview_loaded(int32_t job) const;
  bool PickGender(jObject* object);
  bool PickWeapon(jObject* object);
  bool PickHair(jObject* object);
  bool PickEyes(jObject* object);
  // One look button of the setup panel: buttons `first` on hold the male row, then the female
  // row; the pick lights its row's button, stores the look in `chosen` and dresses the preview.
  bool PickLook(jObject* object, int32_t first, std::span<const uint32_t> male,
                std::span<const uint32_t> female, uint32_t& chosen);
  bool ScrollHairRow(jObject* object);
  bool ScrollEyeRow(jObject* object);
  void ShowHairRow(int32_t offset);
  void ShowEyeRow(int32_t offset);
  // The gender's first hair and first eye buttons lit, every other look button dark.
  void SelectFirstLooks();
  // The creation choices and state.
  int32_t gender() const { return gender_; }
  uint32_t eye_id() const { return eye_id_; }
  uint32_t hair_id() const { return hair_id_; }
  uint32_t weapon_id() const { return weapon_id_; }
  uint32_t costume_id() const { return costume_id_; }
  uint32_t job_code() const { return job_code_; }
  int32_t job_index() const { return job_index_; }
  int32_t chosen_group() const { return chosen_group_; }
  int32_t hair_offset() const { return hair_offset_; }
  int32_t eye_offset() const { return eye_offset_; }
  bool create_pending() const { return create_pending_ != 0; }
  bool begin_create() const { return begin_create_ != 0; }
  bool name_checked() const { return name_checked_ != 0; }
  int32_t creation_preview() const { return creation_preview_; }
  // The job panel's two slide positions and whether its figure shows.
  std::array<int32_t, 2> job_slides() const { return job_slides_; }
  bool job_preview_shown() const { return job_preview_shown_ != 0; }
  // Fade state of the panels 2..5: shown and updating, fading out, fading out backwards.
  struct PanelFade {
    uint8_t active = 0;
    uint8_t leaving = 0;
    uint8_t back = 0;
  };
  const PanelFade& group_fade() const { return group_fade_; }
  const PanelFade& job_fade() const { return job_fade_; }
  const PanelFade& list_fade() const { return list_fade_; }
  const PanelFade& setup_fade() const { return setup_fade_; }
  // The list's free-standing marks, null until built.
  const jObject* position_mark() const { return position_mark_.object.get(); }
  const jObject* wings() const { return wings_.object.get(); }
  const jObject* cancel_deletion_mark() const { return cancel_deletion_.object.get(); }

  // Scene and ambience.
  void LoadScreenResources();
  void LoadSelectProject();
  bool ReloadSprite(std::unique_ptr<jSprite>& slot, const std::u16string& name);
  bool ReloadMotionSet(std::unique_ptr<jMotionSet>& slot, const std::u16string& path);
  jObject* CreatePanelObject(jSprite* sprite, jMotionSet* motionSet, int32_t objectId,
                             int32_t motion, int32_t x, int32_t y, int32_t kind, int32_t extra);
  void ReleaseScreenResources();
  // The screen's textures go while the stage runs; its sprites stay and draw again on return.
  void SetScreenTexturesAside();
  bool ProbeObject(jObject* object, int32_t x, int32_t y);
  void UpdateAmbience(int32_t step);
  void UpdateAmbientVolume();
  // Zeroes the ambience state (the back buttons and the login server's select answer).
  void ResetAmbienceState() { ambience_state_ = {}; }
  // The second password was entered or set in this run (login link's answers).
  void OnSecondPasswordAccepted() { second_password_entered_ = 1; }
  // Starts the wait box's thread (the character list's start request); the box appears once
  // at the next Draw. Joins an earlier run first.
  void StartWaitBox();

  // State read by the panels, the drawing and the tests.
  bool created() const { return created_ != 0; }
  bool wait_box_pending() const { return wait_box_pending_.load(); }
  void ClearCreated() { created_ = 0; }
  float panel_alpha() const { return panel_alpha_; }
  void set_panel_alpha(float alpha) { panel_alpha_ = alpha; }
  int32_t current_panel() const { return current_panel_; }
  int32_t last_closed_panel() const { return last_closed_panel_; }
  bool panel_visible(int32_t panel) const;
  int32_t screen_mode() const { return screen_mode_; }
  void set_screen_mode(int32_t mode) { screen_mode_ = mode; }
  int32_t intro_countdown() const { return intro_countdown_; }
  void set_intro_countdown(int32_t value) { intro_countdown_ = value; }
  int32_t remembered_server() const { return remembered_server_; }
  void set_remembered_server(int32_t server) { remembered_server_ = server; }
  int32_t character_page() const { return character_page_; }
  int32_t selected_slot() const { return selected_slot_; }
  void set_selected_slot(int32_t slot) { selected_slot_ = slot; }
  int32_t hovered_row() const { return hovered_row_; }
  bool home_key_down() const { return home_key_down_ != 0; }
  bool end_key_down() const { return end_key_down_ != 0; }
  bool server_panel_active() const { return server_active_ != 0; }
  bool server_chosen() const { return server_chosen_ != 0; }
  bool channel_panel_active() const { return channel_active_ != 0; }
  bool channel_panel_leaving() const { return channel_leaving_ != 0; }
  void set_channel_panel_leaving(bool leaving) { channel_leaving_ = leaving ? 1 : 0; }
  bool channel_back_to_server() const { return channel_back_to_server_ != 0; }
  void set_second_password_overlay(bool on) { second_password_overlay_ = on ? 1 : 0; }
  std::array<int32_t, 3> tint() const { return tint_; }
  float ambient_level() const { return ambient_level_; }
  int32_t listed_server_count() const { return channel_table_.group_count(); }
  ChannelTable& channel_table() { return channel_table_; }
  const std::vector<ChannelExpRow>& channel_exp_rows() const { return channel_exp_rows_; }
  CGUIDialog& delete_dialog() { return delete_dialog_; }
  CGUIDialog& name_box() { return name_box_; }
  CGUIDialog& second_password_dialog() { return second_password_dialog_; }
  bool second_password_overlay() const { return second_password_overlay_ != 0; }
  // The login side asks for the second password again: the keypad's background with the text
  // `text_id` in its message static, centred on the screen, and the server panel's backdrop.
  void OpenSecondPasswordDialog(int32_t text_id);

 protected:
  uint32_t Run() override;

 private:
  using DrawCallback = void (MyCharSelect::*)();
  using ClickCallback = bool (MyCharSelect::*)(jObject*);
  using UpdateCallback = bool (MyCharSelect::*)();
  struct PanelCallbacks {
    DrawCallback draw = nullptr;
    ClickCallback click = nullptr;
    ClickCallback double_click = nullptr;
    UpdateCallback update = nullptr;
  };

  SelectScene* Scene() const;
  bool MouseTakenByDialogs(uint32_t message, uint64_t wparam, int64_t lparam, int32_t x, int32_t y,
                           bool name_box_too);
  void BuildDeleteDialog();
  void BuildSecondPasswordDialog();
  void BuildNameBox();
  void BuildServerPanel();
  void BuildChannelPanel();
  void BuildCommonButtons();
  // The buttons of the character list and the three creation panels, hidden until their panel
  // shows them.
  void BuildCharacterPanels();
  void HideCharacterPanels();
  jObject* BuildPanelButton(const std::u16string& sprite, int32_t id, int32_t x, int32_t y,
                            int32_t direction = 1);
  // The panels 2 to 5 fade in after they open and their buttons follow the mouse.
  void GreyButtons(const std::initializer_list<int32_t>& ids);
  // Motion 1 under the mouse, 0 elsewhere, for the live buttons of the list.
  void HoverButtons(const std::initializer_list<int32_t>& ids);
  void ResetCreationPreview();
  // The character list's free-standing marks: built with the panel, stepped by its update.
  void BuildCharListMarks();
  void StepCharListMarks();
  void ReleasePanels();
  void PressFeedback(int32_t x, int32_t y);
  // A button-down on a listed character selects its slot and shows the start button.
  void PickCharacter(int32_t x, int32_t y);
  void FirstClickPass(jObject* object);
  void CancelDeletionClick(int32_t x, int32_t y);
  bool SecondClickPass(jObject* object);
  // Creation's way back to the character list (20002): the preview goes, the server hears
  // that creation ended, and the page's characters stand again.
  void BackToListClick();
  void ConnectClick();
  void PageButtonClick(jObject* object, bool next);
  void StepScenePools(bool after_panel);
  void StepMovers(int32_t kind, int32_t first_id_group);
  void DrawIntro();
  void DrawChannelStates();
  void DrawUserCount();
  void DrawWaitBox();
  // The character list's texts over the scene (the selected character, the slot overlays) and
  // the buff box.
  void DrawSelectedCharacter();
  void DrawSlotOverlays();
  void DrawBuffBox();
  void Message(int32_t text_id, int32_t kind = kPlainNoticeKind);
  // String-table text of an id; "NonData" when missing or before the table loads.
  static std::u16string Text(int32_t id);
  int32_t LastPage() const;

  // Chapter fields.
  uint32_t created_ = 0;
  float panel_alpha_ = 0.0f;
  int32_t current_panel_ = 0;
  int32_t last_closed_panel_ = 0;
  std::array<uint8_t, kPanelCount> panel_visible_{};
  std::array<PanelCallbacks, kPanelCount> callbacks_{};
  // Server panel.
  uint8_t server_active_ = 0;
  uint8_t server_chosen_ = 0;
  int32_t remembered_server_ = 0;
  uint8_t second_password_overlay_ = 0;
  // Channel panel.
  uint8_t channel_active_ = 0;
  uint8_t channel_leaving_ = 0;
  uint8_t channel_back_to_server_ = 0;
  uint8_t channel_spare_ = 0;
  // The login-side values of the second-password dialog (reset by Create).
  uint8_t login_value_a_ = 0;
  int32_t login_value_b_ = 0;
  int32_t login_value_c_ = 0;

  uint8_t list_loaded_ = 0;
  int32_t screen_mode_ = 1;
  CGUIDialog name_box_;
  CGUIDialog delete_dialog_;
  CGUIDialog second_password_dialog_;
  ChannelTable channel_table_;
  std::vector<ChannelExpRow> channel_exp_rows_;
  std::array<int32_t, 3> tint_{};
  // The character list: the last list message whole, the slot waiting for its deletion
  // question (1-based, 0 none).
  std::array<uint8_t, kCharListAnswerSize> list_block_{};
  int32_t pending_delete_slot_ = 0;
  uint8_t delete_dialog_open_ = 0;
  // Creation.
  int32_t gender_ = 1;
  uint32_t eye_id_ = 9150941;
  uint32_t hair_id_ = 9050321;
  uint32_t weapon_id_ = 8050012;
  uint32_t costume_id_ = 8110011;
  uint32_t job_code_ = 3;
  int32_t chosen_group_ = -1;
  int32_t job_index_ = 0;
  int32_t job_start_ = 0;
  int32_t job_end_ = 6;
  int32_t hair_offset_ = 0;
  int32_t eye_offset_ = 0;
  uint8_t create_pending_ = 0;
  uint8_t begin_create_ = 0;
  uint8_t name_checked_ = 0;
  std::u16string checked_name_;
  int32_t creation_preview_ = -1;
  PanelFade group_fade_;
  uint8_t group_chosen_ = 0;
  PanelFade job_fade_;
  std::array<int32_t, 2> job_slides_{};
  // The illustrations' heights; jobs 2 and 6 keep the previous job's.
  std::array<int32_t, 2> job_heights_{450, 450};
  uint8_t job_preview_shown_ = 0;
  PanelFade list_fade_;
  PanelFade setup_fade_;
  int32_t decoration_counter_ = 0;
  uint32_t blink_stamp_ = 0;
  int32_t blink_on_ = 0;
  int32_t saved_selected_slot_ = -1;
  int32_t selected_slot_ = -1;
  std::array<int32_t, 3> ambience_state_{};
  uint8_t hovered_row_flag_ = 0;
  int32_t hovered_row_ = -1;
  int32_t intro_countdown_ = 200;
  int32_t character_page_ = 1;
  uint8_t list_received_ = 0;
  uint8_t creation_started_ = 0;
  uint8_t wait_box_flag_ = 0;
  int32_t selected_channel_ = -1;
  int32_t selected_server_ = 0;
  uint32_t request_time_ = 0;
  uint8_t home_key_down_ = 0;
  uint8_t end_key_down_ = 0;
  int32_t channel_move_counter_ = 0;
  float ambient_level_ = 0.0f;
  uint8_t second_password_entered_ = 0;
  // The cursor of the mouse message being handled; the panels' click callbacks test it.
  int32_t click_x_ = 0;
  int32_t click_y_ = 0;
  std::atomic<bool> wait_box_pending_{false};

  // Owned resources (null until loaded).
  std::unique_ptr<jMotionSet> motion_2btn_;
  std::unique_ptr<jMotionSet> motion_3btn_;
  std::unique_ptr<jSprite> side_left_;
  std::unique_ptr<jSprite> side_right_;
  std::unique_ptr<jSprite> intro_image_;
  std::unique_ptr<jSprite> channel_row_image_;
  std::unique_ptr<jSprite> arrow_back_;
  std::unique_ptr<jSprite> slot_back_;
  std::unique_ptr<jSprite> event_logo_;
  std::unique_ptr<jSprite> event_slot_mark_;
  std::vector<std::unique_ptr<jSprite>> keypad_sprites_;
  std::unique_ptr<jSprite> caption_list_;
  // Server panel sprites.
  std::unique_ptr<jSprite> server_mark_;
  std::unique_ptr<jSprite> server_button_back_;
  std::unique_ptr<jSprite> server_button_;
  std::unique_ptr<jSprite> second_setup_;
  std::unique_ptr<jSprite> second_clear_;
  // Channel panel sprites.
  std::unique_ptr<jSprite> channel_dialog_;
  std::unique_ptr<jSprite> selected_server_list_;
  std::unique_ptr<jSprite> channel_state_list_;
  std::unique_ptr<jSprite> channel_exp_board_;
  std::array<std::unique_ptr<jSprite>, 12> channel_buttons_;
  // Common buttons.
  std::unique_ptr<jSprite> connect_button_;
  std::unique_ptr<jSprite> finish_button_;
  std::unique_ptr<jSprite> go_back_button_;
  // The character list's and creation panels' button sprites.
  std::vector<std::unique_ptr<jSprite>> character_buttons_;
  // The character list's images.
  std::unique_ptr<jSprite> empty_slot_;
  std::unique_ptr<jSprite> emblems_;
  std::unique_ptr<jSprite> character_info_;
  std::unique_ptr<jSprite> seal_;
  std::unique_ptr<jSprite> delete_info_;
  // The free-standing marks of the list: position mark, wings, cancel-deletion mark.
  struct Figure {
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotionSet> motions;
    std::unique_ptr<jObject> object;
  };
  Figure position_mark_;
  Figure wings_;
  Figure cancel_deletion_;
  std::unique_ptr<jSprite> cancel_deletion_sprite_;
  // The creation panels' images and the job figures.
  std::unique_ptr<jSprite> group_background_;
  std::unique_ptr<jSprite> job_background_;
  std::unique_ptr<jSprite> job_descriptions_;
  std::unique_ptr<jSprite> job_boys_;
  std::unique_ptr<jSprite> job_girls_;
  std::unique_ptr<jSprite> setup_background_;
  std::unique_ptr<jSprite> setup_properties_;
  Figure setup_mark_;
  std::array<Figure, 11> job_previews_;
};

// The buttons of the select screen's dialogs and popups that the chapter answers itself: a
// notice's OK (31002) and the delete dialog with its two questions, in chapters 2 and 3. True when
// the click was taken. Main thread.
inline constexpr uint32_t kNoticeOkId = kSystemMessageOkButton;
bool OnCharSelectGUIEvent(uint32_t eventCode, uint32_t controlId);

// The one character-select chapter, made on first use.
MyCharSelect& GetMyCharSelect();
// Replaces the one chapter with a fresh one at the same address, so the chapter table's entries
// stay valid. Main thread, while the chapter is not running (tests).
void RenewMyCharSelect();

// The panels' fade colours of an alpha (0..255): grey (a, a, a, a) for buttons, (a, 255, 255,
// 255) for images.
uint32_t PanelGrey(float alpha);
uint32_t PanelAlphaWhite(float alpha);

// Map-object helpers over the select scene's 200 buttons (kind 5); a missing scene or object
// makes them do nothing.
jObject* FindSceneObject(SelectScene* scene, int32_t id);
jObject* FindLiveSceneObject(SelectScene* scene, int32_t id);
void SetSceneObjectVisible(SelectScene* scene, int32_t id, bool shown);
void SetSceneObjectMotion(SelectScene* scene, int32_t id, int32_t motion);
void SetSceneObjectColour(SelectScene* scene, int32_t id, uint32_t colour);
void ShowGoBackButton(SelectScene* scene, bool shown);
void DrawGoBackButton(SelectScene* scene);
// The intro image's alpha for a countdown value (255 while drawn plain), and the channel-state
// image frame of a record.
int32_t IntroImageAlpha(int32_t countdown);
int32_t ChannelStateFrame(const ChannelRecord& record);
// The emblem frame of a job byte: 1 for jobs 0..5 and 11, 0 for 6..10, -1 (none) otherwise.
int32_t EmblemFrame(int32_t job);
// A text of the string table with up to five integers put in for its %d (or %i) places; every
// other % sequence stays text, so the table's text cannot ask for more than it is given.
std::u16string FormatFiveIntegers(const std::u16string& format,
                                  const std::array<int32_t, 5>& values);
// The job panel's slide targets (first and second illustration) of a job.
std::array<int32_t, 2> JobSlideTargets(int32_t job);
// The slot hit rectangles and standing points of the character previews (twelve slots); a
// rectangle holds its right and bottom edges (PointInRectInclusive).
Rect CharacterSlotHitRect(int32_t slot);
Point CharacterSlotStandPoint(int32_t slot);

}  // namespace vaelmoor
