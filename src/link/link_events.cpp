/*
 * Creates the link's three timers with their periods and binds them, and the socket's arrival and
 * close events, to their handlers, then installs the reconnect window.
 */
#include "link/link_events.h"

#include "link/client.h"
#include "link/keep_alive.h"
#include "link/main_loop.h"
#include "link/reconnect.h"
#include "link/socket_events.h"
#include "link/socks_proxy.h"

namespace varlemo {

// ReceiveStep acts on every second tick, so an idle link is read every 100 ms.
constexpr int kMainLoopMs = 50;
constexpr int kKeepAliveMs = 5000;
constexpr int kProxyLimitMs = 10000;

void InstallLinkEvents(Client& client) {
  // Each handler captures the client by reference, so the client must outlive these timers and the
  // socket.
  client.TimerBong = client.Loop().CreateTimer();
  client.TimerBong->SetInterval(kMainLoopMs);
  client.TimerBong->onTimer = [&client] { TimerBong_Timer(client); };

  client.TimerKeepAlive = client.Loop().CreateTimer();
  client.TimerKeepAlive->SetInterval(kKeepAliveMs);
  client.TimerKeepAlive->onTimer = [&client] { TimerKeepAlive_Timer(client); };

  client.TimerProxyLimit = client.Loop().CreateTimer();
  client.TimerProxyLimit->SetInterval(kProxyLimitMs);
  client.TimerProxyLimit->onTimer = [&client] { TimerProxyLimit_Timer(client); };

  client.Winsock1->onDataArrival = [&client](size_t bytesTotal) {
    Winsock1_DataArrival(client, bytesTotal);
  };
  client.Winsock1->onClose = [&client] { Winsock1_Close(client); };

  InstallReconnectWindow(client);
}

}  // namespace varlemo
