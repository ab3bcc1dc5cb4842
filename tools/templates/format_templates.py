#!/usr/bin/env python3
"""Writes every template (assets/templates/**/*.json) of a source tree in the one template format.

    python3 tools/templates/format_templates.py <source tree> [--check]

The format: two spaces of indent; an object or a list one member per line, except that a list of
plain values ([330, -120, 0], ["a", "b"]) and an object of one plain member ({"node": "Body/Arm"})
stay on one line; empty ones are {} and []; keys keep their order, text stays UTF-8; the file
ends with one newline. Running it again changes nothing. A file with a key written twice is
refused (the loader would keep only the last). --check only lists the files not in the format
and exits 1 when there are any.
"""

import json
import pathlib
import sys

INDENT = "  "


def _scalar(v):
    return not isinstance(v, (dict, list))


def dump(v, depth=0):
    """The template format of one JSON value, starting at `depth` levels of indent."""
    if _scalar(v):
        return json.dumps(v, ensure_ascii=False)
    pad, inner = INDENT * depth, INDENT * (depth + 1)
    if isinstance(v, list):
        if not v:
            return "[]"
        if all(_scalar(x) for x in v):
            return "[" + ", ".join(dump(x) for x in v) + "]"
        return "[\n" + ",\n".join(inner + dump(x, depth + 1) for x in v) + "\n" + pad + "]"
    if not v:
        return "{}"
    if len(v) == 1 and _scalar(next(iter(v.values()))):
        (k, x), = v.items()
        return "{" + json.dumps(k, ensure_ascii=False) + ": " + dump(x) + "}"
    return ("{\n" + ",\n".join(inner + json.dumps(k, ensure_ascii=False) + ": " + dump(x, depth + 1)
                              for k, x in v.items()) + "\n" + pad + "}")


def _no_repeated_keys(pairs):
    keys = [k for k, _ in pairs]
    twice = sorted({k for k in keys if keys.count(k) > 1})
    if twice:
        raise ValueError("key written twice: " + ", ".join(twice))
    return dict(pairs)


def load_text(s):
    return json.loads(s, object_pairs_hook=_no_repeated_keys)


def load(path):
    return load_text(pathlib.Path(path).read_text(encoding="utf-8"))


def text(value):
    return dump(value) + "\n"


def template_files(root):
    return sorted((pathlib.Path(root) / "assets" / "templates").rglob("*.json"))


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    check = "--check" in argv
    if len(args) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    files = template_files(args[0])
    if not files:
        print("no templates under " + str(pathlib.Path(args[0]) / "assets" / "templates"), file=sys.stderr)
        return 2
    changed, failed = [], False
    for f in files:
        try:
            want = text(load(f))
        except ValueError as e:
            print(f"{f}: {e}", file=sys.stderr)
            failed = True
            continue
        if f.read_text(encoding="utf-8") != want:
            changed.append(f)
            if not check:
                f.write_text(want, encoding="utf-8")
    for f in changed:
        print(("not in the format: " if check else "rewrote ") + str(f))
    if failed:
        return 1
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
