#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vaelmoor {

class CEditTextBuffer;

// The one input-method state of the process: the composition and reading strings, the
// candidate list, the active input language, the input history, and the buffer of the focused
// edit box (the active buffer) that typing edits. The window's text-editing events give the
// composition, its text input the result; there is no candidate list or reading window here,
// so those stay empty. Main thread.
class CIMEInputState {
 public:
  static constexpr int32_t kHistoryMax = 11;
  static constexpr int32_t kResultMaxCharacters = 10;
  static constexpr int32_t kCompositionMaxCharacters = 9;

  // The router of the input-method and keyboard messages; true when handled.
  bool MsgProc(void* window, uint32_t message, uint64_t wParam, int64_t lParam);
  // Clears the active buffer (when set) and detaches it.
  void ClearActiveText();
  void ClearComposition() { composition.clear(); }
  void CancelComposition();
  int32_t GetCompositionLength() const { return static_cast<int32_t>(composition.size()); }
  int32_t GetCompositionW(char16_t* destination, int32_t maxUnits) const;
  int32_t GetReadingW(char16_t* destination, int32_t maxUnits) const;
  // The target clause as byte counts of that many composition characters in codePage.
  void GetTargetClauseBytes(int32_t& start, int32_t& end) const;
  int32_t GetCandidateCount() const;
  int32_t GetCandidateSelection() const;
  int32_t GetCandidatePageStart() const;
  int32_t GetCandidatePageSize() const;
  int32_t GetCandidate(int32_t index, char16_t* destination, int32_t maxUnits) const;
  int32_t GetCandidateBase() const { return candidateBase; }

  void AddHistory(const std::u16string& entered);
  void HistoryOlder();
  void HistoryNewer();
  bool HasHistory() const { return historyCount != 0; }
  std::u16string GetHistoryEntry();
  // Back to alphanumeric conversion: the window system has no conversion mode to switch.
  void ImeOff(void*) {}

  std::u16string composition;
  std::u16string reading;
  std::vector<uint8_t> candidateBuffer;
  int32_t candidateBase = 1;
  int32_t targetStart = 0;
  int32_t targetEnd = 0;
  uint32_t keyboardLayout = 0;
  uint16_t languageId = 0;
  uint16_t codePage = 0;  // 0: the client's text code page
  uint8_t verticalReading = 0;
  uint8_t verticalCandidates = 0;
  uint32_t imeId[2] = {};
  void* window = nullptr;
  CEditTextBuffer* activeEditBuffer = nullptr;
  int32_t historyIndex = -1;
  std::deque<std::u16string> history;  // newest first
  int32_t historyCount = 0;
  uint8_t historyAtEnd = 0;

 private:
  void OnInputLangChange(uint64_t lParam);
  void CheckInputLocale();
  bool OnNotify(uint64_t command);
  void OnComposition(void* window, uint64_t wParam, int64_t lParam);
  void OnEndComposition();
  bool OnKeyDown(uint64_t key);
  void OnChar(uint64_t character);
  uint32_t ConversionCodePage() const;
};

// The ANSI code page of an input language (its primary language and sublanguage).
uint16_t ImeCodePageForLanguage(uint16_t languageId);

// The process-wide instance; ResetGuiState empties it.
extern CIMEInputState& IMEInputState;
// The buffer that typing goes to: the focused edit box's, null when none has the focus. Not
// owned; a box that goes away detaches its own buffer.
extern CEditTextBuffer*& ActiveEditBuffer;
// The stored quick name (narrow, at most 20 characters) that '"' in an empty box inserts.
extern std::string& QuickName;

}  // namespace vaelmoor
