#pragma once

namespace varlemo {

class Client;

// What a player-information frame asks of the video component.

// Takes the three remote seats' video off the table; it comes back as frames arrive.
void ResetRemoteViews(Client& client);
// Asks the relay for the video of the player who joined at relative position `pos`
// (1..3), once the video requests to the seated players have gone out: on the channel that
// already holds the player, else on the last idle channel, else on channel `pos`, unless
// that channel is linked.
void RequestSeatVideo(Client& client, long pos);
// Starts the own camera over the own avatar; without a camera the status lines say so.
void StartCameraForOwnProfile(Client& client);

}  // namespace varlemo
