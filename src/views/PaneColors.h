#pragma once
// Both panes of a document window: orange-red text on pale yellow.
#include <QColor>
#include <QPalette>
#include <QWidget>

inline void SetPaneColors(QWidget* pane)
{
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 218));
    palette.setColor(QPalette::Text, QColor(248, 48, 0));
    pane->setPalette(palette);
}
