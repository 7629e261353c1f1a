"""The web check's desktop part: the game played on a page of 1024 x 768 by mouse and keys.

play: the tab's title and icon; the splash over the page-filling main window; "Start opgave" deals
the core's first puzzle of size 3 (targets and solution compared with puzzle_sequence's); the
solution played in and checked turns the balls green; "Ny opgave?" answered Nej; the size set to
5; the statistics printed through the name prompt over the statistics window; the help; a reload
mid-puzzle keeps the puzzle; a puzzle printed, each printed page a download whose squares are
measured (0.6 inch); a tap places a ball. dialogs_twice_by_keys: the settings and About, opened
twice, take the keys at once and hand them back. hidpi: at a device pixel ratio of 2 the balls are
pixel-doubled. The parts after play share its browser and start each from a first visit.
"""
import os
import shutil
import time

from selenium.webdriver.common.keys import Keys

from web_check_common import (BALL_GREENS, BALL_REDS, GREEN_BACKGROUND, GREY, HEIGHT, WHITE, WIDTH, Page, ball_doubled,
                              cell, cell_colours, changed_box, check, empty_downloads, first_visit, measure,
                              page_picture, pdf_text, solution_cell, tool, viewport, wait_download)


def play(run):
    page = Page(run.driver, run.out)
    first = run.puzzles(3, 5)[0]
    opened(page, run.url)
    splash_over_window(page)
    splash_gone(page)
    first_puzzle_dealt(page, first)
    solution_played_in(page, first)
    question_answered_no(page)
    size_set_to_five(page)
    statistics_printed(page, run.downloads)
    help_shown(page)
    reload_keeps_puzzle(page)
    puzzle_printed(page, run.downloads)
    tap_places_ball(page)


def opened(page, url):
    driver = page.driver
    viewport(driver)
    driver.get(url)
    check(driver.title == "Rundfang", f"the tab's title is {driver.title!r}")
    icon = driver.execute_script("return document.querySelector('link[rel=icon]').href")
    check(icon.endswith(".png"), "the tab has no icon")
    page.wait_for_game()
    time.sleep(0.8)


