"""The web check's parts about the page as an installed app: its offline worker, a new build put in
place of the old, and Chromium's installability check, on the desktop page and on the phone.

install_and_offline: installable by Chromium's own check, its large files sent compressed, and
started again with the server stopped. new_build_reaches_player: a new build put in place of the
old one is fetched beside it while the old one plays on, and taken whole on the next load.
phone_installed_offline: on the phone, in portrait, installable and started with the server stopped.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

from PIL import Image

from web_check_common import (GREEN_BACKGROUND, HEIGHT, HERE, WHITE, WIDTH, CheckFailed, cell, check, open_game,
                              own_browser, serve, tool)
from web_check_phone_page import PhonePage, check_phone_layout, layout_tool, phone_browser

# The files whose digests tell which build a page runs.
BUILD_FILES = ["index.html", "rundfang.js", "rundfang.wasm"]


def site_build(site):
    """The build's name and its files' digests, as the build wrote them into the offline worker."""
    with open(os.path.join(site, "rundfang-worker.js"), encoding="utf-8") as f:
        worker = f.read()
    build = re.search(r"^const BUILD = \"([0-9a-f]+)\";", worker, re.M).group(1)
    files = json.loads(re.search(r"^const FILES = (\{.*?\});", worker, re.M | re.S).group(1))
    return build, files


def await_script(driver, body, timeout=60):
    """Runs an async script body whose promise's value it returns (errors as a string)."""
    driver.set_script_timeout(timeout)
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        f"(async () => {{ {body} }})().then(done, e => done('error: ' + e));")


def worker_caches(driver):
    """The page's caches, once a worker is active (its cache filled)."""
    return await_script(driver, "await navigator.serviceWorker.ready; return (await caches.keys()).sort();")


def served_digests(driver, names):
    """The SHA-256 of each file as the page's worker (or the network) serves it to the page now."""
    return await_script(driver, f"""
        const out = {{}};
        for (const name of {json.dumps(names)}) {{
          const body = await (await fetch(name)).arrayBuffer();
          out[name] = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', body)),
                                 b => b.toString(16).padStart(2, '0')).join('');
        }}
        return out;""")


def install_and_offline(run):
    """The page as an installed app: the manifest and its icons, Chromium's installability check,
    the large files sent compressed, and after one visit a reload that starts the game with the
    server stopped."""
    log = os.path.join(run.work, "offline-requests.log")
    server, url = serve(run.site, "--log", log)
    driver = own_browser(run.work, "offline")
    try:
        page = open_game(driver, url, run.out)
        installable(driver, run.site)
        sent_compressed(driver, run.site, log)
        started_offline(page, run.site, server)
    finally:
        driver.quit()
        server.terminate()


def installable(driver, site):
    with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    check(manifest["display"] == "standalone" and manifest["background_color"] == "#008040"
          and manifest["theme_color"] == "#008040" and manifest["name"] and manifest["short_name"],
          f"the manifest lacks what installing needs: {manifest}")
    icons = {(icon["sizes"], icon.get("purpose", "any")) for icon in manifest["icons"]}
    for icon in manifest["icons"]:
        size = Image.open(os.path.join(site, icon["src"])).size
        check(f"{size[0]}x{size[1]}" == icon["sizes"], f"{icon['src']} is {size}, not {icon['sizes']}")
    check({(f"{n}x{n}", p) for n in (192, 512) for p in ("any", "maskable")} <= icons,
          f"icons of 192 and 512 pixels, plain and maskable, wanted: {sorted(icons)}")
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    check(errors == [], f"Chromium finds the page not installable: {errors}")
    print("installable: the manifest's name, icons (192, 512, maskable), standalone, green; no error")


def sent_compressed(driver, site, log):
    """What crossed: the wasm and the scripts as brotli, and the browser's view agrees."""
    with open(log, encoding="utf-8") as f:
        sent = {entry["path"].lstrip("/"): entry for entry in map(json.loads, f) if entry["status"] == 200}
    for name in ("rundfang.wasm", "rundfang.js", "qtloader.js"):
        check(sent.get(name, {}).get("encoding") == "br", f"{name} was not sent as brotli: {sent.get(name)}")
    sizes = driver.execute_script(
        "const e = performance.getEntriesByType('resource').find(r => r.name.endsWith('rundfang.wasm'));"
        "return [e.encodedBodySize, e.decodedBodySize];")
    check(sizes[1] == os.path.getsize(os.path.join(site, "rundfang.wasm")) and sizes[0] < sizes[1] / 2,
          f"the browser did not receive the wasm compressed: {sizes}")
    print(f"compressed transfer: the wasm crossed as {sizes[0]} bytes of brotli for {sizes[1]}")


def started_offline(page, site, server):
    """After one visit, a reload with the server stopped starts the game from the worker's cache."""
    driver = page.driver
    build, _ = site_build(site)
    caches = worker_caches(driver)
    check(caches == [f"rundfang-{build}"], f"the worker keeps {caches}, not build {build}")
    server.terminate()
    server.wait()
    driver.refresh()
    page.wait_for_game()
    time.sleep(4.2)
    page.click(*tool("begynd"))
    offline = page.shot("20-offline-reload")
    check(page.pixel(offline, WIDTH - 5, HEIGHT - 5) == GREEN_BACKGROUND, "the offline page is not the game")
    check(page.pixel(offline, *cell(1, 1)) == WHITE, "no board after the offline reload")
    controlled = driver.execute_script("return !!navigator.serviceWorker.controller")
    check(controlled, "the offline page was not served by the worker")
    print(f"offline: with the server stopped a reload starts the game from build {build}'s cache")


