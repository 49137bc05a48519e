/*
 * Carries application message codes as one custom Qt event type, registered once on first use, and
 * queues them for receivers through the event loop.
 */
#include "platform/AppMessages.h"

#include <QCoreApplication>

AppMessageEvent::AppMessageEvent(AppMessage message)
    : QEvent(eventType()), m_message(message)
{
}

QEvent::Type AppMessageEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostAppMessage(QObject* receiver, AppMessage message)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new AppMessageEvent(message));
}
