// The yardstick of the window benchmarks: a bare Qt Widgets window with a caption in the
// table's font and one timer, and nothing else.
//
//   bench_bare_window [WIDTHxHEIGHT] [TIMER_MS]     (1040x796 and 50 by default)

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int width = 1040, height = 796, interval = 50;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) return 2;
  if (argc > 2) interval = std::atoi(argv[2]);

  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setGeometry(0, 0, width, height);
  QLabel caption(QString::fromUtf8("Varlemo麻将"), &window);
  caption.setFont(QFont("WenQuanYi Micro Hei", 9));
  caption.move(20, 4);
  long ticks = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);  // as the table's main loop
  QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
  tick.start(interval);
  window.show();
  return app.exec();
}
