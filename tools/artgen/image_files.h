// Writing the finished pictures to disk.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace artgen {

struct ImageFile {
  QString path;
  QImage image;
  bool jpeg = false;
};

// Encodes and writes every file, several at a time (encoding is most of artgen's run time).
// Reports each failure on stderr; true when all were written.
bool WriteImageFiles(const std::vector<ImageFile>& files);

}  // namespace artgen
