#!/usr/bin/env python3
"""Plays every walkthrough with snapshots along the way, so that two builds can be compared.

  tests/compare_walkthroughs.py take TREE OUT   play tests/walkthroughs/*.play of the project at TREE with its
                                                build/dev/curio-run, on pc and android, into OUT/PLATFORM/NAME/
  tests/compare_walkthroughs.py diff OUT OTHER  list what differs between two such folders; exits non-zero when
                                                anything does

The program and the project (without build/ and .git) are copied into OUT first, so TREE may be rebuilt or checked
out anew as soon as "copied" is printed. Each run plays an instrumented copy of tests/walkthroughs. After every
`settle`, after every press on a gate (grm_, gzz_, gmg_, gho_; at once, so that no time passes that the walkthrough
does not let pass) and at the end of the top-level script, it records a `shot`, a `dump` of what can be pressed and a
`dump` of each of the four layers. A shot is named after its file and line, so a line played twice keeps the later;
the dumps are all in the run's stdout, in order. The run's profile folder, stderr and exit code are kept too.

Every file compares byte for byte, but for the saves: each run's profile folder compares as the documents that it
holds, one for each player (profile-N.json), the list of players (profiles.json) and the options (settings.json),
whether the game kept them as files or in its database (curio.db). So a take of a build that keeps its saves in files
compares with one of a build that keeps them in the database.
"""
import concurrent.futures
import contextlib
import filecmp
import json
import pathlib
import re
import shutil
import sqlite3
import subprocess
import sys

LAYERS = ["level_root", "interface_root", "overlay_root", "carry_holder"]
PLATFORMS = ["pc", "android"]
GATE = re.compile(r"^\s*click\s+(grm_|gzz_|gmg_|gho_)\S*\s*(#.*)?$")
SETTLE = re.compile(r"^\s*settle\s*(#.*)?$")
JOBS = 3  # games played at once
DATABASE = "curio.db"  # in the profile folder, where the game keeps its saves there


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


class Table(tuple):
    """A JSON object as its members in order: the game's tables keep the order in which they were filled."""


class Number(float):
    """A JSON number as the double that the game reads it as, however it is written, and never equal to a flag."""

    def __eq__(self, other):
        return type(other) is Number and float(self) == float(other)

    def __ne__(self, other):
        return not self == other

    __hash__ = float.__hash__


def parse(data):
    """The JSON value of a document; None for bytes that hold none."""
    try:
        return json.loads(data, parse_int=Number, parse_float=Number, object_pairs_hook=Table)
    except ValueError:  # also bytes that are no UTF-8
        return None


def saved_document(data):
    """A saved file as its document, without the mark of the highest number given, which the database has no need of.
    A file that holds no JSON object stays as its bytes."""
    value = parse(data)
    if not isinstance(value, Table):
        return data
    return Table(member for member in value if member[0] != "highest_number")


def file_documents(folder):
    """Today's files as documents. The lock and the drafts of a save are none, and the list's copy is no document of
    its own: it shows only where it tells otherwise than the list."""
    found = {}
    for path in sorted(p for p in folder.rglob("*") if p.is_file()):
        name = str(path.relative_to(folder))
        if name == "lock" or name.endswith(".draft"):
            continue
        found[name] = saved_document(path.read_bytes()) if name.endswith(".json") else path.read_bytes()
    copy = found.pop("profiles-copy.json", None)
    if copy is not None and copy != found.get("profiles.json"):
        found["profiles-copy.json"] = copy
    return found


