#include "link/socks_proxy.h"

#include <string>
#include <vector>

#include "core/event_waits.h"
#include "core/ignore_errors.h"
#include "core/lobby.h"
#include "core/lobby_exit.h"
#include "core/status_lines.h"
#include "link/client.h"
#include "link/socks_requests.h"

namespace varlemo {
namespace {

// How long the proxy's TCP connection may take before the connect counts as failed.
constexpr double kProxyConnectLimitSeconds = 5.0;
// Message boxes of the negotiation carry the program's own title.
const std::string kDefaultTitle;

// The negotiation's states (SocksState).
enum SocksStep : int16_t {
  kNotStarted = 0,
  kGreetingDue = 1,
  kMethodAwaited = 2,
  kAuthDue = 3,
  kAuthAwaited = 4,
  kConnectDue = 5,
  kConnectAwaited = 6,
};

// The negotiation is over, one way or the other.
void EndNegotiation(Client& client) {
  client.link.ProxyNegotiating = false;
  client.TimerProxyLimit->SetEnabled(false);
}

// The negotiation failed: the socket is closed, then the player is told; the states stay as
// they are. The socket goes first, so that no connection stays open while the box is up. One
// box at a time: a failure while one is open is only logged. The box is a wait: a join that
// comes while it is open runs once it has closed.
void FailProxy(Client& client, const std::string& text) {
  LinkState& link = client.link;
  EndNegotiation(client);
  client.Winsock1->Close();
  client.platform.Log("proxy: " + text);
  if (link.ProxyBoxOpen) return;
  link.ProxyBoxOpen = true;
  struct CloseBox {
    LinkState& link;
    ~CloseBox() { link.ProxyBoxOpen = false; }
  } closeBox{link};
  ShowBoxWaiting(client, text, kDefaultTitle, kMbOk);
}

enum class ConnectWait { Connected, Failed, Closed, Superseded, LeaveCame };

// Runs events until the proxy's connection is up, within a time limit. A join that comes
// meanwhile waits for it; a leave ends the wait at once, as the lobby's last word.
ConnectWait WaitForProxyConnection(Client& client, uint32_t attempt) {
  TcpClient& socket = *client.Winsock1;
  ConnectWait outcome = ConnectWait::Failed;
  auto settled = [&] {
    // Events run during the wait may start a newer connect (a reconnect attempt) or close
    // the socket.
    if (client.link.ProxyAttempt != attempt)
      outcome = ConnectWait::Superseded;
    else if (LeaveHeld(client))
      outcome = ConnectWait::LeaveCame;
    else if (socket.State() == kTcpConnected)
      outcome = ConnectWait::Connected;
    else if (socket.State() == kTcpClosed)
      outcome = ConnectWait::Closed;
    else if (socket.State() == kTcpError)
      outcome = ConnectWait::Failed;
    else
      return false;
    return true;
  };
  return WaitUntil(client, kProxyConnectLimitSeconds, settled) ? outcome : ConnectWait::Failed;
}

// The address types of the proxy's answer to the connect request.
constexpr uint8_t kAddressIpv4 = 1;
constexpr uint8_t kAddressName = 3;
constexpr uint8_t kAddressIpv6 = 4;

// How long the proxy's answer to the connect request is: version, reply, reserved, address
// type, the bound address and port. 0 while too little of it has come to tell.
int32_t ConnectReplyLength(const BasicByteRing<ProxyRingSize>& reply) {
  constexpr int32_t kFixedBytes = 6;  // version, reply, reserved, type and the port
  if (reply.Waiting() < 4) return 0;
  switch (reply.Peek(3)) {
    case kAddressIpv4:
      return kFixedBytes + 4;
    case kAddressIpv6:
      return kFixedBytes + 16;
    case kAddressName:
      return reply.Waiting() < 5 ? 0 : kFixedBytes + 1 + reply.Peek(4);
    default:  // an address of no known length: the answer is what has come
      return reply.Waiting();
  }
}

// Bytes that came after the proxy's last answer are the game's: they go to the receive ring.
void PassOnGameBytes(Client& client) {
  LinkState& link = client.link;
  BasicByteRing<ProxyRingSize>& rest = link.ProxyRing;
  if (rest.Waiting() == 0) return;
  std::vector<uint8_t> bytes;
  for (int32_t k = 0; k < rest.Waiting(); ++k) bytes.push_back(rest.Peek(k));
  rest.Clear();
  link.RecvRing.Push(bytes);
  link.DataArrived = true;
  link.RecvTicks = 0;
}

// The proxy has connected the tunnel: game frames from now on, and the login goes out.
void TunnelUp(Client& client) {
  LinkState& link = client.link;
  EndNegotiation(client);
  link.GameLinkReady = -1;
  PostLobbyMessage(client, LM_ONLINE);
  SetStatusLine(client, 0, "连接代理服务器成功！");
  client.Winsock1->SendData({link.LoginPacket.begin(), link.LoginPacket.end()});
  client.TimerBong->SetEnabled(true);
  PassOnGameBytes(client);
}

}  // namespace

void ResetProxyReply(Client& client) {
  client.link.ProxyRing.Clear();
}

void ConnectViaProxy(Client& client) {
  LinkState& link = client.link;
  Platform& p = client.platform;
  TcpClient& socket = *client.Winsock1;
  const uint32_t attempt = ++link.ProxyAttempt;
  link.GameLinkReady = 0;
  link.ProxyNegotiating = true;
  client.TimerProxyLimit->SetEnabled(false);  // an earlier attempt's time does not count
  client.TimerProxyLimit->SetEnabled(true);
  IgnoreErrors(p, "proxy connect", [&] {
    const HostInfo& proxy = client.config.ProxyServer;
    socket.RemoteHost = proxy.host;
    socket.RemotePort = proxy.port;
    socket.Connect(proxy.host, proxy.port);
  });
  switch (WaitForProxyConnection(client, attempt)) {
    case ConnectWait::Connected:
      break;
    case ConnectWait::Failed:
      FailProxy(client, "请求代理失败！");
      return;
    case ConnectWait::Closed:
      EndNegotiation(client);
      p.Log("proxy: the connection was closed while it came up");
      return;
    case ConnectWait::Superseded:
      return;  // the newer connect goes on with the socket
    case ConnectWait::LeaveCame:
      EndNegotiation(client);
      client.Winsock1->Close();
      p.Log("proxy: the connect gave way to a leave");
      return;
  }
  client.state.login.LoginPending = -1;
  link.SocksState = kNotStarted;
  ResetProxyReply(client);
  link.SocksState = kGreetingDue;
  SendProxyRequest(client);
  link.LinkCheckOn = true;
  link.LinkCheckTicks = 0;
}

void ProxyClosedEarly(Client& client) {
  if (client.link.ProxyNegotiating)
    FailProxy(client, "请求代理失败！");
  else
    client.Winsock1->Close();
}

void TimerProxyLimit_Timer(Client& client) {
  client.TimerProxyLimit->SetEnabled(false);
  if (!client.link.ProxyNegotiating) return;
  if (client.Winsock1->State() == kTcpClosed) {
    EndNegotiation(client);  // closed on purpose meanwhile, by a leave: nothing to report
    return;
  }
  FailProxy(client, "请求代理失败！");
}

void SendProxyRequest(Client& client) {
  LinkState& link = client.link;
  Platform& p = client.platform;
  std::vector<uint8_t> request;
  IgnoreErrors(p, "proxy request", [&] {
    switch (link.SocksState) {
      case kGreetingDue:
        request = SocksGreeting();
        link.SocksState = kMethodAwaited;
        break;
      case kAuthDue:
        request = SocksAuthRequest(client.config.ProxyAuth);
        link.SocksState = kAuthAwaited;
        break;
      case kConnectDue: {
        link.SocksState = kConnectAwaited;
        // The request carries an IPv4 address: a host name is resolved here.
        const HostInfo& server = client.config.GameServer;
        const auto address = p.ResolveIPv4(server.host);
        if (!address) {
          p.Log("proxy: the game server's host has no IPv4 address");
          FailProxy(client, "通过代理连接主站失败！");
          return;
        }
        request = SocksConnectRequest(*address, server.port);
        break;
      }
      default:
        break;
    }
  });
  ResetProxyReply(client);
  if (!request.empty())
    IgnoreErrors(p, "proxy request", [&] { client.Winsock1->SendData(request); });
}

void HandleProxyReply(Client& client) {
  LinkState& link = client.link;
  const BasicByteRing<ProxyRingSize>& reply = link.ProxyRing;
  if (reply.Waiting() < 2) return;
  const uint8_t b0 = reply.Peek(0);
  const uint8_t b1 = reply.Peek(1);
  switch (link.SocksState) {
    case kMethodAwaited:
      if (b0 == 5 && (b1 == 0 || b1 == 2)) {
        link.SocksState = b1 == 2 ? kAuthDue : kConnectDue;
        SendProxyRequest(client);
      } else {
        FailProxy(client, "请求代理失败！");
      }
      break;
    case kAuthAwaited:
      if (b0 == 1 && b1 == 0) {
        link.SocksState = kConnectDue;
        SendProxyRequest(client);
      } else {
        FailProxy(client, "代理服务器用户验证失败！");
      }
      break;
    case kConnectAwaited: {
      if (b0 != 5 || b1 != 0) {
        FailProxy(client, "通过代理连接主站失败！");
        break;
      }
      // The tunnel is up once the whole answer is in; a part still to come would otherwise
      // reach the game's receive ring.
      const int32_t length = ConnectReplyLength(reply);
      if (length == 0 || reply.Waiting() < length) break;
      link.ProxyRing.Drop(length);
      TunnelUp(client);
      break;
    }
    default:
      break;
  }
}

}  // namespace varlemo
