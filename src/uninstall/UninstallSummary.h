#pragma once
// The summary at the end: removed, or not completely, and every file that
// stayed with its path, under the heading of why it stayed.
#include "UninstallRun.h"
#include "UninstallTexts.h"

#include <string>

std::string SummaryText(const TUninstallTexts& Texts, const TUninstallOutcome& Outcome);
