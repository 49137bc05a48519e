#pragma once
// Requests from outside to end the program now: SIGTERM and SIGHUP (a session that
// ends, `kill`, a service manager, a terminal that closes). A signal handler may do
// almost nothing, so it only writes a byte to a pipe; the event loop reads it and
// announces the request.
#include <QObject>

class QSocketNotifier;

class EndRequests : public QObject {
    Q_OBJECT
public:
    // Catches the signals from now on, for as long as the object lives (one at a time).
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;

signals:
    void requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};
