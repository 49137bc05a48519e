#pragma once
// Why a save failed, in the user's language.
#include "model/AtomicFile.h"

#include <QString>

// "cannot write "<path>": <system's words>", "cannot save: no file name was given", ...
QString SaveErrorText(const kvl::SaveError& error);
