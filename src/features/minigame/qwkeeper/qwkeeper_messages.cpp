#include <algorithm>
#include <array>
#include <cstring>

#include "device/sound_front_ends.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/qwkeeper/qwkeeper_traces.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// A relay message as the game sends it: header with serial 0, the own index, 0xFF elsewhere.
template <typename M>
M NewKeeperRelayMessage() {
  M m;
  m.Init().SetSender(MyCharacterId);
  return m;
}

// To the peers and this client's own handlers, then to the relay with the own index as serial.
template <typename M>
void KeeperHandToRelay(M& m) {
  CUdpClient& udp = GetUdpClient();
  udp.Broadcast(m.data(), M::kSize);
  WriteFieldMsgHeader(m.data(), M::kType, M::kSize, static_cast<uint32_t>(MyCharacterId));
  udp.SendToRelay(m.data(), M::kSize);
}

template <typename M>
void KeeperSendField(const M& m) {
  GetFieldServer().SendPacket(m.data(), M::kSize);
}

// A received message in its layout: the handlers test the size before they read it.
template <typename M>
M KeeperReceived(const uint8_t* m, size_t size) {
  M msg;
  if (m != nullptr) std::memcpy(msg.data(), m, std::min(size, M::kBytes));
  return msg;
}

bool KeeperCellOk(int8_t v, bool unsetAllowed) {
  return (v >= 0 && v <= 7) || (unsetAllowed && v == -1);
}

bool KeeperCellsOk(const int8_t* cells, bool unsetAllowed) {
  return std::all_of(cells, cells + 4, [&](int8_t v) { return KeeperCellOk(v, unsetAllowed); });
}

bool KeeperUnitOk(uint8_t v) {
  return (v >= 1 && v <= 14) || v == QWKeeperGame::kEmpty;
}

bool KeeperUnitsOk(const uint8_t* units) {
  return KeeperUnitOk(units[0]) && KeeperUnitOk(units[1]);
}

int32_t RelayCell(int32_t x, int32_t y) {
  return (y + 8) * 8 + x;
}

// The relay receivers' trace line for game-master levels 1 and 2.
constexpr uint32_t kKeeperRelayTrace = 0xFF32FA32u;
constexpr uint32_t kKeeperRelayFault = 0xFFFF3232u;

void KeeperPlayGuard() {
  PlaySound2D(8, "sound/Cha_Effect/Cha_guard.wav", 0, 0);
}

}  // namespace

// Senders.

void QWKeeperGame::SendRelay(uint8_t code) {
  auto m = NewKeeperRelayMessage<FieldMsg560>();
  m.SetStateCode(code);
  KeeperHandToRelay(m);
}

void QWKeeperGame::SendRelayChoice(int32_t side, int32_t x, int32_t y) {
  auto m = NewKeeperRelayMessage<FieldMsg561>();
  m.SetSide(static_cast<uint8_t>(side))
      .SetCellX(static_cast<int8_t>(x))
      .SetCellY(static_cast<int8_t>(y));
  KeeperHandToRelay(m);
}

void QWKeeperGame::SendRelayChange(int32_t code, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   int32_t unitA, int32_t unitB) {
  auto m = NewKeeperRelayMessage<FieldMsg562>();
  m.SetCode(static_cast<uint8_t>(code))
      .SetX1(static_cast<int8_t>(x1))
      .SetY1(static_cast<int8_t>(y1))
      .SetX2(static_cast<int8_t>(x2))
      .SetY2(static_cast<int8_t>(y2))
      .SetUnitA(static_cast<uint8_t>(unitA))
      .SetUnitB(static_cast<uint8_t>(unitB));
  KeeperHandToRelay(m);
}

void QWKeeperGame::SendRelayUnified(uint32_t code, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                    int32_t unitA, int32_t unitB) {
  auto m = NewKeeperRelayMessage<FieldMsg559>();
  m.SetCode(code)
      .SetUnitA(static_cast<uint8_t>(unitA))
      .SetUnitB(static_cast<uint8_t>(unitB))
      .SetX1(static_cast<int8_t>(x1))
      .SetY1(static_cast<int8_t>(y1))
      .SetX2(static_cast<int8_t>(x2))
      .SetY2(static_cast<int8_t>(y2));
  KeeperHandToRelay(m);
  TraceSentRelay(code);
}

void QWKeeperGame::SendConfirm(uint8_t code) {
  FieldMsg565 m;
  m.Init().SetCode(code);
  KeeperSendField(m);
}

void QWKeeperGame::SendMove(uint8_t x1, uint8_t x2, uint8_t y1, uint8_t y2) {
  FieldMsg551 m;
  m.Init().SetX1(x1).SetX2(x2).SetY1(y1).SetY2(y2);
  KeeperSendField(m);
}

