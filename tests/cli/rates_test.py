#!/usr/bin/env python3
"""The exchange rates through the built ridezuri program: the kept rates listed and used, and their update
from a loopback HTTP server this test starts, serving reference files it writes itself.

usage: rates_test.py RIDEZURI

Every run has a cache, configuration and home folder of its own; dates are written relative to today, so
the expected texts hold on any day. The update cases run only where the desktop program the update goes
through is built beside ridezuri (a build without the desktop program checks that it says so).
"""
import datetime
import http.server
import json
import os
import socket
import subprocess
import sys
import tempfile
import threading

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL " + what)


def reference_file(date, rates):
    lines = "".join(f"\t\t\t<Cube currency='{code}' rate='{rate}'/>\n" for code, rate in rates)
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
            "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
            "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
            f"\t<Cube>\n\t\t<Cube time='{date}'>\n{lines}\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n").encode()


def day(offset):
    return (datetime.date.today() + datetime.timedelta(days=offset)).isoformat()


SMALL = [("USD", "1.05"), ("JPY", "160"), ("GBP", "0.84")]


class Home:
    """A home folder of the run's own, with its cache folder."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = self.folder.name
        self.cache_file = os.path.join(self.path, "cache", "RidezuriRor", "reference-rates.xml")
        # Qt wants a private runtime folder; the desktop program that downloads asks for one.
        os.makedirs(os.path.join(self.path, "runtime"), mode=0o700)

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE") and not k.lower().endswith("_proxy")}
        env.update({"LC_ALL": "C", "HOME": self.path, "XDG_CONFIG_HOME": os.path.join(self.path, "config"),
                    "XDG_CACHE_HOME": os.path.join(self.path, "cache"), "QT_QPA_PLATFORM": "offscreen",
                    "XDG_RUNTIME_DIR": os.path.join(self.path, "runtime")})
        return env

    def keep(self, data):
        os.makedirs(os.path.dirname(self.cache_file), exist_ok=True)
        with open(self.cache_file, "wb") as f:
            f.write(data)

    def kept(self):
        try:
            with open(self.cache_file, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def run(self, program, *args):
        proc = subprocess.run([program] + list(args), capture_output=True, env=self.env(), cwd=self.path,
                              timeout=120)
        return proc.stdout.decode(), proc.stderr.decode(), proc.returncode


def listing_cases(program):
    home = Home()
    home.keep(reference_file(day(-2), SMALL))
    out, err, status = home.run(program, "rates")
    expected = (f"Reference rates of {day(-2)}, kept in {home.cache_file}\n\n"
                "Code  Currency         Per Euro\n"
                "USD   US Dollars           1.05\n"
                "JPY   Japanese Yen          160\n"
                "GBP   Pounds Sterling      0.84\n")
    check(out == expected and err == "" and status == 0, f"rates lists the kept rates:\n{out}{err}")

    out, err, status = home.run(program, "rates", "--json")
    listed = json.loads(out)
    check(listed["date"] == day(-2) and listed["age_days"] == 2 and listed["file"] == home.cache_file and
          listed["rates"][0] == {"currency": "USD", "name": "US Dollars", "per_euro": 1.05, "text": "1.05"},
          f"rates --json gives the date, age, file and every rate: {out}")

    conversions = [
        (("convert", "100", "USD", "EUR"), f"100.0000 US Dollars = 95.2381 Euros (reference rates of {day(-2)})\n"),
        # Through the euro: 100 / 0.84 * 1.05.
        (("convert", "100", "gbp", "usd"),
         f"100.0000 Pounds Sterling = 125.0000 US Dollars (reference rates of {day(-2)})\n"),
        (("convert", "--terse", "1000", "JPY", "GBP"), "5.2500\n"),
    ]
    for args, expected in conversions:
        out, err, status = home.run(program, *args)
        check(out == expected and err == "" and status == 0, f"{' '.join(args)} converts at the kept rates: {out}{err}")
    out, err, status = home.run(program, "convert", "--json", "100", "usd", "eur")
    converted = json.loads(out)
    check(status == 0 and converted["ratesDate"] == day(-2) and abs(converted["result"] - 100 / 1.05) < 1e-12,
          f"--json gives the rates' date with a currency conversion: {out}")
    out, err, status = home.run(program, "convert", "1", "EUR", "ISK")
    check(out == "" and status == 1 and
          err == f"ridezuri: No exchange rate for Icelandic Kronur in the rates of {day(-2)}\n",
          f"a currency missing from the day's rates is an error, never a number: {err}")

    home.keep(reference_file(day(-10), SMALL))
    out, err, status = home.run(program, "rates")
    check(out.startswith(f"Reference rates of {day(-10)}, 10 days old, kept in "), f"old rates say their age: {out}")

    home.keep(reference_file(day(-1), [("USD", "0")]))
    out, err, status = home.run(program, "convert", "5", "mi", "km")
    check(out == "5.0000 Miles = 8.0467 Kilometres\n" and status == 0,
          f"a conversion of another measurement never reads the rates: {out}{err}")
    out, err, status = home.run(program, "rates")
    check(out == "" and status == 1 and err ==
          f"ridezuri: The rates kept in {home.cache_file} cannot be used: the rate of USD, \"0\", is not a positive "
          "number. Run \"ridezuri rates --update\".\n", f"a kept file changed by hand is refused: {err}")


class Server:
    """A loopback HTTP server answering each path with what the test put there."""

    def __init__(self):
        self.answers = {}
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                answer = server.answers.get(self.path)
                if answer is None:
                    self.send_error(404, "Not Found")
                elif answer == "silent":
                    threading.Event().wait(30)
                elif isinstance(answer, tuple):
                    self.send_response(answer[0])
                    self.send_header("Location", answer[1])
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                else:
                    self.send_response(200)
                    self.send_header("Content-Type", "text/xml")
                    self.send_header("Content-Length", str(len(answer)))
                    self.end_headers()
                    try:
                        self.wfile.write(answer)
                    except (BrokenPipeError, ConnectionResetError):
                        pass  # the program stopped reading, as it should past its size cap

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, path):
        return f"http://127.0.0.1:{self.port}{path}"


def update_cases(program):
    server = Server()
    good = reference_file(day(-1), SMALL + [("XAU", "0.0004")])
    server.answers["/daily.xml"] = good
    home = Home()

    out, err, status = home.run(program, "rates", "--update", "--url", server.url("/daily.xml"))
    check(status == 0 and out == f"Downloaded the reference rates of {day(-1)} for 3 currencies. Skipped 1 currency "
          "this program does not know: XAU.\n" and err == "", f"a good answer is kept and told: {out}{err}")
    check(home.kept() == good, "the cache holds exactly the answer")

    refused = [
        ("malformed", reference_file(day(-1), SMALL)[:200],
         "The answer was refused: it is not well-formed XML: no element found (line 3)"),
        ("negative", reference_file(day(-1), [("USD", "-1.05")]),
         "The answer was refused: the rate of USD, \"-1.05\", is not a positive number"),
        ("zero", reference_file(day(-1), [("USD", "0")]),
         "The answer was refused: the rate of USD, \"0\", is not a positive number"),
        ("word", reference_file(day(-1), [("USD", "one")]),
         "The answer was refused: the rate of USD, \"one\", is not a positive number"),
        ("duplicate", reference_file(day(-1), [("USD", "1.05"), ("USD", "1.06")]),
         "The answer was refused: it gives USD more than once"),
        ("future", reference_file(day(3), SMALL),
         f"The answer was refused: its date, {day(3)}, is after today ({day(0)}); the computer's clock may be wrong"),
        ("impossible", reference_file("2026-02-30", SMALL),
         "The answer was refused: its date, \"2026-02-30\", is not a date"),
        ("huge", b"<" + b"x" * (10 * 1024 * 1024),
         "The answer is too large to be a reference rates file"),
        ("silent", "silent", "The server did not answer within 2 seconds"),
        ("loop", (302, "/loop"), "The server sent more than 5 redirects"),
        ("missing", None, "The server answered with an error: 404 Not Found"),
    ]
    for name, answer, message in refused:
        path = "/" + name
        if answer is not None:
            server.answers[path] = answer
        out, err, status = home.run(program, "rates", "--update", "--timeout", "2", "--url", server.url(path))
        check(status == 1 and out == "" and
              err == f"ridezuri: {message}. The rates of {day(-1)} stay in use.\n",
              f"{name}: the user is told why: {err}")
        check(home.kept() == good, f"{name}: the kept file is byte for byte as it was")


def without_rates_cases(program):
    home = Home()
    for args in (("convert", "1", "usd", "eur"), ("convert", "1", "EUR", "EUR")):
        out, err, status = home.run(program, *args)
        check(out == "" and status == 1 and err == 'ridezuri: no exchange rates yet: run "ridezuri rates --update"\n',
              f"{' '.join(args)} without rates is an error, never a number: {err}")
    out, err, status = home.run(program, "rates")
    check(out == "" and status == 1 and err == 'ridezuri: no exchange rates yet: run "ridezuri rates --update"\n',
          f"rates without rates says how to get them: {err}")
    proc = subprocess.run([program, "batch"], input=b"1 usd eur\n5 mi km\n2 usd eur\n", capture_output=True,
                          env=home.env(), cwd=home.path, timeout=60)
    errors = proc.stderr.decode().splitlines()
    check(proc.returncode == 1 and len(errors) == 2 and all("no exchange rates yet" in e for e in errors) and
          proc.stdout.decode().splitlines()[1] == "5.0000 Miles = 8.0467 Kilometres",
          f"every currency line of a batch says why: {proc.stderr.decode()}")


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: rates_test.py RIDEZURI")
    program = os.path.abspath(sys.argv[1])
    listing_cases(program)
    without_rates_cases(program)
    desktop = os.path.join(os.path.dirname(program), "ridezuri-ror")
    built = os.path.join(os.path.dirname(program), "..", "app", "mainwindow", "ridezuri-ror")
    if os.path.exists(desktop) or os.path.exists(built):
        update_cases(program)
    else:
        out, err, status = Home().run(program, "rates", "--update")
        check(status == 1 and err == "ridezuri: downloading the rates needs the desktop program, ridezuri-ror, which "
              f"is not installed beside this one ({desktop})\n", f"no desktop program is told: {err}")
    print("rates: " + ("all cases passed" if not FAILURES else f"{len(FAILURES)} failed"))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