def splash_over_window(page):
    """The splash stands over the main window, which fills the page from its top-left corner."""
    splash = page.shot("01-splash")
    check(page.pixel(splash, WIDTH // 2, HEIGHT // 2 + 90) != GREEN_BACKGROUND, "no splash over the main window")
    check(page.pixel(splash, WIDTH - 5, HEIGHT - 5) == GREEN_BACKGROUND, "the main window does not fill the page")
    print("splash shown over the page-filling main window")


def splash_gone(page):
    """The splash goes after three seconds: an empty board of size 3."""
    time.sleep(3.5)
    empty = page.shot("02-empty-board")
    check(page.pixel(empty, WIDTH // 2, HEIGHT // 2 + 90) == GREEN_BACKGROUND, "the splash is still up")
    check(page.pixel(empty, *cell(1, 1)) == WHITE, "inner cell not white")
    check(page.pixel(empty, *cell(0, 1)) == GREY, "target cell not grey")
    check(WHITE not in cell_colours(page, empty, 0, 1), "a target before the first puzzle")


def first_puzzle_dealt(page, first):
    """"Start opgave": the targets and the solution are the core's first puzzle of size 3."""
    n = first["size"]
    page.click(*tool("begynd"))
    board = page.shot("03-puzzle")
    for k in range(1, n + 1):
        shown = WHITE in cell_colours(page, board, 0, k)
        check(shown == (first["rows"][k - 1] > 0), f"row {k}'s target {first['rows'][k - 1]} shown={shown}")
        shown = WHITE in cell_colours(page, board, k, 0)
        check(shown == (first["columns"][k - 1] > 0), f"column {k}'s target shown={shown}")
    page.click(*tool("vis"))
    shown = page.shot("04-solution-shown")
    for row, line in enumerate(first["solution"]):
        for col, ball in enumerate(line):
            colour = page.pixel(shown, *solution_cell(n, col, row))
            check((colour in BALL_GREENS) == (ball == "T"), f"solution cell ({col + 1}, {row + 1}) is {colour}")
    print(f"puzzle 1 of size {n}: targets {first['rows']} / {first['columns']} and solution "
          f"{'/'.join(first['solution'])} as the core deals them")


def solution_played_in(page, first):
    """The solution played in and checked: the balls turn green."""
    balls = [(col + 1, row + 1) for row, line in enumerate(first["solution"]) for col, b in enumerate(line) if b == "T"]
    for col, row in balls:
        page.click(*cell(col, row), pause=0.25)
    played = page.shot()
    check(all(page.pixel(played, *cell(c, r)) in BALL_REDS for c, r in balls), "the played balls are not red")
    page.click(*tool("check"))
    solved = page.shot("05-solved")
    check(all(page.pixel(solved, *cell(c, r)) in BALL_GREENS for c, r in balls), "the balls did not turn green")
    print("solved: the balls turned green")


def question_answered_no(page):
    """A new puzzle over one in play asks "Ny opgave?"; N answers Nej and the board stays."""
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


def size_set_to_five(page):
    """"Indstillinger?" answered Ja, 5 typed and confirmed with Alt+O."""
    page.click(*tool("indstil"), pause=0.8)
    page.keys(Keys.ENTER, pause=0.8)
    page.shot("07-settings")
    page.chord(Keys.CONTROL, "a")
    page.keys("5")
    page.chord(Keys.ALT, "o", pause=0.8)
    five = page.shot("08-size-five")
    check(page.pixel(five, *cell(5, 5)) == WHITE, "the board did not grow to size 5")
    check(page.pixel(five, *cell(7, 7)) == GREEN_BACKGROUND, "the board is larger than size 5")
    print("size 5 set in the settings")


def statistics_printed(page, downloads):
    """The statistics (the first puzzle given and solved, the second given), printed from their
    window, and closed by Luk."""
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
    shutil.copy(pdf, os.path.join(page.out, "statistics.pdf"))
    page_picture(pdf, "11-statistics-page", page.out)
    text = pdf_text(pdf)
    check("Rundfang (Web)" in text, f"the statistics page has no title: {text[:200]!r}")
    print(f"statistics printed from the statistics window: {os.path.basename(pdf)}")
    page.click(box[2] - 4 - 88 + 40, client_top + 2 + 16, pause=0.8)      # "Luk", at the right
    closed = page.shot()
    check(page.pixel(closed, WIDTH // 2, HEIGHT // 2) == GREEN_BACKGROUND, "Luk did not close the statistics")


def help_shown(page):
    """"Vejledning" from the help button's menu."""
    page.click(*tool("help"), pause=0.6)
    page.shot("12-help-menu")
    page.click(WIDTH - 84 + 36 - 2 + 30, 2 + 36 + 2 + 12, pause=1.2)
    helpshot = page.shot("13-help")
    check(page.pixel(helpshot, WIDTH // 2, HEIGHT // 2) != GREEN_BACKGROUND, "no help window")
    page.keys(Keys.ESCAPE, pause=0.8)
    print("help shown")


def reload_keeps_puzzle(page):
    """A reload in the middle of a puzzle keeps it: no splash, the board of size 5 with its targets
    and its ball as they stood; a new puzzle over it asks first."""
    page.click(*tool("begynd"))
    page.click(*cell(1, 1))
    before = page.shot()
    page.driver.refresh()
    page.wait_for_game()
    time.sleep(0.8)
    kept = page.shot("14-reloaded")
    check(page.pixel(kept, WIDTH // 2, HEIGHT // 2 + 90) == GREEN_BACKGROUND, "a splash over the kept puzzle")
    check(page.pixel(kept, *cell(1, 1)) in BALL_REDS, "the ball did not come back with the reload")
    check(page.pixel(kept, *cell(5, 5)) == WHITE and page.pixel(kept, *cell(7, 7)) == GREEN_BACKGROUND,
          "the reloaded board is not of size 5")
    for k in range(1, 6):
        for margin in ((0, k), (k, 0)):
            check(cell_colours(page, kept, *margin) == cell_colours(page, before, *margin),
                  f"the target at {margin} changed with the reload")
    page.click(*tool("begynd"), pause=0.8)
    check(page.pixel(page.shot(), WIDTH // 2, HEIGHT // 2) != GREEN_BACKGROUND, "no question over the kept puzzle")
    page.keys(Keys.ENTER, pause=0.8)          # "Ny opgave?" Ja
    print("reloaded mid-puzzle: the same board of size 5, its targets and its ball, and no splash")


def puzzle_printed(page, downloads):
    """The puzzle on the board printed from the page: the name prompt, then Rundfang.pdf as a
    download."""
    downloads_before = empty_downloads(downloads)
    page.click(*tool("print"), pause=0.8)
    page.shot("15-name-prompt")
    page.keys("Web", Keys.ENTER, pause=1.5)
    pdf = wait_download(downloads, downloads_before)
    check(os.path.basename(pdf).startswith("Rundfang"), f"the download is called {os.path.basename(pdf)}")
    shutil.copy(pdf, os.path.join(page.out, "puzzle.pdf"))
    page_picture(pdf, "16-printed-page", page.out)
    print(f"puzzle printed: {os.path.basename(pdf)}")
    measure(pdf)


def tap_places_ball(page):
    """A tap on a cell toggles its ball."""
    target = cell(2, 2)
    before = page.pixel(page.shot(), *target)
    page.tap(*target)
    after = page.pixel(page.shot("17-tapped"), *target)
    check(before == WHITE and after in BALL_REDS, f"a tap did not place a ball ({before} -> {after})")
    print("a tap placed a ball")


def dialogs_twice_by_keys(run):
    """The settings and About, opened a second time, take the keyboard at once, as the first time,
    with no click in them; and a dialog closed by a key leaves the keyboard to the main window."""
    driver = run.driver
    page = Page(driver, run.out)
    viewport(driver)
    first_visit(driver, run.url)
    driver.get(run.url)
    page.wait_for_game()
    time.sleep(4.2)
    settings_twice_by_keys(page)
    about_twice_by_keys(page)
    restart_answered_by_key(page)
    print("the settings and About opened twice and answered by keys; the keys then went to the main window")


def settings_twice_by_keys(page):
    """Sizes typed and confirmed with Alt+O twice; Escape closes them unchanged."""
    for opening, size in ((1, 4), (2, 6)):
        page.click(*tool("indstil"), pause=0.8)
        page.chord(Keys.CONTROL, "a")
        page.keys(str(size))
        if opening == 2:
            page.shot("20-settings-second-opening")
        page.chord(Keys.ALT, "o", pause=0.8)
        board = page.shot()
        check(page.pixel(board, *cell(size, size)) == WHITE
              and page.pixel(board, *cell(size + 2, size + 2)) == GREEN_BACKGROUND,
              f"the settings' opening {opening} did not take the size {size} typed and Alt+O")
    page.click(*tool("indstil"), pause=0.8)
    page.keys("3", Keys.ESCAPE, pause=0.8)
    board = page.shot()
    check(page.pixel(board, WIDTH // 2, HEIGHT // 2) == GREEN_BACKGROUND
          and page.pixel(board, *cell(6, 6)) == WHITE, "Escape did not close the settings unchanged")


def about_twice_by_keys(page):
    for opening in (1, 2):
        page.click(*tool("help"), pause=0.6)
        page.click(WIDTH - 84 + 36 - 2 + 30, 2 + 36 + 2 + 12 + 30, pause=1.0)     # "Om Rundfang"
        shown = page.shot("21-about-second-opening" if opening == 2 else None)
        check(page.pixel(shown, WIDTH // 2, HEIGHT // 2) != GREEN_BACKGROUND, f"About's opening {opening} did not show")
        page.keys(Keys.ENTER, pause=0.8)
        check(page.pixel(page.shot(), WIDTH // 2, HEIGHT // 2) == GREEN_BACKGROUND,
              f"Enter did not close About's opening {opening}")


def restart_answered_by_key(page):
    """During a puzzle Escape asks "Genstart opgaven?"; N answers it, and Ctrl+Z, the next key,
    reaches the main window and takes the ball back."""
    page.click(*tool("begynd"))
    page.click(*cell(1, 1))
    page.keys(Keys.ESCAPE, pause=0.8)
    asked = page.shot("22-restart-asked-by-key")
    check(page.pixel(asked, WIDTH // 2, HEIGHT // 2) != GREEN_BACKGROUND, "Escape did not ask to restart")
    page.keys("n", pause=0.8)
    page.chord(Keys.CONTROL, "z", pause=0.8)
    check(page.pixel(page.shot(), *cell(1, 1)) == WHITE,
          "after a question answered by key, Ctrl+Z did not reach the main window")


def hidpi(run):
    """At a device pixel ratio of 2 the balls are doubled pixel for pixel and the text is drawn at
    the finer resolution."""
    driver = run.driver
    page = Page(driver, run.out, scale=2)
    viewport(driver, scale=2)
    first_visit(driver, run.url)
    driver.get(run.url)
    page.wait_for_game()
    time.sleep(4.2)
    page.click(*tool("begynd"))
    page.click(*cell(1, 1))
    picture = page.shot("18-hidpi")
    check(ball_doubled(picture), "the ball is not doubled pixel for pixel at ratio 2")
    check(page.pixel(picture, *cell(1, 1)) in BALL_REDS, "no ball at ratio 2")
    print("device pixel ratio 2: the ball is doubled pixel for pixel")
