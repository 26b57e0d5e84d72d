/*
 * An abstract platform with one pure virtual call that shows a message box and returns an int.
 */
#pragma once

#include <string>

namespace varlemo {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual int ShowMessageBox(const std::string& text, const std::string& title, int style) = 0;
};

}  // namespace varlemo
