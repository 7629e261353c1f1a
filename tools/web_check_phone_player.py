"""The web check's part for what a new player meets on phones of two sizes, in Danish and English.

On a 390 x 844 and a 320 x 568 phone at a device pixel ratio of 3, started in portrait and turned
over, in a Danish and an English browser: puzzles of sizes 3, 5 and 9 dealt, shown beside their
solution (the board's twin, its cells lined up with the board's) and solved by taps; a finger held
on a tool button shows the button's name below it and runs nothing; the design button, disabled and
enabled, in both orientations, and a tap on it that hands the design over and leaves the keyboard
focus off the last tool button; the help filling the screen.
"""
import json
import os
import subprocess
import time

from PIL import ImageChops

from web_check_common import GREEN_BACKGROUND, CheckFailed, Page, browser, check
from web_check_phone import SETTINGS_OK, SETTINGS_STEP_UP, check_solution_shown, play_in, solution_balls
from web_check_phone_page import (DIALOG_BORDER, PHONE_AGENT, PHONE_RATIO, PhonePage, centre, check_phone_layout,
                                  grid_cell, layout_tool)

PHONE_SIZES = ((390, 844), (320, 568))
LANGUAGES = ("da", "en")


def turned(size):
    return size[1], size[0]


class SizedPhonePage(PhonePage):
    """A phone of any size, its screenshots named after the language and the phone."""

    def __init__(self, driver, out, layout_tool, language, portrait):
        super().__init__(driver, out, layout_tool, "portrait")
        self.language, self.portrait = language, portrait
        self.size = portrait

    @property
    def label(self):
        orientation = "portrait" if self.size == self.portrait else "landscape"
        return f"{self.language}-{self.portrait[0]}x{self.portrait[1]}-{orientation}"

    def shot(self, name=None):
        return Page.shot(self, f"met-{self.label}-{name}" if name else None)

    def turn_to(self, size, pause=1.5):
        landscape = size[0] > size[1]
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": PHONE_RATIO, "mobile": True,
            "screenOrientation": {"type": "landscapePrimary" if landscape else "portraitPrimary",
                                  "angle": 90 if landscape else 0}})
        self.size = size
        time.sleep(pause)


