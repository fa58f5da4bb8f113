"""The exercises on the page, in Chromium on an emulated tablet held upright: the window, the
keys and the panel fit the screen at every step (and sideways and on a phone); exercise 5 done by
taps alone, each confirmation read from the live region; its demonstration played through;
the panel's keys; the open exercise and step remembered across a reload; a demonstration
stopped by the pupil's key, a confirmation gone with its exercise, the focus never in the panel;
the print style.
Usage: exercises_test.py SITE_FOLDER_OR_ONE_FILE
"""
import sys

from selenium.webdriver.common.keys import Keys

import browser
import touch_test
from exercise_sets import ANSAGE, fuehre_vor, mit_link, stand
from touch_test import check, tippe

# The panel whole beside the window and the keys, at every step of every exercise (and done) with
# its hint and a confirmation as long as the longest shown.
PASST = """
const s = window.rechenmaschine.seite, a = document.getElementById('aufgaben'), zu_gross = [];
for (let k = 0; k < 6; ++k) {
    for (let j = 0; ; ++j) {
        const r = s.rufe('rm_uebung', 1, k, j);  // a step whose goal shows opens the next
        if (r.uebung.schritt < j) break;  // past the last: its first again
        s.zeichne(r);
        document.getElementById('tipp').click();
        document.getElementById('a-bestaetigung').textContent = 'Ein langer Satz, '.repeat(5);
        const mehr = a.scrollHeight - a.clientHeight;
        if (mehr > 0) zu_gross.push(`${k + 1}.${j + 1}: ${mehr} px`);
    }
}
return zu_gross;
"""
# Exercise 5, 347 x 26, by the keys on the screen from N(1), step by step: (taps, what the live
# region says after the last of them). On a fresh machine its first three steps, the rods, the
# adding unit and the memory at 0, are done as it opens.
T, R, U, D, C = "Tab", "Pfeil rechts", "Pfeil hoch", "Pfeil runter", "C"
SCHRITTE = 11
OFFEN = 4  # the step it opens at
MAL26 = [
    ([T] * 3 + [R] * 3 + [T] + [R] * 4 + [T] + [R] * 7, None), ([D], None),
    ([T] * 4 + [R] * 18 + [T] + [R] * 24 + [T] + [R] * 42, None),
    ([T] * 3 + [R] * 2 + [T] * 2 + [R] * 8 + [T] + [R] * 2, None), ([U] * 4, None),
    ([T] * 9 + [R] * 6, None), ([T] + [R] * 8, None), ([T] + [R] * 14, "Fertig: 347 · 26 = 9022"),
]
ENDE = "000347009022002082"  # the rods, the adding unit and the memory after 347 x 26


def waehle(driver, k):
    """Opens the list of the set's exercises and taps the k-th by its title."""
    tippe(driver, "", selektor="#a-wahl")
    driver.execute_async_script("""
        const fertig = arguments[0], liste = document.getElementById('a-liste');
        const warte = () => liste.hidden ? setTimeout(warte, 10) : fertig();
        warte();""")
    driver.execute_script("document.querySelector(arguments[0]).scrollIntoView({block: 'nearest'})",
                          f"#a-titelliste button:nth-child({k + 1})")
    tippe(driver, "", selektor=f"#a-titelliste button:nth-child({k + 1})")


def mit_tasten(driver):
    ansage = driver.execute_script(ANSAGE)
    check(f"Schritt {OFFEN} von {SCHRITTE}" in ansage,
          f"347 · 26 on a fresh machine opens at step {OFFEN}, the units at 0 already "
          f"({ansage[-60:]})")
    for k, (folge, gesagt) in enumerate(MAL26):
        for name in folge:
            tippe(driver, name)
        ansage = driver.execute_script(ANSAGE)
        erwartet = gesagt or f"Schritt {k + OFFEN + 1} von {SCHRITTE}"
        if not check(erwartet in ansage, f"347 · 26 by taps, step {k + 1}: '{erwartet}' said"
                                         f" ({ansage[:60]}...)"):
            return
    check(stand(driver)[0] == ENDE, f"347 · 26 by taps leaves {ENDE} ({stand(driver)[0]})")


