#!/usr/bin/env python3
"""Writes the seed corpora of the volume, checksum-list, log and command-line
targets into
fuzz/corpus (the packs' seeds are written by hand). Run it again after a
change of an input's layout; the files are small and kept in the repository.

A volume seed is the volume target's input: a flags byte (bit 0: deadline
passed; bits 1-2: no checksum list, a matching one, one with a wrong sum
for Setup.d01, one without Setup.d01), three cut lengths, the volumes."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def entry(name, data):
    return name + b"\0" + struct.pack("<i", len(data)) + data


def volume_seed(flags, volumes):
    assert len(volumes) <= 4 and all(len(v) < 256 for v in volumes[:3])
    volumes = volumes + [b""] * (4 - len(volumes))
    return bytes([flags]) + bytes(len(v) for v in volumes[:3]) + b"".join(volumes)


def total(*data):
    return struct.pack("<i", sum(len(d) for d in data))


def volume_seeds():
    hello, abc, big = b"hello", b"abc", bytes(range(60))
    one = total(hello, abc) + entry(b"e", b"") + entry(b"d\\f.txt", hello) + entry(b"g", abc) + b"\0"
    # "big" runs on from Setup.d01 into Setup.d02; Setup.d02 names Setup.d03.
    head = total(big, abc) + entry(b"big", big[:20])
    three = [head + b"\x02", big[20:50] + b"\x03", big[50:] + entry(b"a\\b\\c", abc) + b"\0"]
    return {
        "one-volume": volume_seed(0, [one]),
        "one-volume-listed": volume_seed(2, [one]),
        "one-volume-wrong-sum": volume_seed(4, [one]),
        "one-volume-unlisted": volume_seed(6, [one]),
        "three-volumes": volume_seed(0, three),
        "three-volumes-listed-deadline": volume_seed(3, three),
        "volume-named-twice": volume_seed(0, [head + b"\x02", big[20:] + b"\x01"]),
        "total-too-small": volume_seed(2, [total(hello) + entry(b"a", hello) + entry(b"b", abc) + b"\0"]),
        "total-too-large": volume_seed(0, [total(hello, abc) + entry(b"a", hello) + b"\0"]),
        "empty-after-total": volume_seed(0, [total(hello) + entry(b"a", hello) + entry(b"z", b"") + b"\0"]),
        "unsafe-name": volume_seed(0, [total(b"x") + entry(b"..\\evil", b"x") + b"\0"]),
        "overwrite": volume_seed(0, [total(hello, abc) + entry(b"a", hello) + entry(b"A", abc) + b"\0"]),
    }


def checksum_seeds():
    sum_ = b"0123456789abcdef0123456789abcdef"
    return {
        "two-volumes": sum_ + b"  Setup.d01\n" + sum_.upper() + b"  Setup.d02\n",
        "crlf-and-empty-lines": b"\r\n" + sum_ + b"  Setup.d01\r\n\n",
        "no-final-line-end": sum_ + b"  Setup.d01",
        "listed-twice": sum_ + b"  Setup.d01\n" + sum_ + b"  Setup.d01\n",
        "path-in-name": sum_ + b"  ..\\Setup.d01\n",
        "one-blank": sum_ + b" Setup.d01\n",
        "short-sum": sum_[:31] + b"  Setup.d01\n",
    }


def log(*lines):
    return b"".join(line + b"\r\n" for line in lines)


def log_seeds():
    head = [b"Lexovant installation log", b"0", b"", b"{program folder}", b"Lexovant\\Tools", b""]
    return {
        "complete": log(*head, b"{program files}", b"Lexovant.exe", b"1512774717", b"sub\\Read me.txt", b"0",
                        b"English.lng", b"-1", b"", b"{program folder files}", b"Lexovant.lnk", b"0", b""),
        "unstamped": log(b"H", b"", b"", b"{program folder}", b"A\\B", b"", b"{program files}", b"a", b"b\\c", b"",
                         b"{program folder files}", b"x.lnk", b""),
        "reaching-out": log(*head, b"{program files}", b"..\\outside.txt", b"0", b"C:\\abs.txt", b"0", b"\\\\srv\\s\\f",
                            b"0", b"a\\.\\b", b"0", b"", b"{program folder files}", b"..\\..\\x.lnk", b"0", b""),
        "folder-reaching-out": log(b"H", b"0", b"", b"{program folder}", b"..\\..", b"", b"{program folder files}",
                                   b"x.lnk", b"0", b""),
        "damaged-stamps": log(*head, b"{program files}", b"a", b"", b"b", b"12x", b"c", b"99999999999", b"d",
                              b"+0", b""),
        "end-of-file-mark": log(*head, b"{program files}", b"a", b"0") + b"\x1a" + log(b"b", b"0", b""),
        "lf-only": b"H\n0\n\n{program files}\na\n0\n\n",
        "named-twice": log(*head, b"{program files}", b"a", b"0", b"A", b"0", b"a", b"0", b""),
    }

def cmdline_seeds():
    return {
        "silent-dir": b'/SILENT /DIR="C:\\My Apps"',
        "quoted-whole": b'"/DIR=C:\\My Apps" -log=x.txt',
        "drive-root": b'/dir="C:\\" /x',
        "lower-case": b"-verysilent -suppressmsgboxes -group=Tools\\Lexovant -lang=English",
        "help": b"/?",
        "twice": b"/DIR=a /DIR=b",
        "empty-value": b"/DIR=",
        "value-not-taken": b"/SILENT=1",
        "unknown": b"/SILENTLY",
        "no-prefix": b"DIR=x",
        "tabs-and-quotes": b'\t/LOG="a b"\t"" /?',
    }


def write(folder, seeds):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(path, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    write("volumes", volume_seeds())
    write("media", volume_seeds())
    write("checksums", checksum_seeds())
    write("logs", log_seeds())
    write("cmdline", cmdline_seeds())
