# The benchmark's figures from one times file of bench/turns.sh:
#   TURN CONTENDER WHOLE_MS INNER_MS LONGEST_STEP_US STEPS PEAK_BYTES STEP_TOTAL_US CPU_MS
#   FIRST_STEP_US BETWEEN_US
# Per contender the median, minimum and maximum; per pair the median of the
# ratios of the two runs of the same turn, of the wall time and of the
# processor time.

function sorted(list, n, out,    i, j, t) {
    for (i = 1; i <= n; ++i) out[i] = list[i]
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && out[j - 1] > out[j]; --j) { t = out[j]; out[j] = out[j - 1]; out[j - 1] = t }
}
function median(list, n,    s) {
    sorted(list, n, s)
    return n % 2 ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
}
function low(list, n,    s) { sorted(list, n, s); return s[1] }
function high(list, n,    s) { sorted(list, n, s); return s[n] }

{
    turn = $1; c = $2
    whole[c, turn] = $3; inner[c, turn] = $4; cpu[c, turn] = $9
    if (!(c in seen)) { seen[c] = 1; order[++count] = c }
    if (turn > turns) turns = turn
    if (c == "dialog") {
        longest[turn] = $5 / 1000; steps[turn] = $6; peak[turn] = $7 / 1048576
        # Where the dialog's time went: until its first step (showing it),
        # in the steps, between them (the handovers and the painting).
        stepshare[turn] = $8 / 1000 / $4; firstshare[turn] = $10 / 1000 / $4; betweenshare[turn] = $11 / 1000 / $4
        between[turn] = $11 / 1000
    }
}

function stats(table, c, unit,    list, t) {
    for (t = 1; t <= turns; ++t) list[t] = table[c, t]
    if (list[1] == "-") return sprintf("%28s", "")
    return sprintf("%8.0f %8.0f %8.0f%s", median(list, turns), low(list, turns), high(list, turns), unit)
}

# The median of A's time over B's in the same turn, their range, and the
# ratio of the two fastest runs: other programs only ever add time, so the
# minimums stay steadiest on a busy machine.
function ratio(label, a, b, table,    list, ta, tb, t) {
    if (!((a, 1) in table) || !((b, 1) in table) || table[a, 1] == "-") return
    for (t = 1; t <= turns; ++t) { list[t] = table[a, t] / table[b, t]; ta[t] = table[a, t]; tb[t] = table[b, t] }
    printf "    %-50s %5.2f  (%.2f-%.2f)   %5.2f\n", label, median(list, turns), low(list, turns), high(list, turns),
           low(ta, turns) / low(tb, turns)
}

END {
    name["setup"] = "Setup.exe /VERYSILENT"
    name["dialog"] = "dialog (ExtractHost)"
    name["copy"] = "CopyFileA"
    name["write"] = "CreateFileA+WriteFile"
    name["nsis"] = "NSIS store"
    name["nsisnocrc"] = "NSIS store, CRCCheck off"
    name["nsissame"] = "NSIS, off, Setup's other work"
    name["unchecked"] = "dialog, no checksum list"
    printf "  %-26s %28s   %28s   %28s\n", "ms", "whole process: median min max", "its processor time", \
           "timed inside"
    for (i = 1; i <= count; ++i)
        printf "  %-26s %28s   %28s   %28s\n", name[order[i]], stats(whole, order[i], ""), stats(cpu, order[i], ""),
               stats(inner, order[i], "")
    printf "  %-52s %s\n", "ratios", "median of the paired (min-max)   of the minimums"
    ratio("Setup.exe / NSIS CRCCheck off (whole)", "setup", "nsisnocrc", whole)
    ratio("Setup.exe / NSIS (whole)", "setup", "nsis", whole)
    ratio("Setup.exe / NSIS off, Setup's other work (whole)", "setup", "nsissame", whole)
    ratio("Setup.exe / NSIS CRCCheck off (processor time)", "setup", "nsisnocrc", cpu)
    ratio("Setup.exe / NSIS (processor time)", "setup", "nsis", cpu)
    ratio("dialog / NSIS CRCCheck off (whole)", "dialog", "nsisnocrc", whole)
    ratio("dialog / NSIS (whole)", "dialog", "nsis", whole)
    ratio("dialog / NSIS CRCCheck off (processor time)", "dialog", "nsisnocrc", cpu)
    ratio("dialog / CopyFileA (timed inside)", "dialog", "copy", inner)
    ratio("dialog / CreateFileA+WriteFile (timed inside)", "dialog", "write", inner)
    ratio("dialog / CopyFileA (processor time, whole)", "dialog", "copy", cpu)
    ratio("dialog / CreateFileA+WriteFile (processor time, whole)", "dialog", "write", cpu)
    ratio("dialog / dialog without checksum list (inside)", "dialog", "unchecked", inner)
    if (turns > 0 && (1 in longest))
        printf "  dialog: longest synchronised step %.1f ms median, %.1f-%.1f; %d steps, %.0f%% of its time;" \
               " peak working set %.1f MiB\n", median(longest, turns), low(longest, turns), high(longest, turns),
               median(steps, turns), 100 * median(stepshare, turns), median(peak, turns)
    if (turns > 0 && (1 in longest))
        printf "  dialog's time: %.0f%% until its first step, %.0f%% between steps (%.0f ms, %.2f ms a handover)\n",
               100 * median(firstshare, turns), 100 * median(betweenshare, turns), median(between, turns),
               median(between, turns) / (median(steps, turns) - 1)
}
