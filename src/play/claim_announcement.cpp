#include "play/claim_announcement.h"

#include <optional>
#include <string>

#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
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

// The bubble picture and the spoken call of an action by the seat at relative position v.
struct Announcement {
  std::optional<long> picture;
  std::optional<std::string> tail;
};

Announcement AnnouncementOf(const TableState& s, int16_t action, long v, int16_t laidTile) {
  switch (action) {
    case ActChi:
      return {428 + v, kTailChi};
    case ActPeng:
      return {440 + v, kTailPeng};
    case ActMingGang:
    case ActAnGang:
      return {434 + v, kTailKong};
    case ActJiaGang:
      // A red dragon or the wild tile laid aside is not announced as a kong.
      if (laidTile == TileRedDragon || laidTile == s.hand.WildTile) return {};
      return {434 + v, kTailKong};
    case ActHu:
      return {437 + v, kTailHu};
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
  ui.Words.Move(bubble.Left + 0.17 * bubble.Width, bubble.Top + 0.24 * bubble.Height);
  bubble.Visible = true;
  ui.Words.Visible = true;
  bubble.BringToFront();
  ui.Words.BringToFront();
}

// Shows the bubble's picture and speaks the claim; each step that fails is skipped.
void Announce(Client& client, int16_t action, long v, const ClaimTiles& tiles) {
  Platform& platform = client.platform;
  TableControls& ui = client.ui;
  const Announcement said = AnnouncementOf(client.state, action, v, tiles[2]);
  IgnoreErrors(platform, "claim sound", [&] {
    if (client.sound.SoundOn != 0) PlayWave(client, client.sound.SoundFiles[SndDiscard], 0);
  });
  if (said.picture) {
    IgnoreErrors(platform, "claim word", [&] { ui.Words.Visible = false; });
    // A picture the store lacks leaves the bubble's last picture.
    IgnoreErrors(platform, "claim bubble",
                 [&] { LoadResPicture(client.pictures, ui.Speak(v - 1), *said.picture); });
  }
  IgnoreErrors(platform, "claim voice", [&] {
    if (client.sound.SoundOn == 0) return;
    PlayWave(client, SeatVoiceFile(client, v, said.tail), 0);
    SetWaveVolume(client, kWaveVolume);
  });
  IgnoreErrors(platform, "bubble state", [&] { client.state.claim.BubbleShown = kTrue; });
  IgnoreErrors(platform, "bubble ticks", [&] { client.state.claim.BubbleTicks = 0; });
  IgnoreErrors(platform, "bubble place",
               [&] { client.state.claim.BubblePos = static_cast<int16_t>(v - 1); });
  for (long i = 1; i <= 3; ++i) {
    if (i == v) continue;
    IgnoreErrors(platform, "other bubble", [&] { ui.Speak(i - 1).Visible = false; });
    IgnoreErrors(platform, "claim word", [&] { ui.Words.Visible = false; });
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
  } catch (const ClientError& e) {
    EndWithoutMessage(client, std::string("laying out a claim: ") + e.what());
  }
}

}  // namespace varlemo
