#!/usr/bin/env python3
"""The comparison of two takes of the walkthroughs: the saves compare as documents, whether a build kept them in files
or in its database, and every other file byte for byte."""
import contextlib
import io
import json
import pathlib
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import compare_walkthroughs  # noqa: E402

GAME = {"gamemode": 0, "progress": {"std": {"common": {"chapter": "level1", "currentroom": "rm_street"}}},
        "hints": [1, 2.5], "tutorial": True}
GAME_2 = {"gamemode": 1, "progress": {}}
OPTIONS = {"consent_given": True, "rated": False}
# Listed otherwise than in the order of their numbers.
LIST = {"current": "Amy", "profiles": [{"name": "Profile 3", "number": 3, "numbered_name": True},
                                       {"name": "Amy", "number": 1}]}


def saved(content, mark=None):
    document = {"version": 1}
    if mark is not None:
        document["highest_number"] = mark
    document["content"] = content
    return json.dumps(document, indent=1)


def make_files(folder, files):
    folder.mkdir(parents=True)
    for name, text in files.items():
        (folder / name).write_text(text)


# Today's files, as today's game leaves them: each with the mark, the list twice, the lock, a draft.
TODAY = {
    "profiles.json": saved(LIST, 3),
    "profiles-copy.json": saved(LIST, 3),
    "profile-1.json": saved(GAME, 3),
    "profile-3.json": saved(GAME_2, 1),
    "settings.json": saved(OPTIONS),
    "lock": "",
    "profile-1.json.draft": "{",
}


def make_database(folder, list_=LIST, games={1: GAME, 3: GAME_2}, options=OPTIONS, kept=()):
    folder.mkdir(parents=True)
    with contextlib.closing(sqlite3.connect(folder / compare_walkthroughs.DATABASE)) as db, db:
        db.executescript("""
            CREATE TABLE meta(only INTEGER PRIMARY KEY CHECK (only = 1), version INTEGER NOT NULL,
                              read_in INTEGER NOT NULL);
            CREATE TABLE players(number INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,
                                 compared TEXT NOT NULL UNIQUE, position INTEGER NOT NULL,
                                 numbered_name INTEGER NOT NULL, game TEXT);
            CREATE TABLE current(only INTEGER PRIMARY KEY CHECK (only = 1),
                                 number INTEGER REFERENCES players(number) ON DELETE SET NULL);
            CREATE TABLE options(only INTEGER PRIMARY KEY CHECK (only = 1), document TEXT NOT NULL);
            CREATE TABLE kept_aside(number INTEGER NOT NULL REFERENCES players(number) ON DELETE CASCADE,
                                    bytes BLOB NOT NULL, why TEXT NOT NULL, untold INTEGER NOT NULL);
            INSERT INTO meta VALUES (1, 1, 0);
        """)
        for position, player in enumerate(list_["profiles"]):
            number = player["number"]
            game = json.dumps(games[number]) if number in games else None
            db.execute("INSERT INTO players VALUES (?, ?, ?, ?, ?, ?)", (number, player["name"], player["name"].lower(),
                                                                          position, player.get("numbered_name", False),
                                                                          game))
        current = [p["number"] for p in list_["profiles"] if p["name"] == list_["current"]]
        db.execute("INSERT INTO current VALUES (1, ?)", (current[0] if current else None,))
        if options is not None:
            db.execute("INSERT INTO options VALUES (1, ?)", (json.dumps(options),))
        for number, data in kept:
            db.execute("INSERT INTO kept_aside VALUES (?, ?, 'does not parse', 1)", (number, data))


def make_take(top, make_saves):
    run = top / "pc" / "level1"
    make_saves(run / "profiles")
    (run / "shots").mkdir()
    (run / "shots" / "street.png").write_bytes(b"\x89PNG one")
    (run / "stdout").write_text("dump\n")
    (run / "rc").write_text("0\n")
    return run


