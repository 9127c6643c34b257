#pragma once
// The extraction with no window: the same sequence and steps as the
// progress dialog's, carried out on the calling thread, for an
// installation that shows nothing.
#include "Extraction.h"

TExtractResult ExtractWithoutWindow(const TExtractJob& Job);
