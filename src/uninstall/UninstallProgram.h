#pragma once
// The two runs of Uninst.exe (SelfCopy.h tells why there are two): the
// original, started by the user, and its temporary copy, which removes.
#include "UninstallOptions.h"

// The original: finds Install.log beside itself (or says that it cannot
// and ends with 1), asks once (No ends with 2), then hands the removal to
// its temporary copy and ends with the copy's exit code. It writes the log
// (/LOG) only when it ends by itself: otherwise the copy writes it whole.
int RunOriginal(const TUninstallOptions& Options);

// The temporary copy: removes the installation of the original's folder,
// reports, tells the original the exit code, waits for the original to end
// and deletes it and its folder when empty.
int RunCopy(const TUninstallOptions& Options);
