#pragma once
// A program's run timed from outside, as a whole: from its start to its exit.
#include <QProcessEnvironment>
#include <QStringList>

struct ProcessTimes {
    bool ok = false;     // started, ended within a minute, exit status 0
    double wallMs = 0;
    double cpuMs = 0;    // user and system time of the program (POSIX; 0 elsewhere)
    double shownMs = 0;  // from the start to a "shown <ns>" line it printed (0: none)
};

// The program's output is read for a "shown" line and otherwise thrown away.
ProcessTimes TimeProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment);
