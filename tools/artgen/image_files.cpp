#include "image_files.h"

#include <QImageWriter>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace artgen {
namespace {

// A light zlib level: files are a little larger, written several times faster.
constexpr int kPngQuality = 80;
constexpr int kJpegQuality = 92;

bool WriteOne(const ImageFile& file) {
  QImageWriter writer(file.path, file.jpeg ? "jpg" : "png");
  writer.setQuality(file.jpeg ? kJpegQuality : kPngQuality);
  // JPEG has no alpha; PNG is written unpremultiplied so that its bytes do not depend on how the
  // picture was painted.
  const QImage pixels =
      file.image.convertToFormat(file.jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32);
  if (writer.write(pixels)) return true;
  std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(file.path),
               qPrintable(writer.errorString()));
  return false;
}

}  // namespace

bool WriteImageFiles(const std::vector<ImageFile>& files) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> all_written{true};
  const auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      if (!WriteOne(files[i])) all_written = false;
    }
  };
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::jthread> threads;
  for (unsigned i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  threads.clear();  // joins
  return all_written;
}

}  // namespace artgen