void QWKeeperGame::SendTrickMessage(uint32_t kind, uint8_t x1, uint8_t x2, uint8_t y1, uint8_t y2) {
  KeeperSendField(BuildFieldMsg554(kind, x1, x2, y1, y2));
}

// Relay receivers.

bool QWKeeperGame::Accepted(int32_t sender) const {
  if (OpponentIndex == -1) return false;
  return sender == MyCharacterId || sender == OpponentIndex;
}

void QWKeeperGame::StateEffect(int32_t record, int32_t k) {
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(record)];
  QWKeeperPlayerRecord& other = Players[static_cast<size_t>(1 - record)];
  switch (k) {
    case 4:
      other._bChangeCancelOK = 0;
      [[fallthrough]];
    case 0:
      p.ClearMove();
      p.BoardState = -1;
      return;
    case 1:
      p._bWait = 1;
      return;
    case 2:
      p._bChangeOK = 1;
      return;
    case 3:
      p._bChangeCancelOK = 1;
      return;
    case 5:
      p.BoardState = 7;
      return;
    case 6:
      p._bDieOK = 1;
      return;
    case 7:
      other._bDieOK = 0;
      p.BoardState = 9;
      return;
    case 8:
      p._bDownOK = 1;
      return;
    case 9:
      p.BoardState = -1;
      p.OffsetY = 0;
      if (Owns(record)) SendMove(0, 0, 0, 0);
      return;
    case 10:
      return StartSuction(p, record == 0 ? 202 : 203);
    case 11:
      p.BoardState = -1;
      std::memcpy((record == 0 ? BoardA : BoardB) + kVisible, record == 0 ? SavedA : SavedB,
                  kVisible);
      return;
    default:
      return;
  }
}

void QWKeeperGame::OnRelayState(const uint8_t* m, size_t size) {
  const auto msg = KeeperReceived<FieldMsg560>(m, size);
  if (size < FieldMsg560::kSize || !Accepted(msg.Sender())) return;
  SyncPicture();
  const uint8_t c = msg.StateCode();
  if (c > 23) return;
  StateEffect(c < 12 ? 0 : 1, c % 12);
  if (KeeperStaff()) SetList2(u"Recv_2State", kKeeperRelayTrace);
}

void QWKeeperGame::OnRelayChoice(const uint8_t* m, size_t size) {
  const auto msg = KeeperReceived<FieldMsg561>(m, size);
  if (size < FieldMsg561::kSize || !Accepted(msg.Sender())) return;
  const uint8_t side = msg.Side();
  const int8_t x = msg.CellX();
  const int8_t y = msg.CellY();
  if (side > 1 || !KeeperCellOk(x, false) || !KeeperCellOk(y, false)) return;
  QWKeeperPlayerRecord& p = Players[side];
  p.X1 = x;
  p.Y1 = y;
  if (Owns(side)) {
    Selection.X1 = x;
    Selection.Y1 = y;
  }
  if (KeeperStaff()) SetList2(u"Recv_2Choice", kKeeperRelayTrace);
}

// A swap (state 0) or change (state 4) begins: the record takes the cells and units, the cells
// are emptied.
void QWKeeperGame::ChangeStart(int32_t record, const int8_t* cells, const uint8_t* units,
                               int32_t state) {
  SyncPicture();
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(record)];
  p.X1 = cells[0];
  p.Y1 = cells[1];
  p.X2 = cells[2];
  p.Y2 = cells[3];
  if (Owns(record)) {
    Selection.X1 = p.X1;
    Selection.Y1 = p.Y1;
    Selection.X2 = p.X2;
    Selection.Y2 = p.Y2;
  }
  p.UnitA = units[0];
  p.UnitB = units[1];
  uint8_t* board = record == 0 ? BoardA : BoardB;
  board[RelayCell(p.X1, p.Y1)] = kEmpty;
  board[RelayCell(p.X2, p.Y2)] = kEmpty;
  p.BoardState = state;
}

// The swap has been shown elsewhere: the units take their new cells here as well.
void QWKeeperGame::ChangeShown(int32_t record, const int8_t* cells, const uint8_t* units,
                               bool unified) {
  SyncPicture();
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(record)];
  p.OffsetX = p.OffsetY = 0;
  if (p.BoardState != 2)
    p.BoardState = 1;
  else if (KeeperStaff())
    SetList2(u"[GM]상태를 회복합니다.", kKeeperRelayFault);
  uint8_t* board = record == 0 ? BoardA : BoardB;
  board[RelayCell(cells[2], cells[3])] = units[0];
  board[RelayCell(cells[0], cells[1])] = units[1];
  std::swap(p.X1, p.X2);
  std::swap(p.Y1, p.Y2);
  if (_isSideA == 0) {
    if (unified)
      SendRelayUnified(33, -1, -1, -1, -1, -1, -1);
    else
      SendRelay(13);
  }
}

