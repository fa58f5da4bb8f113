"""The exercises' sets in the page, for exercises_test.py: a set from a link, a typed task, a
level's set worked through to its summary; and the page's state as these tests read it."""
from selenium.webdriver.common.keys import Keys

import browser
from touch_test import check, tippe

ZUSTAND = """
const s = window.rechenmaschine.seite, u = s.rufe('rm_uebung', -1, -1, -1);
return [s.felder.map((f) => f.value).join(''), u.reihe, u.uebung.aufgabe, u.uebung.schritt,
        document.getElementById('aufgaben').hidden, document.activeElement.id];
"""
ANSAGE = "return document.getElementById('ansage').textContent"


def stand(driver):
    """The digits, the row, the open exercise and step, the panel hidden, the focused field."""
    return driver.execute_script(ZUSTAND)


def fuehre_vor(driver, k):
    """Taps "Vorführen" and waits until step k is done."""
    tippe(driver, "Vorführen", selektor="#vorfuehren")
    driver.execute_async_script("""
        const k = arguments[0], fertig = arguments[1], s = window.rechenmaschine.seite;
        const warte = () => s.rufe('rm_uebung', -1, -1, -1).uebung.schritt > k ?
            fertig() : setTimeout(warte, 20);
        warte();""", k)


def mit_link(driver, url):
    """A set from a link: 4711 · 38 from the fragment, its steps demonstrated, ends at 179018; a
    link with a broken escape gets the machine's sentence and the page still works; a task typed
    in the panel's field; a level's set gets a button per task."""
    def oeffne(fragment):
        driver.get("about:blank")  # a new fragment alone would not load the page again
        browser.open_page(driver, url + fragment)

    oeffne("#aufgaben=4711*38")
    titel = driver.execute_script("return document.getElementById('a-titel').textContent")
    check(titel == "4711 · 38" and not stand(driver)[4], f"the link opens its task ({titel})")
    driver.execute_script("document.getElementById('aufgaben').dataset.takt = 5")
    for k in range(12):
        if driver.execute_script("return document.getElementById('a-schritt').textContent") == "":
            break
        fuehre_vor(driver, stand(driver)[3])
    digits, ansage = stand(driver)[0], driver.execute_script(ANSAGE)
    check(digits[6:12] == "179018" and "Fertig: 4711 · 38 = 179018" in ansage,
          f"4711 · 38 from the link ends at 179018 ({digits}, {ansage[-40:]})")
    oeffne("#aufgaben=1623+377,9022%C3%B726")
    titel = driver.execute_script("return [...document.querySelectorAll('#a-titelliste button')]"
                                  ".map((b) => b.textContent)")
    check(titel == ["Aufgabe 1: 1623 + 377", "Aufgabe 2: 9022 : 26"],
          f"a link's + is plus, its ÷ may come percent-encoded ({titel})")
    tippe(driver, "", selektor="#a-link")
    link = driver.execute_script("return document.getElementById('a-linkfeld').href")
    check(link.endswith("#aufgaben=1623%2B377,9022:26"),
          f"the link built for the open set writes plus as %2B, all in ASCII ({link})")
    oeffne("#aufgaben=12%ZZ*3")
    fehler = driver.execute_script("return document.getElementById('a-fehler').textContent")
    check(fehler.startswith("12%ZZ*3: Das ist keine Rechnung"), f"a broken link is refused ({fehler})")
    # Typed: Shift+F2 in a field reaches the task field, Enter opens the task and goes back.
    driver.execute_script("document.getElementById('A2').focus()")
    driver.tasten([(Keys.F2, Keys.SHIFT)])
    im_feld = driver.execute_script("return document.activeElement.id")
    driver.tasten([("4711*38", None), (Keys.ENTER, None)])
    check(im_feld == "a-eingabe" and stand_titel(driver) == "4711 · 38" and stand(driver)[5] == "A2",
          f"a task typed after Shift+F2 opens, the focus back in its field ({im_feld}, "
          f"{stand_titel(driver)}, {stand(driver)[5]})")
    oeffne("#stufe=7&saat=1&anzahl=3")
    knoepfe = driver.execute_script("return document.querySelectorAll('#a-titelliste button').length")
    check(knoepfe == 3 and " : " in stand_titel(driver),
          f"a level's set from the link: a button per task ({knoepfe}, {stand_titel(driver)})")
    durch_die_serie(driver)


# The open exercise as the panel's answer has it.
UEBUNG = "return window.rechenmaschine.seite.rufe('rm_uebung', -1, -1, -1).uebung"
# One place left of the first key that takes away in the adding unit, in the open step.
DANEBEN = """
const t = window.rechenmaschine.seite.rufe('rm_vorfuehrung').find(([p, c]) => p > 6 && p < 12 &&
                                                                      c === 37);
return t ? t[0] - 1 : -1;
"""


def durch_die_serie(driver):
    """The level's set worked through, each step demonstrated, but for one key at the wrong
    place in the first division step: named, and the step still done; the set ends with what the
    pupil did."""
    driver.execute_script("document.getElementById('aufgaben').dataset.takt = 5")
    fehler = ""
    for aufgabe in range(3):
        for _ in range(20):
            u = driver.execute_script(UEBUNG)
            if u["fortschritt"] == "":
                break
            daneben = -1 if fehler else driver.execute_script(DANEBEN)
            if u["anweisung"].startswith("Wie oft passt") and daneben >= 0:
                driver.execute_script(f"window.rechenmaschine.seite.felder[{daneben}].focus()")
                driver.tasten([(Keys.ARROW_LEFT, None)])
                fehler = driver.execute_script("return document.getElementById('a-fehler')"
                                               ".textContent")
                driver.tasten([(Keys.ARROW_RIGHT, None)])
            fuehre_vor(driver, u["schritt"])
        if aufgabe < 2:
            driver.tasten([(Keys.F8, None)])
    ende = driver.execute_script("return document.getElementById('a-ende').textContent")
    check("abgezogen" in fehler and ende.startswith("Geschafft: 3 von 3 Aufgaben gelöst")
          and "Fehler: 1-mal" in ende,
          f"a level 7 set ends with its summary, a wrong place named on the way ({fehler[:50]} | "
          f"{ende})")


def stand_titel(driver):
    return driver.execute_script("return document.getElementById('a-titel').textContent")
