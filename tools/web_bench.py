#!/usr/bin/python3
"""Figures of the web page in headless Chromium, beside Qt's bare widgets hello.

    web_bench.py SITE HELLO_SITE[,HELLO_SITE...] [RUNS]

Prints, never fails on a slow machine:
- a first visit's bytes over the wire, with the server sending brotli, gzip, or neither: the
  bodies the server sent (the page's and its offline worker's requests) and the page's own count
  (Resource Timing's transferSize, the browser's bytes with their headers);
- the time from navigation to the game's first drawn window (the splash, or the main window), median of RUNS, on a first visit (no
  worker, no cache, no kept run: the page fetched and compiled, the splash first) of the game and
  of the hello, and on a second visit of the game (started from its worker, and from the run the
  first visit kept: the main window first), each unthrottled and with the CPU slowed fourfold
  (DevTools' Emulation.setCPUThrottlingRate), as on a phone.

The first drawn window is timed two ways. "drawn" is the frame itself: when Chromium drew the
first frame that shows the window, from the navigation's start, read from the picture it keeps of
each frame it draws while tracing (disabled-by-default-devtools.screenshot). "seen" is when a
screenshot, asked for again and again from the navigation on, first shows the window. A
screenshot waits for the page's turn to end, so "seen" comes late by the turns after the first
frame on a page that goes on working once it has drawn: the game makes its main window then,
while the hello has nothing left to do.
"""
import base64
import io
import json
import os
import shutil
import statistics
import sys
import tempfile
import time
import urllib.parse

import trio
import trio_websocket
from PIL import Image

from web_check_common import GREEN_BACKGROUND, HEIGHT, WIDTH, CheckFailed, browser, serve, viewport
from web_check_install import worker_caches


# The pictures are screenshots, or the half-size JPEGs of traced frames, whose colours are near,
# not exact.
def game_drawn(picture):
    """The game's first window that shows, in place of the page's loading screen: "splash" for
    the splash's grey picture in the middle of the page, "main window" for its grey tool bar (not
    the white of the blank page before); None while neither shows."""
    def grey(x, y):
        red, green, blue = picture.getpixel((x, y))
        return 120 < red < 235 and abs(red - blue) < 20 and abs(red - green) < 20
    # Most of the middle of the page, apart from the splash's icon and lines of text.
    middle = [(WIDTH // 2 + dx, HEIGHT // 2 + dy) for dx in range(-100, 101, 10) for dy in range(-80, 81, 10)]
    if sum(grey(x, y) for x, y in middle) > 0.6 * len(middle):
        return "splash"
    bar = picture.getpixel((600, 10))
    return "main window" if min(bar) > 200 and max(bar) < 250 else None


def hello_drawn(picture):
    """The hello's green covers Qt's white loading page."""
    corner = picture.getpixel((WIDTH - 5, HEIGHT - 5))
    return all(abs(a - b) <= 12 for a, b in zip(corner, GREEN_BACKGROUND))


def shows(drawn, picture, expected):
    """Whether the picture shows the window; a first window other than the expected one (where
    one is given) fails the figures."""
    window = drawn(picture)
    if window and expected and window != expected:
        raise CheckFailed(f"the {window} came first, not the {expected}")
    return bool(window)


def traced_navigation(driver, url, seconds):
    """The trace of the driver's page going to url, for that many seconds: Chromium's pictures of
    the frames it draws among it. The trace is taken over a DevTools connection of the bench's own
    to the page, since chromedriver passes on no events of a trace that a page's connection makes;
    the connection goes to the browser's own debugging socket on this machine, where chromedriver
    started it."""
    address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
    page = driver.execute_cdp_cmd("Target.getTargetInfo", {})["targetInfo"]["targetId"]

    async def traced():
        async with trio_websocket.open_websocket_url(f"ws://{address}/devtools/page/{page}",
                                                     max_message_size=1 << 30) as socket:
            events, counter = [], [0]

            async def call(method, **params):
                counter[0] += 1
                await socket.send_message(json.dumps({"id": counter[0], "method": method, "params": params}))
                while True:
                    message = json.loads(await socket.get_message())
                    if message.get("id") == counter[0]:
                        if "error" in message:
                            raise CheckFailed(f"{method}: {message['error']}")
                        return
                    events.append(message)

            await call("Tracing.start", transferMode="ReportEvents", traceConfig={
                "includedCategories": ["blink.user_timing", "disabled-by-default-devtools.screenshot"]})
            await call("Page.navigate", url=url)
            await trio.sleep(seconds)
            await call("Tracing.end")
            while not any(e.get("method") == "Tracing.tracingComplete" for e in events):
                events.append(json.loads(await socket.get_message()))
            return [x for e in events if e.get("method") == "Tracing.dataCollected" for x in e["params"]["value"]]
    return trio.run(traced)


def first_frame(driver, url, drawn, rate, expected=None):
    """Seconds from the navigation's start to the first frame Chromium drew that shows the window,
    which must be the expected one where one is given; the CPU slowed rate times."""
    driver.get("about:blank")
    # Long enough for a first frame at 4x on a busy machine.
    trace = traced_navigation(driver, url, 1.5 * rate + 1.5)
    start = max(e["ts"] for e in trace if e["name"] == "navigationStart"
                and e["args"]["data"].get("documentLoaderURL", "").startswith("http"))
    for frame in sorted((e for e in trace if e["name"] == "Screenshot"), key=lambda e: e["ts"]):
        picture = Image.open(io.BytesIO(base64.b64decode(frame["args"]["snapshot"]))).convert("RGB")
        if shows(drawn, picture.resize((WIDTH, HEIGHT)), expected):
            return (frame["ts"] - start) / 1e6
    raise CheckFailed("no traced frame shows the window")


def first_drawn(driver, url, drawn, timeout=180, expected=None):
    """Seconds from navigation to the first screenshot that shows the drawn window, which must be
    the expected one where one is given."""
    driver.get("about:blank")
    start = time.perf_counter()
    driver.get(url)
    while time.perf_counter() - start < timeout:
        picture = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
        if shows(drawn, picture, expected):
            return time.perf_counter() - start
    raise CheckFailed(f"nothing drawn within {timeout} s")


def forget(driver, url):
    """A first visit again: no worker, no kept files, nothing in the browser's cache, and no kept
    run (the game keeps one from its start on, and a page that finds one starts from it, with its
    main window and without the splash, as a returning player's does)."""
    origin = urllib.parse.urlunsplit(urllib.parse.urlsplit(url)[:2] + ("", "", ""))
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "service_workers,cache_storage,local_storage"})
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})


