#!/usr/bin/env python3
"""Times the payroll summary (104) and the pay change report (424) over two years of the sample company,
against the floor: the sqlite3 shell summing the paycheck lines by item and date on the same file.

    bench/report_speed.py [build/release/velhost]

Prints a table and fails when a report misses its limit."""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TODAY = "2026-12-31"
FROM = "2025-01-01"
FLOOR_SQL = "SELECT payroll_item_id, transaction_date, SUM(amount_amt) FROM es_paycheck_lineitem GROUP BY 1, 2"
# Report: the most times the floor, and the most MiB.
LIMITS = {"104": (5, 200), "424": (8, 200)}
# Ten times the employees may cost this many times the time.
GROWTH = 12
RUNS = 5


def measure(command):
    """The best wall time of a few runs, in seconds, and the largest resident size, in MiB."""
    best, peak = float("inf"), 0.0
    for _ in range(RUNS):
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"failed: {' '.join(command)}")
        best, peak = min(best, elapsed), max(peak, usage.ru_maxrss / 1024)
    return best, peak


def main():
    velhost = str(Path(sys.argv[1] if len(sys.argv) > 1 else "build/release/velhost").resolve())
    seconds = {}
    missed = []
    print(f"{'employees':>9}  {'what':<12} {'seconds':>8} {'x floor':>8} {'MiB':>7}  limit")
    with tempfile.TemporaryDirectory(prefix="tamsel-report-speed-") as folder:
        for employees in (100, 1000):
            home = Path(folder) / str(employees)
            base = [velhost, "--home", str(home), "--today", TODAY]
            subprocess.run([*base, "new", "--employees", str(employees), "--years", "2"], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            floor, floor_mib = measure(["sqlite3", str(home / "company.db"), FLOOR_SQL])
            print(f"{employees:>9}  {'floor':<12} {floor:>8.3f} {1:>8.1f} {floor_mib:>7.1f}")
            for report, (times, mib) in LIMITS.items():
                elapsed, peak = measure([*base, "--csv", "report", report, "--from", FROM, "--to", TODAY])
                seconds[employees, report] = elapsed
                ratio = elapsed / floor
                limit = f"{times} x, {mib} MiB" if employees == 1000 else ""
                print(f"{employees:>9}  {'report ' + report:<12} {elapsed:>8.3f} {ratio:>8.1f} {peak:>7.1f}  {limit}")
                if employees == 1000 and (ratio > times or peak > mib):
                    missed.append(f"report {report}: {ratio:.1f} times the floor, {peak:.0f} MiB")
    for report in LIMITS:
        growth = seconds[1000, report] / seconds[100, report]
        print(f"report {report}: ten times the employees took {growth:.1f} times as long (at most {GROWTH})")
        if growth > GROWTH:
            missed.append(f"report {report} grows {growth:.1f} times")
    if missed:
        sys.exit("missed: " + "; ".join(missed))


if __name__ == "__main__":
    main()
