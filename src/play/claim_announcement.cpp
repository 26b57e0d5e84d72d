#include "play/claim_announcement.h"

#include <optional>
#include <string>

#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/seat_bubbles.h"
#include "core/tile_sizes.h"
#include "core/voice_file.h"
#include "play/claim_results.h"
#include "play/hu_result.h"
#include "play/meld_geometry.h"
#include "play/seat_voice.h"
#include "protocol/commands.h"

namespace varlemo {
namespace {

constexpr long kWaveVolume = 3000;

// What another seat's claim shows and says: a bubble picture that holds the claim's word, or
// a claim word (an entry of ResWord) laid over the plain bubble; and the spoken call. A claim
// with neither shows no bubble.
struct Announcement {
  std::optional<long> picture;
  std::optional<long> word;
  std::optional<std::string> tail;
};

constexpr long kRedDragonWord = 4;
constexpr long kWildTileWord = 5;

Announcement AnnouncementOf(const TableState& s, int16_t action, long v, int16_t laidTile) {
  switch (action) {
    case ActChi:
      return {428 + v, {}, kTailChi};
    case ActPeng:
      return {440 + v, {}, kTailPeng};
    case ActMingGang:
    case ActAnGang:
      return {434 + v, {}, kTailKong};
    case ActJiaGang:
      // A red dragon or the wild tile laid aside is not a kong: its own word, unspoken.
      if (laidTile == TileRedDragon) return {{}, kRedDragonWord, {}};
      if (laidTile == s.hand.WildTile) return {{}, kWildTileWord, {}};
      return {434 + v, {}, kTailKong};
    case ActHu:
      return {437 + v, {}, kTailHu};
    default:
      return {};
  }
}

// The claimer's bubble beside its place: the left and right seats' at fixed places, the
// opposite seat's under its avatar; the claim word goes over it.
void PlaceBubble(Client& client, long v) {
  TableControls& ui = client.ui;
  Control& bubble = ui.Speak(v - 1);
  PlaceBesideSeat(client, bubble, v, kBubbleRightLeft);
  LayWordOver(ui.Words, bubble);
  bubble.Visible = true;
  ui.Words.Visible = true;
  bubble.BringToFront();
  ui.Words.BringToFront();
}

// The bubble shows the claim's one word: its picture, or the word over the plain bubble. A
// claim without a word, or whose picture is missing, shows no bubble rather than the word of
// an earlier claim, bet or hand.
void ShowWord(Client& client, const Announcement& said, long v) {
  TableControls& ui = client.ui;
  if (said.picture) {
    LoadBubblePicture(client, v, *said.picture);
    return;
  }
  if (said.word) {
    GivePlainPicture(client, v);
    if (LoadResPicture(client.pictures, ui.Words, ResId(client.images.ResWord[*said.word]))) return;
  }
  HideBubble(client, v);
  ui.Words.Visible = false;
}

// Shows the bubble's picture and speaks the claim; each step that fails is skipped.
void Announce(Client& client, int16_t action, long v, const ClaimTiles& tiles) {
  Platform& platform = client.platform;
  TableControls& ui = client.ui;
  const Announcement said = AnnouncementOf(client.state, action, v, tiles[2]);
  IgnoreErrors(platform, "claim sound", [&] {
    if (client.sound.SoundOn != 0) PlayWave(client, client.sound.SoundFiles[SndDiscard], 0);
  });
  if (action > 1) IgnoreErrors(platform, "claim bubble", [&] { ShowWord(client, said, v); });
  IgnoreErrors(platform, "claim voice", [&] {
    if (client.sound.SoundOn == 0) return;
    PlayWave(client, SeatVoiceFile(client, v, said.tail), 0);
    SetWaveVolume(client, kWaveVolume);
  });
  IgnoreErrors(platform, "bubble state", [&] { client.state.claim.BubbleShown = kTrue; });
  IgnoreErrors(platform, "bubble ticks", [&] { client.state.claim.BubbleTicks = 0; });
  IgnoreErrors(platform, "bubble place",
               [&] { client.state.claim.BubblePos = static_cast<int16_t>(v - 1); });
  // Only the claimer's bubble stays, with its word.
  if (action <= 1) IgnoreErrors(platform, "claim word", [&] { ui.Words.Visible = false; });
  for (long i = 1; i <= 3; ++i) {
    if (i == v) continue;
    IgnoreErrors(platform, "other bubble", [&] { ui.Speak(i - 1).Visible = false; });
  }
}

void ShowResult(Client& client, int16_t action, long v, const ClaimTiles& tiles) {
  switch (action) {
    case ActChi:
    case ActPeng:
      ChiPengResult(client, v, action, tiles);
      break;
    case ActMingGang:
    case ActAnGang:
      KongResult(client, v, action, tiles);
      break;
    case ActJiaGang:
      SingleKongResult(client, v, tiles);
      break;
    case ActHu:
      HuResult(client, v);
      break;
    default:
      break;
  }
}

}  // namespace

void ShowClaim(Client& client, int16_t action, uint8_t seat, const ClaimTiles& tiles) {
  long v = 0;
  try {
    SetTileSizes(client.state, kMeldTiles);
    v = RelPosOf(client.state.custom[0].seat, seat);
    if (v != 0 && action > 1) PlaceBubble(client, v);
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("announcing a claim: ") + e.what());
  }
  if (v != 0) Announce(client, action, v, tiles);
  try {
    ShowResult(client, action, v, tiles);
    RestackConcealedRow(client, v);
    client.ui.Speak(0).BringToFront();
    // A claim word over the left seat's bubble stays on top of it.
    if (client.ui.Words.Visible) client.ui.Words.BringToFront();
  } catch (const ClientError& e) {
    EndWithoutMessage(client, std::string("laying out a claim: ") + e.what());
  }
}

}  // namespace varlemo
