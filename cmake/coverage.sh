#!/usr/bin/env bash
# Lists the functions of the library and the platform that neither the tests nor a tour of velhost enter.
#   cmake/coverage.sh [OUTPUT [CTEST ARGUMENTS]]
# writes the list to OUTPUT (build/coverage/unentered.txt by default); "-E '^platform[.]'" leaves out the
# platform's own tests, to find what only they call.
# It measures; it is no gate, and ./check does not run it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/cmake/common.sh"
cd "$root"
out=${1:-build/coverage/unentered.txt}
shift || true

build coverage
find build/coverage -name '*.gcda' -delete
ctest --test-dir build/coverage --parallel "${JOBS:-$(nproc)}" --timeout 600 "$@" || true

# A tour of the commands, from a new company to a repair, on a scratch start-up folder.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
velhost() { build/coverage/velhost --home "$home" --today 2026-12-20 "$@" >/dev/null 2>&1 || true; }
velhost new
velhost
for pane in liabilities pay-dates payrolls payments e-payments forms e-filings saved-filings subscription web; do
    velhost show "$pane"
    velhost --csv show "$pane"
done
velhost details 1
velhost --yes pay 1 2
for id in $(build/coverage/velhost --home "$home" report 2>/dev/null | awk '{print $1}'); do
    velhost report "$id"
    velhost --csv report "$id" --from 2026-01-01 --to 2026-12-31
done
for url in $(grep -rhoE '"velw:[A-Za-z_]+' src | tr -d '"' | sort -u) velw:fileandpay_sync; do
    velhost --yes open "$url"
done
cp examples/LiabDateCalc.ini "$home/" && velhost dates-test
velhost repair
velhost --yes repair --fix
for dump in items forms templates ytd; do velhost dump "$dump"; done
velhost tax-form-debug

# gcov's JSON names each function, where it starts and how often it ran; a header's inline functions are
# merged over every object that includes them.
python3 - "$root" "$out" <<'EOF'
import collections, glob, gzip, json, os, subprocess, sys, tempfile
root, out = sys.argv[1], sys.argv[2]
counts = collections.defaultdict(int)
with tempfile.TemporaryDirectory() as scratch:
    notes = [os.path.abspath(n) for n in glob.glob(f"{root}/build/coverage/**/*.gcno", recursive=True)]
    for start in range(0, len(notes), 200):
        subprocess.run(["gcov", "--json-format", "--demangled-names", "--preserve-paths", *notes[start:start + 200]],
                       cwd=scratch, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for report in glob.glob(f"{scratch}/*.gcov.json.gz"):
        for unit in json.load(gzip.open(report))["files"]:
            path = os.path.relpath(os.path.join(root, unit["file"]), root)
            if path.split("/")[0] not in ("src", "DataSync", "platform", "include"):
                continue
            for function in unit["functions"]:
                counts[(path, function["start_line"], function["demangled_name"])] += function["execution_count"]
never = collections.defaultdict(list)
for (path, line, name), count in sorted(counts.items()):
    if count == 0:
        never[path].append(f"{line:5}  {name}")
with open(out, "w") as listing:
    for path, functions in sorted(never.items()):
        listing.write(f"{path} ({len(functions)})\n" + "".join(f"  {f}\n" for f in functions))
print(f"{sum(map(len, never.values()))} functions in {len(never)} files were never entered: {out}")
EOF
