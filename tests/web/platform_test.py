"""The set beyond the page: a package saved from the page (its manifest as SCORM 1.2 asks),
unpacked and opened in a frame of a host page whose API is scorm-again's SCORM 1.2 run-time,
as a platform opens it. Two tasks done by keys report incomplete, two interactions, then
completed and a score of 100, with suspend data; a reload resumes where the pupil was; an API
that fails its calls leaves the page working. And the set printed as a worksheet, as a PDF.
Usage: platform_test.py BROWSER SITE_FOLDER_OR_ONE_FILE SCORM12_JS
"""
import base64
import io
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zipfile
from pathlib import Path

import browser
from touch_test import check, failures

SERIE = "aufgaben=2+3,4+5"
HOST = """<!DOCTYPE html><html><head><meta charset="utf-8"><script src="scorm12.min.js"></script>
<script>
function neueApi(daten, kaputt) {
    window.API = new Scorm12API({autocommit: false, logLevel: 5});
    if (daten) window.API.loadFromJSON(daten);
    if (kaputt) {
        for (const name of ['LMSSetValue', 'LMSCommit', 'LMSGetValue', 'LMSFinish']) {
            window.API[name] = () => { throw new Error('the platform is down'); };
        }
    }
    document.getElementById('lernen').src = 'rechenmaschine.html';
}
</script></head><body><iframe id="lernen" style="width:800px;height:500px"></iframe></body></html>
"""
# The saved file, caught where the page hands it to the browser.
FANGE = """
window.gefangen = null;
HTMLAnchorElement.prototype.click = function () {
    const name = this.download;
    fetch(this.href).then((r) => r.arrayBuffer()).then((b) => {
        let s = '';
        for (const x of new Uint8Array(b)) s += String.fromCharCode(x);
        window.gefangen = [name, btoa(s)];
    });
};
document.getElementById('a-paket').click();
"""
# Keys as a keyboard gives them to the framed page's fields.
TASTEN = """
const w = document.getElementById('lernen').contentWindow, d = w.document;
for (const [id, key, mal] of JSON.parse(arguments[0])) {
    const f = d.getElementById(id);
    f.focus();
    for (let k = 0; k < mal; ++k) {
        f.dispatchEvent(new w.KeyboardEvent('keydown', {key, code: key === 'c' ? 'KeyC' : key,
                                                        bubbles: true, cancelable: true}));
    }
}
"""
ERSTE = '[["A6","c",1],["A6","ArrowRight",2],["A6","ArrowRight",3]]'
ZWEITE = '[["A6","F8",1],["A6","c",1],["A6","ArrowRight",4],["A6","ArrowRight",5]]'
# What the platform holds, as it would store it.
LIES = "const c = JSON.parse(JSON.stringify(window.API.cmi)); return [c.core.lesson_status, " \
       "c.core.score.raw, Object.values(c.interactions).map((i) => `${i.result}: " \
       "${i.student_response}`), c.suspend_data, c.core.exit]"
UEBUNG = "const s = document.getElementById('lernen').contentWindow.rechenmaschine.seite;" \
         "const u = s.rufe('rm_uebung', -1, -1, -1).uebung;" \
         "return [u.geloest, u.aufgabe, s.felder[11].value, " \
         "document.getElementById('lernen').contentWindow.localStorage.length]"


def warte(driver, skript, sekunden=10):
    ende = time.monotonic() + sekunden
    while not (wert := driver.execute_script(skript)):
        if time.monotonic() > ende:
            raise TimeoutError(skript)
        time.sleep(0.05)
    return wert


def paket(driver, url):
    """The package the page saves for SERIE, as the teacher saves it."""
    driver.get("about:blank")  # a new fragment alone would not load the page again
    browser.load(driver, f"{url}#{SERIE.replace('+', '%2B')}")
    driver.execute_script(FANGE)
    name, daten = warte(driver, "return window.gefangen")
    return name, zipfile.ZipFile(io.BytesIO(base64.b64decode(daten)))


def manifest_pruefen(z):
    ns = {"c": "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
          "a": "http://www.adlnet.org/xsd/adlcp_rootv1p2"}
    m = ET.fromstring(z.read("imsmanifest.xml"))
    orgs = m.find("c:organizations", ns)
    org = orgs.findall("c:organization", ns)
    items = org[0].findall("c:item", ns) if len(org) == 1 else []
    res = m.findall("c:resources/c:resource", ns)
    ok = (m.findtext("c:metadata/c:schemaversion", namespaces=ns) == "1.2"
          and m.findtext("c:metadata/c:schema", namespaces=ns) == "ADL SCORM"
          and len(org) == 1 and orgs.get("default") == org[0].get("identifier")
          and len(items) == 1 and len(res) == 1
          and items[0].get("identifierref") == res[0].get("identifier")
          and res[0].get("type") == "webcontent"
          and res[0].get(f"{{{ns['a']}}}scormtype") == "sco"
          and res[0].get("href") in z.namelist()
          and res[0].find("c:file", ns).get("href") == res[0].get("href")
          and "2 + 3, 4 + 5" in org[0].findtext("c:title", namespaces=ns))
    check(ok, f"the manifest is SCORM 1.2's, one item, one resource, the set's title: {sorted(z.namelist())}")


