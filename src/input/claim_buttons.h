#pragma once

namespace varlemo {

class Client;

// The player's answers to a claim offer: the five claim buttons 吃 碰 杠 胡 过 and the chi and
// kong option thumbnails. None traps errors: an error ends the program with its message.

// A click on claim button `index` (0 chi, 1 peng, 2 kong, 3 hu, 4 pass). Counts only for an
// offered button of an open offer after the login; answers the offer once, speaks the own
// claim and leaves the five buttons grey and disabled (the chi or kong button that awaits a
// thumbnail still showing).
void Operation_Click(Client& client, long index);
// A click on chi thumbnail `index` (0..5): sends the pair of hand tiles its option shows.
// Ignored after a time-out and before the login.
void Chi_Click(Client& client, long index);
// A click on kong thumbnail `index` (0..4): sends the kong its hand slot stands for.
// Ignored after a time-out and before the login.
void Gang_Click(Client& client, long index);

// Connects the claim buttons (present and later ones) and the thumbnails to the handlers.
void InstallClaimButtonEvents(Client& client);

}  // namespace varlemo
