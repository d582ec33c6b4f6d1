"""Installs a finished build, builds examples/owed against the installed package alone, and checks that the
example prints the dates engine's due date and the same liabilities as velhost, figure for figure."""
import argparse
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
from decimal import Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TODAY = "2026-12-01"
# A Tuesday: the semi-weekly period runs from the Saturday before, and is due on the Friday after.
DEPOSIT = "accrues from 11/28/2026 to 12/01/2026 and is due on 12/04/2026."


def run(*command):
    """The output of a command; its output and a failure when it fails."""
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def amount(text):
    return Decimal(text.replace(",", ""))


def listed_by_velhost(velhost, home):
    """Due date, period and amount of each row that velhost shows."""
    run(velhost, "--home", home, "--today", TODAY, "new")
    shown = run(velhost, "--home", home, "--today", TODAY, "--csv", "show", "liabilities")
    rows = list(csv.DictReader(shown.splitlines()))
    # velhost writes a two-digit year, and the time of an e-payment.
    due = [re.sub(r"^(\d\d/\d\d/)(\d\d)\b.*", r"\g<1>20\2", row["Due date and time"]) for row in rows]
    return [(day, row["Period"], amount(row["Amount due"])) for day, row in zip(due, rows)]


def listed_by_example(output):
    """Due date, period and amount of each row, and the total."""
    rows = re.findall(r"^(\d\d/\d\d/\d{4})  .*?  (\d\d/\d\d/\d{4} - \d\d/\d\d/\d{4}) +([\d,.-]+)$", output, re.M)
    total = re.search(r"^ +Total +([\d,.-]+)$", output, re.M)
    return [(day, period, amount(figure)) for day, period, figure in rows], total and amount(total[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="a finished build")
    build = parser.parse_args().build.resolve()
    prefix, example = build.parent / "install", build.parent / "example"

    shutil.rmtree(prefix, ignore_errors=True)
    run("cmake", "--install", build, "--prefix", prefix)
    if not (example / "build.ninja").exists():
        run("cmake", "-S", ROOT / "examples/owed", "-B", example, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            f"-DCMAKE_PREFIX_PATH={prefix}", "-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF",
            *(["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"] if shutil.which("ccache") else []))
    run("cmake", "--build", example)
    found = re.search(r"^Tamsel_DIR:PATH=(.*)$", (example / "CMakeCache.txt").read_text(), re.M)
    if not found or not Path(found[1]).resolve().is_relative_to(prefix):
        sys.exit(f"the example found Tamsel outside {prefix}")

    with tempfile.TemporaryDirectory() as home:
        expected = listed_by_velhost(build / "velhost", home)
        output = run(example / "owed", Path(home) / "company.db", TODAY)
    rows, total = listed_by_example(output)
    failures = []
    if DEPOSIT not in output:
        failures.append(f"no line that says: {DEPOSIT}")
    if not expected:
        failures.append("velhost lists nothing to compare with")
    if rows != expected:
        failures.append(f"the rows differ from velhost's:\n  {rows}\n  {expected}")
    if total != sum(figure for *_, figure in expected):
        failures.append(f"the total {total} is not the sum of the rows")
    if failures:
        sys.exit("examples/owed printed:\n" + output + "\n".join(failures))
    print(f"examples/owed: {len(rows)} liabilities, as velhost lists them")


if __name__ == "__main__":
    main()
