#!/usr/bin/env python3
"""The page's conversions against the command line's, text for text: random amounts in both
directions, each with a random number of decimals, put into the page's own model in a headless
Chromium (the WebAssembly build) and given to `varnel --breakdown` (the native build). Both
amounts as shown, the pieces of both breakdowns and the remainder line must be the same, and
an amount one refuses the other must refuse too.

The page is called in batches from one script each, so ten thousand amounts take seconds.

Usage: same_as_command_line.py <site folder> <varnel executable> <scratch folder>
       [--amounts N] [--seed S]
Exit status: 0 passed, 1 failed.
"""

import argparse
import random
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from varnel_web import NBSP, Browser, Failure, Server  # noqa: E402

SIDES = {"Sk": 0, "EUR": 1}
# What the page shows for one amount, through the page's model as its events reach it: the
# amount pasted over the field's whole text, the field left, and the view read back. A paste
# keeps what these amounts are made of (digits, "-", ","), as the command line reads them.
PAGE_BATCH = r"""
const [side, decimals, amounts] = arguments;
const page = window.varnel.page;
page.Decimals(decimals);
const results = [];
for (const amount of amounts) {
    let view = page.Focus(side, false);
    view = page.Paste(side, amount, 0, view.fields[side].text.length);
    view = page.Blur(side);
    if (view.error !== "") {
        results.push(null);
        page.Dismiss();
        continue;
    }
    results.push({
        sk: view.fields[0].text,
        eur: view.fields[1].text,
        pictures: view.pictures.map((picture) => picture.name),
        remainder: view.remainder,
    });
}
return results;
"""
SK_COUNT = 12  # the Sk pictures come first in the view, then the EUR ones


def random_amount(rng):
    """An amount as a user types it: up to 13 whole digits (beyond the breakdown's range at
    the top), up to eight decimals, now and then negative."""
    whole = str(rng.randrange(10 ** rng.randint(1, 13)))
    decimals = rng.choice([0, 0, 1, 2, 2, 3, 4, 8, rng.randint(1, 8)])
    text = whole + ("," + "".join(rng.choice("0123456789") for _ in range(decimals))
                    if decimals else "")
    return ("-" if rng.random() < 0.2 else "") + text


def command_line(varnel, direction, decimals, amounts):
    """The command line's blocks, one per amount: its lines, or None for a refused amount."""
    run = subprocess.run(
        [varnel, f"--{direction}", "--breakdown", "--locale", "sk_SK", "--decimals",
         str(decimals), "-"], input="\n".join(amounts) + "\n", capture_output=True,
        text=True, env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}, timeout=300)
    blocks = []
    for line in run.stdout.split("\n")[:-1]:
        if line.startswith("  "):
            blocks[-1].append(line[2:])
        else:
            blocks.append([line] if line else None)
    if len(blocks) != len(amounts):
        raise Failure(f"the command line gave {len(blocks)} results for {len(amounts)}"
                      f" amounts: {run.stderr[-500:]}")
    return blocks


def pieces(names):
    """The pieces a side's picture names stand for, as the command line lists them:
    "5 000 Sk: 2x" is "2x 5 000 Sk"; none at all (or everything in colour) is "žiadne"."""
    listed = []
    for name in names:
        face, _, count = name.rpartition(": ")
        if face and count.endswith("x"):
            listed.append(f"{count} {face}")
    return ", ".join(listed) if listed else "žiadne"


def as_command_line(direction, result):
    """The page's result written in the command line's lines. Where they word the same thing
    differently, the command line's word is taken: it lists a negative amount's pieces as
    still owed, and writes a negative remainder with one sign where the window's line has
    "+-"."""
    if result is None:
        return None
    sk, eur = result["sk"], result["eur"]
    lines = [f"{sk} Sk = {eur} EUR" if direction == "sk" else f"{eur} EUR = {sk} Sk"]
    sk_pieces = pieces(result["pictures"][:SK_COUNT])
    owed = " (zostáva doplatiť)" if sk.startswith("-") and sk_pieces != "žiadne" else ""
    lines.append(f"Sk{owed}: {sk_pieces}")
    if result["remainder"]:
        lines.append(result["remainder"].replace("+-", "-"))
    eur_pieces = pieces(result["pictures"][SK_COUNT:])
    owed = " (zostáva doplatiť)" if eur.startswith("-") and eur_pieces != "žiadne" else ""
    lines.append(f"EUR{owed}: {eur_pieces}")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("site")
    parser.add_argument("varnel")
    parser.add_argument("scratch")
    parser.add_argument("--amounts", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=random.randrange(2 ** 32))
    args = parser.parse_args(argv[1:])
    rng = random.Random(args.seed)
    print(f"seed {args.seed}: {args.amounts} amounts in each direction")

    server = Server(args.site)
    browser = None
    try:
        browser = Browser(Path(args.scratch), 1280, 900)
        browser.open(server.url)
        differences = []
        compared = refused = 0
        for direction, side in (("sk", "Sk"), ("eur", "EUR")):
            by_decimals = {2: [], 3: [], 4: []}
            for _ in range(args.amounts):
                by_decimals[rng.choice([2, 3, 4])].append(random_amount(rng))
            for decimals, amounts in by_decimals.items():
                expected = command_line(args.varnel, direction, decimals, amounts)
                shown = []
                for start in range(0, len(amounts), 500):
                    shown += browser.driver.execute_script(
                        PAGE_BATCH, SIDES[side], decimals, amounts[start:start + 500])
                for amount, cli, page in zip(amounts, expected, shown):
                    compared += 1
                    refused += cli is None
                    got = as_command_line(direction, page)
                    if got != cli:
                        differences.append((direction, decimals, amount, cli, got))
        for direction, decimals, amount, cli, got in differences[:10]:
            print(f"DIFFERENT: --{direction} --decimals {decimals} {amount!r}")
            print(f"  command line: {cli!r}".replace(NBSP, " "))
            print(f"  page:         {got!r}".replace(NBSP, " "))
        if differences:
            print(f"FAIL: {len(differences)} of {compared} amounts differ (seed {args.seed})")
            return 1
        if refused * 4 > compared:
            print(f"FAIL: {refused} of {compared} amounts refused by both: too few compared")
            return 1
        print(f"PASS: {compared} amounts the same ({refused} refused by both)")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        if browser is not None:
            browser.quit()
        server.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
