#!/usr/bin/env bash
# Lists the sources that outgrew the house sizes: files over 600 lines and functions over 80 lines, in the
# folders of the game, the runtime and the front ends (not tests, tools or benchmarks). A file whose first
# lines say "sizes: drawing data" (or "sizes: data table") holds data tables and is measured by its functions only; a function whose
# comment just above says so is a table of drawing data written as code, and is not measured.
# Functions are found by counting braces outside comments, strings and character literals: a body is a
# brace whose head (the text since the last ';', '{' or '}') has a parameter list and is not a control
# statement, a type or an initialiser. Lambdas count towards the function they sit in.
#   scripts/sizes.sh [--max-file N] [--max-function N] [FOLDER...]    exit 1 when anything is listed
set -euo pipefail
cd "$(dirname "$0")/.."

max_file=600
max_function=80
folders=()
while [ $# -gt 0 ]; do
  case "$1" in
    --max-file) max_file="$2"; shift 2 ;;
    --max-function) max_function="$2"; shift 2 ;;
    *) folders+=("$1"); shift ;;
  esac
done
[ ${#folders[@]} -eq 0 ] && folders=(platform core presentation uikit monetization lab race rewards hud app gl desktop web)

git ls-files -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}" | python3 -c '
import re, sys

max_file, max_function = int(sys.argv[1]), int(sys.argv[2])
NOT_A_BODY = re.compile(r"^\s*(if|for|while|switch|catch|do|else|try|return|namespace|class|struct|union|enum)\b"
                        r"|=\s*$|\b(class|struct|union|enum|namespace)\s+[\w:]*\s*(final)?\s*(:[^()]*)?$")

MEMBER_INITIALISER = re.compile(r"\)\s*(const\s*)?(noexcept\s*)?:(\s*[\w:]+\s*(\([^()]*\)|\{\})\s*,)*\s*[\w:]+$")

def code_only(text):
    """Comments, strings and character literals blanked out, newlines kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith("R\"", i):
            m = re.match(r"R\"([^(]*)\(", text[i:])
            end = text.find(")" + m.group(1) + "\"", i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append("\"\"" + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"\x27" and not (c == "\x27" and i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)

def functions(code):
    """(first line, line count, head) of every outermost function body."""
    found, stack, head, line = [], [], "", 1
    for c in code:
        if c == "\n":
            line += 1
            head += " "
        elif c == "{":
            inside = any(kind == "function" for kind, _, _ in stack)
            text = " ".join(head.split())
            if not inside and MEMBER_INITIALISER.search(text):
                stack.append(("initialiser", line, head))  # y{2} in "S::S() : y{2} {": still the head
                continue
            is_body = (not inside and ")" in text and "(" in text and not NOT_A_BODY.search(text)
                       and not text.startswith("#"))
            stack.append(("function" if is_body else "block", line, text))
            head = ""
        elif c == "}":
            kind, start, text = stack.pop() if stack else ("block", line, "")
            if kind == "function":
                found.append((start, line - start + 1, text))
            head = text + "{}" if kind == "initialiser" else ""
        elif c == ";":
            head = ""
        else:
            head += c
    return found

listed = 0
for path in sys.stdin.read().split():
    text = open(path, encoding="utf-8", errors="replace").read()
    lines = text.count("\n")
    drawing_data = re.search(r"sizes: (drawing data|data table)", "\n".join(text.split("\n")[:12]))
    if lines > max_file and not drawing_data:
        print(f"{path}: {lines} lines (file over {max_file})")
        listed += 1
    source_lines = text.split("\n")
    for start, length, head in functions(code_only(text)):
        above = "\n".join(source_lines[max(0, start - 4):start - 1])
        if length > max_function and not re.search(r"sizes: (drawing data|data table)", above):
            name = re.findall(r"([~\w:]+)\s*\(", head)
            print(f"{path}:{start}: {name[0] if name else head[:60]} is {length} lines (function over {max_function})")
            listed += 1
print(f"sizes: {listed} over the limits" if listed else "sizes: nothing over the limits")
sys.exit(1 if listed else 0)
' "$max_file" "$max_function"
