/*
 * Lays out a client's table window as start-up would on a 1024 x 768 screen, records its other
 * subsystems, and wraps its server-message port so each frame is recorded before the session-byte
 * and login handling the dispatcher would do. Both connect methods fill the login packet first,
 * then open the link either directly or through a SOCKS5 proxy.
 */
#include "table_driver.h"

#include "core/image_tables.h"
#include "core/status_lines.h"
#include "core/table_layout.h"
#include "core/table_panels.h"
#include "link/socks_proxy.h"
#include "protocol/commands.h"
#include "support/test_client.h"

namespace varlemo::e2e {

TableDriver::TableDriver()
    : pictures_(testing::MakeTestStore()),
      client_(std::make_unique<Client>(platform_, *pictures_)) {
  // The table window as start-up lays it out on a 1024 x 768 screen.
  Client& c = *client_;
  InitImageTables(c.images, c.state.ScaleX);
  // Window sizes are kept in twips, so the pixel sizes are scaled before the layout reads them.
  c.ui.Pic1.Width = 1024 * kTwipsPerPixel;
  c.ui.Pic1.Height = 768 * kTwipsPerPixel;
  InitTableLayout(c);
  InitTablePanels(c);
  ports_.Install(*client_);
  auto record = c.linkPorts.serverMessage;
  // The recorder's handler is captured by value and runs first, so every frame is recorded even
  // though this handler replaces it.
  c.linkPorts.serverMessage = [record, &c](MsgInfo& info) {
    record(info);
    // Bytes 260 and 261 of each frame become the session bytes; a reconnect result is skipped so
    // it cannot replace the bytes that were just used to reconnect.
    if (info.itype != CmdReconnectResult) {
      c.link.SessionBytes[0] = c.link.RawPacket[260];
      c.link.SessionBytes[1] = c.link.RawPacket[261];
    }
    if (info.itype == CmdLogin) {
      c.state.login.LoginPending = 0;
      c.state.login.LoginOK = -1;
      c.TimerKeepAlive->SetEnabled(true);
    }
  };
}

TableDriver::~TableDriver() = default;

void TableDriver::Connect(const std::string& host, int port, const std::string& account,
                          const std::string& credential) {
  Client& c = *client_;
  c.config.GameServer = {host, port};
  BuildLoginPacket(account, credential);
  c.Winsock1->RemoteHost = host;
  c.Winsock1->RemotePort = port;
  c.Winsock1->Connect(host, port);
  // The timer and the zeroed tick count start timing the connect that is now pending.
  c.TimerBong->SetEnabled(true);
  c.link.ConnectPending = true;
  c.link.ConnectTicks = 0;
}

void TableDriver::ConnectThroughProxy(const std::string& proxyHost, int proxyPort,
                                      const std::string& user, const std::string& password,
                                      const std::string& host, int port, const std::string& account,
                                      const std::string& credential) {
  Client& c = *client_;
  SessionConfig& config = c.config;
  config.ProxyType = 5;
  config.ProxyServer = {proxyHost, proxyPort};
  config.GameServer = {host, port};
  config.ProxyAuth.user = user;
  config.ProxyAuth.userLen = static_cast<uint8_t>(user.size());
  config.ProxyAuth.password = SecretText(password);
  config.ProxyAuth.passLen = static_cast<uint8_t>(password.size());
  BuildLoginPacket(account, credential);
  c.link.ConnectPending = false;
  ConnectViaProxy(c);
}

void TableDriver::BuildLoginPacket(const std::string& account, const std::string& credential) {
  Client& c = *client_;
  SetStatusLine(c, 0, "正在连接服务器...");
  c.link.GameLinkReady = -1;
  auto& login = c.link.LoginPacket;
  // Zeroing first leaves every byte past the account (from 16) and the credential (from 32) at
  // zero; byte 3 holds the command.
  login.fill(0);
  login[3] = CmdLogin;
  std::copy(account.begin(), account.end(), login.begin() + 16);
  std::copy(credential.begin(), credential.end(), login.begin() + 32);
}

}  // namespace varlemo::e2e
