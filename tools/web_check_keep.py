"""The web check's parts for the run the browser keeps until the player ends it.

On the desktop page: a puzzle of size 5 half played, a ball taken back, the name given by a print,
then a reload: the same board, targets and solution, the undo and redo still working, the kept
entry (statistics, size, name) the same, no splash and no question on the way; the next new puzzle
the one the sequence gives; the browser closed and opened again on the same profile, as a
discarded tab or a closed app comes back: the same; a corrupt entry planted: a fresh start without
an error, the entry replaced; two pages at once: the page opened last owns the run, the other says
so and takes it back with its button, nothing lost; storage refused: a fresh start that plays,
and a question before the page is left mid-puzzle; "Afslut" answered Ja: the entry gone, a fresh
start at the next visit and from the closing page's button.
On the phone, in portrait: a 9 x 9 puzzle half played and a ball taken back, then a reload, and the
browser closed and opened again: the same board, targets and solution, laid out for the phone.
"""
import json
import os
import subprocess
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from web_check_common import (BALL_GREENS, BALL_REDS, GREEN_BACKGROUND, GREY, HEIGHT, WHITE, WIDTH, CheckFailed,
                              browser, cell, cell_colours, check, empty_downloads, open_game, own_browser, pdf_text,
                              refuse_storage, solution_cell, tool, wait_download)
from web_check_page import handler_asks
from web_check_phone import check_balls, check_solution_shown, check_targets, size_nine_by_taps, solution_balls
from web_check_phone_page import (PHONE_AGENT, PHONE_RATIO, PHONES, PhonePage, check_phone_layout, grid_cell,
                                  layout_tool, phone_browser)

