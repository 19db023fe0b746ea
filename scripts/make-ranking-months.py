#!/usr/bin/env python3
"""Writes the arena's monthly tables, assets/Ranking/Month_1 .. Month_12.

Each file: a heading line, then one line per competitor: the name and 31 day values
separated by ';' (a day's points are twice its value). Points rise through the month at
10 to 80 a day; an arena win gives 15, so a player who fights a few times a day keeps up
with the middle of the table. The last line's value on day 1 is 1: the first of the month
resets the player's points, so every month is a season. Run again to renew the tables
(the numbers come from a fixed seed, so the files do not change unless this script does).
"""
import os
import random

NAMES = [
    "Brannoc Vale", "Ysolde", "Tamberlyn", "Quillon Marsh", "Mirela Ashgrove", "Odo the Grey", "Kestrel",
    "Fennick Hale", "Sabriel Dunmore", "Garrow", "Linnea Thorn", "Corvin Blackmere", "Ettie Quickfoot",
    "Harrowgate", "Ilse Windmere", "Jory Stonecrop", "Morwen", "Pell Ironbough", "Rowena Fairweather",
    "Talbot Crane", "Wren Hollister", "Anselm Duskbridge",
]

def month(n, rng):
    names = rng.sample(NAMES, 18)
    lines = ["Name;" + ";".join(str(d) for d in range(1, 32))]
    for i, name in enumerate(names):
        last = i == len(names) - 1
        pace = rng.uniform(5, 40)  # values a day: 10 to 80 points
        start = rng.randint(2, 12)
        value, values = start, []
        for day in range(1, 32):
            if day > 1:
                value += max(1, round(pace * rng.uniform(0.4, 1.6)))
            values.append(value)
        if last:
            values[0] = 1  # the reset row
        lines.append(name + ";" + ";".join(str(v) for v in values))
    return "\n".join(lines)

def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "assets", "Ranking")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20240301)
    for n in range(1, 13):
        with open(os.path.join(folder, "Month_%d" % n), "w", newline="\n") as f:
            f.write(month(n, rng))

if __name__ == "__main__":
    main()
