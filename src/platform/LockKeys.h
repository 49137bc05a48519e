#pragma once
// The states of the Caps Lock, Num Lock and Scroll Lock keys, for the status bar.

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// All off where the windowing system does not tell.
LockKeys QueryLockKeys();
