# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The anchor of bench_import: a plain Python import of the same CSV set, with the same
# safe save a file (a new file, one write, fsync, rename over the name, fsync of the folder).
# Usage: python3 import_anchor.py SET.csv FOLDER
import csv
import os
import sys

# The record each CSV column fills: the file keeps columns C and D from 4 to 1.
COLUMNS = ("A1 A2 A3 A4 A B1 B2 B3 B4 B C1 C2 C3 C4 C D1 D2 D3 D4 D konacno").split()
RECORDS = ("A1 A2 A3 A4 B1 B2 B3 B4 C4 C3 C2 C1 D4 D3 D2 D1 A B C D konacno").split()
ORDER = [COLUMNS.index(name) + 1 for name in RECORDS]


def record(term):
    data = term.encode("cp1250")
    return data + b"\0" + b" " * (19 - len(data)) + b"\0" if len(data) < 20 else data + b"\0"


def main():
    source, folder = sys.argv[1], sys.argv[2]
    with open(source, newline="", encoding="utf-8-sig") as stream:
        rows = list(csv.reader(stream))
    os.chdir(folder)
    directory = os.open(".", os.O_RDONLY | os.O_DIRECTORY)
    for row in rows[1:]:
        name = "pojmovi" + row[0] + ".txt"
        hidden = "." + name + ".new"
        data = b"".join(record(row[k]) for k in ORDER)
        fd = os.open(hidden, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o666)
        os.write(fd, data)
        os.fsync(fd)
        os.close(fd)
        os.rename(hidden, name)
        os.fsync(directory)
    os.close(directory)


main()