# The page's own texts (packaging/web/rundfang-page.js) for a page whose run another page has taken.
ELSEWHERE = "Rundfang spilles nu i et andet vindue, hvor spillet fortsætter, som det står."
PLAY_HERE = "Spil her"
# Where the splash stands over the page-filling main window while it shows.
SPLASH_POINT = (WIDTH // 2, HEIGHT // 2 + 90)


def sequence(run, *sizes):
    """The puzzles a fresh game deals, the next of each size in turn."""
    result = subprocess.run([run.sequence, *map(str, sizes)], capture_output=True, text=True, check=True)
    return json.loads(result.stdout)


def profile_browser(work, name):
    """A browser on the profile work/name/profile, downloading into work/name/downloads; made on
    the first call, the same profile again on the next, as a browser opened again."""
    downloads = os.path.join(work, name, "downloads")
    os.makedirs(downloads, exist_ok=True)
    return browser(downloads, os.path.join(work, name, "profile")), downloads


def kept_entry(driver):
    """The run the page keeps, as JSON, or None."""
    text = driver.execute_script(
        "return localStorage.getItem('rundfang-run:' + location.pathname.replace(/[^/]*$/, ''));")
    return None if text is None else json.loads(text)


def plant_entry(driver, text):
    driver.execute_script(
        "localStorage.setItem('rundfang-run:' + location.pathname.replace(/[^/]*$/, ''), arguments[0]);", text)


def page_state(driver):
    """What the page shows besides the game: its message, the button under it, and whether the
    canvas is shown."""
    return driver.execute_script(
        "const b = document.getElementById('restart');"
        "return [document.getElementById('status').textContent, b ? b.textContent : null,"
        " b ? getComputedStyle(b).display : null, document.getElementById('game').style.display];")


def splash_shows(page):
    """Right after the start: whether the splash stands over the main window."""
    time.sleep(0.8)
    return page.pixel(page.shot(), *SPLASH_POINT) != GREEN_BACKGROUND


def check_fresh(page, what):
    """A first visit: the splash, then an empty board of size 3 without targets."""
    check(splash_shows(page), f"{what}: no splash, as at a first visit")
    time.sleep(3.5)
    board = page.shot()
    check(WHITE not in cell_colours(page, board, 0, 1), f"{what}: a target on a fresh board")
    check(page.pixel(board, *cell(3, 3)) == WHITE and page.pixel(board, *cell(4, 4)) == GREY,
          f"{what}: the board is not an empty one of size 3")
    entry = kept_entry(page.driver)
    check(entry is not None and entry["game"]["n"] == 3 and entry["game"]["gameState"] == 0,
          f"{what}: the fresh start is not what the page keeps: {entry and entry['game']['n']}")


def check_board(page, picture, puzzle, balls, what):
    """The board of puzzle's size: its targets shown as the puzzle's, exactly the balls red."""
    n = puzzle["size"]
    for k in range(1, n + 1):
        shown = WHITE in cell_colours(page, picture, 0, k)
        check(shown == (puzzle["rows"][k - 1] > 0), f"{what}: row {k}'s target shown={shown}")
        shown = WHITE in cell_colours(page, picture, k, 0)
        check(shown == (puzzle["columns"][k - 1] > 0), f"{what}: column {k}'s target shown={shown}")
    for col in range(1, n + 1):
        for row in range(1, n + 1):
            red = page.pixel(picture, *cell(col, row)) in BALL_REDS
            check(red == ((col, row) in balls), f"{what}: cell ({col}, {row}) ball={red}")


def check_solution(page, picture, puzzle, what):
    for row, line in enumerate(puzzle["solution"]):
        for col, ball in enumerate(line):
            colour = page.pixel(picture, *solution_cell(puzzle["size"], col, row))
            check((colour in BALL_GREENS) == (ball == "T"), f"{what}: solution cell ({col + 1}, {row + 1}) {colour}")


def same_run(page, kept, puzzle, balls, what, shot):
    """The page shows the run kept before: no splash, the board with the balls, the kept entry the
    same (statistics, size, name), and no question on leaving."""
    check(not splash_shows(page), f"{what}: the splash over a run that came back")
    picture = page.shot(shot)
    check_board(page, picture, puzzle, balls, what)
    check(kept_entry(page.driver) == kept, f"{what}: the kept entry changed")
    check(handler_asks(page.driver) is False, f"{what}: leaving asks, though the run is kept")


def begun(driver, run, ball=False):
    """The game opened in driver, past its splash, with a puzzle begun (and a ball placed)."""
    page = open_game(driver, run.url, run.out)
    time.sleep(4.2)
    page.click(*tool("begynd"))
    if ball:
        page.click(*cell(1, 1))
    return page


def half_played(page, downloads, puzzles):
    """A run with something of everything: a puzzle of size 3 given, the size set to 5, a puzzle
    of size 5 with two balls placed and one taken back, the name given by printing it. Returns the
    balls on the board."""
    page.click(*tool("begynd"))
    page.click(*tool("indstil"), pause=0.8)
    page.keys(Keys.ENTER, pause=0.8)             # "Indstillinger?" Ja
    page.chord(Keys.CONTROL, "a")
    page.keys("5")
    page.chord(Keys.ALT, "o", pause=0.8)
    page.click(*tool("begynd"))
    balls = [(col + 1, row + 1) for row, line in enumerate(puzzles[1]["solution"])
             for col, b in enumerate(line) if b == "T"][:2]
    for col, row in balls:
        page.click(*cell(col, row), pause=0.25)
    page.chord(Keys.CONTROL, "z")
    before = empty_downloads(downloads)
    page.click(*tool("print"), pause=0.8)
    page.keys("Web", Keys.ENTER, pause=1.5)
    check("Web" in pdf_text(wait_download(downloads, before)), "the printed puzzle has no name")
    return balls


def reload_and_reopen(run):
    """A half-played run comes back from a reload and from the browser opened again on the same
    profile; after them the undo works and the next puzzle is the sequence's."""
    puzzles = sequence(run, 3, 5, 5)
    driver, downloads = profile_browser(run.work, "keep")
    try:
        page = open_game(driver, run.url, run.out)
        time.sleep(4.2)
        both = half_played(page, downloads, puzzles)
        balls = both[:1]
        kept = kept_entry(driver)
        game = kept["game"]
        check(game["n"] == 5 and game["gameState"] == 1 and len(game["undo"]) == 1 and len(game["redo"]) == 1,
              f"the kept game is not the half-played puzzle of size 5: {game['n']}, {game['gameState']}")
        check(game["statistics"][0][0] == 1 and game["statistics"][2][0] == 1, f"statistics {game['statistics']}")
        check(kept["name"] == "Web", f"the kept name is {kept['name']!r}")
        check_board(page, page.shot("keep-01-before-reload"), puzzles[1], balls, "before the reload")

        driver.refresh()
        page.wait_for_game()
        same_run(page, kept, puzzles[1], balls, "after the reload", "keep-02-after-reload")
        page.click(WIDTH - 5, HEIGHT - 5)        # the window takes the keys
        page.chord(Keys.CONTROL, "y")
        check_board(page, page.shot(), puzzles[1], both, "the move taken back before the reload, done again")
        for _ in range(3):
            page.chord(Keys.CONTROL, "z")
        check_board(page, page.shot(), puzzles[1], [], "three undos after the reload")
        page.chord(Keys.CONTROL, "y")
        check_board(page, page.shot(), puzzles[1], balls, "a redo after the reload")
        print("reloaded mid-puzzle: the same board, targets, statistics, size and name; undo and redo go on")
        kept = kept_entry(driver)
    finally:
        driver.quit()

    # The browser ends and comes back on its profile, as a discarded tab or a closed app does.
    driver, _ = profile_browser(run.work, "keep")
    try:
        page = open_game(driver, run.url, run.out)
        same_run(page, kept, puzzles[1], balls, "opened again", "keep-03-opened-again")
        page.click(*tool("vis"))
        check_solution(page, page.shot(), puzzles[1], "opened again")
        page.click(*tool("begynd"), pause=0.8)
        page.keys(Keys.ENTER, pause=0.8)         # "Ny opgave?" Ja
        page.click(*tool("vis"))
        picture = page.shot("keep-04-next-puzzle")
        check_board(page, picture, puzzles[2], [], "the next puzzle")
        check_solution(page, picture, puzzles[2], "the next puzzle")
        # A name beyond ASCII crosses between the page and the game unchanged.
        named = kept_entry(driver)
        named["name"] = "Åse Ærø"
        plant_entry(driver, json.dumps(named, ensure_ascii=False))
        driver.refresh()
        page.wait_for_game()
        check(not splash_shows(page), "a planted run with a Danish name did not come back")
        check(kept_entry(driver) == named, f"the name came back as {kept_entry(driver)['name']!r}")
        print("opened again on the same profile: the same run; the next puzzle is the sequence's; a Danish name kept")
    finally:
        driver.quit()


def corrupt_entry(run):
    """A corrupt entry in storage: a fresh start, no error, the entry replaced by the run."""
    driver = own_browser(run.work, "corrupt")
    try:
        page = begun(driver, run)
        good = json.dumps(kept_entry(driver))
        for name, text in (("truncated", good[:len(good) // 2]), ("of another version", good.replace(
                '"version": 1', '"version": 2')), ("with a size of 10", good.replace('"n": 3', '"n": 10'))):
            check(text != good, f"the planted entry {name} is the good one")
            plant_entry(driver, text)
            driver.get_log("browser")
            driver.refresh()
            page.wait_for_game()
            check_fresh(page, f"an entry {name}")
            errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
            check(not errors, f"an entry {name}: errors {errors}")
            page.click(*tool("begynd"))
            check(kept_entry(driver)["game"]["gameState"] == 1, f"an entry {name}: not replaced at the change")
        page.shot("keep-05-corrupt-replaced")
    finally:
        driver.quit()
    print("a truncated, another version's and an out-of-range entry: each a fresh start, replaced")


def two_pages(run):
    """The game in two tabs: the one opened last owns the run and goes on with it as it stood; the
    other writes nothing, says so and asks nothing on leaving, and its button takes the run back
    with what the other page did."""
    puzzles = sequence(run, 3)
    driver = own_browser(run.work, "two-pages")
    try:
        page = begun(driver, run, ball=True)
        first = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.get(run.url)
        page.wait_for_game()
        time.sleep(1.0)
        check_board(page, page.shot("keep-06-second-page"), puzzles[0], [(1, 1)], "the second page")
        page.click(*cell(2, 2))
        second = driver.current_window_handle
        taken = kept_entry(driver)

        driver.switch_to.window(first)
        time.sleep(1.0)
        state = page_state(driver)
        page.shot("keep-07-first-page-told")
        check(state == [ELSEWHERE, PLAY_HERE, "block", "none"], f"the first page shows {state}")
        check(handler_asks(driver) is False, "the page whose run went elsewhere asks on leaving")
        check(kept_entry(driver) == taken, "the first page wrote after the second took the run")
        driver.find_element(By.ID, "restart").click()
        page.wait_for_game()
        time.sleep(1.0)
        check_board(page, page.shot("keep-08-taken-back"), puzzles[0], [(1, 1), (2, 2)], "taken back")

        driver.switch_to.window(second)
        time.sleep(1.0)
        state = page_state(driver)
        check(state == [ELSEWHERE, PLAY_HERE, "block", "none"], f"the second page, given up, shows {state}")
    finally:
        driver.quit()
    print("two pages: the one opened last plays the run on, the other says so; its button takes it back whole")


def check_fresh_without_storage(page):
    check(splash_shows(page), "without storage: no splash")
    time.sleep(3.5)
    check(page.pixel(page.shot(), *cell(4, 4)) == GREY, "without storage: the board is not of size 3")


def storage_refused_reload(run):
    """Where storage is kept, a reload mid-puzzle asks nothing; where it is refused, the page
    asks, the game runs all the same, and a reload starts afresh."""
    driver = own_browser(run.work, "refused")
    try:
        page = begun(driver, run)
        check(handler_asks(driver) is False, "a kept puzzle asks before the page is left")
        refuse_storage(driver)
        driver.refresh()
        page.wait_for_game()
        check_fresh_without_storage(page)
        page.click(*tool("begynd"))
        page.click(*cell(1, 1))
        check(page.pixel(page.shot("keep-09-storage-refused"), *cell(1, 1)) in BALL_REDS,
              "without storage the game does not play")
        check(handler_asks(driver) is True, "without storage a puzzle does not ask before the page is left")
    finally:
        driver.quit()
    print("storage kept: leaving asks nothing; storage refused: a fresh start that plays, and leaving asks")


def afslut_ends_the_run(run):
    """"Afslut" answered Ja removes the entry; the closing page's button and a new visit each start
    afresh."""
    driver = own_browser(run.work, "afslut")
    try:
        page = begun(driver, run, ball=True)
        page.click(*tool("afslut"), pause=0.8)
        page.keys("j", pause=1.0)
        check(kept_entry(driver) is None, "Afslut and Ja left the run in storage")
        page.shot("keep-10-closed")
        driver.find_element(By.ID, "restart").click()
        page.wait_for_game()
        check_fresh(page, "the closing page's button")
        page.click(*tool("begynd"))
        page.click(*tool("afslut"), pause=0.8)
        page.keys("j", pause=1.0)
        driver.get(run.url)
        page.wait_for_game()
        check_fresh(page, "a new visit after Afslut")
    finally:
        driver.quit()
    print("Afslut and Ja: the run forgotten; the play-again button and a new visit start afresh")


def phone_reload(run):
    """On the phone, in portrait: a 9 x 9 puzzle half played, a ball taken back, then a reload and
    the browser opened again on its profile: the same board, targets and solution, for the phone."""
    puzzle = sequence(run, 9)[0]
    driver, downloads = phone_browser(run.work, "phone-keep", "portrait")
    folder = os.path.dirname(downloads)
    tool_path = layout_tool(run)
    page = PhonePage(driver, run.out, tool_path, "portrait")
    try:
        driver.get(run.url)
        page.wait_for_game()
        time.sleep(4.0)
        layout = size_nine_by_taps(page, page.layout(3))
        page.tap_rect(layout["tools"][0])
        balls = solution_balls(puzzle)
        half = balls[:len(balls) // 2]
        extra = next((col, row) for row in range(9, 0, -1) for col in range(9, 0, -1) if (col, row) not in balls)
        for col, row in half + [extra]:
            page.tap_rect(grid_cell(layout["board"], layout["cell"], col, row), pause=0.25)
        page.chord(Keys.CONTROL, "z")
        before = page.shot("keep-01-nine-before-reload")
        check_balls(page, before, layout, half, BALL_REDS, 9, "before the reload")
        kept = kept_entry(driver)
        driver.refresh()
        page.wait_for_game()
        time.sleep(1.0)
        after = page.shot("keep-02-nine-after-reload")
        check_phone_layout(page, after, layout, "after the reload")
        check_targets(page, after, layout, puzzle, "after the reload")
        check_balls(page, after, layout, half, BALL_REDS, 9, "after the reload")
        check(kept_entry(driver) == kept, "after the reload on the phone the kept entry changed")
    except CheckFailed:
        page.shot("failure")
        raise
    finally:
        driver.quit()
    width, height = PHONES["portrait"]
    mobile = {"deviceMetrics": {"width": width, "height": height, "pixelRatio": PHONE_RATIO, "touch": True},
              "userAgent": PHONE_AGENT}
    driver = browser(downloads, os.path.join(folder, "profile"), mobile=mobile)
    page = PhonePage(driver, run.out, tool_path, "portrait")
    try:
        driver.get(run.url)
        page.wait_for_game()
        time.sleep(1.0)
        page.tap_rect(layout["tools"][4])
        again = page.shot("keep-03-nine-opened-again")
        check_balls(page, again, layout, half, BALL_REDS, 9, "opened again")
        check_solution_shown(page, again, layout, puzzle, "opened again")
    except CheckFailed:
        page.shot("failure")
        raise
    finally:
        driver.quit()
    print("phone: a 9 x 9 puzzle half played comes back from a reload and from the browser opened again")