def median_of(times):
    return f"{statistics.median(times):.2f} s (" + ", ".join(f"{t:.2f}" for t in times) + ")"


def start_times(site, hellos, runs, work):
    """Medians of the first drawn window, drawn and seen: the game's first and second visits, and
    each hello's."""
    server, url = serve(site)
    hello_servers = [serve(hello) for hello in hellos]
    folder = tempfile.mkdtemp(dir=work)
    driver = browser(folder, os.path.join(folder, "profile"))
    try:
        viewport(driver)
        driver.execute_cdp_cmd("Network.enable", {})

        def timed(rate, page_url, drawn, first_visit, expected=None):
            """Drawn and seen, one of each in turn, so that both meet the machine's same load."""
            frames, screenshots = [], []
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": first_visit})
            for _ in range(runs):
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
                if first_visit:
                    forget(driver, page_url)
                frames.append(first_frame(driver, page_url, drawn, rate, expected))
                if first_visit:
                    forget(driver, page_url)
                screenshots.append(first_drawn(driver, page_url, drawn, expected=expected))
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
            return f"drawn {median_of(frames)}, seen {median_of(screenshots)}"

        for rate in (1, 4):
            label = "unthrottled" if rate == 1 else f"CPU slowed {rate}x"
            print(f"  {label}, game, first visit:           {timed(rate, url, game_drawn, True, 'splash')}",
                  flush=True)
            for hello, (_, hello_url) in zip(hellos, hello_servers):
                name = os.path.basename(hello.rstrip("/")).removesuffix("-web")
                print(f"  {label}, {name}, first visit:{' ' * max(1, 10 - len(name))}"
                      f"{timed(rate, hello_url, hello_drawn, True)}", flush=True)
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
            forget(driver, url)
            first_drawn(driver, url, game_drawn)
            worker_caches(driver)
            print(f"  {label}, game, second visit (worker): {timed(rate, url, game_drawn, False, 'main window')}",
                  flush=True)
    finally:
        driver.quit()
        server.terminate()
        for hello_server, _ in hello_servers:
            hello_server.terminate()


def first_visit_bytes(site, encodings, work):
    """Bytes over the wire on a first visit, until the worker keeps the page for offline play."""
    log = os.path.join(work, f"requests-{encodings or 'identity'}.log")
    server, url = serve(site, "--encodings", encodings, "--log", log)
    folder = tempfile.mkdtemp(dir=work)
    driver = browser(folder, os.path.join(folder, "profile"))
    try:
        viewport(driver)
        first_drawn(driver, url, game_drawn)
        caches = worker_caches(driver)
        page = driver.execute_script(
            "return performance.getEntriesByType('navigation').concat("
            " performance.getEntriesByType('resource')).reduce((n, e) => n + e.transferSize, 0)")
    finally:
        driver.quit()
        server.terminate()
        server.wait()
    with open(log, encoding="utf-8") as f:
        entries = [json.loads(line) for line in f]
    served = sum(e["bytes"] for e in entries)
    return served, page, len(entries), caches


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    site, hellos = sys.argv[1], sys.argv[2].split(",")
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 5
    work = tempfile.mkdtemp(prefix="rundfang-web-bench.")
    print("first visit, bytes over the wire until the page is kept for offline play:", flush=True)
    for encodings, label in (("br,gzip", "brotli"), ("gzip", "gzip"), ("", "uncompressed")):
        served, page, requests, caches = first_visit_bytes(site, encodings, work)
        print(f"  {label:12} {served / 1e6:.2f} MB of bodies sent in {requests} responses "
              f"(the page's own requests, with headers: {page / 1e6:.2f} MB); kept: {caches}", flush=True)
    print(f"navigation to the first drawn window, median of {runs}:", flush=True)
    start_times(site, hellos, runs, work)
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
