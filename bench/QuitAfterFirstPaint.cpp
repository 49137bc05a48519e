// Linked into a program, ends it once its main window has first been painted: the
// program starts exactly as it always does, and its run is its start-up.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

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
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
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
