#include "platform/LockKeys.h"

#include <QGuiApplication>

#if defined(_WIN32)
#include <windows.h>
#elif defined(KARVELLO_HAVE_X11)
#include <X11/XKBlib.h>
#endif

LockKeys QueryLockKeys()
{
    LockKeys keys;
#if defined(_WIN32)
    keys.caps = GetKeyState(VK_CAPITAL) & 1;
    keys.num = GetKeyState(VK_NUMLOCK) & 1;
    keys.scroll = GetKeyState(VK_SCROLL) & 1;
#elif defined(KARVELLO_HAVE_X11)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    unsigned int state = 0;
    if (x11 && x11->display() && XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) == 0) {
        keys.caps = state & 0x1;
        keys.num = state & 0x2;
        keys.scroll = state & 0x4;
    }
#endif
    return keys;
}
