#!/usr/bin/env python3
"""Balance report: drives `tenfold lab --bench` over generated scenario files and writes
docs/balance.md. Everything is seeded, so the same build gives the same report.

  tools/balance/balance.py [--tenfold build/tenfold] [--out docs/balance.md] [--quick]
"""
import argparse
import concurrent.futures as futures
import json
import math
import os
import random
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "assets", "content")

# Field cells (see assets/content/scene.json): heroes stand left, enemies right.
HERO_FRONT = [(26.5, y) for y in (2.2, 3.9, 5.6, 7.3, 9.0)]
HERO_BACK = [(24.5, y) for y in (2.2, 3.9, 5.6, 7.3, 9.0)]
ENEMY_FRONT = [(33.5, y) for y in (2.2, 3.9, 5.6, 7.3, 9.0)]
ENEMY_BACK = [(36.8, y) for y in (2.2, 3.9, 5.6, 7.3, 9.0)]


def load(name):
    with open(os.path.join(CONTENT, name)) as f:
        return json.load(f)


class Lab:
    """Runs scenario files through `tenfold lab FILE --bench N` on a few worker processes."""

    def __init__(self, tenfold, workers):
        self.tenfold = tenfold
        self.workers = workers
        self.dir = tempfile.mkdtemp(prefix="tenfold-balance-")
        self.count = 0
        self.battles = 0

    def bench(self, scenarios):
        """scenarios: list of (scenario dict, seeds). Returns [(wins, losses, undecided)]."""
        jobs = []
        for scenario, seeds in scenarios:
            path = os.path.join(self.dir, "s%06d.json" % self.count)
            self.count += 1
            with open(path, "w") as f:
                json.dump(scenario, f)
            jobs.append((path, seeds))
        with futures.ThreadPoolExecutor(self.workers) as pool:
            results = list(pool.map(self._run, jobs))
        for path, _ in jobs:
            os.remove(path)
        return results

    def _run(self, job):
        path, seeds = job
        out = subprocess.run([self.tenfold, "lab", path, "--bench", str(seeds)], capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit("tenfold lab failed on %s:\n%s%s" % (path, out.stdout, out.stderr))
        values = dict(line.split(": ", 1) for line in out.stdout.splitlines() if ": " in line)
        self.battles += seeds
        return int(values["wins"]), int(values["losses"]), int(values["undecided"])


def placed(units, side, rng):
    """Melee in the front column, archers and wizards behind, rows shuffled."""
    front, back = (HERO_FRONT, HERO_BACK) if side == "hero" else (ENEMY_FRONT, ENEMY_BACK)
    front, back = front[:], back[:]
    rng.shuffle(front)
    rng.shuffle(back)
    out = []
    for name, melee in units:
        cells = front if (melee and front) or not back else back
        x, y = cells.pop()
        out.append((name, x, y))
    return out


# ---- (a) every hero in mixed five-against-five fights at equal levels

def hero_effects(lab, heroes, level, compositions, seeds, rng):
    melee = {h["name"]: h["fields"]["typeHero"] == "melee" for h in heroes}
    names = [h["name"] for h in heroes]
    scenarios, teams = [], []
    for c in range(compositions):
        picked = rng.sample(names, 10)
        a, b = picked[:5], picked[5:]
        units = []
        for name, x, y in placed([(n, melee[n]) for n in a], "hero", rng):
            units.append({"template": name, "side": "hero", "x": x, "y": y})
        for name, x, y in placed([(n, melee[n]) for n in b], "enemy", rng):
            units.append({"template": name, "side": "enemy", "x": x, "y": y, "level": level})
        prefs = {"isTutorEnd": 1}
        for n in a:
            prefs[n + "_lvl"] = level
        scenarios.append(({"about": "balance: mixed 5v5", "seed": 1000 + c * seeds, "maxSeconds": 150,
                           "prefs": prefs, "units": units}, seeds))
        teams.append((a, b))
    results = lab.bench(scenarios)
    # A battle is two team results: the hero side's and the enemy side's. Undecided is half a win each.
    score = {n: [0.0, 0] for n in names}      # with the hero: points, battles
    without = {n: [0.0, 0] for n in names}
    side_points = 0.0
    for (a, b), (w, l, u) in zip(teams, results):
        n = w + l + u
        pa, pb = w + 0.5 * u, l + 0.5 * u
        side_points += pa
        for team, points in ((a, pa), (b, pb)):
            for name in names:
                s = score[name] if name in team else without[name]
                s[0] += points
                s[1] += n
    total = sum(r[0] + r[1] + r[2] for r in results)
    rows = []
    for name in names:
        wr = score[name][0] / max(1, score[name][1])
        wo = without[name][0] / max(1, without[name][1])
        se = math.sqrt(0.25 / max(1, score[name][1]) + 0.25 / max(1, without[name][1]))
        rows.append((name, wr, wo, wr - wo, score[name][1], se))
    return rows, side_points / max(1, total), total


# ---- (b) every campaign group against typical squads

def economy_level(level, squad):
    """The hero level a player can afford on `squad` heroes after `level` campaign wins:
    win gold 25 * k + 500 for the k-th win, one level step costing 100 * (current level)."""
    gold = 12.5 * level * (level + 1) + 500 * level
    return max(1, int((1 + math.sqrt(1 + 4 * gold / (50 * squad))) / 2))


def common_items(prefs, name, level):
    """Six common items (one stat each, as a common drop rolls them), found at three
    quarters of the current level, worn at item level 1."""
    m = max(1, int(0.75 * level))
    for s in range(6):
        prefs["%sItem_%d" % (name, s)] = 1
        prefs["%sRarity_%d" % (name, s)] = 0
        prefs["%sLvl_%d" % (name, s)] = 1
        kind = s % 3
        prefs["%sHp_%d" % (name, s)] = int(1.5 * m + 6) if kind == 0 else 0
        prefs["%sDamage_%d" % (name, s)] = int((m / 1.5 + m) / 2) if kind == 1 else 0
        prefs["%sAbility_%d" % (name, s)] = 0.15 if kind == 2 else 0.0


def campaign(lab, heroes, squads, groups, compositions, seeds, rng):
    names = [h["name"] for h in heroes]
    rows = []
    for g in groups:
        for level in (10 * g, 10 * g + 5):
            for k in squads:
                items = isinstance(k, str)
                k = int(str(k).rstrip("+"))
                hero_level = economy_level(level, k)
                scenarios = []
                for c in range(compositions):
                    squad = rng.sample(names, k)
                    # The tutorial ends with the first roulette spin, which opens at level 5.
                    prefs = {"isTutorEnd": 1 if level >= 5 else 0, "Level": level, "CountSquad": k}
                    for j, n in enumerate(squad):
                        prefs["%d_HeroName" % j] = n
                        prefs["%d_HeroLvl" % j] = hero_level
                        prefs[n + "_lvl"] = hero_level
                        if items:
                            common_items(prefs, n, level)
                    scenarios.append(({"about": "balance: campaign", "seed": 5000 + c * seeds, "mode": "campaign",
                                       "maxSeconds": 150, "prefs": prefs}, seeds))
                results = lab.bench(scenarios)
                w = sum(r[0] for r in results)
                n = sum(r[0] + r[1] + r[2] for r in results)
                rows.append((g, level, "%d%s" % (k, "+" if items else ""), hero_level, w / max(1, n), n))
    return rows


def write_report(path, args, effects, camp, battles, seconds):
    lines = []
    p = lines.append
    p("# Balance report")
    p("")
    p("Made by `tools/balance/run.sh` (which builds `build/tenfold` and runs `tools/balance/balance.py`) from")
    p("the shipped content with the battle lab: every number below is a count of real battles run by the")
    p("game's own rules (`tenfold lab FILE --bench N`). All draws are seeded; the same build gives the same")
    p("report. This run: %d battles in %.0f s on %d worker processes%s." %
      (battles, seconds, args.workers, " (quick mode: fewer battles, wider error)" if args.quick else ""))
    p("")
    p("Fights are after the tutorial (`isTutorEnd` 1: doubled life, one second longer delays on both")
    p("sides; campaign levels below 5 keep the tutorial rules), without squad bonus and, unless a column")
    p("says so, without items. An undecided fight (150 s of game time) counts half.")
    p("")
    p("## (a) Each hero in mixed five-against-five fights")
    p("")
    p("Random fights of ten different heroes of the roster, five on each side, melee in front and archers")
    p("and wizards behind, every hero at the same level. For each hero: the win rate of the teams it was in")
    p("against the win rate of the teams it was not in, both sides counted. The effect is the difference in")
    p("points; the 95 %% margin of each effect is about ±%.1f points. Target: every effect within ±15." %
      (200 * max(r[5] for rs in effects.values() for r in rs[0])))
    p("")
    for level, (rows, side, total) in effects.items():
        p("### Level %d (%d fights; the player's side won %.0f %% of them)" % (level, total, 100 * side))
        p("")
        p("| hero | kind | rarity | type | with | without | effect |")
        p("|---|---|---|---|---:|---:|---:|")
        for name, wr, wo, eff, n, se in sorted(rows, key=lambda r: -r[3]):
            h = args.hero_info[name]
            flag = " **!**" if abs(eff) > 0.15 else ""
            p("| %s | %s | %s | %s | %.1f | %.1f | %+.1f%s |" % (name, h[0], h[1], h[2], 100 * wr, 100 * wo,
                                                              100 * eff, flag))
        p("")
    p("## (b) Campaign groups against typical squads")
    p("")
    p("The real campaign set-up (`mode: campaign`): the enemies `SetupLevel` generates for the level from")
    p("its group, their count (as many as owned heroes, at most ten), their levels from the squad's levels,")
    p("random positions. Squads are random heroes of the roster (the owned heroes are the squad), standing")
    p("in the default placement. Hero level: what the win gold up to that level buys when spent evenly on")
    p("the squad (the k-th win pays 25 k + 500, a level step costs 100 × the level), without chest cards,")
    p("crystals or items. Win rate in percent, the squad's hero level in brackets; %d battles per cell." %
      (camp[0][5] if camp else 0))
    p("")
    sizes = sorted({r[2] for r in camp}, key=lambda k: (int(k.rstrip("+")), k))
    head = "| group | level | " + " | ".join(
        ("squad of %s, common items" % k.rstrip("+")) if k.endswith("+") else ("squad of %s" % k) for k in sizes) + " |"
    p(head)
    p("|---|---:|" + "---:|" * len(sizes))
    cells = {}
    for g, level, k, hl, wr, n in camp:
        cells[(g, level, k)] = (hl, wr, n)
    for g, level in sorted({(r[0], r[1]) for r in camp}):
        row = []
        for k in sizes:
            hl, wr, n = cells[(g, level, k)]
            row.append("%.0f %% (lv %d)" % (100 * wr, hl))
        p("| %d | %d | %s |" % (g, level, " | ".join(row)))
    p("")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n" + args.notes)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tenfold", default=os.path.join(ROOT, "build", "tenfold"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "balance.md"))
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--quick", action="store_true", help="a tenth of the battles, for trying changes")
    ap.add_argument("--only", choices=["heroes", "campaign"], help="run one part (the report is not written)")
    args = ap.parse_args()
    if not os.access(args.tenfold, os.X_OK):
        sys.exit("no program at %s; build it first (tools/balance/run.sh does)" % args.tenfold)

    heroes = load("heroes.json")["heroes"]
    args.hero_info = {h["name"]: (h["kind"].replace("Hero_", ""), h["fields"]["rarityCard"].replace("Card", ""),
                                  {"melee": "warrior"}.get(h["fields"]["typeHero"], h["fields"]["typeHero"]))
                      for h in heroes}
    notes_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "notes.md")
    args.notes = open(notes_path).read() if os.path.exists(notes_path) else ""
    scale = 10 if args.quick else 1
    lab = Lab(args.tenfold, args.workers)
    start = time.time()
    effects, camp = {}, []
    levels = (10, 40)
    if args.only != "campaign":
        for level in levels:
            rng = random.Random(level)
            effects[level] = hero_effects(lab, heroes, level, 1200 // scale, 4, rng)
            rows, side, total = effects[level]
            print("level %d: %d fights, side rate %.2f" % (level, total, side), file=sys.stderr)
            if args.only:
                for r in sorted(rows, key=lambda r: r[3]):
                    print("  %+6.1f  %s" % (100 * r[3], r[0]), file=sys.stderr)
    if args.only != "heroes":
        camp = campaign(lab, heroes, (1, 5, 10, "10+"), range(10), max(2, 30 // scale), 2, random.Random(7))
        for r in camp:
            print("group %d level %d squad %s (lv %d): %.0f %%" % (r[0], r[1], r[2], r[3], 100 * r[4]), file=sys.stderr)
    seconds = time.time() - start
    if args.only:
        return
    write_report(args.out, args, effects, camp, lab.battles, seconds)
    print("%s: %d battles in %.0f s" % (os.path.relpath(args.out, ROOT), lab.battles, seconds), file=sys.stderr)


if __name__ == "__main__":
    main()
