#!/usr/bin/env python3
"""Stock `thrift --gen cpp` code for IDL files and what they include, for side-by-side benchmarks.

The IDL is copied with every `namespace cpp X` turned into `namespace cpp tkref.X`, so the stock
classes live beside ours in one program.

  make_reference.py list     --idl-root ROOT --file REL [--file REL...]   prints the .cpp files thrift writes
  make_reference.py generate --idl-root ROOT --file REL [--file REL...] --out DIR --compiler THRIFT
"""

import argparse
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*include\s+"([^"]+)"', re.M)
NAMESPACE = re.compile(r'^(\s*namespace\s+cpp\s+)([\w.]+)', re.M)


def closure(root, rels):
    """Relative paths of rels and everything they include, transitively."""
    seen = []
    todo = [os.path.normpath(rel) for rel in reversed(rels)]
    while todo:
        cur = todo.pop()
        if cur in seen:
            continue
        seen.append(cur)
        with open(os.path.join(root, cur), encoding="utf-8") as f:
            text = f.read()
        for inc in INCLUDE.findall(text):
            todo.append(os.path.normpath(os.path.join(os.path.dirname(cur), inc)))
    return seen


def outputs(root, files):
    out = []
    for rel in files:
        base = os.path.splitext(os.path.basename(rel))[0]
        out.append(base + "_types.cpp")
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            if re.search(r"^\s*const\s", f.read(), re.M):
                out.append(base + "_constants.cpp")
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("command", choices=["list", "generate"])
    ap.add_argument("--idl-root", required=True)
    ap.add_argument("--file", required=True, action="append")
    ap.add_argument("--out")
    ap.add_argument("--compiler")
    args = ap.parse_args()
    files = closure(args.idl_root, args.file)
    if args.command == "list":
        print(";".join(outputs(args.idl_root, files)))
        return 0
    idl_out = os.path.join(args.out, "idl")
    gen_out = os.path.join(args.out, "gen")
    os.makedirs(gen_out, exist_ok=True)
    for rel in files:
        with open(os.path.join(args.idl_root, rel), encoding="utf-8") as f:
            text = NAMESPACE.sub(lambda m: m.group(1) + "tkref." + m.group(2), f.read())
        dest = os.path.join(idl_out, rel)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w", encoding="utf-8") as f:
            f.write(text)
    for rel in args.file:
        proc = subprocess.run([args.compiler, "-r", "--gen", "cpp", "-out", gen_out, os.path.join(idl_out, rel)],
                              capture_output=True, text=True)
        for line in (proc.stdout + proc.stderr).splitlines():
            if line.strip() and "compatibility alias" not in line:
                print(line, file=sys.stderr)
        if proc.returncode != 0:
            return proc.returncode
    return 0


if __name__ == "__main__":
    sys.exit(main())
