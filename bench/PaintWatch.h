#pragma once
// Waits until a widget has been painted: for timings that end when the user sees
// the result, not when the code that asked for it returned.
#include <QObject>

#include <functional>

class QWidget;

class PaintWatch : public QObject {
public:
    // Only a paint during which `shows` holds counts; none: every paint counts.
    explicit PaintWatch(QWidget* widget, std::function<bool()> shows = {});

    // Forgets the paints seen so far.
    void Reset();
    // Processes events until a counted paint has been delivered.
    void Wait();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_shows;
    bool m_painted = false;
};
