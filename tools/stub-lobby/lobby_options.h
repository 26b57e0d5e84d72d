#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varlemo::stub {

// What the stand-in lobby does: which client it starts with which command line, under which
// caption it listens and where its commands come from.
struct LobbyOptions {
  std::string client;  // program to start; empty: start none
  // The thirteen fields of the command line, each sent followed by "$".
  std::string user = "player1";
  std::string password = "secret";
  std::string serverHost = "127.0.0.1";
  std::string serverPort = "7000";
  std::string room = "一号桌";
  std::string proxyType = "0";
  std::string proxyHost;
  std::string proxyPort = "0";
  std::string proxyUser;
  std::string proxyPassword;
  std::string captionMode = "1";
  std::string lobbyCaption = "Varlemo游戏大厅";
  std::string tableCaption = "Varlemo麻将";
  // Watch mode: five fields, then the watched player's id with no "$" after it.
  std::optional<std::string> watchId;

  std::optional<std::string> caption;      // caption this lobby listens under
  std::optional<std::string> tableWindow;  // caption of the client's table window
  std::string scenario;                    // command file; empty: standard input
  double sendTimeout = 5.0;
};

// Parses the program's arguments; nothing (and a reason) when they are wrong.
std::optional<LobbyOptions> ParseLobbyOptions(const std::vector<std::string>& args,
                                              std::string* error);
std::string LobbyUsage();

// The one argument the client gets; an error when a field holds "$".
std::optional<std::string> BuildCommandLine(const LobbyOptions& options, std::string* error);
// The same with the two passwords hidden, for the log.
std::string MaskedCommandLine(const LobbyOptions& options);

// Captions the client will use: the lobby's and its own table window's. Caption mode (the
// leading number of field 11 equal to 1, and never in watch mode) takes fields 12 and 13;
// otherwise the client looks for "Quenzhall" and keeps "kestoq".
std::string LobbyCaptionOf(const LobbyOptions& options);
std::string TableCaptionOf(const LobbyOptions& options);

}  // namespace varlemo::stub