// A change is done elsewhere: the units take their cells and the trick goes to the server.
void QWKeeperGame::ChangeDone(int32_t record, const int8_t* cells, const uint8_t* units) {
  SyncPicture();
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(record)];
  p.OffsetX = p.OffsetY = 0;
  uint8_t* board = record == 0 ? BoardA : BoardB;
  board[RelayCell(cells[2], cells[3])] = units[0];
  board[RelayCell(cells[0], cells[1])] = units[1];
  p.ClearMove();
  if (Owns(record))
    SendTrickMessage(1, static_cast<uint8_t>(cells[0]), static_cast<uint8_t>(cells[2]),
                     static_cast<uint8_t>(cells[1]), static_cast<uint8_t>(cells[3]));
}

void QWKeeperGame::OnRelayChange(const uint8_t* m, size_t size) {
  const auto msg = KeeperReceived<FieldMsg562>(m, size);
  if (size < FieldMsg562::kSize || !Accepted(msg.Sender())) return;
  const uint8_t code = msg.Code();
  const int8_t cells[4] = {msg.X1(), msg.Y1(), msg.X2(), msg.Y2()};
  const uint8_t units[2] = {msg.UnitA(), msg.UnitB()};
  const bool acts = code <= 7 && code != 4;
  if (acts && (!KeeperCellsOk(cells, false) || !KeeperUnitsOk(units))) return;
  const int32_t record = code < 4 ? 0 : 1;
  switch (acts ? code % 4 : -1) {
    case 1:
    case 2:
      ChangeStart(record, cells, units, code % 4 == 1 ? 0 : 4);
      break;
    case 0:
      ChangeShown(record, cells, units, false);
      break;
    case 3:
      ChangeDone(record, cells, units);
      break;
    default:
      break;
  }
  if (KeeperStaff()) SetList2(u"Recv_2Change", kKeeperRelayTrace);
}

void QWKeeperGame::Cancel(int32_t side, const int8_t* cells) {
  SyncPicture();
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(side)];
  uint8_t* board = side == 0 ? BoardA : BoardB;
  if (KeeperCellsOk(cells, false)) {
    if (KeeperCellOk(static_cast<int8_t>(p.X1), false) &&
        KeeperCellOk(static_cast<int8_t>(p.Y1), false))
      board[RelayCell(p.X1, p.Y1)] = kEmpty;
    if (KeeperCellOk(static_cast<int8_t>(p.X2), false) &&
        KeeperCellOk(static_cast<int8_t>(p.Y2), false))
      board[RelayCell(p.X2, p.Y2)] = kEmpty;
  }
  p.BoardState = 2;
}

void QWKeeperGame::OnRelayCancel(const uint8_t* m, size_t size) {
  const auto msg = KeeperReceived<FieldMsg563>(m, size);
  if (size < FieldMsg563::kSize || !Accepted(msg.Sender())) return;
  const int8_t cells[4] = {msg.X1(), msg.Y1(), msg.X2(), msg.Y2()};
  if (!KeeperCellsOk(cells, true)) return;
  if (msg.Side() <= 1) Cancel(msg.Side(), cells);
  if (KeeperStaff()) SetList2(u"Recv_2CCancel", kKeeperRelayTrace);
}

void QWKeeperGame::GuardBlocked(int32_t record) {
  if ((record == 0) == (_isSideA != 0)) SetList2(StringText(1030090), 0xFF3232FAu);
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(record)];
  p._bGuardHit = 1;
  p.GuardHitTimer = 120;
  KeeperPlayGuard();
  KeeperPlayGuard();
}

