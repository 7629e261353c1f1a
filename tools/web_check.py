#!/usr/bin/python3
"""Plays the web build in a real browser, as a new player would, and checks it by its pixels.

    web_check.py SITE OUT PUZZLE_SEQUENCE

SITE is the folder the web build assembled, OUT a folder for screenshots and the printed page,
PUZZLE_SEQUENCE the desktop build's tool that prints the puzzles a fresh game deals. The folder is
served on 127.0.0.1 and Debian's Chromium is driven headless through chromedriver.

The check: the splash over the page-filling main window; "Start opgave" deals the core's first
puzzle of size 3 (targets and solution compared with the tool's); the solution played in and
checked turns the balls green; a question answered; the size set to 5; the statistics and the help
opened; a puzzle printed from the page and from the statistics, each a download whose squares are
measured (0.6 inch); a tap places a ball; at a device pixel ratio of 2 the balls are pixel-doubled;
a Danish and an English browser without WebGL are each told so in their language. The page as an
installed app: installable by Chromium's own check, its large files sent compressed, started
again with the server stopped, and a new build put in its place taken whole on the next load. A
change of the pixel ratio alone redraws the game at the new ratio; leaving the page asks first
during a puzzle or a design and not while idle; "Afslut" answered Ja leaves the page's own
message, in Danish and in English.
The phone part plays it again on an emulated Android phone at a device pixel ratio of 3, in portrait
(390 x 844) and in landscape (844 x 390), by taps through DevTools: the buttons and the board on the
screen where the layout rule (PUZZLE_SEQUENCE's neighbour page_layout) puts them, the page's touch
rules, a puzzle begun, shown, played in and checked, the size set to 9 in the settings, a 9 x 9
puzzle turned over and back mid-game and solved beside its solution, the statistics, a question,
the name prompt typed into through the phone's keyboard, the help scrolled by a swipe, and About;
then, in portrait, Chromium's installability check and a reload with the server stopped; then
what a new player meets on phones of two sizes in both languages (web_phone_player.py).
--phone runs the phone part alone.
"""
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

import web_phone_player
import web_serve

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1024, 768
GREEN_BACKGROUND = (0x00, 0x80, 0x40)
BALL_GREENS = {(0x00, 0xFF, 0x00), (0x00, 0x80, 0x00)}
BALL_REDS = {(0xFF, 0x00, 0x00), (0x80, 0x00, 0x00)}


class CheckFailed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise CheckFailed(what)


def serve(site, *options):
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "web_serve.py"), site, "0", *options],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline().strip()
    url = line.split(" ", 1)[-1]
    check(line.startswith("Rundfang: ") and urllib.parse.urlsplit(url).hostname == web_serve.HOST,
          f"the server did not start: {line!r}")
    return server, url


def browser(downloads, profile, language="da", extra=(), log=None, mobile=None):
    """Headless Chromium through chromedriver; with log, chromedriver writes every DevTools
    message to that file (the browser's dialogs, which it answers itself, among them); with
    mobile, Chromium's emulation of that phone."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                f"--window-size={WIDTH},{HEIGHT}", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                # A Danish browser unless told: the game speaks the browser's language, as it
                # speaks the desktop's.
                f"--lang={language}",
                f"--user-data-dir={profile}", *extra):
        options.add_argument(arg)
    if mobile:
        options.add_experimental_option("mobileEmulation", mobile)
    options.add_experimental_option("prefs", {"intl.accept_languages": language,
                                              "download.default_directory": downloads,
                                              "download.prompt_for_download": False})
    service = Service("/usr/bin/chromedriver", **({"service_args": ["--verbose"], "log_path": log} if log else {}))
    driver = webdriver.Chrome(service=service, options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": downloads, "eventsEnabled": True})
    return driver


def viewport(driver, scale=1, mobile=False):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": scale, "mobile": mobile})


class Page:
    """The game in one tab: clicks and keys at the game's own pixels, screenshots as pictures."""

    def __init__(self, driver, out, scale=1):
        self.driver, self.out, self.scale = driver, out, scale

    def shot(self, name=None):
        picture = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        if name:
            picture.save(os.path.join(self.out, name + ".png"))
        return picture

    def pixel(self, picture, x, y):
        return picture.getpixel((int(x * self.scale), int(y * self.scale)))

    def click(self, x, y, pause=0.4):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()
        time.sleep(pause)

    def tap(self, x, y, pause=0.4):
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        time.sleep(pause)

    def keys(self, *keys, pause=0.4):
        ActionChains(self.driver).send_keys(*keys).perform()
        time.sleep(pause)

    def chord(self, modifier, key, pause=0.4):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()
        time.sleep(pause)

    def wait_for_game(self, timeout=120):
        end = time.time() + timeout
        while time.time() < end:
            state = self.driver.execute_script(
                "return document.getElementById('game').style.display + '|' + "
                "document.getElementById('status').textContent")
            if state.startswith("block|"):
                return
            time.sleep(0.05)
        raise CheckFailed(f"the game did not start within {timeout} s ({state})")


# The main window's layout: the tool bar's buttons and the board's cells (30 pixels, at 8, 48).
def tool(name):
    left = {"begynd": 8, "lavopgave": 88, "check": 232, "vis": 272, "print": WIDTH - 216,
            "indstil": WIDTH - 176, "statistik": WIDTH - 136, "help": WIDTH - 84, "afslut": WIDTH - 44}[name]
    return left + 18, 20


def cell(col, row):
    return 8 + col * 30 + 14, 48 + row * 30 + 14


def solution_cell(n, col, row):
    return 8 + (n + 2) * 30 + 20 + col * 30 + 14, 80 + row * 30 + 14


def block_colours(page, picture, x, y, size=27):
    """The colours in the cell whose top-left inner pixel is (x, y) on the game's pixels."""
    s = page.scale
    box = picture.crop((int(x * s), int(y * s), int((x + size) * s), int((y + size) * s)))
    return {c for _, c in box.getcolors(1 << 20)}


def cell_colours(page, picture, col, row):
    return block_colours(page, picture, 8 + col * 30 + 1, 48 + row * 30 + 1)


