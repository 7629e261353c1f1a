"""What every part of the web check shares: the server, the browser (and a first visit in it, or
storage refused), the game in a tab (Page), the main window's layout on the desktop page, its
pixels, downloads and printed pages, and the Run each part is given.

The main window fills a page of WIDTH x HEIGHT; its tool bar's buttons and board's cells stand at
fixed pixels there (tool, cell). A check fails by raising CheckFailed (check), which the entry,
web_check.py, reports.
"""
import dataclasses
import io
import json
import os
import subprocess
import sys
import time
import urllib.parse

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

import web_serve

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1024, 768
GREEN_BACKGROUND = (0x00, 0x80, 0x40)
WHITE, GREY = (255, 255, 255), (128, 128, 128)      # an inner cell, a target cell
BALL_GREENS = {(0x00, 0xFF, 0x00), (0x00, 0x80, 0x00)}
BALL_REDS = {(0xFF, 0x00, 0x00), (0x80, 0x00, 0x00)}


class CheckFailed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise CheckFailed(what)


@dataclasses.dataclass
class Run:
    """What each part of the check is given."""
    site: str        # the page's folder, as the web build assembled it
    url: str         # where the page is served for the parts that share a server
    out: str         # screenshots and printed pages
    work: str        # a scratch folder: profiles, downloads, copies of the page
    sequence: str    # the desktop build's puzzle_sequence
    driver: object   # the browser the parts share
    downloads: str   # its downloads folder

    def puzzles(self, smallest, largest):
        """The puzzles a fresh game deals, from size smallest to size largest."""
        result = subprocess.run([self.sequence, str(smallest), str(largest)], capture_output=True, text=True,
                                check=True)
        return json.loads(result.stdout)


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


def own_browser(work, name, language="da", log=None):
    """A browser with a profile of its own in work/name: no worker, cache or storage of the other
    checks; with log, chromedriver's log there under that name."""
    folder = os.path.join(work, name)
    os.makedirs(folder)
    return browser(folder, os.path.join(folder, "profile"), language, log=log and os.path.join(folder, log))


def first_visit(driver, url):
    """Forgets the run that the page at url keeps in this browser, so that its next load starts as
    a first visit."""
    origin = urllib.parse.urlunsplit(urllib.parse.urlsplit(url)[:2] + ("", "", ""))
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "local_storage"})


def refuse_storage(driver):
    """Every page this browser opens from now on finds storage blocked, as a private window or a
    browser that blocks site data does: localStorage throws."""
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
        "Object.defineProperty(window, 'localStorage', {configurable: true, get() {"
        " throw new DOMException('Storage is blocked', 'SecurityError'); }});")})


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


def open_game(driver, url, out, scale=1):
    """The page loaded at a pixel ratio until the game runs."""
    page = Page(driver, out, scale)
    viewport(driver, scale)
    driver.get(url)
    page.wait_for_game()
    return page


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


def ball_doubled(picture):
    """Whether the ball in cell (1, 1) is drawn at a device pixel ratio of 2, pixel for pixel."""
    x0, y0 = 8 + 30 + 2, 48 + 30 + 2      # the ball's 25 x 25 picture
    return all(
        len({picture.getpixel((2 * (x0 + i) + dx, 2 * (y0 + j) + dy)) for dx in (0, 1) for dy in (0, 1)}) == 1
        for i in range(25) for j in range(25))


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


def pdf_text(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout


def measure(pdf):
    result = subprocess.run([sys.executable, os.path.join(HERE, "measure_squares.py"), pdf],
                            capture_output=True, text=True)
    print("   ", result.stdout.strip().replace("\n", "\n    "))
    check(result.returncode == 0, f"the printed squares are not 0.6 inch: {result.stdout}{result.stderr}")


def page_picture(pdf, name, out):
    subprocess.run(["pdftoppm", "-r", "50", "-png", "-singlefile", pdf, os.path.join(out, name)], check=True)
