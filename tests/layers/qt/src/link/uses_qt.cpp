#include <QTimer>
