// The banner's page from its arrival to its picture: a page reader started for it, the page
// read, its image handed over, the page drawn and the picture back in the table, once the
// reader has ended. Beside it, the same with an empty page (the reader's start and little
// else) and the same work done in this process, which shows what the reader's start costs.
// Then the table's loop while a page whose layout runs for minutes is given up by its
// reader's limits: its longest wait between the ticks of a 10 ms timer (longest_gap_ms),
// beside the same loop left idle for as long.

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/page_child.h"
#include "platform/qt/page_render.h"
#include "support/banner_pages.h"
#include "support/loop_ticks.h"

namespace {

using varlemo::qt::PageChild;
using varlemo::qt::PageRenderer;
using varlemo::qt::PageSource;
using varlemo::testing::LoopTicks;

PageSource Page(const std::string& html) {
  PageSource page;
  page.contentType = "text/html";
  page.url = QUrl("http://127.0.0.1/banner");
  page.body = QByteArray::fromStdString(html);
  return page;
}

const QByteArray& Picture() {
  static const QByteArray png = QByteArray::fromStdString(varlemo::testing::ValidBannerPicture());
  return png;
}

// One page through a reader of its own, from its arrival to its outcome, heard once the
// reader has ended; why it failed, if it did. The loop's longest wait meanwhile.
qint64 ThroughItsReader(const PageSource& page, QString* failed) {
  LoopTicks ticks;
  PageChild reader({});
  QEventLoop loop;
  reader.onNames = [&](const QStringList& names) {
    for (const QString& name : names) reader.SendImage(name, Picture());
    reader.Draw();
  };
  reader.onPicture = [&](const QImage&) { loop.quit(); };
  reader.onFailed = [&](const QString& why) {
    *failed = why;
    loop.quit();
  };
  reader.Start(page);
  loop.exec();
  return ticks.longest;
}

void Pictures(benchmark::State& state, const PageSource& page) {
  for (auto _ : state) {
    QString failed;
    ThroughItsReader(page, &failed);
    if (!failed.isEmpty()) {
      state.SkipWithError(failed.toStdString().c_str());
      break;
    }
  }
}

void BM_ValidPageThroughItsReader(benchmark::State& state) {
  Pictures(state, Page(varlemo::testing::kValidBannerPage));
}
BENCHMARK(BM_ValidPageThroughItsReader)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmptyPageThroughItsReader(benchmark::State& state) {
  Pictures(state, Page(""));
}
BENCHMARK(BM_EmptyPageThroughItsReader)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same page read and drawn in this process, with no reader to start.
void BM_ValidPageInThisProcess(benchmark::State& state) {
  for (auto _ : state) {
    PageRenderer renderer(Page(varlemo::testing::kValidBannerPage));
    for (const QString& name : renderer.Read()) renderer.AddImage(QUrl(name), Picture());
    benchmark::DoNotOptimize(renderer.Draw());
  }
}
BENCHMARK(BM_ValidPageInThisProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page whose layout runs for minutes, until its reader's CPU limit ends it.
void BM_HostilePageLoopLongestGap(benchmark::State& state) {
  const PageSource page = Page(varlemo::testing::LayoutForMinutesPage());
  qint64 longest = 0;
  for (auto _ : state) {
    QString failed;
    const qint64 gap = ThroughItsReader(page, &failed);
    if (failed.isEmpty()) {
      state.SkipWithError("the page showed");
      break;
    }
    longest = std::max(longest, gap);
  }
  state.counters["longest_gap_ms"] = static_cast<double>(longest);
}
BENCHMARK(BM_HostilePageLoopLongestGap)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The yardstick: the same loop, idle for as long as the reader above takes.
void BM_IdleLoopLongestGap(benchmark::State& state) {
  qint64 longest = 0;
  for (auto _ : state) {
    LoopTicks ticks;
    QEventLoop loop;
    QTimer::singleShot(2100, &loop, &QEventLoop::quit);
    loop.exec();
    longest = std::max(longest, ticks.longest);
  }
  state.counters["longest_gap_ms"] = static_cast<double>(longest);
}
BENCHMARK(BM_IdleLoopLongestGap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
