#!/usr/bin/env python3
"""Runs golden cases through the built ridezuri program, as a user would from a shell.

A case file holds cases, each started by "=== name":
  $ ARGS         the command line after the program name (shell quoting)
  < TEXT         a line of standard input (escapes: \\t, \\r, \\\\, \\xHH for a raw byte)
  > TEXT         an expected line of standard output
  ! TEXT         an expected line of standard error
  ? N            the expected exit status (default 0)
  @ EXPR         a Python expression that must hold; "out" is the list of standard output lines parsed
                 as JSON (every output line of a --json command must parse)
  % interactive  the input is written one line at a time, and each output line must arrive before the
                 next input line is written (the program streams instead of reading everything first)
  % checks-only  standard output is not compared line by line: only the @ checks judge it (for long JSON)
  % stdout full  standard output is /dev/full: every write to it fails (there is no output to compare)
  % stdout closed  the program starts with its standard output closed
  % stdin folder  standard input is a folder: every read from it fails
Output and error are compared whole unless the case says otherwise. The program runs in a fresh folder with LC_ALL=C and no other
locale, home or cache settings of the machine (so there are no exchange rates).
"""
import json
import os
import re
import select
import shlex
import subprocess
import sys
import tempfile


def unescape(text):
    out = bytearray()
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            if nxt == "t":
                out += b"\t"
            elif nxt == "r":
                out += b"\r"
            elif nxt == "\\":
                out += b"\\"
            elif nxt == "x":
                out.append(int(text[i + 2:i + 4], 16))
                i += 2
            else:
                out += ("\\" + nxt).encode()
            i += 2
            continue
        out += ch.encode()
        i += 1
    return bytes(out)


def parse(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("=== "):
                cases.append({"name": line[4:], "line": number, "args": None, "stdin": [], "stdout": [],
                              "stderr": [], "status": 0, "checks": [], "interactive": False, "checks_only": False,
                              "stdout_to": None, "stdin_folder": False})
                continue
            if not line.strip() or line.startswith("#"):
                continue
            if not cases:
                raise SystemExit(f"{path}:{number}: text before the first case")
            case = cases[-1]
            tag, text = line[0], line[2:]
            if tag == "$":
                case["args"] = shlex.split(text)
            elif tag == "<":
                case["stdin"].append(unescape(text))
            elif tag == ">":
                case["stdout"].append(text)
            elif tag == "!":
                case["stderr"].append(text)
            elif tag == "?":
                case["status"] = int(text)
            elif tag == "@":
                case["checks"].append(text)
            elif tag == "%" and text == "interactive":
                case["interactive"] = True
            elif tag == "%" and text == "checks-only":
                case["checks_only"] = True
            elif tag == "%" and text in ("stdout full", "stdout closed"):
                case["stdout_to"] = text.split()[1]
            elif tag == "%" and text == "stdin folder":
                case["stdin_folder"] = True
            else:
                raise SystemExit(f"{path}:{number}: unknown line {line!r}")
    return cases


def environment(home):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env.update({"LC_ALL": "C", "HOME": home, "XDG_CONFIG_HOME": home, "XDG_CACHE_HOME": home + "/.cache"})
    return env


def run_interactive(program, case, env, home):
    proc = subprocess.Popen([program] + case["args"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=env, cwd=home)
    got = []
    for line in case["stdin"]:
        proc.stdin.write(line + b"\n")
        proc.stdin.flush()
        ready, _, _ = select.select([proc.stdout], [], [], 20)
        if not ready:
            proc.kill()
            return None, "no answer before the next line was written", -1
        got.append(proc.stdout.readline().decode("utf-8", "replace").rstrip("\n"))
    proc.stdin.close()
    got += proc.stdout.read().decode("utf-8", "replace").splitlines()
    err = proc.stderr.read().decode("utf-8", "replace")
    return got, err, proc.wait(timeout=60)


def run_redirected(program, case, env, home):
    """Runs a case whose standard output fails or is closed, or whose standard input is a folder."""
    stdin = b"".join(line + b"\n" for line in case["stdin"])
    closed = case["stdout_to"] == "closed"
    with open("/dev/full" if case["stdout_to"] == "full" else os.devnull, "wb") as sink:
        source = os.open(home, os.O_RDONLY | os.O_DIRECTORY) if case["stdin_folder"] else None
        try:
            proc = subprocess.Popen([program] + case["args"], stdin=source if source is not None else subprocess.PIPE,
                                    stdout=sink, stderr=subprocess.PIPE, env=env, cwd=home,
                                    preexec_fn=(lambda: os.close(1)) if closed else None)
            _, err = proc.communicate(None if source is not None else stdin, timeout=120)
        finally:
            if source is not None:
                os.close(source)
    return [], err.decode("utf-8", "replace"), proc.returncode


def run_case(program, case):
    with tempfile.TemporaryDirectory() as home:
        env = environment(home)
        if case["interactive"]:
            out, err, status = run_interactive(program, case, env, home)
            if out is None:
                return [err]
        elif case["stdout_to"] or case["stdin_folder"]:
            out, err, status = run_redirected(program, case, env, home)
        else:
            stdin = b"".join(line + b"\n" for line in case["stdin"])
            proc = subprocess.run([program] + case["args"], input=stdin, capture_output=True, env=env, cwd=home,
                                  timeout=120)
            out = proc.stdout.decode("utf-8", "replace").splitlines()
            err = proc.stderr.decode("utf-8", "replace")
            status = proc.returncode
    errors = []
    if case["checks_only"] and not case["checks"]:
        errors.append("checks-only needs @ checks")
    if not case["checks_only"] and out != case["stdout"]:
        errors.append("standard output differs:\n  expected:\n" + "".join(f"    {l}\n" for l in case["stdout"]) +
                      "  got:\n" + "".join(f"    {l}\n" for l in out))
    err_lines = err.splitlines()
    if err_lines != case["stderr"]:
        errors.append("standard error differs:\n  expected:\n" + "".join(f"    {l}\n" for l in case["stderr"]) +
                      "  got:\n" + "".join(f"    {l}\n" for l in err_lines))
    if status != case["status"]:
        errors.append(f"exit status {status}, expected {case['status']}")
    if "--json" in case["args"]:
        try:
            parsed = [json.loads(l) for l in out]
        except json.JSONDecodeError as e:
            return errors + [f"output is not JSON: {e}"]
        for check in case["checks"]:
            if not eval(check, {"out": parsed}):
                errors.append(f"check failed: {check}")
    elif case["checks"]:
        errors.append("@ checks need a --json command")
    return errors


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: golden.py PROGRAM CASEFILE")
    program, path = os.path.abspath(sys.argv[1]), sys.argv[2]
    cases = parse(path)
    failed = 0
    for case in cases:
        if case["args"] is None:
            raise SystemExit(f"{path}:{case['line']}: case without a command line")
        errors = run_case(program, case)
        if errors:
            failed += 1
            print(f"FAIL {case['name']} ({path}:{case['line']})")
            for e in errors:
                print("  " + e.replace("\n", "\n  "))
    print(f"{len(cases) - failed} of {len(cases)} cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
