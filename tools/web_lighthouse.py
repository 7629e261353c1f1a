#!/usr/bin/python3
"""The page's audit by Lighthouse, in its mobile and its desktop mode, with Debian's Chromium.

    web_lighthouse.py SITE LIGHTHOUSE [RUNS]

LIGHTHOUSE is the lighthouse command (web_bench.sh installs it). The page is served compressed by
web_serve.py, as a host would. Each mode runs RUNS times (3 by default) and prints every run, then
the best and the median of each figure: the four category scores, first contentful paint,
largest contentful paint, total blocking time, speed index and the bytes the page moved. Lighthouse's
mobile mode simulates a slow 4G link and a CPU slowed fourfold; on a machine busy with other work
its performance figures are pessimistic. Prints figures; never fails on a slow machine.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
# (audit, label, unit)
AUDITS = (("first-contentful-paint", "FCP", "s"), ("largest-contentful-paint", "LCP", "s"),
          ("total-blocking-time", "TBT", "ms"), ("speed-index", "speed index", "s"),
          ("total-byte-weight", "bytes", "MB"))
FLAGS = "--headless=new --no-sandbox --use-gl=swiftshader --enable-unsafe-swiftshader --no-first-run"


def serve(site):
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "web_serve.py"), site, "0"],
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip().split(" ", 1)[-1]


def audit(lighthouse, url, desktop, work):
    report = os.path.join(work, "report.json")
    command = [lighthouse, url, "--quiet", "--output=json", f"--output-path={report}",
               f"--chrome-flags={FLAGS}", "--only-categories=" + ",".join(CATEGORIES)]
    if desktop:
        command.append("--preset=desktop")
    done = subprocess.run(command, env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"),
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=600)
    if done.returncode != 0 or not os.path.exists(report):
        print(f"    lighthouse failed: {done.stderr.strip()[-400:]}")
        return None
    with open(report, encoding="utf-8") as file:
        data = json.load(file)
    os.remove(report)
    figures = {name: round(100 * (data["categories"][name]["score"] or 0)) for name in CATEGORIES}
    for name, label, unit in AUDITS:
        value = data["audits"][name].get("numericValue", 0)
        figures[label] = value / 1000 if unit == "s" else value / 1e6 if unit == "MB" else value
    figures["failed"] = sorted(name for name, found in data["audits"].items()
                               if found.get("score") is not None and found.get("score") < 0.9
                               and found.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings"))
    return figures


def line(figures):
    scores = " ".join(f"{name} {figures[name]:g}" for name in CATEGORIES)
    times = ", ".join(f"{label} {figures[label]:.2f} {unit}" if unit != "ms" else f"{label} {figures[label]:.0f} ms"
                      for _, label, unit in AUDITS)
    return f"{scores}; {times}"


def main():
    site, lighthouse = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    server, url = serve(site)
    try:
        with tempfile.TemporaryDirectory() as work:
            for desktop in (False, True):
                mode = "desktop" if desktop else "mobile (slow 4G, CPU slowed 4x)"
                print(f"  Lighthouse, {mode}, {runs} runs:", flush=True)
                results = [r for r in (audit(lighthouse, url, desktop, work) for _ in range(runs)) if r]
                for result in results:
                    print(f"    {line(result)}", flush=True)
                if not results:
                    continue
                best, median = {}, {}
                for name in CATEGORIES:
                    best[name] = max(r[name] for r in results)
                    median[name] = statistics.median(r[name] for r in results)
                for _, label, _ in AUDITS:
                    best[label] = min(r[label] for r in results)
                    median[label] = statistics.median(r[label] for r in results)
                print(f"    best:   {line(best)}")
                print(f"    median: {line(median)}")
                print("    below 0.9 in the last run: " + (", ".join(results[-1]["failed"]) or "none"))
    finally:
        server.terminate()


if __name__ == "__main__":
    main()