def database_documents(path):
    """The saves in the database, as the documents of today's files: profiles.json where there are players,
    profile-N.json for each player's game, settings.json, and a game kept aside as the bytes of the file that today's
    game would have set aside. This is the one place that knows the database's tables. It only reads."""
    found = {}
    with contextlib.closing(sqlite3.connect(path.resolve().as_uri() + "?mode=ro", uri=True)) as db:
        try:
            check = [row[0] for row in db.execute("PRAGMA integrity_check")]
            if check != ["ok"]:
                found[f"{path.name}: not sound"] = "\n".join(check)
            players = db.execute(
                "SELECT number, name, numbered_name, game FROM players ORDER BY position, number").fetchall()
            current = db.execute("SELECT name FROM current JOIN players USING (number)").fetchone()
            options = db.execute("SELECT document FROM options").fetchone()
            kept = db.execute("SELECT number, bytes FROM kept_aside ORDER BY rowid").fetchall()
        except sqlite3.Error as error:
            found[f"{path.name}: unreadable"] = str(error)
            return found

    def versioned(text):
        content = parse(text)
        return text.encode() if content is None else Table([("version", Number(1)), ("content", content)])

    listed = []
    for number, name, numbered_name, game in players:
        entry = [("name", name), ("number", Number(number))]
        if numbered_name:
            entry.append(("numbered_name", True))
        listed.append(Table(entry))
        if game is not None:
            found[f"profile-{number}.json"] = versioned(game)
    if listed:
        listing = Table([("current", current[0] if current else ""), ("profiles", listed)])
        found["profiles.json"] = Table([("version", Number(1)), ("content", listing)])
    if options and options[0] is not None:
        found["settings.json"] = versioned(options[0])
    times = {}
    for number, data in kept:
        times[number] = times.get(number, 0) + 1
        found[f"profile-{number}.json.damaged-{times[number]}"] = bytes(data)
    return found


def documents(folder):
    """What a run's profile folder holds, by name: its saves as documents, and anything else as its bytes."""
    database = folder / DATABASE
    if not database.is_file():
        return file_documents(folder)
    found = {str(p.relative_to(folder)): p.read_bytes()
             for p in folder.rglob("*") if p.is_file() and p != database}
    found.update(database_documents(database))
    return found


def contents(top):
    """What a take holds, by path: each file as its path, to be compared byte for byte, and the saves as documents."""
    top = pathlib.Path(top)
    found = {}
    for path in top.rglob("*"):
        parts = path.relative_to(top).parts
        if path.is_file() and parts[2:3] != ("profiles",):
            found["/".join(parts)] = path
    for folder in sorted(p for p in top.glob("*/*/profiles") if p.is_dir()):
        for name, document in documents(folder).items():
            found[f"{folder.relative_to(top)}/{name}"] = document
    return found


def brief(value):
    text = repr(value)
    return text if len(text) <= 60 else text[:57] + "..."


def difference(a, b, path=""):
    """Where two documents first differ, as the dotted path of the member."""
    if isinstance(a, Table) and isinstance(b, Table):
        for (name_a, value_a), (name_b, value_b) in zip(a, b):
            if name_a != name_b:
                return f"{path or 'the top'}: member {name_a!r} against {name_b!r}"
            if value_a != value_b:
                return difference(value_a, value_b, f"{path}.{name_a}" if path else name_a)
        return f"{path or 'the top'}: {len(a)} members against {len(b)}"
    if isinstance(a, list) and isinstance(b, list):
        for index, (item_a, item_b) in enumerate(zip(a, b)):
            if item_a != item_b:
                return difference(item_a, item_b, f"{path}[{index}]")
        return f"{path or 'the top'}: {len(a)} items against {len(b)}"
    return f"{path or 'the top'}: {brief(a)} against {brief(b)}"


def same(a, b):
    if isinstance(a, pathlib.Path) and isinstance(b, pathlib.Path):
        return filecmp.cmp(a, b, shallow=False)
    return type(a) is type(b) and a == b


def diff(a, b):
    ca, cb = contents(a), contents(b)
    bad = 0
    for only in sorted(ca.keys() ^ cb.keys()):
        print("only in", a if only in ca else b, only)
        bad += 1
    both = sorted(ca.keys() & cb.keys())
    for name in both:
        if not same(ca[name], cb[name]):
            documents_both = isinstance(ca[name], Table) and isinstance(cb[name], Table)
            print("differs", name + (f" at {difference(ca[name], cb[name])}" if documents_both else ""))
            bad += 1
    print(f"{len(both)} files compared, {bad} differences")
    return 1 if bad else 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "take":
        take(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "diff":
        sys.exit(diff(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)
