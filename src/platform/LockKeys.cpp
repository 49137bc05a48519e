#include "platform/LockKeys.h"

#include <QGuiApplication>

#if defined(_WIN32)
#include <windows.h>
#elif defined(KARVELLO_HAVE_X11)
#include <X11/XKBlib.h>
#include <dlfcn.h>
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
    if (!x11 || !x11->display())
        return keys;
    // Qt's X11 platform has loaded Xlib already; the program does not link it, so
    // that it starts without it where there is no X server.
    using GetIndicatorState = Status (*)(Display*, unsigned int, unsigned int*);
    static const auto getState = [] {
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        return xlib ? reinterpret_cast<GetIndicatorState>(dlsym(xlib, "XkbGetIndicatorState")) : nullptr;
    }();
    unsigned int state = 0;
    if (getState && getState(x11->display(), XkbUseCoreKbd, &state) == 0) {
        keys.caps = state & 0x1;
        keys.num = state & 0x2;
        keys.scroll = state & 0x4;
    }
#endif
    return keys;
}
