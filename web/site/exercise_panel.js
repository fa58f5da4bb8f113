// The exercises' panel beside the window: the machine's exercises, their steps and hints, and a
// demonstration that plays a step's keys as a teacher would press them. Its texts and goals are
// the machine's (rm_uebung, rm_vorfuehrung); none of its controls takes the focus from the
// field a student works in. Opened, the exercise and step are remembered for the next visit.
'use strict';

function aufgabenfeld(seite, passe) {
    const feld = document.getElementById('aufgaben');
    const knopf = document.getElementById('zeige-aufgaben');
    const teil = (name) => document.getElementById(`a-${name}`);
    const liste = feld.querySelector('.liste');
    let nummern = [...liste.querySelectorAll('.nummer')];
    const vorfuehren = document.getElementById('vorfuehren');
    const Merker = 'rechenmaschine.aufgabe';
    // A pattern of the text table, its {0}, {1}, ... filled in.
    const fuelle = (muster, ...werte) =>
        muster.replace(/\{(\d)\}/g, (m, k) => String(werte[k] ?? m));
    let stand = {offen: false, aufgabe: 0, schritt: 0, serie: ''};
    let spiel = null;  // the demonstration's timer while it plays

    try {
        stand = Object.assign(stand, JSON.parse(localStorage.getItem(Merker)) || {});
    } catch (e) {
        // nothing remembered, or nothing may be
    }
    const merke = () => {
        try {
            localStorage.setItem(Merker, JSON.stringify(stand));
        } catch (e) {
            // kept for this visit only
        }
    };

    // A button for each exercise of the open set, numbered, named by its title.
    function nummernFuer(titel) {
        if (nummern.length === titel.length) return;
        for (const n of nummern) n.remove();
        nummern = titel.map((_, k) => {
            const n = document.createElement('button');
            n.type = 'button';
            n.className = 'nummer';
            n.tabIndex = -1;
            n.textContent = String(k + 1);
            n.addEventListener('click', () => oeffne(true, k, 0));
            liste.append(n);
            return n;
        });
    }

    function zeige(u) {
        stand = {offen: u.offen, aufgabe: u.aufgabe, schritt: u.schritt, serie: u.fragment};
        merke();
        nummernFuer(u.titelliste);
        feld.hidden = !u.offen;
        knopf.setAttribute('aria-pressed', String(u.offen));
        nummern.forEach((n, k) => {
            n.setAttribute('aria-label', fuelle(feld.dataset.nummer, k + 1, u.titelliste[k]));
            if (k === u.aufgabe) {
                n.setAttribute('aria-current', 'true');
            } else {
                n.removeAttribute('aria-current');
            }
        });
        teil('titel').textContent = u.titel;
        teil('einleitung').textContent = u.einleitung;
        teil('schritt').textContent = u.fortschritt;
        teil('bestaetigung').textContent = u.bestaetigung;
        teil('fehler').textContent = u.serienfehler || u.fehler;
        teil('anweisung').textContent = u.anweisung;
        teil('hinweis').textContent = u.hinweis;
        teil('hinweis').hidden = true;
        passe();
    }
    seite.nachUebung = zeige;

    function oeffne(offen, aufgabe, schritt) {
        halte();
        seite.zeichne(seite.rufe('rm_uebung', offen ? 1 : 0, aufgabe, schritt));
    }
    const anzahl = nummern.length;
    const wechsle = (um) => oeffne(true, (stand.aufgabe + um + anzahl) % anzahl, 0);

    // The hint from what the machine shows now: what is still missing of the step.
    function tipp() {
        seite.zeichne(seite.rufe('rm_uebung', -1, -1, -1));
        teil('hinweis').hidden = false;
        seite.sage(seite.ansage, teil('hinweis').textContent);
    }

    // The keys the browser names for the machine's key codes, as a keyboard would send them.
    const namen = Object.fromEntries(Object.entries(Fakten.codes).map(([k, c]) => [c, k]));
    const ereignis = (code) => {
        const key = code === Fakten.c ? Fakten.namen.c : namen[code];
        return {
            key,
            code: code === Fakten.c ? Fakten.namen.cTaste : key,
            shiftKey: false,
            ctrlKey: false,
            altKey: false,
            metaKey: false,
            timeStamp: performance.now(),
            vorgefuehrt: true,
            preventDefault() {}
        };
    };

    function halte() {
        clearTimeout(spiel);
        spiel = null;
        vorfuehren.textContent = feld.dataset.vorfuehren;
    }
    // The open step's keys from what the machine shows, one a beat, each through the keyboard's
    // path into the machine and lit on the keys on the screen; it ends when its keys are played,
    // or when "Vorführen" is pressed again.
    function spiele() {
        if (spiel !== null) {
            halte();
            return;
        }
        const folge = [];
        for (const [position, code, mal] of seite.rufe('rm_vorfuehrung')) {
            for (let k = 0; k < mal; ++k) folge.push([position, code]);
        }
        if (!folge.length) return;  // the exercise is done
        vorfuehren.textContent = feld.dataset.anhalten;
        const schritt = () => {
            const [position, code] = folge.shift();
            const f = seite.felder[position];
            if (document.activeElement !== f) {
                f.focus();
                f.setSelectionRange(f.value.length, f.value.length);
            }
            const ev = ereignis(code);
            seite.leuchte?.(ev);
            seite.taste(ev, position);
            if (folge.length) {
                spiel = setTimeout(schritt, Number(feld.dataset.takt));
            } else {
                halte();
            }
        };
        spiel = setTimeout(schritt, 0);
    }

    knopf.addEventListener('click', () => oeffne(!stand.offen, stand.aufgabe, stand.schritt));
    document.getElementById('vorige').addEventListener('click', () => wechsle(-1));
    document.getElementById('naechste').addEventListener('click', () => wechsle(1));
    nummern.forEach((n, k) => n.addEventListener('click', () => oeffne(true, k, 0)));

    // A set from a link's fragment: "#aufgaben=347*26,84:12" or "#stufe=5&saat=1234&anzahl=5".
    // Read here, not by URLSearchParams: "+" is plus, as a teacher writes it by hand; a value
    // that is no valid escape is handed on as it stands, and the machine refuses it.
    function ausLink(fragment) {
        const werte = {};
        for (const teil of fragment.replace(/^#/, '').split('&')) {
            const k = teil.indexOf('=');
            if (k < 0) continue;
            let wert = teil.slice(k + 1);
            try {
                wert = decodeURIComponent(wert);
            } catch (e) {
                // as it stands
            }
            werte[teil.slice(0, k)] = wert;
        }
        if ('aufgaben' in werte) {
            return seite.rufe('rm_serie', seite.schreibe(werte.aufgaben), 0, 0, 0);
        }
        if ('stufe' in werte) {
            const zahl = (name) => Number(werte[name]) || 0;
            return seite.rufe('rm_serie', -1, zahl('stufe'), zahl('saat'), zahl('anzahl'));
        }
        return null;
    }
    document.getElementById('tipp').addEventListener('click', tipp);
    vorfuehren.addEventListener('click', spiele);

    // From the keyboard, in a field: keys no field rule and no browser uses, which the machine
    // is not handed. Any other key of the student's own stops a demonstration.
    seite.eigeneTaste = (ev) => {
        const d = feld.dataset;
        if (ev.key === d.tastePanel) {
            oeffne(!stand.offen, stand.aufgabe, stand.schritt);
        } else if (stand.offen && ev.key === d.tasteAufgabe) {
            wechsle(ev.shiftKey ? -1 : 1);
        } else if (stand.offen && ev.key === d.tasteTipp && !ev.shiftKey) {
            tipp();
        } else if (stand.offen && ev.key === d.tasteTipp) {
            spiele();
        } else {
            if (!ev.vorgefuehrt) halte();
            return false;
        }
        ev.preventDefault();
        return true;
    };

    // The machine has run its start settings: a link's set opens at its first exercise and
    // replaces the one remembered; else the remembered set and exercise open where they were.
    seite.nachStart = () => {
        const gemerkt = {...stand};
        const link = location.hash.length > 1 ? ausLink(location.hash) : null;
        if (link) {
            seite.zeichne(link);
        } else if (gemerkt.serie && ausLink(gemerkt.serie)?.uebung?.serienfehler === '') {
            oeffne(gemerkt.offen, gemerkt.aufgabe, gemerkt.schritt);
        } else if (gemerkt.offen) {
            oeffne(true, gemerkt.aufgabe, gemerkt.schritt);
        }
    };
}
