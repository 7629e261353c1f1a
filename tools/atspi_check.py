#!/usr/bin/python3
# Plays the running game through AT-SPI, the bus a screen reader uses, and prints what it read.
#   tools/atspi_check.py x11       the whole check: buttons, board, keys and events, the solution
#   tools/atspi_check.py wayland   what needs no input device: buttons, board, solution, closing
# Started by tools/atspi_check.sh and tools/wayland_smoke.sh, which provide the session bus, the
# accessibility bus, a display and the game. Exits non-zero at the first thing not as expected.
import sys
import time

import pyatspi
from gi.repository import GLib

MODE = sys.argv[1] if len(sys.argv) > 1 else "x11"
TOOL_BUTTONS = ["Start opgave", "Genstart opgave", "Lav opgave", "Check løsning", "Vis løsning",
                "Udskriv opgave", "Indstillinger", "Spiller-statistik", "Hjælp & Om Rundfang", "Luk Rundfang"]
KEY_RIGHT, KEY_DOWN, KEY_SPACE = 0xFF53, 0xFF54, 0x20


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


def say(message):
    print(message, flush=True)


def wait_until(condition, what, seconds=10.0):
    """Runs the event loop until condition() holds; events are delivered meanwhile."""
    loop = GLib.MainLoop()
    deadline = time.monotonic() + seconds
    result = [None]

    def poll():
        try:
            result[0] = condition()
        except Exception:      # an object may vanish while the game changes windows
            result[0] = None
        if result[0] or time.monotonic() > deadline:
            loop.quit()
            return False
        return True

    GLib.timeout_add(50, poll)
    loop.run()
    if not result[0]:
        fail("timed out waiting for " + what)
    return result[0]


def find(root, role, name=None):
    """The first object below root with the role (and name), depth first."""
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    if not action.doAction(index):
        fail("the action of '%s' did nothing" % button.name)


def the_game():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Rundfang":
            return app
    return None


def top_windows(app):
    return [w for w in app if w is not None]


def keys(*keysyms):
    for keysym in keysyms:
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        time.sleep(0.05)


def open_window(app, button, what):
    """Presses button and returns the top-level window that shows because of it."""
    known = set(w for w in top_windows(app) if showing(w))
    press(button)
    return wait_until(lambda: next((w for w in top_windows(app) if w not in known and showing(w)), None), what)


