#pragma once

#include <memory>

#include "core/event_waits.h"
#include "core/image_tables.h"
#include "core/picture_store.h"
#include "core/random_source.h"
#include "core/session_config.h"
#include "core/sound.h"
#include "core/table_controls.h"
#include "core/table_ports.h"
#include "core/table_state.h"
#include "core/window_registry.h"
#include "platform/event_loop.h"
#include "platform/platform.h"

namespace varlemo {

// The table core's part of the client: the platform it runs on, the shared table state, the
// table window, pictures, sound and the core's ports. The whole
// client (link/client.h) adds the server link's part. The table core's procedures take this
// part, so they cannot reach the link; there are no mutable globals.
class TableCore {
 public:
  TableCore(Platform& platform, const PictureStore& pictures);
  ~TableCore();
  TableCore(const TableCore&) = delete;
  TableCore& operator=(const TableCore&) = delete;

  Platform& platform;
  const PictureStore& pictures;
  TableState state;
  SessionConfig config;
  ImageTables images;
  SoundState sound;
  TableControls ui;
  // The side-bet prompt's one-second countdown on the table window, off until a hand start
  // opens the prompt.
  std::unique_ptr<Timer> Timer1;
  // Random numbers of the animations; tests put a scripted source here.
  std::unique_ptr<RandomSource> random = std::make_unique<MersenneRandom>();
  // The windows opened at run time (the speech bubbles).
  WindowRegistry openWindows;
  // The chat box's one-shot lock of 800 ms after a line (disabled until a line goes out).
  std::unique_ptr<Timer> TimerChat;
  TablePorts tablePorts;
  // The waits that run events now, and the lobby's messages and dialog actions held till
  // they are over.
  EventWaits waits;

  EventLoop& Loop() { return platform.Loop(); }
};

}  // namespace varlemo