void QWKeeperGame::OnRelayUnified(const uint8_t* m, size_t size) {
  const auto msg = KeeperReceived<FieldMsg559>(m, size);
  if (size < FieldMsg559::kSize || !Accepted(msg.Sender())) return;
  const uint32_t code = msg.Code();
  const uint8_t units[2] = {msg.UnitA(), msg.UnitB()};
  const int8_t cells[4] = {msg.X1(), msg.Y1(), msg.X2(), msg.Y2()};
  if (code > 54) return;
  TraceReceivedRelay(code);
  if (code <= 2) {
    const uint8_t notice[13] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(code)};
    return OnGameNotice(notice, sizeof notice);
  }
  const int32_t record = code < 29 ? 0 : 1;
  const uint32_t a = code < 29 ? code : code - 26;
  const bool moves = a == 4 || a == 5 || a == 6 || a == 12 || a == 13 || a == 14;
  if (moves && (!KeeperCellsOk(cells, a == 5 || a == 14) || !KeeperUnitsOk(units))) return;
  if (a == 9 && !KeeperCellsOk(cells, true)) return;
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(record)];
  switch (a) {
    case 3:
      return StateEffect(record, 0);
    case 4:
      if (record == 0) ChangeShown(0, cells, units, true);
      return;
    case 5:
      if (!KeeperCellOk(cells[0], false) || !KeeperCellOk(cells[1], false)) return;
      p.X1 = cells[0];
      p.Y1 = cells[1];
      if (Owns(record)) {
        Selection.X1 = p.X1;
        Selection.Y1 = p.Y1;
      }
      return;
    case 6:
    case 12:
      return ChangeStart(record, cells, units, a == 6 ? 0 : 4);
    case 7:
      p._bWait = 1;
      return;
    case 8:
      p._bChangeOK = 1;
      return;
    case 9:
      return Cancel(record, cells);
    case 10:
      p._bChangeCancelOK = 1;
      return;
    case 11:
      return StateEffect(record, 4);
    case 13:
      return ChangeDone(record, cells, units);
    case 14:
      if (record == 1 && KeeperCellOk(cells[0], false) && KeeperCellOk(cells[1], false)) {
        p.X1 = cells[0];
        p.Y1 = cells[1];
        p.BoardState = 6;
      }
      return;
    case 15:
      p.BoardState = 7;
      return;
    case 16:
      p._bDieOK = 1;
      return;
    case 17:
      return StateEffect(record, 7);
    case 18:
      p._bDownOK = 1;
      return;
    case 19:
      return StateEffect(record, 9);
    case 27:
      return StartSuction(p, record == 0 ? 202 : 203);
    case 28:
      return GuardBlocked(record);
    default:
      return;
  }
}

// Field receivers.

void QWKeeperGame::OnConfirm(const uint8_t* m, size_t size) {
  if (size < 13) return;
  const uint8_t code = KeeperReceived<FieldMsg565>(m, size).Code();
  if (code <= 1) return GuardBlocked(code);
  if (code > 11) return;
  QWKeeperPlayerRecord& p = Players[code <= 6 ? 0 : 1];
  uint8_t* flags[5] = {&p._bWait, &p._bDieOK, &p._bDownOK, &p._bChangeOK, &p._bChangeCancelOK};
  *flags[(code - 2) % 5] = 1;
}

void QWKeeperGame::OnGameNotice(const uint8_t* m, size_t size) {
  if (size < 13) return;
  switch (KeeperReceived<FieldMsg564>(m, size).Code()) {
    case 0:
      _bOpponentReady = 1;
      return;
    case 1:
      if (_bNoticeShown != 0) return;
      _bNoticeShown = 1;
      SetList2(StringText(1030088), 0xFF32FF32u);
      return;
    case 2:
      SetList2(StringText(1030089), 0xFF32FF32u);
      BeginNextRound();
      return;
    default:
      return;
  }
}

void QWKeeperGame::OnTrickEffect(const uint8_t* m, size_t size) {
  if (size < FieldMsg555::kSize || OpponentIndex == -1) return;
  const auto msg = KeeperReceived<FieldMsg555>(m, size);
  const int32_t user = msg.UserIndex();
  const uint32_t value = msg.TrickValue();
  if (user < 0 || (user != MyCharacterId && user != OpponentIndex)) return;
  const bool mineUsed = user == MyCharacterId;
  QWKeeperPlayerRecord& user_record = mineUsed ? OwnRecord() : OpponentRecord();
  QWKeeperPlayerRecord& target = mineUsed ? OpponentRecord() : OwnRecord();
  if (value == 4) {
    user_record.GuardTimer = 600;
    return;
  }
  if (value == 5) {
    target.DisruptTimer = 400;
    PlaySound2D(644, "sound/Skill_Effect/Skill_2D_9.wav", 0, 0);
  }
  const bool userSideA = mineUsed == (_isSideA != 0);
  ShowTrick(static_cast<uint8_t>(value), userSideA);
}

void QWKeeperGame::OnRankTables(const uint8_t* m, size_t size) {
  if (size < 12 + 2 * sizeof(QWKeeperRankTable)) return;
  std::memcpy(RankTables.data(), m + 12, 2 * sizeof(QWKeeperRankTable));
  ShowRanking(1);
}

void OnQWKeeperFieldMessage(uint32_t id, const uint8_t* record, size_t size) {
  QWKeeperGame* game = GetQWKeeperGame();
  if (game == nullptr) return;
  switch (id) {
    case 555:
      return game->OnTrickEffect(record, size);
    case 558:
      return game->OnRankTables(record, size);
    case 564:
      return game->OnGameNotice(record, size);
    case 565:
      return game->OnConfirm(record, size);
    default:
      return;
  }
}

void QWKeeperGame::OnOwnStateApplied(bool onePlayerShown, bool twoPlayerShown) {
  if (onePlayerShown) return StartSuction(Players[0], 200);
  if (twoPlayerShown) SendRelay(static_cast<uint8_t>(_isSideA != 0 ? 10 : 22));
}

}  // namespace vaelmoor
