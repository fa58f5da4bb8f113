"""What Orca says: the real program, or the web page in a browser's app window, and the real
screen reader, key by key.

Started by run_orca.sh inside a virtual display and a private message bus. Starts the
accessibility bus, the program (or the browser) and Orca, presses each key of a fixed script
with xdotool, and splits Orca's debug log (the SPEECH OUTPUT lines) by the time of each key.
Usage: orca_test.py WORK_DIR PROGRAM | WORK_DIR chromium|firefox PAGE
"""
import datetime
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

from browsers import browser, documents, registered

TITLE = "Rechenmaschine von 1623"
PAUSE = 1.5  # Orca speaks within a few hundred milliseconds; this leaves room on a busy machine

N, A, S = "Multiplikationswerk", "Additionswerk", "Speicher"


FIELD_TAIL = r"\b.* 0\b"


def field(name):
    """A field on focus: its name and digit; Orca 43 says the role last, later ones between."""
    return name + FIELD_TAIL


def digit(d):
    """A digit on its own, as the field's new value or as an announcement."""
    return rf"^(notification )?{d}\.?$"


# (key, patterns of what Orca must say after it). Each pattern must be said exactly once, and
# every utterance must match one of them or be Orca's echo of the key itself; anything else
# ("selected", a stray character, a digit said again) is noise.
SCRIPT = [
    ("Tab", field(f"{N}, Stelle 2")),
    ("Right", digit(1)), ("Right", digit(2)), ("Right", digit(3)),
    ("Up", "Reihe 4: 00 12 00 00 00 00"),
    ("Up", "Reihe 3: 00 09 00 00 00 00"),
    # Flat review: the focused line, then the rods below it.
    ("KP_Up", f"{N}, Stelle 2"),
    ("KP_Page_Up", "Stab 2, Reihe 3: 09", "Multiplikatoren, Reihe 3"),
    *[("Tab", field(f"{N}, Stelle {i}")) for i in range(3, 7)],
    ("Tab", field(f"{A}, Stelle 1")),
    ("Right", digit(1)),
    ("Tab", field(f"{A}, Stelle 2")),
    # The value the field spoken last also had: Orca 43 stays silent on it, so the program and
    # the page say it there; said twice would be noise, but for the page under Orca 48 below.
    ("Right", digit(1)),
    *[("Right", digit(d)) for d in range(2, 10)],
    ("Right", digit(0), f"{A} 200000"),
    ("c", f"{A} auf null"),
    *[("Tab", field(f"{A}, Stelle {i}")) for i in range(3, 7)],
    *[("Tab", field(f"{S}, Stelle {i}")) for i in range(1, 3)],
    ("Right", digit(1)),
]
# The page cannot tell Orca 43, which keeps quiet on a value the last field spoken also had,
# from Orca 48, which says every value change: it says that digit itself, for Orca 43, and
# Orca 48 says it twice. Allowed there for that key only; a value a hair apart would be heard
# once by both, but is a number the machine never showed.
REPEATED_STEP = SCRIPT.index(("Tab", field(f"{A}, Stelle 2"))) + 1
# Orca's word for taking a page's keys for the fields, as it does on any page with a form; its
# opposite, "Browse mode", would mean Orca keeps the arrows for itself, and is noise.
FOCUS_MODE = "focus mode"
# Flat review is Orca's own reading of a desktop window's lines; on a page it reads the
# document instead, so the page's script leaves out those two keys.
FLAT_REVIEW = ("KP_Up", "KP_Page_Up")
# The exercises, on the page and the desktop alike: opened from the field, they say the first
# exercise and its first step (the adding unit set to 0), and C there says, after the key's own
# announcement, that the step is done and the next one.
# Orca 43 says the desktop's announcements as a notification.
PANEL = ("F2", r"^(notification )?Aufgabe 1 von 6: Addieren .* Schritt 1 von 5: ")
GESCHAFFT = r"Das Additionswerk zeigt 000000\. Schritt 2 von 5: "


def with_exercises(script):
    out = []
    for step in script:
        out += [PANEL, (*step, GESCHAFFT)] if step[0] == "c" else [step]
    return out


def page_script():
    return [step for step in with_exercises(SCRIPT) if step[0] not in FLAT_REVIEW]


LINE = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d+) - (.*)")
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*?)' ?\[?\{")
# Orca 43 with Chromium, on a busy machine: Chromium sends a field's caret event before its focus
# event, and when Orca handles the caret event before the focus event has arrived, it takes the
# field as not yet focused and moves there without a word; the focus event then finds Orca there
# already. The student hears only "tab". The page did move the focus, to the right field.
SILENT_FOCUS = re.compile(r"^ORCA: Changing locusOfFocus from .* to \[spin button \| (.*)\]\. "
                          r"Notify: False")
# More than this many fields lost so would be the page's doing, not chance.
RACES_ALLOWED = 2
# What Orca decided, shown for a key that fails.
DECISIONS = re.compile(r"^(WEB|ORCA|DEFAULT|CHROMIUM|EVENT MANAGER: Dequeued)")


def wait_for(what, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        result = what()
        if result:
            return result
        time.sleep(0.2)
    return None


def window_id():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                         capture_output=True, text=True)
    ids = out.stdout.split()
    return ids[0] if ids else None


def focus(win):
    # No window manager: keys go to the window under the pointer, and it needs the focus.
    subprocess.run(["xdotool", "windowfocus", "--sync", win], check=False)
    subprocess.run(["xdotool", "mousemove", "--window", win, "560", "530"], check=False)


