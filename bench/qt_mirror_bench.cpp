/*
 * Times one ControlMirror::Sync pass over a 300-control table window in three cases: nothing
 * changed, one tile's left edge moved, and all 144 tiles moved and brought to the front. Every
 * benchmark uses the same Table, built on first use and bound once, so each one starts from the
 * positions and stacking order the previous one left. main renders offscreen unless
 * QT_QPA_PLATFORM is already set, because setenv is called with overwrite 0.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/control_mirror.h"

namespace varlemo::qt {
namespace {

// A 24x34 solid-colour PNG whose red channel is the given shade, returned as shared immutable
// bytes so that many controls can point at one face.
PictureBytes Face(int shade) {
  QImage image(24, 34, QImage::Format_RGB32);
  image.fill(QColor(shade, 200, 180));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

// A table window as the client builds it: 144 tiles, 32 flowers, 16 dice and about a
// hundred other pictures and labels, 300 controls in all, shown on the screen.
struct Table {
  Form form{"MainForm"};
  Control pic{ControlKind::PictureBox, "Pic1"};
  ControlArray<> tiles{ControlKind::Image, "MJ_Image"};
  std::vector<std::unique_ptr<Control>> others;
  ControlMirror mirror;

  Table() {
    form.Move(0, 0, 15360, 11520);
    form.Visible = true;
    pic.SetContainer(&form);
    pic.Move(0, 0, 15360, 11520);
    std::vector<PictureBytes> faces;
    // Only 42 faces are made; tiles and other controls reuse them by index modulo 42.
    for (int i = 0; i < 42; ++i) faces.push_back(Face(i * 6));
    tiles(0).SetContainer(&pic);
    // Tiles are laid out 36 to a row, so the 144 tiles fill four rows.
    for (int i = 0; i < 144; ++i) {
      Control& tile = i == 0 ? tiles(0) : tiles.Load(i);
      tile.Move(20 + (i % 36) * 24.5, 40 + (i / 36) * 150.25, 24, 34);
      tile.picture.data = faces[static_cast<size_t>(i % 42)];
      tile.Visible = true;
    }
    for (int i = 0; i < 156; ++i) {
      auto kind = i % 3 == 0 ? ControlKind::Label : ControlKind::Image;
      others.push_back(std::make_unique<Control>(kind, "other"));
      Control& other = *others.back();
      other.SetContainer(&pic);
      other.Move(i * 6.5, 700, 40, 20);
      other.Caption = "玩家";
      other.picture.data = faces[static_cast<size_t>(i % 42)];
    }
    // Bound only after every control exists and is placed, so the mirror's first view holds all
    // 300.
    mirror.Bind(form);
  }
};

Table& TheTable() {
  static Table table;
  return table;
}

void BM_PassWithNothingChanged(benchmark::State& state) {
  Table& table = TheTable();
  for (auto _ : state) table.mirror.Sync();
}
BENCHMARK(BM_PassWithNothingChanged);

void BM_PassWithOneTileMoved(benchmark::State& state) {
  Table& table = TheTable();
  double left = 0;
  for (auto _ : state) {
    // left climbs in steps of 1.5 and wraps to 0 once it passes 500, so every pass sees a new
    // value for tile 7.
    left = left > 500 ? 0 : left + 1.5;
    table.tiles(7).Left = left;
    table.mirror.Sync();
  }
}
BENCHMARK(BM_PassWithOneTileMoved);

void BM_PassWithEveryTileMovedAndRestacked(benchmark::State& state) {
  Table& table = TheTable();
  double shift = 0;
  for (auto _ : state) {
    // shift cycles through 0 to 51, so each pass changes every tile's Top as well as restacking
    // it.
    shift = shift > 50 ? 0 : shift + 1;
    for (long i = 0; i < 144; ++i) {
      table.tiles(i).Top = 40 + (i / 36) * 150.25 + shift;
      table.tiles(i).BringToFront();
    }
    table.mirror.Sync();
  }
}
BENCHMARK(BM_PassWithEveryTileMovedAndRestacked);

}  // namespace
}  // namespace varlemo::qt

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
