#pragma once
// Application messages between the views and their dialogs (a tree view also
// posts itself WM_LIBRARY_LOADED to rebuild once a read is over).
// They are always posted: the receiver handles one only after the sender's own
// processing has finished, and reads what it needs from the sender's members.
#include <QEvent>

class QObject;

enum AppMessage : int {
    WM_USER = 0x0400,
    WM_LIBRARY_LOADED = WM_USER + 9,
    WM_HYPERLINK_ENTERED = WM_USER + 100,
    WM_AUTHORS_EDITED = WM_USER + 110,
    WM_LIBRARY_NAME_CHANGED = WM_USER + 120,
    WM_DESCRIPTION_EDITED = WM_USER + 130,
};

class AppMessageEvent : public QEvent {
public:
    explicit AppMessageEvent(AppMessage message);
    AppMessage message() const { return m_message; }
    static QEvent::Type eventType();

private:
    AppMessage m_message;
};

// Queues `message` for `receiver`; it arrives through receiver->event() as an
// AppMessageEvent. A receiver destroyed before then never gets it.
void PostAppMessage(QObject* receiver, AppMessage message);
