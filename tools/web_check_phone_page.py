"""The game on an emulated phone, for the web check's phone parts: the browser emulating it, the
page tapped and swiped through DevTools (PhonePage), and the layout rule's places for the controls.

The phone is Chromium's mobile emulation of an Android phone at a device pixel ratio of 3, in
portrait and in landscape. Where the controls stand comes from the layout rule itself (the
page_layout tool beside puzzle_sequence); the pixels show them.
"""
import json
import os
import subprocess
import time

from PIL import ImageChops

from web_check_common import GREEN_BACKGROUND, GREY, WHITE, Page, browser, check

PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/116.0.0.0 Mobile Safari/537.36")
PHONES = {"portrait": (390, 844), "landscape": (844, 390)}
PHONE_RATIO = 3
# A dialog's client area inside the frame Qt draws in a page: 4 pixels of border, 18 of title.
DIALOG_BORDER, DIALOG_TITLE = 4, 18


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def grid_cell(grid, cell, col, row):
    """The rectangle of cell [col, row] of a grid at grid = [x, y, w, h] with cells of side cell."""
    return grid[0] + col * (cell + 1), grid[1] + row * (cell + 1), cell, cell


def layout_tool(run):
    """The page_layout tool, built beside puzzle_sequence."""
    return os.path.join(os.path.dirname(os.path.abspath(run.sequence)), "page_layout")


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
        check(page.pixel(picture, *centre(grid_cell(board, cell, col, row))) == GREY,
              f"{what}: the board's corner ({col}, {row}) is not grey")
    inner = page.colours(picture, grid_cell(board, cell, 1, 1))
    check(WHITE in inner, f"{what}: the first inner cell is not white")
    return n
