#pragma once

namespace varlemo {

class Client;

// Shows the player of a relative position from the player's record: the avatar, the name
// with its tag, the coins and the title on the table, the name and avatar on the score and
// history boards (loading them). An avatar code the table does not know throws ClientError.
void ShowPlayerOnTable(Client& client, long pos);

}  // namespace varlemo
