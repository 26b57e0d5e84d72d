#pragma once

namespace varlemo {

class Client;

// Connects the game socket Winsock1 to the SOCKS5 proxy and starts the negotiation. Returns
// once the proxy's connection is up and the greeting sent, or once the connection has failed
// (after a few seconds at most), was closed meanwhile or gave way to a newer connect. The
// whole negotiation, connection included, either brings the tunnel up within 10 s or fails.
void ConnectViaProxy(Client& client);
// Sends the request that SocksState calls for and advances SocksState past it.
void SendProxyRequest(Client& client);
// Examines the proxy's reply in ProxyRing once both of its first bytes are in, and answers
// it; a successful answer to the connect request is taken once it is whole. Runs after every
// arrival while the negotiation goes on.
void HandleProxyReply(Client& client);
// The next reply starts at index 0 of ProxyRing.
void ResetProxyReply(Client& client);
// The proxy closed its connection while the negotiation ran: the negotiation has failed.
void ProxyClosedEarly(Client& client);
// The negotiation's time is up (10 s from the proxy connect): a proxy that went silent or
// answered short has failed.
void TimerProxyLimit_Timer(Client& client);

}  // namespace varlemo