def changed(before, after, scale):
    """The box, in the game's pixels, in which two screenshots differ; None where they do not."""
    box = ImageChops.difference(before, after).getbbox()
    return tuple(v // scale for v in box) if box else None


def without_tool_bar(page, picture, layout):
    x, y, w, h = (v * page.scale for v in layout["toolBar"])
    picture = picture.copy()
    picture.paste((0, 0, 0), (x, y, x + w, y + h))
    return picture


def crop(page, picture, rect):
    x, y, w, h = rect
    s = page.scale
    return picture.crop((x * s, y * s, (x + w) * s, (y + h) * s))


def boards(page, puzzle, portrait):
    """The puzzle begun, its solution shown beside it in both orientations, then solved by taps."""
    n = puzzle["size"]
    for size in (portrait, turned(portrait)):
        page.turn_to(size)
        layout = page.layout(n)
        if size == portrait:
            page.tap_rect(layout["tools"][0])
            page.tap_rect(layout["tools"][4])
        picture = page.shot(f"board-{n}")
        shown = check_phone_layout(page, picture, layout, f"{page.label}, size {n}")
        check(shown == n, f"{page.label}: the board is not of size {n}")
        check_solution_shown(page, picture, layout, puzzle, f"{page.label}, size {n}")
        board, solution, pitch = layout["board"], layout["solution"], layout["cell"] + 1
        check(layout["solutionCell"] == layout["cell"], f"{page.label}: the solution's cells are not the board's")
        lined_up = solution[0] == board[0] + pitch if size == portrait else solution[1] == board[1] + pitch
        check(lined_up, f"{page.label}: the solution {solution} is out of line with the board {board}")
        print(f"    {page.label}: size {n} in cells of {layout['cell']}, the solution lined up under its twin")
    page.turn_to(portrait)
    layout = page.layout(n)
    play_in(page, layout, puzzle, solution_balls(puzzle), f"board-{n}-solved")
    return layout


def set_size(page, layout, steps):
    """The size raised by steps taps on the settings' step button, then OK."""
    _, _, box = page.open(layout["tools"][6], None, layout)
    left, top = page.client(box)
    for _ in range(steps):
        page.tap(left + SETTINGS_STEP_UP[0], top + SETTINGS_STEP_UP[1], pause=0.3)
    page.tap(left + SETTINGS_OK[0], top + SETTINGS_OK[1], pause=1.0)


def long_press(page, layout):
    """A finger held on the first tool button shows its name below it; nothing runs."""
    button = layout["tools"][0]
    before = page.shot()
    x, y = centre(button)
    page.touch("touchStart", [{"x": x, "y": y}])
    time.sleep(1.5)
    held = page.shot("long-press")
    page.touch("touchEnd", [])
    time.sleep(3.0)
    after = page.shot()
    tip = changed(before, held, page.scale)
    check(tip, f"{page.label}: a finger held on the button showed nothing")
    _, top, _, height = button
    check(tip[1] >= top + height, f"{page.label}: the name {tip} is not below the button {button}")
    check(changed(before, after, page.scale) is None,
          f"{page.label}: something changed after the long press: {changed(before, after, page.scale)}")
    print(f"    {page.label}: a long press shows the name at {tip}, and runs nothing")


def design(page, portrait, n):
    """The design button disabled and enabled in both orientations, then tapped: the design is
    handed over and the last tool button does not take the focus frame."""
    layout = page.layout(n)
    page.tap_rect(layout["tools"][2], pause=0.8)
    for size in (portrait, turned(portrait)):
        page.turn_to(size)
        layout = page.layout(n)
        first = grid_cell(layout["board"], layout["cell"], 1, 1)
        off = page.shot("design-disabled")
        page.tap_rect(first, pause=0.4)
        on = page.shot("design-enabled")
        button = layout["designButton"]
        check(crop(page, off, button) != crop(page, on, button),
                   f"{page.label}: the design button did not change when the design got a ball")
        if size == portrait:
            page.tap_rect(first, pause=0.4)     # off again, for the other orientation to show
    tools = layout["tools"]
    before = page.shot()
    page.tap_rect(layout["designButton"], pause=0.8)
    after = page.shot("design-handed-over")
    check(GREEN_BACKGROUND in page.colours(after, layout["designButton"]),
          f"{page.label}: the design button still shows after the hand-over")
    check(crop(page, before, tools[9]) == crop(page, after, tools[9]),
          f"{page.label}: the last tool button changed (took the focus) at the hand-over")
    print(f"    {page.label}: the design button shown both ways, tapped: handed over, the focus not on the last button")
    page.turn_to(portrait)


def help_fills(page, portrait, n):
    """The help from the help button's menu fills the screen, in both orientations."""
    for size in (portrait, turned(portrait)):
        page.turn_to(size)
        layout = page.layout(n)
        before = page.shot()
        page.tap_rect(layout["tools"][8], pause=0.8)
        menu = page.window_opened(before, page.shot(), layout)
        page.tap(menu[0] + 40, menu[1] + 24, pause=1.5)
        shown = page.shot("help")
        box = changed(before, shown, page.scale)
        width, height = page.size
        check(box and box[0] <= 1 and box[1] <= 1 and box[2] >= width - 1 and box[3] >= height - 1,
                   f"{page.label}: the help at {box} does not fill the screen {width} x {height}")
        page.tap(box[2] - DIALOG_BORDER - 11 - 45, box[3] - DIALOG_BORDER - 11 - 22, pause=1.0)
        # The help button may keep the focus frame it took; the rest is as it was.
        check(changed(without_tool_bar(page, before, layout), without_tool_bar(page, page.shot(), layout),
                      page.scale) is None, f"{page.label}: Luk did not close the help")
        print(f"    {page.label}: the help fills the screen and closes by Luk")
    page.turn_to(portrait)


def play_one(url, out, work, tool, puzzles, language, portrait):
    name = f"met-{language}-{portrait[0]}x{portrait[1]}"
    folder = os.path.join(work, name)
    downloads = os.path.join(folder, "downloads")
    os.makedirs(downloads)
    mobile = {"deviceMetrics": {"width": portrait[0], "height": portrait[1], "pixelRatio": PHONE_RATIO,
                                "touch": True}, "userAgent": PHONE_AGENT}
    driver = browser(downloads, os.path.join(folder, "profile"), language=language, mobile=mobile)
    page = SizedPhonePage(driver, out, tool, language, portrait)
    try:
        driver.get(url)
        page.wait_for_game()
        time.sleep(4.0)
        print(f"{name}:")
        long_press(page, page.layout(3))
        page.turn_to(turned(portrait))
        long_press(page, page.layout(3))
        page.turn_to(portrait)
        three, five, nine = puzzles
        layout = boards(page, three, portrait)
        set_size(page, layout, 2)
        layout = boards(page, five, portrait)
        set_size(page, layout, 4)
        boards(page, nine, portrait)
        design(page, portrait, 9)
        help_fills(page, portrait, 9)
    except CheckFailed:
        page.shot("failure")
        raise
    finally:
        driver.quit()


def play_new_player(run):
    """Every phone in every language, each a browser of its own."""
    puzzles = json.loads(subprocess.run([run.sequence, "3", "5", "9"], capture_output=True, text=True,
                                        check=True).stdout)
    for language in LANGUAGES:
        for portrait in PHONE_SIZES:
            play_one(run.url, run.out, run.work, layout_tool(run), puzzles, language, portrait)
