#!/usr/bin/python3
"""Where the page's start keeps the browser's main thread busy, as Lighthouse sees it.

    web_trace.py SITE LIGHTHOUSE SYMBOLS [MIN_TASK_MS] [MIN_CALL_MS]

Runs Lighthouse once in its mobile mode (web_lighthouse.py's flags) with the sampling profiler
on, and reads the trace it saves: prints every task of the page's main thread of at least
MIN_TASK_MS (10 by default) unthrottled, as it ran, with its chief events, and for each the
calls that took at least MIN_CALL_MS (3 by default) of it, top down, the wasm's functions named
from SYMBOLS (the map emcc writes beside the program: build-web/src/rundfang.js.symbols).
Lighthouse's simulation counts each task four times over (twice where it lays out the page) and
blocking past 50 ms, so a task under about 12 ms blocks nothing. The profiler slows what it
samples by about half again. Prints figures; never fails on a slow machine.
"""
import collections
import json
import os
import re
import subprocess
import sys
import tempfile

from web_lighthouse import FLAGS, serve

# Events that only wrap the calls below them.
WRAPPERS = {"v8.callFunction", "FunctionCall", "v8.run", "RunMicrotasks", "V8.StackGuard",
            "V8.HandleInterrupts", "js-to-wasm", "wasm-to-js"}
# Calls that only pass an event or a paint on: left out of the call tree.
PLUMBING = re.compile(r"QCoreApplication::(sendSpontaneousEvent|sendEvent|notifyInternal2)|QApplication(Private)?::notify"
                      r"|QWidgetPrivate::(paintSiblingsRecursive|drawWidget|sendPaintEvent)|::event\(QEvent\*\)"
                      r"|^std::__2::|^callUserCallback$|^wrapper$|^\(script\) :\d+$")


def trace_of(lighthouse, url, work):
    report = os.path.join(work, "report")
    subprocess.run([lighthouse, url, "--quiet", "--output=json", f"--output-path={report}.json",
                    "--save-assets", f"--chrome-flags={FLAGS}", "--only-categories=performance",
                    "--additional-trace-categories=disabled-by-default-v8.cpu_profiler"],
                   env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    with open(f"{report}.json", encoding="utf-8") as file:
        audits = json.load(file)["audits"]
    with open(f"{report}-0.trace.json", encoding="utf-8") as file:
        data = json.load(file)
    return audits, data["traceEvents"] if isinstance(data, dict) else data


def main_thread(events):
    names = {(e["pid"], e["tid"]): e["args"]["name"] for e in events if e.get("name") == "thread_name"}
    counts = collections.Counter((e.get("pid"), e.get("tid")) for e in events)
    return max((k for k, v in names.items() if v == "CrRendererMain"), key=lambda k: counts[k])


def samples_of(events, pid, tid):
    """The profiler's samples on the main thread: (time, node id), and the nodes by id."""
    ids = {e["id"] for e in events if e.get("name") == "Profile" and (e["pid"], e["tid"]) == (pid, tid)}
    starts = {e["id"]: e["args"]["data"]["startTime"] for e in events
              if e.get("name") == "Profile" and e["id"] in ids}
    nodes, samples, clock = {}, [], dict(starts)
    for chunk in (e for e in events if e.get("name") == "ProfileChunk" and e.get("pid") == pid and e["id"] in ids):
        data = chunk["args"]["data"]
        profile = data.get("cpuProfile", {})
        for node in profile.get("nodes", []):
            nodes[node["id"]] = node
        for node_id, delta in zip(profile.get("samples", []), data.get("timeDeltas", [])):
            clock[chunk["id"]] += delta
            samples.append((clock[chunk["id"]], node_id))
    samples.sort()
    return nodes, samples


def namer(symbols):
    table = {}
    with open(symbols, encoding="utf-8") as file:
        for line in file:
            index, _, name = line.rstrip("\n").partition(":")
            table[int(index)] = name
    def name(node):
        frame = node["callFrame"]
        function = frame.get("functionName", "")
        wasm = re.fullmatch(r"\$?(?:wasm-function\[)?(\d+)\]?", function)
        if wasm and int(wasm.group(1)) in table:
            function = table[int(wasm.group(1))]
        function = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), function)
        return function or f"(script) {frame.get('url', '')[-30:]}:{frame.get('lineNumber')}"
    return name


def call_tree(nodes, samples, name, start, end):
    """Milliseconds by call path within [start, end) of the trace's clock."""
    tree = {}
    for k, (time, node_id) in enumerate(samples):
        if not start <= time < end or k + 1 == len(samples):
            continue
        path, node = [], nodes.get(node_id)
        while node:
            path.append(name(node))
            node = nodes.get(node.get("parent"))
        path = [p for p in reversed(path) if p not in WRAPPERS and p != "(root)"]
        if not path or path[-1] in ("(idle)", "(program)", "(garbage collector)"):
            continue
        path = [p for p in path[:-1] if not PLUMBING.search(p)] + path[-1:]
        spent = (samples[k + 1][0] - time) / 1000
        level = tree
        for function in path:
            entry = level.setdefault(function, [0.0, {}])
            entry[0] += spent
            level = entry[1]
    return tree


def show(tree, least, depth=2):
    for function, (spent, below) in sorted(tree.items(), key=lambda item: -item[1][0]):
        if spent >= least:
            print(f"{'  ' * depth}{spent:6.1f} {function[:110]}")
            show(below, least, depth + 1)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    site, lighthouse, symbols = sys.argv[1:4]
    least_task = float(sys.argv[4]) if len(sys.argv) > 4 else 10
    least_call = float(sys.argv[5]) if len(sys.argv) > 5 else 3
    server, url = serve(site)
    try:
        with tempfile.TemporaryDirectory() as work:
            audits, events = trace_of(lighthouse, url, work)
    finally:
        server.terminate()
    figures = ", ".join(f"{key} {audits[key]['numericValue']:.0f} ms" for key in
                        ("first-contentful-paint", "total-blocking-time", "interactive"))
    print(f"Lighthouse, mobile, its simulated figures: {figures}")
    pid, tid = main_thread(events)
    mine = [e for e in events if e.get("pid") == pid and e.get("tid") == tid and e.get("ph") == "X"]
    origin = min(e["ts"] for e in mine)
    nodes, samples = samples_of(events, pid, tid)
    name = namer(symbols)
    for task in sorted((e for e in mine if e["name"] == "RunTask" and e.get("dur", 0) >= least_task * 1000),
                       key=lambda e: e["ts"]):
        start, end = task["ts"], task["ts"] + task["dur"]
        inner = [e for e in mine if start <= e["ts"] < end and e is not task and e.get("dur", 0) >= 1500
                 and e["name"] not in WRAPPERS]
        chief = "; ".join(f"{e['name']} {e['dur'] / 1000:.1f}" for e in sorted(inner, key=lambda e: e["ts"])[:4])
        print(f"task at {(start - origin) / 1000:5.0f} ms, {task['dur'] / 1000:5.1f} ms: {chief}")
        show(call_tree(nodes, samples, name, start, end), least_call)


if __name__ == "__main__":
    main()
