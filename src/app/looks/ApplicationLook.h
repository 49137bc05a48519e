#pragma once
// The application looks: which ids name one, and putting one in use for the whole
// application (every window and dialog, open or still to come).

// True for the looks' ids: 205 to 210 and 215 to 219.
bool IsApplicationLook(int id);

// Puts the look `id` in use. Any other id gives the Office 2007 look in the colour
// style chosen last in this run (blue when none was). Returns the id of the look
// that is now drawn.
int ApplyApplicationLook(int id);
