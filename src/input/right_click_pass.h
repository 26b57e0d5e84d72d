#pragma once

namespace varlemo {

class Client;

// Answers the open claim offer with a pass; the turn countdown stops unless a discard is
// still owed. Errors are left to the caller.
void RightClickPass(Client& client);

}  // namespace varlemo
