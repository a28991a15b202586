#!/usr/bin/env python3
"""The page's conversions against the command line's, text for text: random amounts in both
directions, each with a random number of decimals, converted by the page's module in a headless
Chromium (the WebAssembly build) and by `varnel --breakdown` (the native build). Both amounts
as shown, the pieces of both breakdowns and the remainder line must be the same, and an amount
one refuses the other must refuse too. A thousand of each direction, those that fit the field,
also go through the page's window as a paste does, and what its fields and pictures then say
must be the same.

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
from varnel_web import EUR_FACES, NBSP, SK_FACES, Browser, Failure, Server  # noqa: E402

SIDES = {"Sk": 0, "EUR": 1}
# The faces as the Slovak locale writes them: "5 000 Sk" with a no-break space in the number.
SK_SHOWN = [face.replace(" ", NBSP, 1) if face.count(" ") == 2 else face for face in SK_FACES]
# The module's conversion of many amounts at once, as typed into one side's field.
MODULE_BATCH = r"""
const [side, decimals, amounts] = arguments;
return window.varnel.module.ComposeAmounts(side, amounts.join("\n"), decimals, ",", "\u00a0")
    .map((c) => c.error ? null : {sk: c.skText, eur: c.eurText, skCounts: c.skCounts,
                                  eurCounts: c.eurCounts, remainder: c.remainder});
"""
# The same through the page's window as its events reach it: the amount pasted over the
# field's whole text, the field left, and the view read back. A paste keeps what these amounts
# are made of (digits, "-", ","), as the command line reads them.
PAGE_BATCH = r"""
const [side, decimals, amounts] = arguments;
const page = window.varnel.page;
// The amount the batch before ended with may be out of range: its error box is closed first.
if (page.Decimals(decimals).error !== "") {
    page.Dismiss();
}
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
SK_COUNT = len(SK_FACES)  # the Sk pictures come first in the view, then the EUR ones
# How many of each direction's amounts also go through the page's window, event by event.
THROUGH_THE_WINDOW = 1000


def random_amount(rng):
    """An amount as a field can hold it: up to 13 whole digits (beyond the breakdown's range
    at the top), up to eight decimals and 18 significant digits in all, now and then negative.
    Beyond 18 digits the field keeps 18 and the command line every digit, so they differ by
    rule there."""
    whole = str(rng.randrange(10 ** rng.randint(1, 13)))
    most = min(8, 18 - len(whole.lstrip("0")))
    decimals = min(most, rng.choice([0, 0, 1, 2, 2, 3, 4, 8, rng.randint(1, 8)]))
    text = whole + ("," + "".join(rng.choice("0123456789") for _ in range(decimals))
                    if decimals else "")
    return ("-" if rng.random() < 0.2 else "") + text


def fits_the_field(amount):
    """Whether the amount, grouped as the field groups it, fits the field's 16 characters:
    the field takes no more, where the command line takes any length."""
    whole, _, fraction = amount.lstrip("-").partition(",")
    grouped = len(amount) + (len(whole) - 1) // 3
    return grouped <= 16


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


# The Sk coins' face values in hundredths, by their place in the table: 10, 5, 2, 1 and 0,50 Sk.
SK_COIN_CENTS = {7: 1000, 8: 500, 9: 200, 10: 100, 11: 50}


def pieces(faces, counts):
    """A side's pieces as the command line lists them: "2x 5 000 Sk" for a count of 2 or -2;
    none at all is "žiadne"."""
    listed = [f"{abs(count)}x {face}" for face, count in zip(faces, counts) if count]
    return ", ".join(listed) if listed else "žiadne"


def picture_counts(names):
    """The counts a side's picture names stand for: "5 000 Sk: 2x" is 2; one not needed
    ("200 Sk: netreba") and one shown in colour at 0 (the face alone) are 0."""
    counts = []
    for name in names:
        face, _, count = name.rpartition(": ")
        counts.append(int(count[:-1]) if face and count.endswith("x") else 0)
    return counts


def as_command_line(direction, result):
    """The page's result written in the command line's lines. Where they word the same thing
    differently, the command line's word is taken: it lists a negative amount's pieces as
    still owed, says how much of the Sk pieces are coins (which the bank no longer exchanges;
    the page says so beside the coins), and writes a negative remainder with one sign where the
    window's line has "+-"."""
    if result is None:
        return None
    sk, eur = result["sk"], result["eur"]
    lines = [f"{sk} Sk = {eur} EUR" if direction == "sk" else f"{eur} EUR = {sk} Sk"]
    if "pictures" in result:
        sk_counts = picture_counts(result["pictures"][:SK_COUNT])
        eur_counts = picture_counts(result["pictures"][SK_COUNT:])
    else:
        sk_counts, eur_counts = result["skCounts"], result["eurCounts"]
    sk_pieces, eur_pieces = pieces(SK_SHOWN, sk_counts), pieces(EUR_FACES, eur_counts)
    owed = " (zostáva doplatiť)" if sk.startswith("-") and sk_pieces != "žiadne" else ""
    lines.append(f"Sk{owed}: {sk_pieces}")
    coins = sum(abs(sk_counts[i]) * cents for i, cents in SK_COIN_CENTS.items())
    if coins:
        lines.append(f"z toho mince {coins // 100},{coins % 100:02d} Sk: banka ich už nevymieňa")
    if result["remainder"]:
        lines.append(result["remainder"].replace("+-", "-"))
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
        compared = refused = windowed = 0
        for direction, side in (("sk", "Sk"), ("eur", "EUR")):
            by_decimals = {2: [], 3: [], 4: []}
            for _ in range(args.amounts):
                by_decimals[rng.choice([2, 3, 4])].append(random_amount(rng))
            for decimals, amounts in by_decimals.items():
                expected = command_line(args.varnel, direction, decimals, amounts)
                composed = []
                for start in range(0, len(amounts), 2000):
                    composed += browser.driver.execute_script(
                        MODULE_BATCH, SIDES[side], decimals, amounts[start:start + 2000])
                typed = [i for i, amount in enumerate(amounts)
                         if fits_the_field(amount)][:THROUGH_THE_WINDOW // 3]
                shown = []
                for start in range(0, len(typed), 100):
                    shown += browser.driver.execute_script(
                        PAGE_BATCH, SIDES[side], decimals,
                        [amounts[i] for i in typed[start:start + 100]])
                for how, indices, results in (("module", range(len(amounts)), composed),
                                              ("window", typed, shown)):
                    for i, got in zip(indices, results):
                        amount, cli = amounts[i], expected[i]
                        compared += how == "module"
                        windowed += how == "window"
                        refused += how == "module" and cli is None
                        got = as_command_line(direction, got)
                        if got != cli:
                            differences.append((how, direction, decimals, amount, cli, got))
        for how, direction, decimals, amount, cli, got in differences[:10]:
            print(f"DIFFERENT ({how}): --{direction} --decimals {decimals} {amount!r}")
            print(f"  command line: {cli!r}".replace(NBSP, " "))
            print(f"  page:         {got!r}".replace(NBSP, " "))
        if differences:
            print(f"FAIL: {len(differences)} of {compared} amounts differ (seed {args.seed})")
            return 1
        if refused * 4 > compared:
            print(f"FAIL: {refused} of {compared} amounts refused by both: too few compared")
            return 1
        print(f"PASS: {compared} amounts the same, {windowed} of them through the page's window"
              f" too ({refused} refused by both)")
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
