#pragma once
// The program's own images as icons. Each is drawn once per size it is shown at
// (16 px, and the same at 1.5x, 2x and 3x for high-DPI screens), so that showing
// them needs no SVG engine at start-up.
#include <QIcon>

// The sizes each image is rendered at, from the SVG of the same name, by render_icons.
constexpr int kAppIconSizes[] = {16, 24, 32, 48};

// ":/icons/<name>-<size>.png", each size read when first shown.
QIcon AppIcon(QLatin1String name);
