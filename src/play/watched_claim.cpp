#include "play/watched_claim.h"

#include <optional>
#include <string>

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/seat_bubbles.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "core/utilities.h"
#include "core/voice_file.h"
#include "play/hu_result.h"
#include "play/seat_voice.h"
#include "play/watched_melds.h"
#include "play/watched_single_kong.h"
#include "protocol/commands.h"

namespace varlemo {
namespace {

constexpr long kWaveVolume = 3000;
constexpr float kAnnouncementSeconds = 2;
// The right seat's claim bubble stands where its discard mark does.
constexpr double kWatchedBubbleRightLeft = kSpeechMarkRightLeft;

// The tiles of a meld lying on a watched table, in the seat's view.
constexpr TileSize kWatchedMeldTiles[4] = {{45, 56}, {45, 35}, {34, 40}, {45, 35}};

// The claim word (an entry of ResWord) and the spoken call of an action; nothing for an
// action that has neither.
struct ClaimWord {
  long word;
  const char* tail;
};

std::optional<ClaimWord> ClaimWordOf(const TableState& s, int16_t action, int16_t laid) {
  switch (action) {
    case ActChi:
      return ClaimWord{0, kTailChi};
    case ActPeng:
      return ClaimWord{1, kTailPeng};
    case ActMingGang:
      return ClaimWord{2, kTailKong};
    case ActAnGang:
      return ClaimWord{3, kTailKong};
    case ActJiaGang:
      if (TileSuitBits(laid) == SuitHonour && TileRank(laid) == 5)
        return ClaimWord{4, kTailRedDragonKong};
      if (laid == s.hand.WildTile) return ClaimWord{5, kTailWildKong};
      return ClaimWord{6, kTailKong};
    case ActHu:
      return ClaimWord{7, kTailHu};
    default:
      return std::nullopt;
  }
}

// The bubble beside the claimer, plain, with the claim's word over it and nothing else: the
// bubble may still hold an earlier flower's or side bet's picture. Without its word the
// bubble does not show.
void ShowBubble(Client& client, long pos, long word) {
  TableControls& ui = client.ui;
  Control& bubble = ui.Speak(pos - 1);
  PlaceBesideSeat(client, bubble, pos, kWatchedBubbleRightLeft);
  LayWordOver(ui.Words, bubble);
  GivePlainPicture(client, pos);
  if (!LoadResPicture(client.pictures, ui.Words, ResId(client.images.ResWord[word]))) {
    bubble.Visible = false;
    ui.Words.Visible = false;
    return;
  }
  bubble.Visible = true;
  ui.Words.Visible = true;
  bubble.BringToFront();
  ui.Words.BringToFront();
}

// Another seat's claim: bubble and word, the player's voice, two seconds, bubble gone. A
// claim without a word of its own shows no bubble.
void Announce(Client& client, int16_t action, long pos, const ClaimTiles& tiles) {
  TableControls& ui = client.ui;
  const std::optional<ClaimWord> said = ClaimWordOf(client.state, action, tiles[2]);
  if (said) {
    ShowBubble(client, pos, said->word);
  } else {
    ui.Speak(pos - 1).Visible = false;
    ui.Words.Visible = false;
  }
  if (client.sound.SoundOn != 0) {
    const std::optional<std::string> tail =
        said ? std::optional<std::string>(said->tail) : std::nullopt;
    PlayWave(client, SeatVoiceFile(client, pos, tail), 0);
    SetWaveVolume(client, kWaveVolume);
  }
  SleepSeconds(client.Loop(), kAnnouncementSeconds);
  ui.Speak(pos - 1).Visible = false;
  ui.Words.Visible = false;
}

void LayOut(Client& client, int16_t action, long pos, const ClaimTiles& tiles) {
  switch (action) {
    case ActChi:
    case ActPeng:
      LayWatchedChiPeng(client, pos, action, tiles);
      break;
    case ActMingGang:
    case ActAnGang:
      LayWatchedKong(client, pos, action, tiles);
      break;
    case ActJiaGang:
      LayWatchedSingleKong(client, pos, tiles);
      break;
    case ActHu:
      MarkWinner(client, pos);
      break;
    default:
      break;
  }
}

}  // namespace

void ShowClaimWatched(Client& client, int16_t action, uint8_t seat, const ClaimTiles& tiles) {
  TableState& s = client.state;
  SetTileSizes(s, kWatchedMeldTiles);
  try {
    const long pos = RelPosOf(s.custom[0].seat, seat);
    if (pos != 0 && (s.login.WatchMode == 0 || s.seating.TableRestored != 0))
      Announce(client, action, pos, tiles);
    LayOut(client, action, pos, tiles);
    RestackWatchedColumn(client, pos);
    if (action == ActJiaGang) RestackLaidAsidePiles(client, pos);
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("showing a watched claim: ") + e.what());
  }
}

}  // namespace varlemo