def vorgefuehrt(driver):
    """Each step of exercise 5 played by its demonstration, at a quicker beat."""
    waehle(driver, 4)
    driver.execute_script("document.getElementById('aufgaben').dataset.takt = 5")
    for k in range(SCHRITTE):
        fuehre_vor(driver, k)
    digits, reihe = stand(driver)[:2]
    check([digits, reihe] == [ENDE, 2] and "Fertig: 347 · 26 = 9022" in driver.execute_script(ANSAGE),
          f"the demonstration plays exercise 5 through as its model solution ({digits}, row {reihe})")


def tasten_und_merken(driver, url):
    """F2, F8 and Shift+F8 from a field; the exercise and step remembered across a reload."""
    driver.execute_script("document.getElementById('N2').focus()")
    folge = []
    for senden, halten in [(Keys.F2, None), (Keys.F2, None), (Keys.F8, None),
                           (Keys.F8, Keys.SHIFT)]:
        driver.tasten([(senden, halten)])
        folge.append(stand(driver)[2:])
    check(folge == [[4, 11, True, "N2"], [4, 11, False, "N2"], [5, 0, False, "N2"],
                    [4, 0, False, "N2"]],
          f"F2 closes and opens the panel, F8 and Shift+F8 change the exercise ({folge})")
    for k in range(4):  # the three units cleared, the rods set to 347
        fuehre_vor(driver, k)
    browser.open_page(driver, url)
    digits, _, aufgabe, schritt, verborgen, _ = stand(driver)
    check([digits[:6], aufgabe, schritt, verborgen] == ["000347", 4, 4, False],
          f"a reload opens exercise 5 at step 5 with the rods set ({digits}, {aufgabe}, {schritt})")


# Every focus that enters the panel, counted: none of its updates may take the focus from the field
# (a screen reader would hear the jump, and a key pressed then would go to the panel).
FOKUS_ZAEHLEN = """
window.panelFokus = 0;
document.getElementById('aufgaben').addEventListener('focusin', () => ++window.panelFokus);
"""


