"""The web check's phone part: the game played by taps on an emulated phone started once in portrait
(390 x 844) and once in landscape (844 x 390).

The buttons and the board on the screen where the layout rule puts them; the page's touch rules;
a puzzle begun, shown, played in and checked; the size set to 9 in the settings; a 9 x 9 puzzle
turned over and back mid-game and solved beside its solution; the statistics; a question; the name
prompt typed into through the phone's keyboard; the help scrolled by a swipe; and About.
"""
import time

from web_check_common import BALL_GREENS, BALL_REDS, WHITE, CheckFailed, check, empty_downloads, pdf_text, wait_download
from web_check_phone_page import (DIALOG_BORDER, PHONES, PhonePage, check_phone_layout, grid_cell, layout_tool,
                                  phone_browser)

# The touch layouts of the dialogs, in their client areas (the dialogs' own constants).
SETTINGS_STEP_UP = (300 - 12 - 22, 44 + 8 + 22)
SETTINGS_OK = (300 - 12 - 112 - 8 - 56, 124 + 8 + 22)
NAME_BOX = (150, 36 + 22)
NAME_OK = (300 - 12 - 112 - 8 - 56, 36 + 44 + 12 + 22)
STATISTICS_CLOSE_FROM_RIGHT, STATISTICS_BUTTON_Y = 8 + 60, 6 + 22


def play_phones(run):
    """The page played on an emulated phone started in each orientation, each a browser of its own."""
    tool = layout_tool(run)
    puzzles = run.puzzles(3, 9)
    for orientation in PHONES:
        driver, downloads = phone_browser(run.work, "phone-" + orientation, orientation)
        try:
            play_phone(PhonePage(driver, run.out, tool, orientation), run.url, downloads, puzzles)
        except CheckFailed:
            PhonePage(driver, run.out, tool, orientation).shot("failure")
            raise
        finally:
            driver.quit()


def play_phone(page, url, downloads, puzzles):
    page.driver.get(url)
    page.wait_for_game()
    time.sleep(4.0)
    check(page.driver.execute_script("return navigator.maxTouchPoints") > 0, "the browser has no touch screen")
    layout = start_on_screen(page)
    check_touch_rules(page, page.driver)
    first_puzzle_by_taps(page, layout, puzzles[0])
    layout = size_nine_by_taps(page, layout)
    layout = nine_turned_and_solved(page, layout, puzzles[1])
    statistics_closed(page, layout)
    question_answered_no(page, layout)
    name_typed_and_printed(page, layout, downloads)
    help_and_about(page, layout)


def check_targets(page, picture, layout, puzzle, what):
    board, cell = layout["board"], layout["cell"]
    for k in range(1, puzzle["size"] + 1):
        shown = WHITE in page.colours(picture, grid_cell(board, cell, 0, k))
        check(shown == (puzzle["rows"][k - 1] > 0), f"{what}: row {k}'s target {puzzle['rows'][k - 1]} shown={shown}")
        shown = WHITE in page.colours(picture, grid_cell(board, cell, k, 0))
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


def start_on_screen(page):
    """The start: ten buttons and an empty board of size 3, all on the screen."""
    layout = page.layout(3)
    start = page.shot("01-start")
    check_phone_layout(page, start, layout, "the start")
    print(f"{page.orientation}: ten buttons and the board on the screen, cells of {layout['cell']}")
    return layout


def first_puzzle_by_taps(page, layout, first):
    """A puzzle begun by a tap, its solution shown and compared with the core's, played in by taps
    (each tap toggles its own cell) and checked green with the solution beside it."""
    tools = layout["tools"]
    page.tap_rect(tools[0])
    check_targets(page, page.shot(), layout, first, "puzzle 1")
    page.tap_rect(tools[4])
    check_solution_shown(page, page.shot("02-solution"), layout, first, "puzzle 1")
    balls = solution_balls(first)
    play_in(page, layout, first, balls, "03-solved")
    print(f"    puzzle 1 of size 3 as the core deals it, played in by {len(balls)} taps and checked green")


def size_nine_by_taps(page, layout):
    """The size set to 9 by taps alone: the settings' step button, then OK; returns the new layout."""
    _, _, box = page.open(layout["tools"][6], "04-settings", layout)
    left, top = page.client(box)
    for _ in range(6):
        page.tap(left + SETTINGS_STEP_UP[0], top + SETTINGS_STEP_UP[1], pause=0.3)
    page.shot("05-settings-nine")
    page.tap(left + SETTINGS_OK[0], top + SETTINGS_OK[1], pause=1.0)
    layout = page.layout(9)
    nine = page.shot()
    check(check_phone_layout(page, nine, layout, "size 9") == 9, "the board is not of size 9")
    print(f"    settings at {box}: size 9 set by taps; cells of {layout['cell']}")
    return layout


def nine_turned_and_solved(page, layout, second):
    """A 9 x 9 puzzle: its solution shown, half played in, the phone turned over and back, the rest
    played in, checked green beside its solution; returns the layout turned back."""
    other = "landscape" if page.orientation == "portrait" else "portrait"
    page.tap_rect(layout["tools"][0])
    check_targets(page, page.shot(), layout, second, "puzzle 2")
    balls = solution_balls(second)
    half = balls[:len(balls) // 2]
    for col, row in half:
        page.tap_rect(grid_cell(layout["board"], layout["cell"], col, row), pause=0.25)
    page.tap_rect(layout["tools"][4])
    check_solution_shown(page, page.shot("06-nine-half"), layout, second, "puzzle 2")
    for turned in (other, page.orientation):
        page.turn(turned)
        layout = page.layout(9)
        picture = page.shot(f"07-turned-{turned}")
        check_phone_layout(page, picture, layout, f"turned to {turned}")
        check_balls(page, picture, layout, half, BALL_REDS, 9, f"turned to {turned}")
        check_solution_shown(page, picture, layout, second, f"turned to {turned}")
    play_in(page, layout, second, balls[len(balls) // 2:], "08-nine-solved")
    print("    puzzle 2 of size 9 turned over and back mid-puzzle, solved by taps, beside its solution")
    return layout


def statistics_closed(page, layout):
    """The statistics, closed by a tap on Luk."""
    before, _, box = page.open(layout["tools"][7], "09-statistics", layout)
    _, top = page.client(box)
    page.tap(box[2] - DIALOG_BORDER - STATISTICS_CLOSE_FROM_RIGHT, top + STATISTICS_BUTTON_Y, pause=1.0)
    check(page.closed(before, page.shot(), box), "Luk did not close the statistics")
    print(f"    statistics at {box}, closed by a tap")


def question_answered_no(page, layout):
    """A new puzzle over one in play asks "Ny opgave?"; a tap on Nej keeps it."""
    tools = layout["tools"]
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


def name_typed_and_printed(page, layout, downloads):
    """A print: the name prompt, typed into through the phone's keyboard, finished with OK."""
    driver = page.driver
    downloads_before = empty_downloads(downloads)
    _, _, box = page.open(layout["tools"][5], "11-name-prompt", layout)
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
    text = pdf_text(pdf)
    check("Telefon" in text, f"the printed page does not carry the typed name: {text[:200]!r}")
    print(f"    name prompt at {box}: typed through the phone's keyboard, OK tapped, printed")


def help_and_about(page, layout):
    """The help: from the help button's menu, scrolled by a swipe, closed by Luk; then About."""
    tools = layout["tools"]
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
