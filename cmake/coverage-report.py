#!/usr/bin/env python3
"""Prints the line and branch coverage the last test run left in a build
folder compiled with --coverage (the coverage preset):

    coverage-report.py --gcovr gcovr --source <source folder> --build <build folder>

One summary per part of the project, then, for the library and its binding,
each line the tests never ran and each line with a branch they never took.
docs/testing.md says why each of those is left. A template's lines count once,
merged over its instantiations; its branches count per instantiation, as gcov
reports them. The tests' own sources, the tools and the benchmarks are not
counted: what is measured is what the tests reach of the code they test.
Nothing here fails on a figure.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

# name, folders under the source folder
PARTS = [
    ("library", ["Utilities"]),
    ("binding", ["framework"]),
    ("library and binding", ["Utilities", "framework"]),
    ("kit", ["platform", "component"]),
]
# The parts whose every untaken line and branch is listed.
LISTED = ["Utilities", "framework"]


def read_coverage(args):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "coverage.json")
        command = [args.gcovr, "--root", args.source, "--object-directory", args.build, "--json", out]
        for part in {folder for _, folders in PARTS for folder in folders}:
            command += ["--filter", os.path.join(args.source, part) + "/"]
        finished = subprocess.run(command, cwd=args.build)
        if finished.returncode != 0:
            sys.exit(f"coverage-report: gcovr exited with status {finished.returncode}")
        with open(out, encoding="utf-8") as stream:
            return json.load(stream)["files"]


def in_folders(path, folders):
    return any(path == folder or path.startswith(folder + "/") for folder in folders)


def counted_lines(entry):
    return [line for line in entry["lines"] if not line.get("gcovr/noncode")]


def summary(files, folders):
    lines = taken_lines = branches = taken_branches = 0
    for entry in files:
        if not in_folders(entry["file"], folders):
            continue
        for line in counted_lines(entry):
            lines += 1
            taken_lines += line["count"] > 0
            for branch in line["branches"]:
                branches += 1
                taken_branches += branch["count"] > 0
    return lines, taken_lines, branches, taken_branches


def percent(part, whole):
    return f"{100.0 * part / whole:.1f}%" if whole else "-"


def untaken(files, folders):
    """file -> (lines never run, {line: (untaken, of which exception edges, branches)})."""
    found = {}
    for entry in sorted(files, key=lambda e: e["file"]):
        if not in_folders(entry["file"], folders):
            continue
        never_run, partial = [], {}
        for line in counted_lines(entry):
            if line["count"] == 0:
                never_run.append(line["line_number"])
            missed = [branch for branch in line["branches"] if branch["count"] == 0]
            if missed:
                thrown = sum(1 for branch in missed if branch.get("throw"))
                partial[line["line_number"]] = (len(missed), thrown, len(line["branches"]))
        if never_run or partial:
            found[entry["file"]] = (never_run, partial)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--gcovr", default="gcovr")
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    args.source, args.build = os.path.abspath(args.source), os.path.abspath(args.build)

    files = read_coverage(args)
    print(f"{'part':<22} {'lines':>20} {'branches':>20}")
    for name, folders in PARTS:
        lines, taken_lines, branches, taken_branches = summary(files, folders)
        shown = ", ".join(folder + "/" for folder in folders)
        print(f"{name:<22} {percent(taken_lines, lines):>7} ({taken_lines:>5} of {lines:>5})"
              f" {percent(taken_branches, branches):>7} ({taken_branches:>5} of {branches:>5})  {shown}")

    print("\nIn the library and binding, the lines never run and the branches never taken")
    print("(line: untaken of the line's branches; \"throw\" counts the edges taken only when a call throws):")
    for path, (never_run, partial) in untaken(files, LISTED).items():
        print(f"{path}")
        if never_run:
            print(f"  never run: {', '.join(str(n) for n in never_run)}")
        if partial:
            print("  branches: " + ", ".join(f"{n}: {m} of {b}" + (f" ({t} throw)" if t else "")
                                         for n, (m, t, b) in sorted(partial.items())))


if __name__ == "__main__":
    main()
