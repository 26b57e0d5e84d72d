// The banner's page from its arrival to its picture: a page reader started for it, the page
// read, its image handed over, the page drawn and the picture back in the table. Beside it,
// the same with an empty page (the reader's start and little else) and the same work done in
// this process, which shows what the reader's start costs.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "platform/qt/page_child.h"
#include "platform/qt/page_render.h"

namespace {

using varlemo::qt::PageChild;
using varlemo::qt::PageRenderer;
using varlemo::qt::PageSource;

QByteArray RedPng() {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

PageSource Page(const char* html) {
  PageSource page;
  page.contentType = "text/html";
  page.url = QUrl("http://127.0.0.1/banner");
  page.body = html;
  return page;
}

const char kValidPage[] = "<body bgcolor=\"#1060c0\"><p>牌局</p><img src=\"/pic.png\"></body>";

// One page through a reader of its own, from its arrival to its picture.
void ThroughAReader(benchmark::State& state, const PageSource& page) {
  const QByteArray png = RedPng();
  for (auto _ : state) {
    PageChild reader({});
    QEventLoop loop;
    QString failed;
    reader.onNames = [&](const QStringList& names) {
      for (const QString& name : names) reader.SendImage(name, png);
      reader.Draw();
    };
    reader.onPicture = [&](const QImage&) { loop.quit(); };
    reader.onFailed = [&](const QString& why) {
      failed = why;
      loop.quit();
    };
    reader.Start(page);
    loop.exec();
    if (!failed.isEmpty()) {
      state.SkipWithError(failed.toStdString().c_str());
      break;
    }
  }
}

void BM_ValidPageThroughItsReader(benchmark::State& state) {
  ThroughAReader(state, Page(kValidPage));
}
BENCHMARK(BM_ValidPageThroughItsReader)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmptyPageThroughItsReader(benchmark::State& state) {
  ThroughAReader(state, Page(""));
}
BENCHMARK(BM_EmptyPageThroughItsReader)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same page read and drawn in this process, with no reader to start.
void BM_ValidPageInThisProcess(benchmark::State& state) {
  const QByteArray png = RedPng();
  for (auto _ : state) {
    PageRenderer renderer(Page(kValidPage));
    for (const QString& name : renderer.Read()) renderer.AddImage(QUrl(name), png);
    benchmark::DoNotOptimize(renderer.Draw());
  }
}
BENCHMARK(BM_ValidPageInThisProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
