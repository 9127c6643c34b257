#pragma once
// The two runs of Uninst.exe (SelfCopy.h tells why there are two): the
// original, started by the user, and its temporary copy, which removes.
#include "UninstallLog.h"
#include "UninstallOptions.h"

// The original: finds Install.log beside itself (or says that it cannot
// and ends with 1), asks once (No ends with 2), then hands the removal to
// its temporary copy (closing Log first, for the copy goes on with it) and
// ends with the copy's exit code.
int RunOriginal(const TUninstallOptions& Options, TUninstallLog& Log);

// The temporary copy: removes the installation of the original's folder,
// reports, tells the original the exit code, waits for the original to end
// and deletes it and its folder when empty.
int RunCopy(const TUninstallOptions& Options, TUninstallLog& Log);
