#include <string>

#include "core/picture_store.h"
#include "core/seat_bubbles.h"
#include "core/sound.h"
#include "core/tiles.h"
#include "dispatch/server_handlers.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/deal.h"
#include "play/watched_deal.h"

namespace varlemo {
namespace {

constexpr uint8_t kDealBatch = 6;
constexpr uint8_t kOneTile = 1;
constexpr long kFullVolume = 3000;
// 补花 bubbles for the left seat, then the opposite and the right seat's.
constexpr long kFlowerBubbleBeforeSeat = 452;
constexpr long kFlowersPerSeat = 8;
constexpr int16_t kBelowFlowers = 10;

// Hands tiles to the playing or the watching display.
void ShowTiles(Client& client, uint8_t seat, uint8_t count, const MessageTiles& tiles,
               int16_t keepDiscard) {
  if (client.state.login.WatchMode == kTrue)
    jiepaiWatched(client, seat, count, tiles);
  else
    jiepai(client, seat, count, tiles, keepDiscard);
}

// The tiles of a message as the deal and draw displays take them: a drawn tile in place 3.
MessageTiles DrawnTile(int16_t tile) {
  MessageTiles tiles;
  tiles[3] = tile;
  return tiles;
}

// Another seat's 补花 bubble; the other two bubbles go.
void ShowFlowerBubble(Client& client, long pos) {
  TableControls& ui = client.ui;
  Control& bubble = ui.Speak(pos - 1);
  PlaceBesideSeat(client, bubble, pos, kBubbleRightLeft);
  bubble.Visible = true;
  bubble.BringToFront();
  ui.Words.picture = {};
  ui.Words.Visible = false;
  LoadBubblePicture(client, pos, kFlowerBubbleBeforeSeat + pos);
  client.state.claim.BubbleShown = kTrue;
  client.state.claim.BubbleTicks = 0;
  client.state.claim.BubblePos = static_cast<int16_t>(pos - 1);
  for (long i = 1; i <= 3; ++i)
    if (i != pos) ui.Speak(i - 1).Visible = false;
}

// The flower slot of a seat's n-th flower (n from 0): the own seat and the opposite and
// right seats count down through their eight slots, the left seat fills 11..8, then 15..12.
long FlowerSlot(long pos, long n) {
  if (pos == 1) return n < 4 ? 11 - n : 19 - n;
  return kFlowersPerSeat * pos + 7 - n;
}

bool OwnHandHoldsAFlower(const TableState& s) {
  const SeatHand& own = s.custom[0];
  for (long i = own.handStart; i < own.handStart + own.handCount; ++i)
    if (own.mj[i].value < kBelowFlowers) return true;
  return false;
}

// The flower goes to the seat's row of flowers; the own seat's only while a flower stands in
// the own hand. A flower past the eighth has no slot: it is counted and logged.
void ShowFlower(Client& client, long pos, int16_t code) {
  TableState& s = client.state;
  SeatHand& seat = s.custom[pos];
  const long n = seat.flowerCount;
  if (pos == 0)
    s.hand.OwnFlowerPending = ToInt16(s.hand.OwnFlowerPending + 1L);
  else
    s.hand.FlowerPending[pos] = ToInt16(s.hand.FlowerPending[pos] + 1L);
  const bool shown = pos != 0 || OwnHandHoldsAFlower(s);
  if (n >= kFlowersPerSeat) {
    client.platform.Log("flower " + std::to_string(code) + " of seat " + std::to_string(pos) +
                        " is past the eighth; it is not shown");
  } else if (shown) {
    Control& slot = client.ui.imgHua(FlowerSlot(pos, n));
    LoadResPicture(client.pictures, slot, ResId(client.images.ResTile[FlowerFace(pos, code)]));
    slot.Visible = true;
  }
  seat.flowerCount = ToInt16(n + 1);
}

}  // namespace

// The deal tells the client its own twelve tiles only: each seat gets two batches of six,
// the own seat first and then the next seats in order, twice over; the other seats' batches
// carry copies of the own tiles, which their backs never show.
void OnDeal(Client& client, const incoming::Deal& deal) {
  TableState& s = client.state;
  const long ownIndex = BitToIndex(s.custom[0].seat);
  // The first four batches are the message's first six tiles, the last four its other six.
  MessageTiles first, second;
  for (long k = 0; k < kDealBatch; ++k) {
    first[k] = deal.tiles[static_cast<size_t>(k)];
    second[k] = deal.tiles[static_cast<size_t>(k + kDealBatch)];
  }
  for (long batch = 0; batch <= 7; ++batch) {
    const MessageTiles& tiles = batch < 4 ? first : second;
    const auto seat = static_cast<uint8_t>(1 << ((ownIndex + batch) % 4));
    s.hand.DiscardTaken = kFalse;
    if (client.sound.SoundOn == kTrue) {
      PlayWave(client, client.sound.SoundFiles[SndDeal], 0);
      SetWaveVolume(client, kFullVolume);
    }
    ShowTiles(client, seat, kDealBatch, tiles, 0);
  }
}

void OnDraw(Client& client, const incoming::Draw& draw) {
  TableState& s = client.state;
  s.countdown.ReadyCountdownOn = false;
  ShowTiles(client, draw.seat, kOneTile, DrawnTile(draw.tile), 0);
  s.hand.DrawCount = ToInt16(s.hand.DrawCount + 1L);
  // The first draw takes the side bets' bubbles away.
  if (s.hand.DrawCount == 1)
    for (long pos = 1; pos <= 3; ++pos) HideBubble(client, pos);
  if (s.login.CameraOn == kTrue) client.platform.Video().StartCapture();
}

void OnFlowerReplace(Client& client, const incoming::FlowerReplace& flower) {
  TableState& s = client.state;
  // The own seat's replacement without a tile echoes what the own hand shows already.
  if (flower.tile == 0 && flower.seat == s.custom[0].seat) return;
  const long pos = RelPosOf(s.custom[0].seat, flower.seat);
  if (pos != 0) ShowFlowerBubble(client, pos);
  ShowFlower(client, pos, flower.flower);
  s.countdown.ReadyCountdownOn = false;
  ShowTiles(client, flower.seat, kOneTile, DrawnTile(flower.tile), 1);
}

}  // namespace varlemo
