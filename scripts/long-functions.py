#!/usr/bin/env python3
"""Lists the function definitions of C++ sources longer than a number of lines (40 unless told),
longest first, and counts them:  scripts/long-functions.py [LINES] [FOLDER...]

A definition runs from the first line of its declaration (template head included) to its
closing brace. Comments and literals are blanked first; lambdas and local classes count as part
of the function around them."""
import re
import sys
from pathlib import Path


def blank(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i-1].isalnum() or text[i-1] == '_')):
            k = text.find("(", i + 2)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i-1].isalnum():  # digit separator 1'000
                out.append(" "); i += 1; continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


CONTROL = re.compile(r"\b(if|for|while|switch|catch|do|else|try)\s*(\(|$)")
SCOPE = re.compile(r"^(template\s*<.*>\s*)?(namespace|struct|class|union|enum)\b|^extern\s", re.S)


def functions(path):
    text = blank(path.read_text(encoding="utf-8", errors="replace"))
    stack = []  # kinds: 'scope', 'func', 'other'
    ctx_start = 0
    results = []
    line_of = lambda pos: text.count("\n", 0, pos) + 1
    parens = 0
    for i, c in enumerate(text):
        if c == "(":
            parens += 1
        elif c == ")":
            parens = max(0, parens - 1)
        elif c == ";" and parens > 0:
            continue
        if c in ";{}":
            if c == "{":
                ctx = text[ctx_start:i]
                head = " ".join(ctx.split())
                in_func = any(k in ("func", "other") for k in stack)
                if in_func:
                    kind = "other"
                elif SCOPE.match(head):
                    kind = "scope"
                elif head.endswith(")") or re.search(r"\)\s*(const|noexcept|override|final|mutable|->[^=]*|\s)*$", head) \
                        or re.search(r"\)\s*:\s*\w", head):
                    kind = "func" if head and not CONTROL.search(head) and "=" not in head.split("(")[0] else "other"
                else:
                    kind = "other"
                if kind == "func":
                    s = ctx_start + (len(ctx) - len(ctx.lstrip()))
                    stack.append(("func", line_of(s), head.split("(")[0].split()[-1] if "(" in head else head))
                else:
                    stack.append((kind,))
            elif c == "}":
                if stack:
                    top = stack.pop()
                    if top[0] == "func":
                        results.append((top[2], top[1], line_of(i)))
            ctx_start = i + 1
    return results


def main():
    limit = int(sys.argv[1]) if len(sys.argv) > 1 else 40
    roots = sys.argv[2:] or ["src"]
    found = []
    for root in roots:
        for p in sorted(Path(root).rglob("*")):
            if p.suffix in (".cpp", ".h", ".hpp", ".cc"):
                for name, a, b in functions(p):
                    if b - a + 1 > limit:
                        found.append((b - a + 1, f"{p}:{a}", name))
    for length, where, name in sorted(found, reverse=True):
        print(f"{length:5d} {where} {name}")
    print(f"{len(found)} functions over {limit} lines", file=sys.stderr)


if __name__ == "__main__":
    main()
