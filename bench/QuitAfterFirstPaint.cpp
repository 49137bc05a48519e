// Linked into a program, ends it once its main window has first been painted: the
// program starts exactly as it always does, and its run is its start-up. When the
// window's first paint is done, it prints "shown <ns>": the time on the steady clock,
// which is the whole system's, so the starting process can tell how long it took.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <chrono>
#include <cstdio>

namespace {

class FirstPaintQuitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window())) {
            // Queued: the rest of the window is painted first, in the same pass.
            QMetaObject::invokeMethod(qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("shown %lld\n", static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            }, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }
};

void QuitAfterFirstPaint()
{
    qApp->installEventFilter(new FirstPaintQuitter(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(QuitAfterFirstPaint)
