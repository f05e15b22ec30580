#!/usr/bin/env python3
"""Plays every walkthrough with snapshots along the way, so that two builds can be compared byte for byte.

  tests/compare_walkthroughs.py take TREE OUT   play tests/walkthroughs/*.play of the project at TREE with its
                                                build/dev/curio-run, on pc and android, into OUT/PLATFORM/NAME/
  tests/compare_walkthroughs.py diff OUT OTHER  list the files that differ between two such folders; exits non-zero
                                                when any does

The program and the project (without build/ and .git) are copied into OUT first, so TREE may be rebuilt or checked
out anew as soon as "copied" is printed. Each run plays an instrumented copy of tests/walkthroughs. After every
`settle`, after every press on a gate (grm_, gzz_, gmg_, gho_; at once, so that no time passes that the walkthrough
does not let pass) and at the end of the top-level script, it records a `shot`, a `dump` of what can be pressed and a
`dump` of each of the four layers. A shot is named after its file and line, so a line played twice keeps the later;
the dumps are all in the run's stdout, in order. The run's profile folder, stderr and exit code are kept too.
"""
import concurrent.futures
import filecmp
import os
import pathlib
import re
import shutil
import subprocess
import sys

LAYERS = ["level_root", "interface_root", "overlay_root", "carry_holder"]
PLATFORMS = ["pc", "android"]
GATE = re.compile(r"^\s*click\s+(grm_|gzz_|gmg_|gho_)\S*\s*(#.*)?$")
SETTLE = re.compile(r"^\s*settle\s*(#.*)?$")
JOBS = 3  # games played at once


def snapshot(out_dir, tag):
    return [f"shot {out_dir}/shots/{tag}.png", "dump"] + [f"dump {layer}" for layer in LAYERS]


def instrument(src, dst, out_dir, top):
    for path in src.rglob("*.play"):
        rel = path.relative_to(src)
        tag_base = str(rel.with_suffix("")).replace("/", "__")
        lines = path.read_text().splitlines()
        result = []
        for number, line in enumerate(lines, 1):
            result.append(line)
            if GATE.match(line) or SETTLE.match(line):
                result += snapshot(out_dir, f"{tag_base}_{number}")
        if rel == top:
            result += snapshot(out_dir, f"{tag_base}_end")
        target = dst / rel
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text("\n".join(result) + "\n")


def make_root(tree, root):
    root.mkdir(parents=True)
    for entry in tree.iterdir():
        if entry.name in ("tests", "build", ".git"):
            continue
        (root / entry.name).symlink_to(entry)
    (root / "tests").mkdir()
    for entry in (tree / "tests").iterdir():
        if entry.name != "walkthroughs":
            (root / "tests" / entry.name).symlink_to(entry)


def run(tree, out, platform, script):
    name = script.stem
    out_dir = (out / platform / name).resolve()
    root = out / "roots" / platform / name
    make_root(tree, root)
    walkthroughs = tree / "tests/walkthroughs"
    instrument(walkthroughs, root / "tests/walkthroughs", out_dir, script.relative_to(walkthroughs))
    (out_dir / "shots").mkdir(parents=True)
    profiles = out_dir / "profiles"
    profiles.mkdir()
    with open(out_dir / "stdout", "w") as stdout, open(out_dir / "stderr", "w") as stderr:
        rc = subprocess.call([str(out / "curio-run"), "--platform", platform, "--profiles", str(profiles),
                              f"tests/walkthroughs/{script.name}"], cwd=root, stdout=stdout, stderr=stderr)
    (out_dir / "rc").write_text(f"{rc}\n")
    return f"{platform} {name}: rc {rc}"


def take(tree, out):
    tree, out = pathlib.Path(tree).resolve(), pathlib.Path(out)
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    shutil.copy2(tree / "build/dev/curio-run", out / "curio-run")
    shutil.copytree(tree, out / "tree", symlinks=True, ignore=shutil.ignore_patterns("build", ".git"))
    out = out.resolve()
    tree = out / "tree"
    print("copied", flush=True)
    scripts = sorted((tree / "tests/walkthroughs").glob("*.play"))
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        for line in pool.map(lambda job: run(tree, out, *job), [(p, s) for p in PLATFORMS for s in scripts]):
            print(line, flush=True)
    shutil.rmtree(out / "roots")
    shutil.rmtree(out / "tree")
    (out / "curio-run").unlink()


def files(top):
    return sorted(str(p.relative_to(top)) for p in pathlib.Path(top).rglob("*") if p.is_file())


def diff(a, b):
    fa, fb = set(files(a)), set(files(b))
    bad = 0
    for only in sorted(fa ^ fb):
        print("only in", a if only in fa else b, only)
        bad += 1
    same = sorted(fa & fb)
    for f in same:
        if not filecmp.cmp(os.path.join(a, f), os.path.join(b, f), shallow=False):
            print("differs", f)
            bad += 1
    print(f"{len(same)} files compared, {bad} differences")
    return 1 if bad else 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "take":
        take(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "diff":
        sys.exit(diff(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)