def new_build_reaches_player(run):
    """A new build put in place of the old: opened online, the page plays on with the old build
    while the worker fetches the new one beside it; opened again after it was closed, it is the
    new build, whole, and the old build's cache has gone."""
    copy = os.path.join(run.work, "site-deployed")
    shutil.copytree(run.site, copy)
    server, url = serve(copy)
    driver = own_browser(run.work, "update")
    try:
        page = open_game(driver, url, run.out)
        old, old_files = site_build(copy)
        check(worker_caches(driver) == [f"rundfang-{old}"], "the first build was not kept")
        new, new_files = second_build_deployed(copy, old, old_files)
        old_plays_on_while_new_waits(page, url, (old, old_files), new)
        new_build_on_reopening(page, url, (old, old_files), (new, new_files))
    finally:
        driver.quit()
        server.terminate()


def second_build_deployed(copy, old, old_files):
    """Another page and another program (a line more), packed as the build packs a page."""
    with open(os.path.join(copy, "index.html"), encoding="utf-8") as f:
        html = f.read()
    with open(os.path.join(copy, "index.html"), "w", encoding="utf-8") as f:
        f.write(html.replace("<html ", '<html data-second-build="yes" ', 1))
    with open(os.path.join(copy, "rundfang.js"), "a", encoding="utf-8") as f:
        f.write("\n// the second build\n")
    subprocess.run([sys.executable, os.path.join(HERE, "web_pack.py"), copy], check=True, capture_output=True)
    new, new_files = site_build(copy)
    check(new != old and new_files["rundfang.js"] != old_files["rundfang.js"], "the second build is the first")
    return new, new_files


def second_build_shown(driver):
    return driver.execute_script("return document.documentElement.dataset.secondBuild || ''")


def old_plays_on_while_new_waits(page, url, old_build, new):
    """Online again: the old build starts from its cache, and the new one is fetched beside it."""
    driver = page.driver
    old, old_files = old_build
    driver.get(url)
    page.wait_for_game()
    waiting = await_script(driver, """
        const registration = await navigator.serviceWorker.getRegistration();
        for (let i = 0; i < 600 && !registration.waiting; ++i)
          await new Promise(r => setTimeout(r, 100));
        return !!registration.waiting;""", timeout=90)
    check(waiting is True, f"the new build was not fetched: {waiting}")
    second = second_build_shown(driver)
    caches = await_script(driver, "return (await caches.keys()).sort();")
    served = served_digests(driver, BUILD_FILES)
    check(second == "" and served == {n: old_files[n] for n in BUILD_FILES},
          f"the open page left its build: {second!r}, {served}")
    check(caches == sorted([f"rundfang-{old}", f"rundfang-{new}"]), f"caches while the new build waits: {caches}")
    print(f"online again: build {old} plays on while build {new} waits beside it")


def new_build_on_reopening(page, url, old_build, new_build):
    """The game closed (the page left) and opened again: the new build, whole. The old worker
    steps down a moment after its last page has gone; a page opened before that is the old
    build, whole."""
    driver = page.driver
    (old, old_files), (new, new_files) = old_build, new_build
    for opened in range(1, 11):
        driver.get("about:blank")
        time.sleep(2)
        driver.get(url)
        page.wait_for_game()
        second = second_build_shown(driver)
        if second:
            break
        served = served_digests(driver, BUILD_FILES)
        check(served == {n: old_files[n] for n in BUILD_FILES}, f"files of two builds: {served}")
    check(second == "yes", "the new build did not start when the game was opened again")
    served = served_digests(driver, BUILD_FILES)
    caches = await_script(driver, "return (await caches.keys()).sort();")
    check(served == {n: new_files[n] for n in BUILD_FILES}, f"files of two builds: {served}")
    check(caches == [f"rundfang-{new}"], f"the old build's cache stayed: {caches}")
    page.shot("21-new-build")
    print(f"opened again ({opened} time{'s' if opened > 1 else ''}): build {new} whole (page, script and "
          f"wasm), build {old}'s cache gone")


def phone_installed_offline(run):
    """On the phone, in portrait: Chromium finds the page installable, and after one visit a
    reload with the server stopped starts the game, laid out for the phone."""
    server, url = serve(run.site)
    driver, _ = phone_browser(run.work, "phone-offline", "portrait")
    page = PhonePage(driver, run.out, layout_tool(run), "portrait")
    try:
        driver.get(url)
        page.wait_for_game()
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        check(errors == [], f"Chromium finds the page not installable on the phone: {errors}")
        build, _ = site_build(run.site)
        check(worker_caches(driver) == [f"rundfang-{build}"], "the worker kept nothing on the phone")
        server.terminate()
        server.wait()
        driver.refresh()
        page.wait_for_game()
        time.sleep(4.0)
        check(driver.execute_script("return !!navigator.serviceWorker.controller"),
              "the offline page on the phone was not served by the worker")
        check_phone_layout(page, page.shot("20-offline-reload"), page.layout(3), "the offline reload")
        print("portrait: installable without an error, and a reload with the server stopped starts the game")
    except CheckFailed:
        page.shot("failure")
        raise
    finally:
        driver.quit()
        server.terminate()