def log_lines(log_path):
    """Orca's timed log lines as (seconds since midnight, text)."""
    out = []
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            m = LINE.match(line)
            if m:
                h, mi, s, frac, text = m.groups()
                out.append((int(h) * 3600 + int(mi) * 60 + int(s) + float("0." + frac), text))
    return out


def spoken_in(lines):
    """The spoken lines among timed log lines, as (time, text)."""
    return [(t, m.group(1)) for t, line in lines if (m := SPEECH.match(line))]


def speech(log_path):
    return spoken_in(log_lines(log_path))


def lost_to_race(missing, lines):
    """The missing field names that Orca's focus reached silently, by the race above."""
    reached = [m.group(1) for line in lines if (m := SILENT_FOCUS.match(line))]
    return [w for w in missing if w.endswith(FIELD_TAIL)
            and any(re.fullmatch(w[:-len(FIELD_TAIL)], name) for name in reached)]


def seconds_now():
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def judge(script, times, logged, twice_allowed=None):
    """Prints what Orca said after each key, and returns how many keys it said wrong.
    times[k] is when key k was pressed, relative to the first, with one more time after the last;
    logged holds Orca's log lines with times on the same scale. After the key twice_allowed, its
    phrase may be said twice."""
    spoken = spoken_in(logged)
    failures = races = 0
    for k, (key, *wanted) in enumerate(script):
        lines = [line for t, line in logged if times[k] <= t < times[k + 1]]
        said = [text for t, text in spoken if times[k] <= t < times[k + 1]]
        missing = [w for w in wanted if not any(re.search(w, s) for s in said)]
        raced = lost_to_race(missing, lines)
        missing = [w for w in missing if w not in raced]
        races += len(raced)
        noise = [s for s in said if s.strip().lower() not in (key.lower(), FOCUS_MODE)
                 and not any(re.search(w, s) for w in wanted)]
        noise += [f"said {n} times: {w}" for w in wanted
                  if (n := sum(bool(re.search(w, s)) for s in said)) > 1 + (k == twice_allowed)]
        ok = not missing and not noise
        failures += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {key:10} -> {' | '.join(said)}"
              + (f"   (missing: {', '.join(missing)})" if missing else "")
              + (f"   (noise: {' | '.join(noise)})" if noise else "")
              + (f"   (unsaid, Orca's focus race: {', '.join(w[:-len(FIELD_TAIL)] for w in raced)})"
                 if raced else ""))
        if not ok:
            print("".join(f"       {line[:160]}\n"
                          for line in [z for z in lines if DECISIONS.match(z)][:30]),
                  end="")
    if races > RACES_ALLOWED:
        failures += 1
        print(f"FAIL {races} fields unsaid by Orca's focus race, more than chance")
    elif races:
        print(f"fields unsaid by Orca's focus race: {races}, allowed {RACES_ALLOWED}")
    return failures


def main(work, program, page=None):
    if page:
        command, name = browser(program, page, work)
        script = page_script()
    else:
        command, name, script = [program], "rechenmaschine", with_exercises(SCRIPT)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    procs = [bus]
    log_path = os.path.join(work, "orca.log")

    def start_orca():
        procs.append(subprocess.Popen(["orca", "--replace", "-u", os.path.join(work, "orca"),
                                       "--debug-file", log_path],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # Orca is ready once it speaks its first words.
        return wait_for(lambda: os.path.exists(log_path) and speech(log_path), 30)

    def start_app():
        procs.append(subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                      stderr=open(os.path.join(work, "program.err"), "w"),
                                      env=dict(os.environ, GNOME_ACCESSIBILITY="1")))
        win = wait_for(window_id, 30)
        return win if win and wait_for(lambda: registered(name), 30) else None

    try:
        wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, 10)
        # A student opens the page with the screen reader already running; Orca 48 only takes
        # the page's fields for focus mode that way. The desktop program is started first, as
        # Orca 43 needs it.
        if page and not start_orca():
            print("FAIL Orca did not start speaking")
            return 1
        win = start_app()
        if win is None:
            print(f"FAIL {name} did not start or did not register")
            return 1
        focus(win)
        if not page and not start_orca():
            print("FAIL Orca did not start speaking")
            return 1
        time.sleep(3)
        focus(win)
        time.sleep(PAUSE)

        times = []
        for step in script:
            times.append(seconds_now())
            subprocess.run(["xdotool", "key", "--clearmodifiers", step[0]], check=True)
            time.sleep(PAUSE)
        times.append(seconds_now() + 60)
        # Seconds since the first key, so that a run across midnight still splits right.
        start = times[0]
        times = [t - start for t in times]
        logged = [((t - start) % 86400, text) for t, text in log_lines(log_path)]

        version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
        twice = None
        if page and int(re.search(r"\d+", version).group()) >= 48:
            twice = REPEATED_STEP - sum(st[0] in FLAT_REVIEW for st in SCRIPT[:REPEATED_STEP])
        failures = judge(script, times, logged, twice)
        if page:
            shown = documents(name)
            if len(shown) != 1 or TITLE not in shown[0]:
                failures += 1
                print(f"FAIL the page is not the browser's only document: {shown}")
        with open(os.path.join(work, "program.err"), encoding="utf-8", errors="replace") as err:
            # What the fields' text events would cause without the filter that drops them.
            warnings = [z.strip() for z in err if "text interface" in z or "invalid interface" in z]
        if warnings:
            failures += 1
            print(f"FAIL the program warned: {warnings[0]}")
        print(f"orca: {len(script) - failures} keys as expected, {failures} not")
        return 1 if failures else 0
    finally:
        for p in reversed(procs):
            p.send_signal(signal.SIGTERM)
        for p in reversed(procs):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
