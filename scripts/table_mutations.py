#!/usr/bin/env python3
"""Changes single numbers of the versus move tables, one at a time, and reports which tests catch
each change: a seeded random pick over every number inside the tables' initializers in
versus/moves/*.h. Each change adds 1 to the number, is built and tested in BUILD, and is undone.

A developer tool, run by hand from the repository root with BUILD configured with the tests on
(see scripts/test); each change is a full rebuild and test run, so a pick of ten takes minutes.

usage: scripts/table_mutations.py [--seed N] [--count N] [--build DIR] [--list]
  --seed N     the seed of the pick (101)
  --count N    how many numbers to change (10)
  --build DIR  the build folder to build and test in (build)
  --list       print the picked changes only: nothing is changed, built or tested
"""
import argparse
import glob
import os
import random
import re
import subprocess
import sys

TABLE = re.compile(r"inline constexpr std::array<\w+, \d+> (k\w+)\{\{")
NUMBER = re.compile(r"(?<![\w.])\d+(?![\w.])")
JOBS = f"-j{os.cpu_count() or 1}"


def blank_strings_and_comments(text):
    """The text with string literals and // comments blanked out, positions kept."""
    out = list(text)
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                out[i] = " "
                i += 1
        elif text[i] == '"':
            out[i] = " "
            i += 1
            while i < len(text) and text[i] != '"':
                out[i] = " "
                i += 2 if text[i] == "\\" else 1
            if i < len(text):
                out[i] = " "
            i += 1
        else:
            i += 1
    return "".join(out)


def candidates():
    found = []
    for path in sorted(glob.glob("versus/moves/*.h")):
        text = open(path).read()
        plain = blank_strings_and_comments(text)
        for table in TABLE.finditer(plain):
            end = plain.index("}};", table.end())
            for number in NUMBER.finditer(plain, table.end(), end):
                line = text.count("\n", 0, number.start()) + 1
                found.append((path, table.group(1), line, number.start(), number.group()))
    return found


def run(command):
    return subprocess.run(command, capture_output=True, text=True)


def try_change(build, path, start, old):
    text = open(path).read()
    changed = text[:start] + str(int(old) + 1) + text[start + len(old):]
    open(path, "w").write(changed)
    try:
        made = run(["cmake", "--build", build, JOBS])
        if made.returncode != 0:
            failures = [l for l in made.stdout.splitlines() if "error" in l]
            return "does not build: " + (failures[0].strip() if failures else "?")
        tested = run(["ctest", "--test-dir", build, JOBS])
        failed = [l.split("-", 1)[1].split("(")[0].strip()
                  for l in tested.stdout.splitlines() if re.match(r"\s*\d+ - ", l)]
        return "failed: " + ", ".join(failed) if failed else "NOT CAUGHT"
    finally:
        open(path, "w").write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=101)
    parser.add_argument("--count", type=int, default=10)
    parser.add_argument("--build", default="build")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    pool = candidates()
    picks = random.Random(args.seed).sample(pool, args.count)
    print(f"{len(pool)} numbers in the tables; seed {args.seed}")
    for path, table, line, start, old in picks:
        where = f"{path}:{line} {table}: {old} -> {int(old) + 1}"
        if args.list:
            print(where)
            continue
        print(where, "|", try_change(args.build, path, start, old), flush=True)
    if not args.list:
        run(["cmake", "--build", args.build, JOBS])  # back to the unchanged tables
    return 0


if __name__ == "__main__":
    sys.exit(main())