def drei_reihen(driver):
    """A pupil's own key stops a demonstration; a finished step's confirmation goes with its
    exercise; the panel never takes the focus, so an F8 right after a finished step counts; a
    total past the goal is named, and goes when the step is done."""
    driver.execute_script(FOKUS_ZAEHLEN)
    s = "const s = window.rechenmaschine.seite;"
    # 347 · 6 at its 18 hundreds, demonstrated slowly; the pupil's Right after two beats.
    driver.execute_script(s + "s.zeichne(s.rufe('rm_uebung', 1, 3, 4));"
                          "document.getElementById('aufgaben').dataset.takt = 300;"
                          "document.getElementById('A4').focus();")
    tippe(driver, "Vorführen", selektor="#vorfuehren")
    driver.execute_async_script("setTimeout(arguments[0], 700)")
    driver.tasten([(Keys.ARROW_RIGHT, None)])
    nach_taste = stand(driver)[0]
    driver.execute_async_script("setTimeout(arguments[0], 1200)")
    knopf = driver.execute_script("return document.getElementById('vorfuehren').textContent")
    check(stand(driver)[0] == nach_taste and knopf == "Vorführen",
          f"a key of the pupil's own stops the demonstration ({nach_taste} -> {stand(driver)[0]})")
    # Exercise 2 with the adding unit not at 0: C confirms its first step, F8 right after it
    # opens exercise 3, whose rods (347) are not at 0 yet: no confirmation of exercise 2 shown.
    driver.execute_script(s + "s.zeichne(s.rufe('rm_uebung', 1, 1, 0));")
    driver.tasten([("c", None), (Keys.F8, None)])
    zustand = stand(driver)
    bestaetigung = driver.execute_script("return document.getElementById('a-bestaetigung')"
                                         ".textContent")
    check(zustand[2:4] == [2, 0] and bestaetigung == "",
          f"F8 right after a finished step opens the next exercise without the last one's "
          f"confirmation ({zustand[2:4]}, '{bestaetigung}')")
    fokus = driver.execute_script("return window.panelFokus")
    check(fokus == 0 and zustand[5] == "A4",
          f"the panel's updates leave the focus in the field ({fokus} times in the panel, "
          f"{zustand[5]})")

    # 347 · 6 at its row's cells: three at the thousands pass the goal, named once in the live
    # region and the panel; 18 at the tens, named when the focus leaves the unit and by F9; taken
    # back and the product entered at once, the step is confirmed and the mistake gone.
    driver.execute_script(s + "s.zeichne(s.rufe('rm_uebung', 1, 3, 4));"
                          "document.getElementById('A3').focus();")
    driver.tasten([(Keys.ARROW_RIGHT, None)] * 3)
    ansage = driver.execute_script(ANSAGE)
    fehler = driver.execute_script("return document.getElementById('a-fehler').textContent")
    gesagt = "Zu viel: Das Additionswerk zeigt 3000, dieser Schritt will 2082."
    check(gesagt in ansage and gesagt in fehler,
          f"a total past the step's goal is named ({ansage[:70]} | {fehler[:40]})")
    driver.tasten([(Keys.ARROW_LEFT, None)] * 3)
    driver.execute_script("document.getElementById('A5').focus()")
    driver.tasten([(Keys.ARROW_RIGHT, None)] * 18)
    driver.execute_script("document.getElementById('S1').focus()")
    fehler = driver.execute_script("return document.getElementById('a-fehler').textContent")
    driver.tasten([(Keys.F9, None)])
    hinweis = driver.execute_script("return document.getElementById('a-hinweis').textContent")
    gesagt = "Die Zelle 18 kommt bei den Hundertern ins Additionswerk, du hast sie bei den Zehnern"
    check(fehler.startswith(gesagt) and hinweis.startswith(gesagt),
          f"a cell a place too far right is named on leaving the unit and by F9 ({fehler[:60]} | "
          f"{hinweis[:40]})")
    driver.execute_script("document.getElementById('A5').focus()")
    driver.tasten([(Keys.ARROW_LEFT, None)] * 18)
    for feld, mal in (("A3", 2), ("A5", 8), ("A6", 2)):
        driver.execute_script(f"document.getElementById('{feld}').focus()")
        driver.tasten([(Keys.ARROW_RIGHT, None)] * mal)
    zustand = stand(driver)
    fehler = driver.execute_script("return document.getElementById('a-fehler').textContent")
    check(zustand[3] == 5 and fehler == "",
          f"corrected, the step is done and the mistake gone (step {zustand[3] + 1}, '{fehler}')")


def main(site):
    with browser.page(site) as url, browser.chromium() as driver:
        for breite, hoehe in [(1180, 820), (390, 844), (820, 1180)]:
            driver.viewport(breite, hoehe, 2, mobile=True)
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
            browser.open_page(driver, url)
            if driver.execute_script("return document.getElementById('aufgaben').hidden"):
                tippe(driver, "Aufgaben", selektor="#zeige-aufgaben")  # else remembered open
            ganz = driver.execute_script(touch_test.GANZ.replace("'tasten'", "'aufgaben'"))
            zu_gross = driver.execute_script(PASST)
            check(ganz == [True] * 3 and zu_gross == [],
                  f"{breite} x {hoehe}: window, keys and panel whole at every step ({zu_gross})")
        driver.execute_script("localStorage.clear()")  # a fresh machine, the panel closed
        browser.open_page(driver, url)
        tippe(driver, "Aufgaben", selektor="#zeige-aufgaben")
        waehle(driver, 4)
        mit_tasten(driver)
        vorgefuehrt(driver)
        tasten_und_merken(driver, url)
        drei_reihen(driver)
        mit_link(driver, url)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        gedruckt = driver.execute_script("""return ['fenster', 'aufgaben', 'tasten', 'leiste'].map(
            (id) => document.getElementById(id).getClientRects().length > 0)""")
        check(gedruckt == [True, True, False, False],
              f"printed: the window and the exercise, not the controls ({gedruckt})")
    print(f"exercises: {len(touch_test.failures)} failures")
    return 1 if touch_test.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
