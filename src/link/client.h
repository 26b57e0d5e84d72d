#pragma once

#include <memory>

#include "core/table_core.h"
#include "link/link_ports.h"
#include "link/link_state.h"
#include "link/lobby_link_state.h"
#include "link/reconnect_window.h"
#include "platform/tcp_client.h"
#include "windows/speech_bubbles/speech_bubble_controls.h"
#include "windows/table_windows.h"

namespace varlemo {

// The whole client: the table core's part and the server link's (the rings and the last
// frame, the game socket, the main loop, keep-alive and proxy timers, the lobby link, the reconnect
// window, the link's ports and the main loop's tick ports). Every layer above the link takes it
// whole.
class Client : public TableCore {
 public:
  Client(Platform& platform, const PictureStore& pictures);
  ~Client();

  // The windows around the table.
  TableWindows windows;
  LinkState link;
  LobbyLinkState lobby;
  ReconnectWindow frmReconnect;         // the reconnect window
  std::unique_ptr<TcpClient> Winsock1;  // the game socket
  // The 50 ms main loop and the 5 s keep-alive; both off until the link switches them on.
  std::unique_ptr<Timer> TimerBong;
  std::unique_ptr<Timer> TimerKeepAlive;
  // Ends a SOCKS5 negotiation that has not brought the tunnel up in time.
  std::unique_ptr<Timer> TimerProxyLimit;
  LinkPorts linkPorts;
  TickPorts tickPorts;
  SpeechBubblePorts bubbles;  // the speech bubbles beside the seats
};

}  // namespace varlemo