class Diff(unittest.TestCase):
    def diff(self, make_a, make_b, change=lambda run: None):
        with tempfile.TemporaryDirectory() as temp:
            a, b = pathlib.Path(temp, "a"), pathlib.Path(temp, "b")
            make_take(a, make_a)
            change(make_take(b, make_b))
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                rc = compare_walkthroughs.diff(str(a), str(b))
            lines = printed.getvalue().splitlines()
            return rc, [line.replace(str(a), "A").replace(str(b), "B") for line in lines[:-1]]

    def test_the_same_saves_compare_equal_whether_in_files_or_in_the_database(self):
        files = lambda folder: make_files(folder, TODAY)
        for name, make_a, make_b in [
            ("files with files, their marks told otherwise", files,
             lambda folder: make_files(folder, TODAY | {"profile-1.json": saved(GAME, 7),
                                                        "profiles-copy.json": saved(LIST, 9)})),
            ("files with the database", files, make_database),
            ("a game kept aside", lambda folder: make_files(folder, TODAY | {"profile-1.json.damaged-1": "{bad"}),
             lambda folder: make_database(folder, kept=[(1, b"{bad")])),
            ("no options and a player without a game",
             lambda folder: make_files(folder, {k: v for k, v in TODAY.items()
                                                if k not in ("settings.json", "profile-3.json")}),
             lambda folder: make_database(folder, games={1: GAME}, options=None)),
            ("no players yet", lambda folder: make_files(folder, {"settings.json": saved(OPTIONS)}),
             lambda folder: make_database(folder, list_={"current": "", "profiles": []}, games={})),
        ]:
            with self.subTest(name):
                self.assertEqual(self.diff(make_a, make_b), (0, []))

    def test_what_differs_shows(self):
        files = lambda folder: make_files(folder, TODAY)
        moved = dict(GAME, progress={"std": {"common": {"chapter": "level1", "currentroom": "rm_shop"}}})
        flag = dict(GAME, gamemode=False)
        reordered = {"hints": GAME["hints"], **GAME}
        other_list = dict(LIST, current="Profile 3")
        named = dict(LIST, profiles=[{"name": "Profile 3", "number": 3}, LIST["profiles"][1]])
        saves = "pc/level1/profiles/"
        for name, make_b, change, expected in [
            ("a member of a game", lambda f: make_database(f, games={1: moved, 3: GAME_2}), None,
             [f"differs {saves}profile-1.json at content.progress.std.common.currentroom: 'rm_street' against "
              "'rm_shop'"]),
            ("a flag for a number", lambda f: make_database(f, games={1: flag, 3: GAME_2}), None,
             [f"differs {saves}profile-1.json at content.gamemode: 0.0 against False"]),
            ("the order of a table's members", lambda f: make_files(f, TODAY | {"profile-1.json": saved(reordered)}),
             None, [f"differs {saves}profile-1.json at content: member 'gamemode' against 'hints'"]),
            ("the current player", lambda f: make_database(f, list_=other_list), None,
             [f"differs {saves}profiles.json at content.current: 'Amy' against 'Profile 3'"]),
            ("a name no longer numbered", lambda f: make_database(f, list_=named), None,
             [f"differs {saves}profiles.json at content.profiles[0]: 3 members against 2"]),
            ("a player's game lost", lambda f: make_database(f, games={1: GAME}), None,
             [f"only in A {saves}profile-3.json"]),
            ("the options lost", lambda f: make_database(f, options=None), None, [f"only in A {saves}settings.json"]),
            ("a copy of the list that tells otherwise",
             lambda f: make_files(f, TODAY | {"profiles-copy.json": saved(other_list, 3)}), None,
             [f"only in B {saves}profiles-copy.json"]),
            ("a file beside the database", make_database,
             lambda run: (run / "profiles" / "lock.owner").write_text("game"), [f"only in B {saves}lock.owner"]),
            ("a file that holds no document", lambda f: make_files(f, TODAY | {"settings.json": "{\"version\""}),
             None, [f"differs {saves}settings.json"]),
            ("a database that cannot be read", lambda f: make_files(f, {"curio.db": "not a database"}), None,
             [f"only in B {saves}curio.db: unreadable"] + [f"only in A {saves}{name}" for name in (
                 "profile-1.json", "profile-3.json", "profiles.json", "settings.json")]),
            ("the output of the run", files, lambda run: (run / "stdout").write_text("dump \n"),
             ["differs pc/level1/stdout"]),
            ("a screenshot", files, lambda run: (run / "shots" / "street.png").write_bytes(b"\x89PNG two"),
             ["differs pc/level1/shots/street.png"]),
        ]:
            with self.subTest(name):
                self.assertEqual(self.diff(files, make_b, change or (lambda run: None)), (1, expected))


if __name__ == "__main__":
    unittest.main()
