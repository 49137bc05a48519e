#include "app/looks/ApplicationLook.h"

#include "app/looks/LookStyle.h"
#include "platform/CommandIds.h"

#include <QApplication>
#include <QToolTip>

namespace {

// The Office 2007 colour style is kept for the run, as the other looks leave it.
int g_office2007Style = ID_VIEW_APPLOOK_OFF_2007_BLUE;

} // namespace

void ApplyApplicationLook(int id)
{
    const LookScheme* scheme = FindLookScheme(id);
    if (!scheme)
        scheme = FindLookScheme(g_office2007Style);
    else if (id >= ID_VIEW_APPLOOK_OFF_2007_BLUE && id <= ID_VIEW_APPLOOK_OFF_2007_AQUA)
        g_office2007Style = id;

    auto* style = new LookStyle(*scheme);
    const QPalette palette = style->standardPalette();
    QApplication::setStyle(style);  // the application owns it and deletes the last one
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}