def blatt_pruefen(driver, url):
    """Five tasks on the first page of a worksheet, their results on the second, nothing of the
    window or its controls on either."""
    browser.load(driver, f"{url}#aufgaben=12%2B7,9-4,6*7,347*26,84:12")
    driver.execute_script("window.print = () => {}; document.getElementById('a-drucken').click()")
    with tempfile.NamedTemporaryFile(suffix=".pdf") as pdf:
        pdf.write(base64.b64decode(driver.print_page()))
        pdf.flush()
        seiten = subprocess.run(["pdftotext", "-layout", pdf.name, "-"], capture_output=True,
                                text=True, check=True).stdout.rstrip("\f").split("\f")
    aufgaben = ["12 + 7 =", "9 − 4 =", "6 · 7 =", "347 · 26 =", "84 : 12 ="]
    ergebnisse = ["12 + 7 = 19", "9 − 4 = 5", "6 · 7 = 42", "347 · 26 = 9022", "84 : 12 = 7"]
    fremd = [w for w in ("Multiplikationswerk", "Tipp", "Prüfen", "Tasten", "Link") if w in "".join(seiten)]
    check(len(seiten) == 2 and all(a in seiten[0] for a in aufgaben + ["Name:", "Datum:"])
          and all(e in seiten[1] for e in ergebnisse) and "Lösungen" in seiten[1]
          and not fremd, f"the worksheet: {len(seiten)} pages, the answers on the second; "
          f"window or controls on it: {fremd}")


def main(name, wo, laufzeit):
    with browser.starte(name) as driver, tempfile.TemporaryDirectory() as host:
        with browser.page(wo) as url:
            blatt_pruefen(driver, url)
            datei, z = paket(driver, url)
        check(datei == "rechenmaschine-aufgaben-2-3-4-5.zip", f"saved as {datei}")
        manifest_pruefen(z)
        z.extractall(host)
        shutil.copy(laufzeit, host)
        Path(host, "host.html").write_text(HOST, encoding="utf-8")
        with browser.server(host) as adresse:
            def lade(api):
                """The host page again, with a new run-time: "daten, kaputt" as neueApi takes."""
                driver.get(adresse.replace("index.html", "host.html"))
                driver.execute_script(f"neueApi({api})", merk)
                warte(driver, "const f = document.getElementById('lernen').contentDocument;"
                              "return f?.documentElement?.dataset.bereit === '1'")

            merk = ""
            lade("null, false")
            passt = driver.execute_script(
                "const w = document.getElementById('lernen').contentWindow, r = "
                "w.document.getElementById('buehne').getBoundingClientRect();"
                "return [r.right <= w.innerWidth && r.bottom <= w.innerHeight, "
                "w.document.getElementById('aufgaben').hidden]")
            check(passt == [True, False], f"the window and its exercises fit a 500 px frame: {passt}")
            erste = ["correct: 2 + 3 = 5"]
            for tasten, soll in [(ERSTE, ["incomplete", "", erste, "suspend"]),
                                 (ZWEITE, ["completed", "100", erste + ["correct: 4 + 5 = 9"], ""])]:
                driver.execute_script(TASTEN, tasten)
                status, punkte, ergebnisse, merk, austritt = driver.execute_script(LIES)
                check([status, punkte, ergebnisse, austritt] == soll and merk,
                      f"{status}, score '{punkte}', interactions {ergebnisse}, exit '{austritt}', "
                      f"suspend data {merk}")

            # A reload in the middle: the platform keeps what the page left and says "resume".
            lade("null, false")
            driver.execute_script(TASTEN, ERSTE)
            driver.execute_script("document.getElementById('lernen').src = 'about:blank'")
            merk = warte(driver, "return window.API.isTerminated() && window.API.cmi.suspend_data")
            lade("{suspend_data: arguments[0], core: {entry: 'resume'}}, false")
            geloest, aufgabe, _, gespeichert = driver.execute_script(UEBUNG)
            check(geloest == [True, False] and aufgabe == 0 and gespeichert == 0,
                  f"resumed from {merk}: solved {geloest}; in the browser's storage: {gespeichert}")

            # A platform whose every call but the first fails: the pupil works on.
            lade("null, true")
            driver.execute_script(TASTEN, ERSTE)
            geloest, _, einer, _ = driver.execute_script(UEBUNG)
            check(geloest[0] and einer == "5", f"with a failing platform the task is solved: {geloest}")
    print(f"platform: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))
