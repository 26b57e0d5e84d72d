#pragma once

namespace varlemo {

class Client;

// The nine command buttons `AnNiu(0..8)`; button 8 opens or closes the quit dialog.
void AnNiu_Click(Client& client, int index);

}  // namespace varlemo
