#include "PaintWatch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget* widget, std::function<bool()> shows)
    : QObject(widget), m_shows(std::move(shows))
{
    widget->installEventFilter(this);
}

void PaintWatch::Reset()
{
    m_painted = false;
}

void PaintWatch::Wait()
{
    // The filter sees the paint before the widget does; the paint is done once
    // the call that delivered it returns.
    while (!m_painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (!m_shows || m_shows()))
        m_painted = true;
    return QObject::eventFilter(watched, event);
}
