/*
 * Watches an X server for windows being mapped and tells which process owns them. The constructor
 * asks the root window for substructure notifications and looks up the `_NET_WM_PID` atom.
 * `WaitForWindowOf` reads events until a matching window is mapped. `Drain` discards queued events
 * so that a map from before a start is not taken for the new process. When the connection fails,
 * `connection_` stays null and every method returns at once.
 */
#include "window/map_watch.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "window/child_process.h"

namespace varlemo::bench {

MapWatch::MapWatch() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    // The connection object must be freed even when it failed.
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  // Only the first screen's root window is watched.
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  const char name[] = "_NET_WM_PID";
  // When the atom lookup gets no reply, `pidAtom_` stays 0.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
  if (atom) pidAtom_ = atom->atom;
  std::free(atom);
  // Sends the requests now, so the subscription is in place before the first wait.
  xcb_flush(connection_);
}

MapWatch::~MapWatch() {
  if (connection_) xcb_disconnect(connection_);
}

void MapWatch::Drain() {
  if (!connection_) return;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

pid_t MapWatch::OwnerOf(uint32_t window) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
      nullptr);
  pid_t owner = 0;
  // The length is in bytes, so 4 means one 32-bit CARDINAL; an absent property leaves the owner 0.
  if (reply && xcb_get_property_value_length(reply) == 4) {
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
    owner = static_cast<pid_t>(value);
  }
  std::free(reply);
  return owner;
}

std::optional<MappedWindow> MapWatch::WaitForWindowOf(pid_t pid, double seconds, int minSide) {
  if (!connection_) return std::nullopt;
  const double until = Now() + seconds;
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      // The time is taken when the event is read, so any delay in polling counts towards the
      // measured start-up.
      const double seenAt = Now();
      std::optional<MappedWindow> found;
      // Masking with `0x7F` clears the flag set on events delivered by SendEvent.
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Override-redirect windows, such as menus and tooltips, are skipped.
        if (map->event == root_ && !map->override_redirect && OwnerOf(map->window) == pid) {
          found = MappedWindow{seenAt, map->window, 0, 0};
          xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
              connection_, xcb_get_geometry(connection_, map->window), nullptr);
          if (geometry) {
            found->width = geometry->width;
            found->height = geometry->height;
          }
          std::free(geometry);
          // With `minSide` 100, a 1x1 window of the process is dropped and the wait goes on.
          if (found->width < minSide || found->height < minSide) found.reset();
        }
      }
      // Events that do not match are consumed and lost to later waits.
      std::free(event);
      if (found) return found;
    }
    const double left = until - Now();
    if (left <= 0 || xcb_connection_has_error(connection_)) return std::nullopt;
    pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // The +1 keeps a remainder under a millisecond, say 0.0004 s, from becoming a zero timeout.
    poll(&p, 1, static_cast<int>(left * 1000) + 1);
  }
}

}  // namespace varlemo::bench
