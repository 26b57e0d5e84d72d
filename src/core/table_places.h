#pragma once

#include <cstdint>
#include <string>

#include "core/table_controls.h"

namespace varlemo::table_places {

// The tools of the table window's design places: colours, fonts and the steps that put a
// control at its place with its look. Places inside Pic1 are pixels of the 1024 x 768 design.

inline constexpr uint32_t kCyanText = RGBColor(0x80, 0xFF, 0xFF);
inline constexpr uint32_t kYellowText = RGBColor(0xFF, 0xFF, 0x00);
inline constexpr uint32_t kOliveText = RGBColor(0xC0, 0xC0, 0x00);
inline constexpr uint32_t kGreenText = RGBColor(0x00, 0xFF, 0x00);
inline constexpr uint32_t kStatusText = RGBColor(0x80, 0xFF, 0x80);
inline constexpr uint32_t kTableGreen = RGBColor(0x00, 0x80, 0x00);
inline constexpr uint32_t kTipBack = RGBColor(0xFF, 0xE0, 0xC0);
inline constexpr int kCustomCursor = 99;

inline const Font kSong10_5{"宋体", 10.5};
inline const Font kSong12{"宋体", 12};
inline const Font kSong14Bold{"宋体", 14.25, true};
inline const Font kSong15{"宋体", 15};
inline const Font kSong18{"宋体", 18};
inline const Font kSong18Bold{"宋体", 18, true};

// Puts a control into its container at its design place (in the container's units).
inline Control& Place(Control& c, Control& container, double left, double top, double width,
                      double height, bool visible) {
  c.SetContainer(&container);
  c.Move(left, top, width, height);
  c.Visible = visible;
  return c;
}

inline Control& Stretched(Control& c) {
  c.Stretch = true;
  return c;
}

// A transparent label with its text colour and font.
inline Control& TextLook(Control& c, uint32_t color, const Font& font) {
  c.BackTransparent = true;
  c.ForeColor = color;
  c.font = font;
  return c;
}

// The design's own picture of a control, loaded with the window.
inline void AddDesignPicture(TableControls& ui, Control& c, std::string name) {
  ui.designPictures.push_back({&c, std::move(name), false});
}

// Clickable pictures carry the hand cursor; some store it without switching to it.
inline void AddHandCursor(TableControls& ui, Control& c, bool active) {
  ui.designPictures.push_back({&c, "cursor_hand", true});
  if (active) c.MousePointer = kCustomCursor;
}

}  // namespace varlemo::table_places