def changed_box(before, after, left=230, top=45):
    """The rectangle in which two screenshots differ right of the board and below the tool bar: a
    window that has opened in the middle of the page, with its frame."""
    width, height = before.size
    a, b = before.load(), after.load()
    xs, ys = [], []
    for y in range(top, height):
        for x in range(left, width):
            if a[x, y] != b[x, y]:
                xs.append(x)
                ys.append(y)
    check(xs, "no window opened")
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def empty_downloads(folder):
    """Forgets earlier downloads: Chrome may write a download again under the same name."""
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    return set()


def wait_download(folder, previous, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        names = [n for n in os.listdir(folder) if n.endswith(".pdf") and n not in previous]
        if names and not any(n.endswith(".crdownload") for n in os.listdir(folder)):
            return os.path.join(folder, sorted(names)[-1])
        time.sleep(0.2)
    raise CheckFailed("no PDF was downloaded")


def measure(pdf):
    result = subprocess.run([sys.executable, os.path.join(HERE, "measure_squares.py"), pdf],
                            capture_output=True, text=True)
    print("   ", result.stdout.strip().replace("\n", "\n    "))
    check(result.returncode == 0, f"the printed squares are not 0.6 inch: {result.stdout}{result.stderr}")


def page_picture(pdf, name, out):
    subprocess.run(["pdftoppm", "-r", "50", "-png", "-singlefile", pdf, os.path.join(out, name)], check=True)


def play(driver, url, out, downloads, puzzles):
    page = Page(driver, out)
    viewport(driver)
    driver.get(url)
    check(driver.title == "Rundfang", f"the tab's title is {driver.title!r}")
    icon = driver.execute_script("return document.querySelector('link[rel=icon]').href")
    check(icon.endswith(".png"), "the tab has no icon")
    page.wait_for_game()
    time.sleep(0.8)

    # 1. The splash stands over the main window, which fills the page from its top-left corner.
    splash = page.shot("01-splash")
    check(page.pixel(splash, WIDTH // 2, HEIGHT // 2 + 90) != GREEN_BACKGROUND, "no splash over the main window")
    check(page.pixel(splash, WIDTH - 5, HEIGHT - 5) == GREEN_BACKGROUND, "the main window does not fill the page")
    print("splash shown over the page-filling main window")

    # 2. The splash goes after three seconds: an empty board of size 3.
    time.sleep(3.5)
    empty = page.shot("02-empty-board")
    check(page.pixel(empty, WIDTH // 2, HEIGHT // 2 + 90) == GREEN_BACKGROUND, "the splash is still up")
    check(page.pixel(empty, *cell(1, 1)) == (255, 255, 255), "inner cell not white")
    check(page.pixel(empty, *cell(0, 1)) == (128, 128, 128), "target cell not grey")
    check((255, 255, 255) not in cell_colours(page, empty, 0, 1), "a target before the first puzzle")

    # 3. "Start opgave": the targets and the solution are the core's first puzzle of size 3.
    first = puzzles[0]
    n = first["size"]
    page.click(*tool("begynd"))
    board = page.shot("03-puzzle")
    for k in range(1, n + 1):
        shown = (255, 255, 255) in cell_colours(page, board, 0, k)
        check(shown == (first["rows"][k - 1] > 0), f"row {k}'s target {first['rows'][k - 1]} shown={shown}")
        shown = (255, 255, 255) in cell_colours(page, board, k, 0)
        check(shown == (first["columns"][k - 1] > 0), f"column {k}'s target shown={shown}")
    page.click(*tool("vis"))
    shown = page.shot("04-solution-shown")
    for row, line in enumerate(first["solution"]):
        for col, ball in enumerate(line):
            colour = page.pixel(shown, *solution_cell(n, col, row))
            check((colour in BALL_GREENS) == (ball == "T"), f"solution cell ({col + 1}, {row + 1}) is {colour}")
    print(f"puzzle 1 of size {n}: targets {first['rows']} / {first['columns']} and solution "
          f"{'/'.join(first['solution'])} as the core deals them")

    # 4. The solution played in and checked: the balls turn green.
    balls = [(col + 1, row + 1) for row, line in enumerate(first["solution"]) for col, b in enumerate(line) if b == "T"]
    for col, row in balls:
        page.click(*cell(col, row), pause=0.25)
    played = page.shot()
    check(all(page.pixel(played, *cell(c, r)) in BALL_REDS for c, r in balls), "the played balls are not red")
    page.click(*tool("check"))
    solved = page.shot("05-solved")
    check(all(page.pixel(solved, *cell(c, r)) in BALL_GREENS for c, r in balls), "the balls did not turn green")
    print("solved: the balls turned green")

    # 5. A question: a new puzzle over one in play asks "Ny opgave?"; N answers Nej and the board stays.
    page.click(*tool("begynd"))
    page.click(*cell(1, 1))
    before = page.shot()
    page.click(*tool("begynd"), pause=0.8)
    question = page.shot("06-question")
    box = changed_box(before, question)
    check(box[2] - box[0] < 400 and abs((box[0] + box[2]) / 2 - WIDTH / 2) <= 2,
          f"no question box in the middle of the page ({box})")
    page.keys("n")
    after = page.shot()
    check(page.pixel(after, *cell(1, 1)) in BALL_REDS, "Nej did not keep the puzzle")
    print(f"question shown at {box} and answered Nej")

    # 6. The size set to 5: "Indstillinger?" answered Ja, 5 typed and confirmed with Alt+O.
    page.click(*tool("indstil"), pause=0.8)
    page.keys(Keys.ENTER, pause=0.8)
    page.shot("07-settings")
    page.chord(Keys.CONTROL, "a")
    page.keys("5")
    page.chord(Keys.ALT, "o", pause=0.8)
    five = page.shot("08-size-five")
    check(page.pixel(five, *cell(5, 5)) == (255, 255, 255), "the board did not grow to size 5")
    check(page.pixel(five, *cell(7, 7)) == GREEN_BACKGROUND, "the board is larger than size 5")
    print("size 5 set in the settings")

    # 7. The statistics: the first puzzle was given and solved, the second given.
    before = page.shot()
    page.click(*tool("statistik"), pause=0.8)
    stats = page.shot("09-statistics")
    box = changed_box(before, stats)
    print(f"statistics window at {box}")
    # Its print button asks for the name in a dialog of its own: a dialog over a dialog. The
    # window's client stands inside the frame Qt draws in a page: 4 pixels of border, 18 of title.
    downloads_before = empty_downloads(downloads)
    client_left, client_top = box[0] + 4, box[1] + 2 * 4 + 18
    page.click(client_left + 9 + 40, client_top + 2 + 16, pause=1.0)
    page.shot("10-statistics-name")
    page.keys("Web", Keys.ENTER, pause=1.5)
    pdf = wait_download(downloads, downloads_before)
    shutil.copy(pdf, os.path.join(out, "statistics.pdf"))
    page_picture(pdf, "11-statistics-page", out)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    check("Rundfang (Web)" in text, f"the statistics page has no title: {text[:200]!r}")
    print(f"statistics printed from the statistics window: {os.path.basename(pdf)}")
    page.click(box[2] - 4 - 88 + 40, client_top + 2 + 16, pause=0.8)      # "Luk", at the right
    closed = page.shot()
    check(page.pixel(closed, WIDTH // 2, HEIGHT // 2) == GREEN_BACKGROUND, "Luk did not close the statistics")

    # 8. The help: "Vejledning" from the help button's menu.
    page.click(*tool("help"), pause=0.6)
    page.shot("12-help-menu")
    page.click(WIDTH - 84 + 36 - 2 + 30, 2 + 36 + 2 + 12, pause=1.2)
    helpshot = page.shot("13-help")
    check(page.pixel(helpshot, WIDTH // 2, HEIGHT // 2) != GREEN_BACKGROUND, "no help window")
    page.keys(Keys.ESCAPE, pause=0.8)
    print("help shown")

    # 9. A reload in the middle of a puzzle starts afresh: size 3, an empty board.
    page.click(*tool("begynd"))
    driver.refresh()
    page.wait_for_game()
    time.sleep(4.2)
    fresh = page.shot("14-reloaded")
    check((255, 255, 255) not in cell_colours(page, fresh, 0, 1), "a target after the reload")
    check(page.pixel(fresh, *cell(4, 4)) == (128, 128, 128), "the reloaded board is not of size 3")
    print("reloaded: an empty board of size 3")

    # 10. A puzzle printed from the page: the name prompt, then Rundfang.pdf as a download.
    page.click(*tool("begynd"))
    downloads_before = empty_downloads(downloads)
    page.click(*tool("print"), pause=0.8)
    page.shot("15-name-prompt")
    page.keys("Web", Keys.ENTER, pause=1.5)
    pdf = wait_download(downloads, downloads_before)
    check(os.path.basename(pdf).startswith("Rundfang"), f"the download is called {os.path.basename(pdf)}")
    shutil.copy(pdf, os.path.join(out, "puzzle.pdf"))
    page_picture(pdf, "16-printed-page", out)
    print(f"puzzle printed: {os.path.basename(pdf)}")
    measure(pdf)

    # 11. A tap on a cell toggles its ball.
    target = cell(2, 2)
    before = page.pixel(page.shot(), *target)
    page.tap(*target)
    after = page.pixel(page.shot("17-tapped"), *target)
    check(before == (255, 255, 255) and after in BALL_REDS, f"a tap did not place a ball ({before} -> {after})")
    print("a tap placed a ball")


def dialogs_twice_by_keys(driver, url, out):
    """The settings and About, opened a second time, take the keyboard at once, as the first time,
    with no click in them; and a dialog closed by a key leaves the keyboard to the main window."""
    page = Page(driver, out)
    viewport(driver)
    driver.get(url)
    page.wait_for_game()
    time.sleep(4.2)
    for opening, size in ((1, 4), (2, 6)):
        page.click(*tool("indstil"), pause=0.8)
        page.chord(Keys.CONTROL, "a")
        page.keys(str(size))
        if opening == 2:
            page.shot("20-settings-second-opening")
        page.chord(Keys.ALT, "o", pause=0.8)
        board = page.shot()
        check(page.pixel(board, *cell(size, size)) == (255, 255, 255)
              and page.pixel(board, *cell(size + 2, size + 2)) == GREEN_BACKGROUND,
              f"the settings' opening {opening} did not take the size {size} typed and Alt+O")
    page.click(*tool("indstil"), pause=0.8)
    page.keys("3", Keys.ESCAPE, pause=0.8)
    board = page.shot()
    check(page.pixel(board, WIDTH // 2, HEIGHT // 2) == GREEN_BACKGROUND
          and page.pixel(board, *cell(6, 6)) == (255, 255, 255), "Escape did not close the settings unchanged")
    for opening in (1, 2):
        page.click(*tool("help"), pause=0.6)
        page.click(WIDTH - 84 + 36 - 2 + 30, 2 + 36 + 2 + 12 + 30, pause=1.0)     # "Om Rundfang"
        shown = page.shot("21-about-second-opening" if opening == 2 else None)
        check(page.pixel(shown, WIDTH // 2, HEIGHT // 2) != GREEN_BACKGROUND, f"About's opening {opening} did not show")
        page.keys(Keys.ENTER, pause=0.8)
        check(page.pixel(page.shot(), WIDTH // 2, HEIGHT // 2) == GREEN_BACKGROUND,
              f"Enter did not close About's opening {opening}")
    # During a puzzle Escape asks "Genstart opgaven?"; N answers it, and Ctrl+Z, the next key,
    # reaches the main window and takes the ball back.
    page.click(*tool("begynd"))
    page.click(*cell(1, 1))
    page.keys(Keys.ESCAPE, pause=0.8)
    asked = page.shot("22-restart-asked-by-key")
    check(page.pixel(asked, WIDTH // 2, HEIGHT // 2) != GREEN_BACKGROUND, "Escape did not ask to restart")
    page.keys("n", pause=0.8)
    page.chord(Keys.CONTROL, "z", pause=0.8)
    check(page.pixel(page.shot(), *cell(1, 1)) == (255, 255, 255),
          "after a question answered by key, Ctrl+Z did not reach the main window")
    print("the settings and About opened twice and answered by keys; the keys then went to the main window")


def hidpi(driver, url, out):
    """At a device pixel ratio of 2 the balls are doubled pixel for pixel and the text is drawn at
    the finer resolution."""
    page = Page(driver, out, scale=2)
    viewport(driver, scale=2)
    driver.get(url)
    page.wait_for_game()
    time.sleep(4.2)
    page.click(*tool("begynd"))
    page.click(*cell(1, 1))
    picture = page.shot("18-hidpi")
    check(ball_doubled(picture), "the ball is not doubled pixel for pixel at ratio 2")
    check(page.pixel(picture, *cell(1, 1)) in BALL_REDS, "no ball at ratio 2")
    print("device pixel ratio 2: the ball is doubled pixel for pixel")


def ball_doubled(picture):
    """Whether the ball in cell (1, 1) is drawn at a device pixel ratio of 2, pixel for pixel."""
    x0, y0 = 8 + 30 + 2, 48 + 30 + 2      # the ball's 25 x 25 picture
    return all(
        len({picture.getpixel((2 * (x0 + i) + dx, 2 * (y0 + j) + dy)) for dx in (0, 1) for dy in (0, 1)}) == 1
        for i in range(25) for j in range(25))


# The page's own texts, in both languages, where a browser has WebGL turned off.
NO_WEBGL = {
    "da": "Rundfang kan ikke køre i denne browser, fordi WebGL er slået fra eller ikke understøttes.",
    "en": "Rundfang cannot run in this browser, because WebGL is turned off or not supported.",
}


def page_language(url, out, work):
    for language, opening in NO_WEBGL.items():
        folder = os.path.join(work, "page-" + language)
        os.makedirs(folder)
        driver = browser(folder, os.path.join(folder, "profile"), language, ("--disable-3d-apis",))
        try:
            driver.get(url)
            shown = driver.execute_script(
                "return [document.documentElement.lang, document.getElementById('status').textContent,"
                " document.getElementById('game').style.display]")
            Page(driver, out).shot(f"19-no-webgl-{language}")
            check(shown[0] == language and shown[1].startswith(opening) and shown[2] == "none",
                  f"the browser in {language!r} without WebGL was told {shown!r}")
        finally:
            driver.quit()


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


def own_browser(work, name, language="da", log=None):
    """A browser with a profile of its own in work/name: no worker, cache or storage of the other
    checks; with log, chromedriver's log there under that name."""
    folder = os.path.join(work, name)
    os.makedirs(folder)
    return browser(folder, os.path.join(folder, "profile"), language, log=log and os.path.join(folder, log))


def open_game(driver, url, out, scale=1):
    """The page loaded at a pixel ratio until the game runs."""
    page = Page(driver, out, scale)
    viewport(driver, scale)
    driver.get(url)
    page.wait_for_game()
    return page


def install_and_offline(site, out, work):
    """The page as an installed app: the manifest and its icons, Chromium's installability check,
    the large files sent compressed, and after one visit a reload that starts the game with the
    server stopped."""
    log = os.path.join(work, "offline-requests.log")
    server, url = serve(site, "--log", log)
    driver = own_browser(work, "offline")
    try:
        page = open_game(driver, url, out)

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

        # What crossed: the wasm and the scripts as brotli, and the browser's view agrees.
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

        build, files = site_build(site)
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
        check(page.pixel(offline, *cell(1, 1)) == (255, 255, 255), "no board after the offline reload")
        controlled = driver.execute_script("return !!navigator.serviceWorker.controller")
        check(controlled, "the offline page was not served by the worker")
        print(f"offline: with the server stopped a reload starts the game from build {build}'s cache")
    finally:
        driver.quit()
        server.terminate()


def new_build_reaches_player(site, out, work):
    """A new build put in place of the old: opened online, the page plays on with the old build
    while the worker fetches the new one beside it; opened again after it was closed, it is the
    new build, whole, and the old build's cache has gone."""
    copy = os.path.join(work, "site-deployed")
    shutil.copytree(site, copy)
    server, url = serve(copy)
    driver = own_browser(work, "update")
    try:
        page = open_game(driver, url, out)
        old, old_files = site_build(copy)
        check(worker_caches(driver) == [f"rundfang-{old}"], "the first build was not kept")

        # The second build: another page and another program (a line more), packed as the build
        # packs a page.
        with open(os.path.join(copy, "index.html"), encoding="utf-8") as f:
            html = f.read()
        with open(os.path.join(copy, "index.html"), "w", encoding="utf-8") as f:
            f.write(html.replace("<html ", '<html data-second-build="yes" ', 1))
        with open(os.path.join(copy, "rundfang.js"), "a", encoding="utf-8") as f:
            f.write("\n// the second build\n")
        subprocess.run([sys.executable, os.path.join(HERE, "web_pack.py"), copy], check=True, capture_output=True)
        new, new_files = site_build(copy)
        check(new != old and new_files["rundfang.js"] != old_files["rundfang.js"], "the second build is the first")
        names = ["index.html", "rundfang.js", "rundfang.wasm"]

        # Online again: the old build starts from its cache, and the new one is fetched beside it.
        driver.get(url)
        page.wait_for_game()
        waiting = await_script(driver, """
            const registration = await navigator.serviceWorker.getRegistration();
            for (let i = 0; i < 600 && !registration.waiting; ++i)
              await new Promise(r => setTimeout(r, 100));
            return !!registration.waiting;""", timeout=90)
        check(waiting is True, f"the new build was not fetched: {waiting}")
        second = driver.execute_script("return document.documentElement.dataset.secondBuild || ''")
        caches = await_script(driver, "return (await caches.keys()).sort();")
        served = served_digests(driver, names)
        check(second == "" and served == {n: old_files[n] for n in names},
              f"the open page left its build: {second!r}, {served}")
        check(caches == sorted([f"rundfang-{old}", f"rundfang-{new}"]), f"caches while the new build waits: {caches}")
        print(f"online again: build {old} plays on while build {new} waits beside it")

        # The game closed (the page left) and opened again: the new build, whole. The old worker
        # steps down a moment after its last page has gone; a page opened before that is the old
        # build, whole.
        for opened in range(1, 11):
            driver.get("about:blank")
            time.sleep(2)
            driver.get(url)
            page.wait_for_game()
            second = driver.execute_script("return document.documentElement.dataset.secondBuild || ''")
            if second:
                break
            served = served_digests(driver, names)
            check(served == {n: old_files[n] for n in names}, f"files of two builds: {served}")
        check(second == "yes", "the new build did not start when the game was opened again")
        served = served_digests(driver, names)
        caches = await_script(driver, "return (await caches.keys()).sort();")
        check(served == {n: new_files[n] for n in names}, f"files of two builds: {served}")
        check(caches == [f"rundfang-{new}"], f"the old build's cache stayed: {caches}")
        page.shot("21-new-build")
        print(f"opened again ({opened} time{'s' if opened > 1 else ''}): build {new} whole (page, script and "
              f"wasm), build {old}'s cache gone")
    finally:
        driver.quit()
        server.terminate()


def pixel_ratio_change(driver, url, out):
    """A change of the device pixel ratio alone (a finer screen, a zoom): the canvas follows it
    and the game is drawn whole at the new ratio. Up and down, each on a page of its own. Chromium
    tells a page nothing when an emulated ratio returns to the screen's own 1, so the way down is
    from 3 to 2."""
    for before, after in ((1, 2), (3, 2)):
        page = open_game(driver, url, out, scale=before)
        time.sleep(4.2)
        page.click(*tool("begynd"))
        page.click(*cell(1, 1))
        viewport(driver, scale=after)
        time.sleep(1.0)
        page = Page(driver, out, scale=after)
        picture = page.shot(f"22-pixel-ratio-{before}-to-{after}")
        size = driver.execute_script("const c = document.getElementById('game'); return [c.width, c.height];")
        check(size == [WIDTH * after, HEIGHT * after], f"from ratio {before} to {after} the canvas is {size}")
        check(page.pixel(picture, *cell(1, 1)) in BALL_REDS, f"no ball at ratio {after}")
        check(page.pixel(picture, WIDTH - 5, HEIGHT - 5) == GREEN_BACKGROUND, f"the page is not whole at ratio {after}")
        check(min(page.pixel(picture, 600, 10)) > 200, f"no grey tool bar at ratio {after}")
        check(ball_doubled(picture), f"the ball is not doubled pixel for pixel after the change from {before} to 2")
    viewport(driver)
    print("the pixel ratio changed from 1 to 2 and from 3 to 2 with the same size: the canvas and the game follow")


def leave_question(url, out, work):
    """While a puzzle or a design is in progress, leaving the page asks the browser's own
    question; while the game is idle it does not. The browser's question is read from
    chromedriver's log: chromedriver answers it itself, with leave."""
    driver = own_browser(work, "leave", log="chromedriver.log")
    log = os.path.join(work, "leave", "chromedriver.log")
    page = Page(driver, out)

    def handler_asks():
        return driver.execute_script(
            "const e = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(e);"
            " return e.defaultPrevented;")

    def questions():
        with open(log, encoding="utf-8", errors="replace") as f:
            return len(re.findall(r'Page\.javascriptDialogOpening[^{]*\{[^}]*"type": "beforeunload"', f.read()))

    def reload_asks():
        """Reloads from the page, as the player's reload would, and whether the browser asked."""
        before = questions()
        driver.execute_script("window.notReloaded = true; setTimeout(() => location.reload(), 0)")
        end = time.time() + 20
        while time.time() < end:
            try:
                if not driver.execute_script("return window.notReloaded === true"):
                    break
            except Exception:  # noqa: BLE001 - the page may be between two documents
                pass
            time.sleep(0.2)
        page.wait_for_game()
        time.sleep(4.2)
        return questions() > before

    try:
        open_game(driver, url, out)
        time.sleep(4.2)
        page.click(*cell(2, 2))          # the page has been used: the browser may ask from now on
        check(handler_asks() is False, "idle, the page asks before it is left")
        check(not reload_asks(), "idle, a reload asked")
        page.click(*tool("lavopgave"))
        page.shot("23-design-before-leaving")
        check(handler_asks() is True, "during a design the page does not ask before it is left")
        check(reload_asks(), "during a design a reload did not ask")
        check(handler_asks() is False, "after the reload the page asks before it is left")
        page.click(*tool("begynd"))
        check(handler_asks() is True, "during a puzzle the page does not ask before it is left")
        check(reload_asks(), "during a puzzle a reload did not ask")
    finally:
        driver.quit()
    print("leaving the page asks during a design and a puzzle, not while idle")


def closing_message(url, out, work):
    """The close question ("Afslut") answered Ja ends the game: the page says so in the game's
    language in place of the canvas, and leaving the page asks nothing more."""
    for language, ended, yes in (("da", "Rundfang er lukket. Genindlæs siden for at spille igen.", "j"),
                                 ("en", "Rundfang has closed. Reload the page to play again.", "y")):
        driver = own_browser(work, "closing-" + language, language)
        try:
            page = open_game(driver, url, out)
            time.sleep(4.2)
            page.click(*tool("begynd"))
            page.click(*tool("afslut"), pause=0.8)
            page.shot(f"24-close-question-{language}")
            page.keys(yes, pause=1.0)
            picture = page.shot(f"25-closed-{language}")
            shown = driver.execute_script(
                "return [document.getElementById('status').textContent,"
                " getComputedStyle(document.getElementById('loading')).display,"
                " document.getElementById('game').style.display]")
            check(shown == [ended, "flex", "none"], f"after Afslut in {language!r} the page shows {shown!r}")
            check(page.pixel(picture, 5, 5) == GREEN_BACKGROUND, "the closed page is not the page's own green")
            leaves = driver.execute_script(
                "const e = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(e);"
                " return e.defaultPrevented;")
            check(leaves is False, "the closed game still asks before the page is left")
        finally:
            driver.quit()
    print("Afslut and Ja: the page says that the game has closed, in Danish and in English")


# The phone: Chromium's mobile emulation of an Android phone at a device pixel ratio of 3, in
# portrait and in landscape, played by taps sent through DevTools. Where the controls stand comes
# from the layout rule itself (the page_layout tool beside puzzle_sequence); the pixels show them.
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/116.0.0.0 Mobile Safari/537.36")
PHONES = {"portrait": (390, 844), "landscape": (844, 390)}
PHONE_RATIO = 3
# A dialog's client area inside the frame Qt draws in a page: 4 pixels of border, 18 of title.
DIALOG_BORDER, DIALOG_TITLE = 4, 18
# The touch layouts of the dialogs, in their client areas (the dialogs' own constants).
SETTINGS_STEP_UP = (300 - 12 - 22, 44 + 8 + 22)
SETTINGS_OK = (300 - 12 - 112 - 8 - 56, 124 + 8 + 22)
NAME_BOX = (150, 36 + 22)
NAME_OK = (300 - 12 - 112 - 8 - 56, 36 + 44 + 12 + 22)
STATISTICS_CLOSE_FROM_RIGHT, STATISTICS_BUTTON_Y = 8 + 60, 6 + 22


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def grid_cell(grid, cell, col, row):
    """The rectangle of cell [col, row] of a grid at grid = [x, y, w, h] with cells of side cell."""
    return grid[0] + col * (cell + 1), grid[1] + row * (cell + 1), cell, cell


class PhonePage(Page):
    """The game on an emulated phone, its screenshots named after the orientation it started in."""

    def __init__(self, driver, out, layout_tool, orientation):
        super().__init__(driver, out, scale=PHONE_RATIO)
        self.layout_tool, self.orientation = layout_tool, orientation
        self.size = PHONES[orientation]

    def shot(self, name=None):
        return super().shot(f"phone-{self.orientation}-{name}" if name else None)

    def layout(self, n):
        result = subprocess.run([self.layout_tool, str(self.size[0]), str(self.size[1]), str(n)],
                                capture_output=True, text=True, check=True)
        return json.loads(result.stdout)

    def tap_rect(self, rect, pause=0.5):
        self.tap(*centre(rect), pause=pause)

    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def swipe(self, start, end, steps=12, pause=0.6):
        self.touch("touchStart", [{"x": start[0], "y": start[1]}])
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.touch("touchMove", [{"x": x, "y": y}])
            time.sleep(0.016)
        self.touch("touchEnd", [])
        time.sleep(pause)

    def turn(self, orientation, pause=1.5):
        """The phone turned over: the page takes the other orientation's size, as a browser does."""
        width, height = PHONES[orientation]
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": PHONE_RATIO, "mobile": True,
            "screenOrientation": {"type": orientation + "Primary", "angle": 0 if orientation == "portrait" else 90}})
        self.size = (width, height)
        time.sleep(pause)

    def colours(self, picture, rect):
        x, y, w, h = rect
        s = self.scale
        box = picture.crop((x * s, y * s, (x + w) * s, (y + h) * s))
        return {c for _, c in box.getcolors(1 << 22)}

    def window_opened(self, before, after, layout):
        """The rectangle of a window that opened between two screenshots, without the tool bar."""
        diff = ImageChops.difference(before, after)
        x, y, w, h = (v * self.scale for v in layout["toolBar"])
        diff.paste((0, 0, 0), (x, y, x + w, y + h))
        box = diff.getbbox()
        check(box, "no window opened")
        return tuple(v // self.scale for v in box)

    def closed(self, before, after, box):
        """Whether the page within box is again as it was before the window opened there."""
        region = tuple(v * self.scale for v in box)
        return before.crop(region) == after.crop(region)

    def open(self, rect, name, layout, pause=1.0):
        """Taps rect and returns the screenshot before, the one after and the window opened."""
        before = self.shot()
        self.tap_rect(rect, pause=pause)
        after = self.shot(name)
        return before, after, self.window_opened(before, after, layout)

    def client(self, box):
        """The client area's top-left corner of a window whose frame is box."""
        return box[0] + DIALOG_BORDER, box[1] + 2 * DIALOG_BORDER + DIALOG_TITLE


def check_phone_layout(page, picture, layout, what):
    """The ten buttons and the board on the screen where the rule puts them, and drawn there;
    returns the net size the board has."""
    width, height = page.size
    screen = (0, 0, width, height)
    check(layout["compact"], f"{what}: not the compact layout")
    for i, tool in enumerate(layout["tools"]):
        x, y, w, h = tool
        check(w >= 36 and h >= 36 and x >= 0 and y >= 0 and x + w <= width and y + h <= height,
              f"{what}: button {i + 1} at {tool} is not on the screen at 36 or more")
        colours = page.colours(picture, tool)
        check(GREEN_BACKGROUND not in colours and len(colours) >= 3, f"{what}: no button drawn at {tool}")
    board = layout["board"]
    check(board[0] >= 0 and board[1] >= 0 and board[0] + board[2] <= width and board[1] + board[3] <= height,
          f"{what}: the board {board} is not on the screen {screen}")
    cell = layout["cell"]
    n = board[2] // (cell + 1) - 2
    for col, row in ((0, 0), (n + 1, 0), (0, n + 1), (n + 1, n + 1)):
        check(page.pixel(picture, *centre(grid_cell(board, cell, col, row))) == (128, 128, 128),
              f"{what}: the board's corner ({col}, {row}) is not grey")
    inner = page.colours(picture, grid_cell(board, cell, 1, 1))
    check((255, 255, 255) in inner, f"{what}: the first inner cell is not white")
    return n


def check_targets(page, picture, layout, puzzle, what):
    board, cell = layout["board"], layout["cell"]
    for k in range(1, puzzle["size"] + 1):
        shown = (255, 255, 255) in page.colours(picture, grid_cell(board, cell, 0, k))
        check(shown == (puzzle["rows"][k - 1] > 0), f"{what}: row {k}'s target {puzzle['rows'][k - 1]} shown={shown}")
        shown = (255, 255, 255) in page.colours(picture, grid_cell(board, cell, k, 0))
        check(shown == (puzzle["columns"][k - 1] > 0), f"{what}: column {k}'s target shown={shown}")


def check_solution_shown(page, picture, layout, puzzle, what):
    grid, cell = layout["solution"], layout["solutionCell"]
    for row, line in enumerate(puzzle["solution"]):
        for col, ball in enumerate(line):
            colours = page.colours(picture, grid_cell(grid, cell, col, row))
            check(bool(colours & BALL_GREENS) == (ball == "T"), f"{what}: solution cell ({col + 1}, {row + 1})")


def check_balls(page, picture, layout, balls, colours_wanted, n, what):
    """Exactly the cells of balls hold a ball, of the colours wanted."""
    board, cell = layout["board"], layout["cell"]
    for col in range(1, n + 1):
        for row in range(1, n + 1):
            colours = page.colours(picture, grid_cell(board, cell, col, row))
            has = bool(colours & colours_wanted)
            check(has == ((col, row) in balls), f"{what}: cell ({col}, {row}) ball={has}")


def solution_balls(puzzle):
    return [(col + 1, row + 1) for row, line in enumerate(puzzle["solution"]) for col, b in enumerate(line) if b == "T"]


def play_in(page, layout, puzzle, balls, name):
    """The balls tapped in, the solution shown and the board checked: every ball of the solution
    and no other turns green, the solution beside it."""
    tools, n = layout["tools"], puzzle["size"]
    for col, row in balls:
        page.tap_rect(grid_cell(layout["board"], layout["cell"], col, row), pause=0.25)
    page.tap_rect(tools[4])
    page.tap_rect(tools[3])
    solved = page.shot(name)
    check_balls(page, solved, layout, solution_balls(puzzle), BALL_GREENS, n, f"size {n} checked")
    check_solution_shown(page, solved, layout, puzzle, f"size {n} checked")


def check_touch_rules(page, driver):
    """No zoom by a double tap, no pull to reload, no scrolling, no long-press menu."""
    driver.execute_script("window.rundfangMarker = 1; window.rundfangMenus = [];"
                          "window.addEventListener('contextmenu', e => rundfangMenus.push(e.defaultPrevented));")
    styles = driver.execute_script(
        "const s = e => getComputedStyle(e); const h = document.documentElement, b = document.body,"
        " c = document.getElementById('game');"
        "return [s(h).touchAction, s(b).touchAction, s(c).touchAction, s(h).overscrollBehaviorY,"
        " s(b).overscrollBehaviorY, s(b).userSelect || s(b).webkitUserSelect];")
    check(styles == ["none", "none", "none", "none", "none", "none"], f"the page's touch rules are {styles}")
    width, height = page.size
    # A double tap on the green below or beside the board.
    for _ in range(2):
        page.tap(width - 12, height - 12, pause=0.08)
    time.sleep(0.5)
    # A pull down from the top, and a long press.
    page.swipe((width // 2, 20), (width // 2, height - 20))
    page.touch("touchStart", [{"x": width - 12, "y": height - 12}])
    time.sleep(1.2)
    page.touch("touchEnd", [])
    time.sleep(0.4)
    state = driver.execute_script(
        "return [window.visualViewport.scale, window.scrollY, document.scrollingElement.scrollTop,"
        " window.rundfangMarker, window.rundfangMenus];")
    check(state[0] == 1 and state[1] == 0 and state[2] == 0, f"the page zoomed or scrolled: {state}")
    check(state[3] == 1, "the page was reloaded by the pull")
    check(all(state[4]), f"a long press opened the browser's menu: {state[4]}")
    prevented = driver.execute_script(
        "const e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});"
        "document.getElementById('game').dispatchEvent(e); return e.defaultPrevented;")
    check(prevented, "the page lets the browser's menu open")
    print(f"    touch: no zoom, scroll or reload; long press menus {state[4] or 'none raised'}, prevented")


def play_phone(driver, url, out, downloads, layout_tool, puzzles, orientation):
    page = PhonePage(driver, out, layout_tool, orientation)
    other = "landscape" if orientation == "portrait" else "portrait"
    driver.get(url)
    page.wait_for_game()
    time.sleep(4.0)
    check(driver.execute_script("return navigator.maxTouchPoints") > 0, "the browser has no touch screen")

    # 1. The start: ten buttons and an empty board of size 3, all on the screen.
    layout = page.layout(3)
    start = page.shot("01-start")
    check_phone_layout(page, start, layout, "the start")
    print(f"{orientation}: ten buttons and the board on the screen, cells of {layout['cell']}")
    check_touch_rules(page, driver)

    # 2. A puzzle begun by a tap, its solution shown and compared with the core's, played in by
    # taps (each tap toggles its own cell) and checked green with the solution beside it.
    first = puzzles[0]
    tools = layout["tools"]
    page.tap_rect(tools[0])
    check_targets(page, page.shot(), layout, first, "puzzle 1")
    page.tap_rect(tools[4])
    check_solution_shown(page, page.shot("02-solution"), layout, first, "puzzle 1")
    balls = solution_balls(first)
    play_in(page, layout, first, balls, "03-solved")
    print(f"    puzzle 1 of size 3 as the core deals it, played in by {len(balls)} taps and checked green")

    # 3. The size set to 9 by taps alone: the settings' step button, then OK.
    _, _, box = page.open(tools[6], "04-settings", layout)
    left, top = page.client(box)
    for _ in range(6):
        page.tap(left + SETTINGS_STEP_UP[0], top + SETTINGS_STEP_UP[1], pause=0.3)
    page.shot("05-settings-nine")
    page.tap(left + SETTINGS_OK[0], top + SETTINGS_OK[1], pause=1.0)
    layout = page.layout(9)
    nine = page.shot()
    check(check_phone_layout(page, nine, layout, "size 9") == 9, "the board is not of size 9")
    print(f"    settings at {box}: size 9 set by taps; cells of {layout['cell']}")

    # 4. A 9 x 9 puzzle: its solution shown, half played in, the phone turned over and back, the
    # rest played in, checked green beside its solution.
    second = puzzles[1]
    tools = layout["tools"]
    page.tap_rect(tools[0])
    check_targets(page, page.shot(), layout, second, "puzzle 2")
    balls = solution_balls(second)
    half = balls[:len(balls) // 2]
    for col, row in half:
        page.tap_rect(grid_cell(layout["board"], layout["cell"], col, row), pause=0.25)
    page.tap_rect(tools[4])
    check_solution_shown(page, page.shot("06-nine-half"), layout, second, "puzzle 2")
    for turned in (other, orientation):
        page.turn(turned)
        layout = page.layout(9)
        picture = page.shot(f"07-turned-{turned}")
        check_phone_layout(page, picture, layout, f"turned to {turned}")
        check_balls(page, picture, layout, half, BALL_REDS, 9, f"turned to {turned}")
        check_solution_shown(page, picture, layout, second, f"turned to {turned}")
    tools = layout["tools"]
    play_in(page, layout, second, balls[len(balls) // 2:], "08-nine-solved")
    print("    puzzle 2 of size 9 turned over and back mid-puzzle, solved by taps, beside its solution")

    # 5. The statistics, closed by a tap on Luk.
    before, _, box = page.open(tools[7], "09-statistics", layout)
    _, top = page.client(box)
    page.tap(box[2] - DIALOG_BORDER - STATISTICS_CLOSE_FROM_RIGHT, top + STATISTICS_BUTTON_Y, pause=1.0)
    check(page.closed(before, page.shot(), box), "Luk did not close the statistics")
    print(f"    statistics at {box}, closed by a tap")

    # 6. A question: a new puzzle over one in play asks "Ny opgave?"; a tap on Nej keeps it.
    page.tap_rect(tools[0])
    ball = grid_cell(layout["board"], layout["cell"], 1, 1)
    page.tap_rect(ball)
    before, _, box = page.open(tools[0], "10-question", layout)
    # Nej is the right-hand button of the two in the bottom row, centred in the dialog.
    page.tap((box[0] + box[2]) // 2 + 70, box[3] - DIALOG_BORDER - 35, pause=1.0)
    after = page.shot()
    check(page.closed(before, after, box), "Nej did not close the question")
    check(page.colours(after, ball) & BALL_REDS, "Nej did not keep the puzzle")
    print(f"    question at {box}, answered Nej by a tap")

    # 7. A print: the name prompt, typed into through the phone's keyboard, finished with OK.
    downloads_before = empty_downloads(downloads)
    _, _, box = page.open(tools[5], "11-name-prompt", layout)
    check(box[3] <= page.size[1] // 2 + 2, f"the name prompt {box} is not above the keyboard's half")
    left, top = page.client(box)
    page.tap(left + NAME_BOX[0], top + NAME_BOX[1])
    keyboard = driver.execute_script("return document.activeElement && document.activeElement.tagName")
    check(keyboard == "INPUT", f"no keyboard offered for the name ({keyboard})")
    # Regression: a word the keyboard commits at once (a suggestion) reached the box as its last
    # letter only.
    driver.execute_cdp_cmd("Input.insertText", {"text": "Telefon"})
    time.sleep(0.5)
    page.shot("12-name-typed")
    page.tap(left + NAME_OK[0], top + NAME_OK[1], pause=1.5)
    pdf = wait_download(downloads, downloads_before)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    check("Telefon" in text, f"the printed page does not carry the typed name: {text[:200]!r}")
    print(f"    name prompt at {box}: typed through the phone's keyboard, OK tapped, printed")

    # 8. The help: from the help button's menu, scrolled by a swipe, closed by Luk; then About.
    before, _, menu = page.open(tools[8], "13-help-menu", layout, pause=0.8)
    page.tap(menu[0] + 40, menu[1] + 24, pause=1.5)
    helpshot = page.shot("14-help")
    box = page.window_opened(before, helpshot, layout)
    middle = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
    page.swipe((middle[0], middle[1] + 100), (middle[0], middle[1] - 100), pause=1.0)
    swiped = page.shot("15-help-swiped")
    check(swiped != helpshot, "a swipe did not scroll the help")
    highlight = page.colours(swiped, (box[0] + 10, box[1] + 40, box[2] - box[0] - 20, box[3] - box[1] - 100))
    check((0x30, 0x8c, 0xc6) not in highlight, "the swipe selected text in the help")
    page.tap(box[2] - DIALOG_BORDER - 11 - 45, box[3] - DIALOG_BORDER - 11 - 22, pause=1.0)
    check(page.closed(before, page.shot(), box), "Luk did not close the help")
    page.tap_rect(tools[8], pause=0.8)
    page.tap(menu[0] + 40, menu[3] - 24, pause=1.2)
    about = page.shot("16-about")
    box = page.window_opened(before, about, layout)
    page.tap((box[0] + box[2]) // 2, box[3] - DIALOG_BORDER - 8 - 22, pause=1.0)
    check(page.closed(before, page.shot(), box), "OK did not close About")
    print(f"    help scrolled by a swipe and closed by a tap; About at {box} closed by a tap")


def phone_browser(work, name, orientation):
    """A browser of its own (profile and downloads in work/name) emulating the phone held in
    orientation; returns it and its downloads folder."""
    width, height = PHONES[orientation]
    folder = os.path.join(work, name)
    downloads = os.path.join(folder, "downloads")
    os.makedirs(downloads)
    mobile = {"deviceMetrics": {"width": width, "height": height, "pixelRatio": PHONE_RATIO, "touch": True},
              "userAgent": PHONE_AGENT}
    return browser(downloads, os.path.join(folder, "profile"), mobile=mobile), downloads


def phone_installed_offline(site, out, work, layout_tool):
    """On the phone, in portrait: Chromium finds the page installable, and after one visit a
    reload with the server stopped starts the game, laid out for the phone."""
    server, url = serve(site)
    driver, _ = phone_browser(work, "phone-offline", "portrait")
    page = PhonePage(driver, out, layout_tool, "portrait")
    try:
        driver.get(url)
        page.wait_for_game()
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        check(errors == [], f"Chromium finds the page not installable on the phone: {errors}")
        build, _ = site_build(site)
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


def phone(site, url, out, work, sequence):
    """The phone part: the page played on an emulated phone started in each orientation, then
    installed and started offline."""
    layout_tool = os.path.join(os.path.dirname(os.path.abspath(sequence)), "page_layout")
    puzzles = json.loads(subprocess.run([sequence, "3", "9"], capture_output=True, text=True, check=True).stdout)
    for orientation in PHONES:
        driver, downloads = phone_browser(work, "phone-" + orientation, orientation)
        try:
            play_phone(driver, url, out, downloads, layout_tool, puzzles, orientation)
        except CheckFailed:
            PhonePage(driver, out, layout_tool, orientation).shot("failure")
            raise
        finally:
            driver.quit()
    phone_installed_offline(site, out, work, layout_tool)


def main():
    args = sys.argv[1:]
    if len(args) < 3:
        sys.exit(__doc__)
    site, out, sequence = args[:3]
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="rundfang-web-check.")
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    server, url = serve(site)
    driver = browser(downloads, os.path.join(work, "profile"))
    try:
        puzzles = json.loads(subprocess.run([sequence, "3", "5"], capture_output=True, text=True,
                                            check=True).stdout)
        if "--phone" not in args:
            play(driver, url, out, downloads, puzzles)
            dialogs_twice_by_keys(driver, url, out)
            hidpi(driver, url, out)
            page_language(url, out, work)
            install_and_offline(site, out, work)
            new_build_reaches_player(site, out, work)
            pixel_ratio_change(driver, url, out)
            leave_question(url, out, work)
            closing_message(url, out, work)
        phone(site, url, out, work, sequence)
        web_phone_player.play(url, out, work, sequence, sys.modules[__name__])
        print(f"PASS: screenshots and printed pages in {out}")
    except CheckFailed as failure:
        try:
            Page(driver, out).shot("failure")
            for entry in driver.get_log("browser")[-20:]:
                print("browser:", entry.get("message"), file=sys.stderr)
        except Exception:  # noqa: BLE001 - the failure itself is what is reported
            pass
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        driver.quit()
        server.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
