#pragma once

#include <string>

#include "platform/client_error.h"

namespace varlemo {

// Resource ids of the pictures, filled once at start-up, each entry a decimal id.
struct ImageTables {
  Checked<std::string, 0, 19> ResButton;
  Checked<std::string, 0, 2> ResLogo;
  Checked<std::string, 0, 224> ResTile;
  Checked<std::string, 0, 19> ResOperation;
  Checked<std::string, 0, 15> ResDice;
  Checked<std::string, 0, 7> ResWord;
  Checked<std::string, 0, 19> ResAvatar;
  Checked<std::string, 0, 7> ResDialog;
  Checked<std::string, 0, 3> ResCompass;
  Checked<std::string, 0, 2> ResSpare1;
  Checked<std::string, 0, 3> ResSpare2;
  Checked<std::string, 0, 2> ResSpeak;
  Checked<std::string, 0, 5> ResVideoFrame;
  Checked<std::string, 0, 12> ResToolbar;
};

// Fills the tables; the button set depends on the screen scale.
void InitImageTables(ImageTables& tables, float scaleX);

// An entry as the resource id it names: a whole decimal number within 16 bits.
long ResId(const std::string& entry);

}  // namespace varlemo
