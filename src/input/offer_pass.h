#pragma once

namespace varlemo {

class Client;

// Answers the open claim offer with a pass, unless it has been answered already.
void PassOpenOffer(Client& client);

}  // namespace varlemo