def main():
    app = wait_until(the_game, "the game on the accessibility bus")
    say("application: '%s', %d top-level windows" % (app.name, app.childCount))

    # The splash closes by its timer; the main window with the board stays.
    board = wait_until(lambda: find(app, pyatspi.ROLE_TABLE, "Spillebræt"), "the board")
    main_window = board.parent
    splash = [w for w in top_windows(app) if w != main_window]
    wait_until(lambda: all(not showing(w) for w in splash) and showing(main_window), "the splash to close", 15)
    say("splash: closed; main window '%s' showing" % main_window.name)

    buttons = {}
    for name in TOOL_BUTTONS:
        button = find(main_window, pyatspi.ROLE_PUSH_BUTTON, name)
        if button is None:
            fail("no tool button '%s'" % name)
        buttons[name] = button
    say("tool buttons: " + ", ".join("'%s'" % n for n in TOOL_BUTTONS))

    solution = find(main_window, pyatspi.ROLE_TABLE, "Løsning")
    if solution is None or showing(solution):
        fail("the solution table is missing or shown before any puzzle")
    say("solution table: invisible while hidden (states %s)"
        % ", ".join(pyatspi.stateToString(s) for s in solution.getState().getStates()))

    press(buttons["Start opgave"])
    table = board.queryTable()
    wait_until(lambda: table.getAccessibleAt(1, 0).name.startswith("Række 1: mål"), "targets after 'Start opgave'")
    rows, columns = table.nRows, table.nColumns
    if (rows, columns) != (5, 5):
        fail("the board of size 3 reads %d x %d cells" % (rows, columns))
    row_targets = [table.getAccessibleAt(r, 0).name for r in range(1, 4)]
    col_targets = [table.getAccessibleAt(0, c).name for c in range(1, 4)]
    inner = table.getAccessibleAt(1, 1).name
    say("board: %d x %d cells" % (rows, columns))
    say("row targets: " + " | ".join(row_targets))
    say("column targets: " + " | ".join(col_targets))
    say("inner cell (1, 1): " + inner)
    # The first puzzle of size 3 has the row targets 2, 1, 2 (solution FTT/FFT/TTF).
    if row_targets != ["Række 1: mål 2", "Række 2: mål 1", "Række 3: mål 2"]:
        fail("unexpected row targets")
    if col_targets != ["Søjle 1: mål 1", "Søjle 2: mål 2", "Søjle 3: mål 2"]:
        fail("unexpected column targets")
    if inner != "Række 1, søjle 1: tom":
        fail("unexpected inner cell name")

    if MODE == "x11":
        events = []

        def on_event(event):
            try:
                events.append((event.type, event.source.name if event.source else ""))
            except Exception:
                events.append((event.type, ""))

        for kind in ("object:property-change:accessible-name", "object:state-changed:focused"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        # Under load the window manager may activate the window only after the first request:
        # ask again until the board has the focus.
        def board_focused():
            if board.getState().contains(pyatspi.STATE_FOCUSED):
                return True
            board.queryComponent().grabFocus()
            return False
        wait_until(board_focused, "the board to take the focus", seconds=30.0)
        # The first arrow shows the cursor at (1, 1); Right and Down bring it to row 2, column 2.
        keys(KEY_RIGHT, KEY_RIGHT, KEY_DOWN)
        wait_until(lambda: any(name == "Række 2, søjle 2: tom" for kind, name in events
                               if kind.startswith("object:state-changed:focused")), "the cursor's focus event at (2, 2)")
        before = table.getAccessibleAt(2, 2).name
        keys(KEY_SPACE)
        after = wait_until(lambda: table.getAccessibleAt(2, 2).name if "kugle" in table.getAccessibleAt(2, 2).name else None,
                           "the cell's name to change after Space")
        wait_until(lambda: any(kind == "object:property-change:accessible-name" and "kugle" in name
                               for kind, name in events), "a name-change event")
        say("keys Right, Right, Down, Space: cell (2, 2) '%s' -> '%s'" % (before, after))
        say("events: " + "; ".join("%s '%s'" % e for e in events))
        pyatspi.Registry.deregisterEventListener(on_event, "object:property-change:accessible-name")
        pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:focused")

    press(buttons["Vis løsning"])
    wait_until(lambda: showing(solution), "the solution to show after 'Vis løsning'")
    cells = solution.queryTable()
    balls = "/".join("".join("T" if "kugle" in cells.getAccessibleAt(r, c).name else "F" for c in range(3))
                     for r in range(3))
    say("solution table: visible after 'Vis løsning', %d x %d cells, balls %s" % (cells.nRows, cells.nColumns, balls))
    if balls != "FTT/FFT/TTF":
        fail("unexpected solution")

    # Dialogs open and close: the statistics by "Luk", the settings' question by "Nej".
    statistics = open_window(app, buttons["Spiller-statistik"], "the statistics")
    report = find(statistics, pyatspi.ROLE_TEXT)
    lines = report.queryText().getText(0, -1).splitlines() if report else []
    say("statistics: window '%s', %d report lines, size 3: '%s'"
        % (statistics.name, len(lines), next((l for l in lines if l.strip().startswith("3")), "")))
    press(find(statistics, pyatspi.ROLE_PUSH_BUTTON, "Luk"))
    wait_until(lambda: not showing(statistics), "the statistics to close")
    question = open_window(app, buttons["Indstillinger"], "the question before the settings")
    text = find(question, pyatspi.ROLE_LABEL)
    say("question: title '%s', text '%s'" % (question.name, text.name if text else ""))
    press(find(question, pyatspi.ROLE_PUSH_BUTTON, "Nej"))
    wait_until(lambda: question not in top_windows(app) or not showing(question), "the question to close")
    if not showing(solution):
        fail("'Nej' ended the puzzle")

    # Closing asks first; "Ja", pressed through its action, ends the game.
    question = open_window(app, buttons["Luk Rundfang"], "the close question")
    text = find(question, pyatspi.ROLE_LABEL)
    say("close question: title '%s', text '%s'" % (question.name, text.name if text else ""))
    if text is None or text.name != "Ønsker du at lukke Rundfang?":
        fail("not the close question")
    press(find(question, pyatspi.ROLE_PUSH_BUTTON, "Ja"))
    say("PASS: answered Ja through AT-SPI")


main()
