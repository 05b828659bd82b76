// The helper tips of helpsay.etb: which tip the helper window shows after a level, job, map,
// skill or item change.
#include "stage/my_stage_helper_tips.h"

#include <span>

#include "gamedata/item_data.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_limits.h"
#include "state/own_skills.h"
#include "state/skill_data.h"

namespace vaelmoor {
namespace {

// Decides which helper tip to show by testing each help-say row against the own character. A
// TipScan is made per row; column B picks the level rules or the range rules, and further columns
// narrow by job, step, flags, map, skills or items. A rule that holds ends in Show, ShowAndMark or
// Hide, which all go through ShowHelperTip to the balloon. The last tip id lives in the stage
// state, so it links the rows of one scan and successive scans, and row order matters.
constexpr int32_t kSkillNeed = 9;
constexpr int32_t kItemNeed = 4;

// The columns of a help-say row by their letters.
enum Column : size_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P };

// Evaluates one row and is then dropped. It borrows the stage, the own state and the row's values,
// so it must not outlive them.
class TipScan {
 public:
  // The index goes straight into HelpSayTable, so it must be a valid row number.
  TipScan(MyStage& stage, const MyInfoState& own, int32_t index)
      : stage_(stage),
        own_(own),
        index_(index),
        v_(HelpSayTable[static_cast<size_t>(index)].values) {}

  // Copies the character's values first, since the rules read the copies. With C = 10, a row with
  // B = 0 fits at level 10 exactly and one with B = 1 at any level up to 10.
  void Run() {
    const OwnCharacter& c = own_.Character();
    level_ = c.level;
    job_ = c.job1;
    step_ = c.job2;
    flag_ = c.MyInfoFlagB;
    if (v_[B] == 0 && v_[C] == level_) RunLevelRules();
    if (v_[B] == 1 && level_ <= v_[C]) RunRangeRules();
  }

 private:
  int32_t Id() const { return v_[A]; }
  // One id shared by all rows. A repeat is held back only while no other tip has been marked in
  // between.
  int32_t& Last() { return GetStageState().LastHelperTipId; }
  bool Fresh() { return Id() != Last(); }
  // Skips the tip shown last, so its countdown is not restarted; calling this repeatedly in a loop
  // therefore acts once.
  void Show() {
    if (!Fresh()) return;
    Last() = Id();
    ShowHelperTip(stage_, index_, 1);
  }
  // Has no such test: every call shows the tip again and restarts its countdown.
  void ShowAndMark() {
    Last() = Id();
    ShowHelperTip(stage_, index_, 1);
  }
  // Leaves the last id alone, so a hidden tip that was marked last is still not fresh for Show.
  void Hide() { ShowHelperTip(stage_, index_, 0); }
  // F, G, H and I all -1, as most rules ask.
  bool Plain() const { return v_[F] == -1 && v_[G] == -1 && v_[H] == -1 && v_[I] == -1; }
  bool FlagRule() const {
    return v_[F] == 1 && flag_ > 0 && v_[G] == -1 && v_[H] == -1 && v_[I] == -1;
  }
  std::span<const SkillData> Tab(int32_t tab) const { return SkillTabRecords(own_.Skills(), tab); }

  // The skill scan: a record holding skill L (or N while the tip is fresh) hides the tip and
  // stops; every record before it marks the tip and shows it.
  void SkillScan(int32_t tab, bool hide) {
    // With records 5 and 7 and L = 7, record 5 shows the tip and record 7 hides it again. An empty
    // tab neither shows nor hides anything.
    for (const SkillData& s : Tab(tab)) {
      if (s.id == v_[L] || (s.id == v_[N] && Fresh())) {
        if (hide) Hide();
        return;
      }
      ShowAndMark();
    }
  }

  bool PocketHolds(int32_t pocket, int32_t id) const {
    for (int32_t slot = 0; slot < kPocketSlots; ++slot) {
      // Empty slots come back as null and are passed over.
      const ItemData* item = own_.ItemAt(pocket, slot);
      if (item != nullptr && item->itemId == id) return true;
    }
    return false;
  }

