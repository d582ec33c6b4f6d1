"""Runs clang-tidy over the product's sources, skipping those that already passed as they stand."""
import argparse
import functools
import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LINTED = ("app", "DataSync", "platform", "src")
PASSED = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "tamsel" / "tidy"


def output_of(*command):
    return subprocess.check_output(command, cwd=ROOT, text=True)


def inputs_by_source(build):
    """Maps each source to the project's files that its compiler read, as Ninja recorded them."""
    compiled = {Path(entry["file"]) for entry in json.loads((build / "compile_commands.json").read_text())}
    inputs = {}
    for block in output_of("ninja", "-C", build, "-t", "deps").split("\n\n"):
        read = [os.path.normpath(build / line.strip()) for line in block.splitlines()[1:] if "/usr/" not in line]
        ours = [Path(path).relative_to(ROOT) for path in read if Path(path).is_relative_to(ROOT)]
        if ours and ours[0].parts[0] in LINTED and ROOT / ours[0] in compiled:
            inputs[ours[0]] = sorted(set(ours))
    return inputs


def touched_since(revision, inputs):
    """The changed sources, and for each changed header one source that includes it."""
    names = output_of("git", "diff", "--name-only", revision) + output_of("git", "ls-files", "-o", "--exclude-standard")
    changed = {Path(name) for name in names.splitlines()}
    chosen = changed & inputs.keys()
    for header in sorted(changed - chosen):
        readers = [source for source in inputs if header in inputs[source]]
        if readers and chosen.isdisjoint(readers):
            chosen.add(readers[0])
    return chosen


@functools.cache
def digest(path):
    return hashlib.sha256((ROOT / path).read_bytes()).hexdigest()


def lint(build, source, read):
    state = "".join(f"{path}{digest(path)}" for path in [Path(".clang-tidy"), *read])
    stamp = PASSED / hashlib.sha256(state.encode()).hexdigest()
    if stamp.exists():
        return True
    command = ["clang-tidy-19", "--quiet", "-p", build, "--extra-arg=-w", "--extra-arg=-Qunused-arguments", source]
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        print(result.stdout or result.stderr, flush=True)
        return False
    stamp.touch()
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="a finished build")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--since", metavar="REV", help="lint only what differs from this revision")
    options = parser.parse_args()

    build = options.build.resolve()
    inputs = inputs_by_source(build)
    if not inputs:
        sys.exit(f"no compiled sources in {build}")
    sources = sorted(touched_since(options.since, inputs) if options.since else inputs)
    PASSED.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda source: lint(build, source, inputs[source]), sources))
    print(f"clang-tidy: {sum(results)} of {len(results)} sources clean")
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
