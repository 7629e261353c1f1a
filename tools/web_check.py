#!/usr/bin/python3
"""Plays the web build in a real browser, as a new player would, and checks it by its pixels.

    web_check.py SITE OUT PUZZLE_SEQUENCE [--phone]

SITE is the folder the web build assembled, OUT a folder for screenshots and the printed pages,
PUZZLE_SEQUENCE the desktop build's tool that prints the puzzles a fresh game deals (its neighbour
page_layout says where the layout rule puts the controls on a phone). The folder is served on
127.0.0.1 and Debian's Chromium is driven headless through chromedriver.

The check runs its parts in the order PARTS gives; each part is a function of one Run
(web_check_common), in the module of what it checks:
  web_check_desktop    the game played on the desktop page by mouse and keys, and at a pixel ratio of 2
  web_check_page       the page around the game: no WebGL, the pixel ratio changed, leaving it, its end
  web_check_install    the installed app: installability, compressed files, offline, a new build
  web_check_phone      the game played by taps on an emulated phone, in portrait and in landscape
  web_check_keep       the run the browser keeps until the player ends it, on the desktop page and the phone
  web_check_phone_player  what a new player meets on phones of two sizes, in Danish and English
with what they share in web_check_common (server, browser, Page, the main window's layout,
pixels, downloads, printed pages) and web_check_phone_page (the emulated phone).
--phone runs the phone's parts alone.
"""
import os
import shutil
import sys
import tempfile

import web_check_desktop
import web_check_install
import web_check_keep
import web_check_page
import web_check_phone
import web_check_phone_player
from web_check_common import CheckFailed, Page, Run, browser, serve

# Every part, in the order it runs; a new part is a function of a Run added here.
PARTS = {
    "desktop": (web_check_desktop.play, web_check_desktop.dialogs_twice_by_keys, web_check_desktop.hidpi,
                web_check_page.page_language, web_check_install.install_and_offline,
                web_check_install.new_build_reaches_player, web_check_page.pixel_ratio_change,
                web_check_page.leave_question, web_check_page.closing_message,
                web_check_keep.reload_and_reopen, web_check_keep.corrupt_entry, web_check_keep.two_pages,
                web_check_keep.storage_refused_reload, web_check_keep.afslut_ends_the_run),
    "phone": (web_check_keep.phone_reload, web_check_phone.play_phones, web_check_install.phone_installed_offline,
              web_check_phone_player.play_new_player),
}


def main():
    args = sys.argv[1:]
    if len(args) < 3:
        sys.exit(__doc__)
    site, out, sequence = args[:3]
    parts = ("phone",) if "--phone" in args else ("desktop", "phone")
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="rundfang-web-check.")
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    server, url = serve(site)
    driver = browser(downloads, os.path.join(work, "profile"))
    run = Run(site=site, url=url, out=out, work=work, sequence=sequence, driver=driver, downloads=downloads)
    try:
        for part in parts:
            for check_part in PARTS[part]:
                check_part(run)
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