  void RunLevelRules() {
    const bool any_job = v_[D] == -1;
    const bool own_job = v_[D] == job_;
    const bool own_step = v_[E] == step_;
    // The rules are separate tests, not a chain, so one row may satisfy several; a later one then
    // acts on the last id left by an earlier one.
    if (Plain() && own_step && v_[J] == -1 && (any_job || own_job)) Show();  // rules 1, 2
    if (Plain() && own_job && own_step && v_[J] == 0) {
      // Levels up to 40 look at skill tab 1, from 41 on at tab 2.
      if (level_ < 41) {  // rule 3
        if (v_[K] == kSkillNeed && v_[M] == kSkillNeed) SkillScan(1, true);
        if (v_[K] == kSkillNeed && v_[M] == -1) Show();
      } else if (v_[K] == kSkillNeed) {  // rule 4
        // Here holding a skill brings the tip up, unlike in SkillScan: L must be learnt, and N as
        // well when M asks for a second skill.
        for (const SkillData& first : Tab(2)) {
          if (first.id != v_[L]) continue;
          if (v_[M] == kSkillNeed) {
            for (const SkillData& second : Tab(2))
              if (second.id == v_[N]) Show();
          } else if (v_[M] == -1) {
            Show();
          }
        }
      }
    }
    if (FlagRule() && own_step && v_[J] == 0 && (any_job || own_job)) {  // rules 5, 6
      if (v_[K] == kSkillNeed && v_[M] == kSkillNeed) SkillScan(3, true);
      // Needs no skill list, and K is not looked at.
      if (v_[M] == -1) Show();
    }
    // Column E is compared with a fixed 2 here, not with the character's own step.
    if (Plain() && own_job && v_[E] == 2 && v_[J] == 0) {  // rule 7
      if (v_[K] == kSkillNeed && v_[M] == kSkillNeed) {
        SkillScan(1, false);
      } else if (v_[K] == kSkillNeed) {
        // Shows the tip if some record comes before L; with L first in the tab nothing happens.
        for (const SkillData& s : Tab(1)) {
          if (s.id == v_[L]) break;
          Show();
        }
      } else if (v_[M] == -1) {
        Show();
      }
    }
    // Limited to jobs 0 and 1, and again tied to a fixed value in E.
    if (Plain() && (job_ == 0 || job_ == 1) && own_job && v_[E] == 3 && v_[J] == 0) {  // rule 8
      if (v_[K] == kSkillNeed && v_[M] == kSkillNeed) SkillScan(2, true);
      if (v_[M] == -1) Show();
    }
  }

  void RunRangeRules() {
    const StageState& s = GetStageState();
    const bool any_job = v_[D] == -1;
    const bool own_job = v_[D] == job_;
    const bool own_step = v_[E] == step_;
    const bool no_flags = v_[F] == -1 && v_[G] == -1;
    if (no_flags && any_job && own_step && v_[H] == s.CurrentTheme && v_[I] == s.CurrentStage &&
        v_[J] == -1)  // rule 9
      Show();
    if (!Plain()) return;
    // All three items must be in pocket 4; the slots they lie in do not matter.
    if (any_job && own_step && v_[J] == 0 && v_[K] == kItemNeed && v_[M] == kItemNeed &&
        v_[O] == kItemNeed && PocketHolds(4, v_[L]) && PocketHolds(4, v_[N]) &&
        PocketHolds(4, v_[P]))  // rule 10
      Show();
    if (any_job && v_[E] == 2 && v_[J] == 1 && v_[K] == kItemNeed && v_[M] == kItemNeed) {
      for (int32_t slot = 0; slot < kPocketSlots; ++slot) {  // rule 11
        const ItemData* item = own_.ItemAt(1, slot);
        // Either item is enough, and a second match changes nothing because Show has already
        // marked the id.
        if (item != nullptr && (item->itemId == v_[L] || item->itemId == v_[N])) Show();
      }
    }
    const bool skills = v_[J] == 0 && v_[K] == kSkillNeed && v_[M] == kSkillNeed;
    if (skills && (job_ == 0 || job_ == 1) && own_job && (v_[E] == 2 || v_[E] == 3)) {
      for (const SkillData& r : Tab(2)) {  // rules 12, 13
        // N ends the loop only while the tip is fresh. Once it has been shown, a record equal to N
        // is just passed over by the next test.
        if (r.id == v_[L] || (r.id == v_[N] && Fresh())) break;
        if (r.id != v_[L] && r.id != v_[N]) Show();
      }
    }
    if (skills && own_job && own_step) {  // rule 14
      for (const SkillData& r : Tab(1)) {
        if (r.id == v_[L] && r.id == v_[N] && Fresh()) {
          // Marks the id although the tip is being hidden, so a following Show of the same id
          // stays quiet.
          Last() = Id();
          Hide();
          return;
        }
        ShowAndMark();
      }
    }
  }

  MyStage& stage_;
  const MyInfoState& own_;
  int32_t index_;
  const int32_t* v_;
  int32_t level_ = 0;
  int32_t job_ = 0;
  int32_t step_ = 0;
  int32_t flag_ = 0;
};

}  // namespace

void ShowHelperTip(MyStage& stage, int32_t index, uint8_t show) {
  // Every value other than 1 counts as hiding, and the focus is dropped before the balloon goes.
  if (show != 1) CGUIDialog::ClearFocus();
  ShowHelperBalloon(stage, index, show);
}

void CheckHelperTips(MyStage& stage) {
  if (GetStageState().HelperTipsEnabled != 1 || g_pMyInfoState == nullptr) return;
  // Rows run in table order, so where several act, the state left behind is that of the last one.
  for (int32_t i = 0; i < kHelpSayEntries; ++i) TipScan(stage, *g_pMyInfoState, i).Run();
}

}  // namespace vaelmoor
