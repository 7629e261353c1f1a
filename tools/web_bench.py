#!/usr/bin/python3
"""Figures of the web page in headless Chromium, beside Qt's bare widgets hello.

    web_bench.py SITE HELLO_SITE [RUNS]

Prints, never fails on a slow machine:
- a first visit's bytes over the wire, with the server sending brotli, gzip, or neither: the
  bodies the server sent (the page's and its offline worker's requests) and the page's own count
  (Resource Timing's transferSize, the browser's bytes with their headers);
- the time from navigation to the first drawn main window, median of RUNS, on a first visit (no
  worker, no cache: the page fetched and compiled) of the game and of the hello, and on a second
  visit of the game (started from its worker), each unthrottled and with the CPU slowed fourfold
  (DevTools' Emulation.setCPUThrottlingRate), as on a phone.
"""
import io
import json
import os
import shutil
import statistics
import sys
import tempfile
import time
import urllib.parse

from PIL import Image

from web_check_common import GREEN_BACKGROUND, HEIGHT, WIDTH, CheckFailed, browser, serve, viewport
from web_check_install import worker_caches


def game_drawn(picture):
    """The game's grey tool bar covers the page's green."""
    return min(picture.getpixel((600, 10))) > 200


def hello_drawn(picture):
    """The hello's green covers Qt's white loading page."""
    return picture.getpixel((WIDTH - 5, HEIGHT - 5)) == GREEN_BACKGROUND


def first_drawn(driver, url, drawn, timeout=180):
    """Seconds from navigation to the first screenshot that shows the drawn window."""
    driver.get("about:blank")
    start = time.perf_counter()
    driver.get(url)
    while time.perf_counter() - start < timeout:
        picture = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
        if drawn(picture):
            return time.perf_counter() - start
    raise CheckFailed(f"nothing drawn within {timeout} s")


def forget(driver, url):
    """A first visit again: no worker, no kept files, nothing in the browser's cache."""
    origin = urllib.parse.urlunsplit(urllib.parse.urlsplit(url)[:2] + ("", "", ""))
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": origin, "storageTypes": "service_workers,cache_storage"})
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})


def median_of(runs, measure):
    times = [measure() for _ in range(runs)]
    return f"{statistics.median(times):.2f} s (" + ", ".join(f"{t:.2f}" for t in times) + ")"


def start_times(site, hello, runs, work):
    """Medians of the first drawn window: the game's first and second visits, and the hello's."""
    server, url = serve(site)
    hello_server, hello_url = serve(hello)
    folder = tempfile.mkdtemp(dir=work)
    driver = browser(folder, os.path.join(folder, "profile"))
    try:
        viewport(driver)
        driver.execute_cdp_cmd("Network.enable", {})
        for rate in (1, 4):
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
            label = "unthrottled" if rate == 1 else f"CPU slowed {rate}x"
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})

            def first_visit():
                forget(driver, url)
                return first_drawn(driver, url, game_drawn)

            print(f"  {label}, game, first visit:           {median_of(runs, first_visit)}", flush=True)
            print(f"  {label}, hello, first visit:          "
                  f"{median_of(runs, lambda: first_drawn(driver, hello_url, hello_drawn))}", flush=True)
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
            forget(driver, url)
            first_drawn(driver, url, game_drawn)
            worker_caches(driver)
            print(f"  {label}, game, second visit (worker): "
                  f"{median_of(runs, lambda: first_drawn(driver, url, game_drawn))}", flush=True)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    finally:
        driver.quit()
        server.terminate()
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
    site, hello = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 5
    work = tempfile.mkdtemp(prefix="rundfang-web-bench.")
    print("first visit, bytes over the wire until the page is kept for offline play:", flush=True)
    for encodings, label in (("br,gzip", "brotli"), ("gzip", "gzip"), ("", "uncompressed")):
        served, page, requests, caches = first_visit_bytes(site, encodings, work)
        print(f"  {label:12} {served / 1e6:.2f} MB of bodies sent in {requests} responses "
              f"(the page's own requests, with headers: {page / 1e6:.2f} MB); kept: {caches}", flush=True)
    print(f"navigation to the first drawn main window, median of {runs}:", flush=True)
    start_times(site, hello, runs, work)
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
