"""The web check's parts about the page around the game on the desktop: what it says where the
browser has no WebGL, a change of the device pixel ratio, leaving the page, and the page after the
game has closed.

page_language: a Danish and an English browser without WebGL are each told so in their language.
pixel_ratio_change: a change of the ratio alone redraws the game at the new ratio.
leave_question: where storage is refused, leaving the page asks first during a puzzle or a design
and not while idle.
closing_message: "Afslut" answered Ja leaves the page's own message with its play-again button, in
Danish and in English.
"""
import os
import re
import time

from web_check_common import (BALL_REDS, GREEN_BACKGROUND, HEIGHT, WIDTH, Page, ball_doubled, browser, cell, check,
                              first_visit, open_game, own_browser, refuse_storage, tool, viewport)

# The page's own texts, in both languages, where a browser has WebGL turned off.
NO_WEBGL = {
    "da": "Rundfang kan ikke køre i denne browser, fordi WebGL er slået fra eller ikke understøttes.",
    "en": "Rundfang cannot run in this browser, because WebGL is turned off or not supported.",
}


def page_language(run):
    for language, opening in NO_WEBGL.items():
        folder = os.path.join(run.work, "page-" + language)
        os.makedirs(folder)
        driver = browser(folder, os.path.join(folder, "profile"), language, ("--disable-3d-apis",))
        try:
            driver.get(run.url)
            shown = driver.execute_script(
                "return [document.documentElement.lang, document.getElementById('status').textContent,"
                " document.getElementById('game').style.display]")
            Page(driver, run.out).shot(f"19-no-webgl-{language}")
            check(shown[0] == language and shown[1].startswith(opening) and shown[2] == "none",
                  f"the browser in {language!r} without WebGL was told {shown!r}")
        finally:
            driver.quit()


def pixel_ratio_change(run):
    """A change of the device pixel ratio alone (a finer screen, a zoom): the canvas follows it
    and the game is drawn whole at the new ratio. Up and down, each on a page of its own. Chromium
    tells a page nothing when an emulated ratio returns to the screen's own 1, so the way down is
    from 3 to 2."""
    driver = run.driver
    for before, after in ((1, 2), (3, 2)):
        first_visit(driver, run.url)
        page = open_game(driver, run.url, run.out, scale=before)
        time.sleep(4.2)
        page.click(*tool("begynd"))
        page.click(*cell(1, 1))
        viewport(driver, scale=after)
        time.sleep(1.0)
        page = Page(driver, run.out, scale=after)
        picture = page.shot(f"22-pixel-ratio-{before}-to-{after}")
        size = driver.execute_script("const c = document.getElementById('game'); return [c.width, c.height];")
        check(size == [WIDTH * after, HEIGHT * after], f"from ratio {before} to {after} the canvas is {size}")
        check(page.pixel(picture, *cell(1, 1)) in BALL_REDS, f"no ball at ratio {after}")
        check(page.pixel(picture, WIDTH - 5, HEIGHT - 5) == GREEN_BACKGROUND, f"the page is not whole at ratio {after}")
        check(min(page.pixel(picture, 600, 10)) > 200, f"no grey tool bar at ratio {after}")
        check(ball_doubled(picture), f"the ball is not doubled pixel for pixel after the change from {before} to 2")
    viewport(driver)
    print("the pixel ratio changed from 1 to 2 and from 3 to 2 with the same size: the canvas and the game follow")


def handler_asks(driver):
    """Whether the page's beforeunload handler asks the browser to ask."""
    return driver.execute_script(
        "const e = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(e);"
        " return e.defaultPrevented;")


def questions(log):
    """How many beforeunload questions the browser has asked, by chromedriver's log."""
    with open(log, encoding="utf-8", errors="replace") as f:
        return len(re.findall(r'Page\.javascriptDialogOpening[^{]*\{[^}]*"type": "beforeunload"', f.read()))


def reload_asks(page, log):
    """Reloads from the page, as the player's reload would, and whether the browser asked."""
    driver = page.driver
    before = questions(log)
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
    return questions(log) > before


def leave_question(run):
    """Where storage is refused, so that the run cannot be kept: while a puzzle or a design is in
    progress, leaving the page asks the browser's own question; while the game is idle it does
    not. The browser's question is read from chromedriver's log: chromedriver answers it itself,
    with leave."""
    driver = own_browser(run.work, "leave", log="chromedriver.log")
    refuse_storage(driver)
    log = os.path.join(run.work, "leave", "chromedriver.log")
    page = Page(driver, run.out)
    try:
        open_game(driver, run.url, run.out)
        time.sleep(4.2)
        page.click(*cell(2, 2))          # the page has been used: the browser may ask from now on
        check(handler_asks(driver) is False, "idle, the page asks before it is left")
        check(not reload_asks(page, log), "idle, a reload asked")
        page.click(*tool("lavopgave"))
        page.shot("23-design-before-leaving")
        check(handler_asks(driver) is True, "during a design the page does not ask before it is left")
        check(reload_asks(page, log), "during a design a reload did not ask")
        check(handler_asks(driver) is False, "after the reload the page asks before it is left")
        page.click(*tool("begynd"))
        check(handler_asks(driver) is True, "during a puzzle the page does not ask before it is left")
        check(reload_asks(page, log), "during a puzzle a reload did not ask")
    finally:
        driver.quit()
    print("storage refused: leaving the page asks during a design and a puzzle, not while idle")


def closing_message(run):
    """The close question ("Afslut") answered Ja ends the game: the page says so in the game's
    language in place of the canvas, with a button to play again, and leaving the page asks
    nothing more."""
    for language, ended, again, yes in (
            ("da", "Rundfang er lukket, og spillet er slut: næste gang begynder det forfra, med ny statistik.",
             "Spil igen", "j"),
            ("en", "Rundfang has closed, and the run is over: next time it starts afresh, with new statistics.",
             "Play again", "y")):
        driver = own_browser(run.work, "closing-" + language, language)
        try:
            page = open_game(driver, run.url, run.out)
            time.sleep(4.2)
            page.click(*tool("begynd"))
            page.click(*tool("afslut"), pause=0.8)
            page.shot(f"24-close-question-{language}")
            page.keys(yes, pause=1.0)
            picture = page.shot(f"25-closed-{language}")
            shown = driver.execute_script(
                "return [document.getElementById('status').textContent,"
                " getComputedStyle(document.getElementById('loading')).display,"
                " document.getElementById('game').style.display, document.getElementById('restart').textContent]")
            check(shown == [ended, "flex", "none", again], f"after Afslut in {language!r} the page shows {shown!r}")
            check(page.pixel(picture, 5, 5) == GREEN_BACKGROUND, "the closed page is not the page's own green")
            check(handler_asks(driver) is False, "the closed game still asks before the page is left")
        finally:
            driver.quit()
    print("Afslut and Ja: the page says that the game has closed and offers to play again, in Danish and English")
