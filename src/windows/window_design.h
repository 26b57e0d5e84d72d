#pragma once

#include <string>

#include "platform/controls.h"

namespace varlemo {

// The small windows around the table measure their controls in pixels, while their designs
// give places in twips: these put a control at its design place.
inline double FromTwips(double twips) {
  return twips / kTwipsPerPixel;
}
inline void PlaceFromTwips(Control& control, double left, double top) {
  control.Move(FromTwips(left), FromTwips(top));
}
inline void PlaceFromTwips(Control& control, double left, double top, double width, double height) {
  control.Move(FromTwips(left), FromTwips(top), FromTwips(width), FromTwips(height));
}

// A window without border that places its controls in pixels, `width` x `height` twips.
inline void PixelWindow(Form& window, double width, double height) {
  window.ScaleMode = ScaleUnits::Pixels;
  window.Width = width;
  window.Height = height;
}

// The fonts the windows' designs name.
inline Font SongTi(double size, bool bold) {
  return Font{"宋体", size, bold};
}

// Loads a window on first use.
inline Form& Loaded(Form& form) {
  form.Load();
  return form;
}

// The texts of the quit dialogs: pale yellow, centred, on the dialog panel.
inline void DialogText(Control& label, const std::string& text, bool bold) {
  label.Caption = text;
  label.Alignment = 2;
  label.BackTransparent = true;
  label.font = SongTi(14.25, bold);
  label.ForeColor = 0xC0FFFF;
}

}  // namespace varlemo
