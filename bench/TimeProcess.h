#pragma once
// A program's run timed from outside, as a whole: from its start to its exit.
#include <QProcessEnvironment>
#include <QStringList>

// Milliseconds; negative when the program could not start, took over a minute or
// did not exit with 0. Its output is thrown away.
double TimeProcess(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment);
