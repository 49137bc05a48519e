#pragma once
// Putting an application look in use for the whole application: every window and
// dialog, open or still to come.

// Puts the look `id` in use. An id that names no look gives the Office 2007 look in
// the colour style chosen last in this run (blue when none was).
void ApplyApplicationLook(int id);
