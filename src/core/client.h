#pragma once

#include <memory>

#include "core/image_tables.h"
#include "core/neighbour_hooks.h"
#include "core/picture_store.h"
#include "core/random_source.h"
#include "core/session_config.h"
#include "core/sound.h"
#include "core/table_controls.h"
#include "core/table_state.h"
#include "link/link_state.h"
#include "link/lobby_link_state.h"
#include "link/reconnect_window.h"
#include "media/boards.h"
#include "media/chat_windows.h"
#include "media/remote_video.h"
#include "platform/event_loop.h"
#include "platform/platform.h"

namespace varlemo {

// The whole client: its state, its controls and the platform it runs on. Procedures take
// it (or the part they need) explicitly; there are no mutable globals.
class Client {
 public:
  Client(Platform& platform, const PictureStore& pictures);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  Platform& platform;
  const PictureStore& pictures;
  TableState state;
  SessionConfig config;
  LinkState link;
  LobbyLinkState lobby;
  ImageTables images;
  SoundState sound;
  TableControls ui;
  // Random numbers of the animations; tests put a scripted source here.
  std::unique_ptr<RandomSource> random = std::make_unique<MersenneRandom>();
  ChatWindows chatWindows;
  Boards boards;
  RemoteVideo remoteVideo;
  ReconnectWindow frmReconnect;
  std::unique_ptr<TcpClient> Winsock1;
  // The 50 ms main loop and the 5 s keep-alive; both off until the link switches them on.
  std::unique_ptr<Timer> TimerBong;
  std::unique_ptr<Timer> TimerKeepAlive;
  NeighbourHooks hooks;

  EventLoop& Loop() { return platform.Loop(); }
};

}  // namespace varlemo
