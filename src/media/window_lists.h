#pragma once

#include <vector>

namespace varlemo {

class Client;
class Form;

// The windows of this subsystem that the table window's shutdown unloads, in this order:
// frm_Local, frm_Remote1, frm_Remote2, frm_Remote3, frmExit, frmOtherExit, frmReconnect,
// Hero, huifu, Information, Score, Talk, VosSet, tishi (the bubble windows stay). Only the
// windows the client holds are listed.
std::vector<Form*> WindowsUnloadedAtShutdown(Client& client);

// The windows the drag bar of the window frame hides, in this order: Talk, huifu, Score,
// Hero, VosSet. Only the windows the client holds are listed.
std::vector<Form*> WindowsHiddenByDragBar(Client& client);

// Unloads each video window (frm_Local, frm_Remote1..3) that is visible.
void UnloadVisibleVideoWindows(Client& client);

}  // namespace varlemo
