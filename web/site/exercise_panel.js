// The exercises' panel beside the window: the open set's exercises, their steps, hints and
// checks, and a demonstration that plays a step's keys as a teacher would press them. Its texts,
// goals and progress are the machine's (rm_uebung, rm_frage, rm_vorfuehrung); none of its
// controls takes the focus from the field a student works in. The set and each exercise's
// progress are remembered for the next visit.
'use strict';

function aufgabenfeld(seite, passe, plattform) {
    const feld = document.getElementById('aufgaben');
    const d = feld.dataset;
    const teil = (name) => document.getElementById(`a-${name}`);
    const wahl = teil('wahl');
    const liste = teil('liste');
    const titelliste = teil('titelliste');
    const knopf = document.getElementById('zeige-aufgaben');
    const vorfuehren = document.getElementById('vorfuehren');
    const Merker = 'rechenmaschine.aufgabe';
    // A pattern of the text table, its {0}, {1}, ... filled in.
    const fuelle = (muster, ...werte) =>
        muster.replace(/\{(\d)\}/g, (m, k) => String(werte[k] ?? m));
    let stand = {offen: false, aufgabe: 0, schritt: 0, serie: '', merk: ''};
    let titel = '';  // the list as it was last built
    let anzahl = 0;
    let spiel = null;  // the demonstration's timer while it plays

    // In a learning platform the set's progress is the platform's to keep, not the browser's:
    // every package and pupil there shares one origin.
    try {
        stand = Object.assign(
            stand,
            plattform ? {offen: true, serie: plattform.serie, merk: plattform.gemerkt} :
                        JSON.parse(localStorage.getItem(Merker)) || {});
    } catch (e) {
        // nothing remembered, or nothing may be
    }
    const merke = () => {
        if (plattform) return;
        try {
            localStorage.setItem(Merker, JSON.stringify(stand));
        } catch (e) {
            // kept for this visit only
        }
    };

    // The set's exercises by title, a solved one said so; the open one marked.
    function listeFuer(u) {
        const namen = u.titelliste.map(
            (t, k) => fuelle(d.nummer, k + 1, t) + (u.geloest[k] ? ` \u2013 ${d.geloest}` : ''));
        if (namen.join('\n') !== titel) {
            titel = namen.join('\n');
            anzahl = namen.length;
            titelliste.replaceChildren(...namen.map((name, k) => {
                const b = document.createElement('button');
                b.type = 'button';
                b.tabIndex = -1;
                b.textContent = name;
                b.addEventListener('click', () => {
                    zeigeListe(false);
                    oeffne(true, k, -1);
                });
                return b;
            }));
        }
        [...titelliste.children].forEach((b, k) => {
            if (k === u.aufgabe) {
                b.setAttribute('aria-current', 'true');
            } else {
                b.removeAttribute('aria-current');
            }
        });
    }
    function zeigeListe(ja) {
        liste.hidden = !ja;
        wahl.setAttribute('aria-expanded', String(ja));
    }

    function zeige(u) {
        stand = {
            offen: u.offen,
            aufgabe: u.aufgabe,
            schritt: u.schritt,
            serie: u.fragment,
            merk: u.stand
        };
        merke();
        plattform?.melde(u);
        listeFuer(u);
        feld.hidden = !u.offen;
        knopf.setAttribute('aria-pressed', String(u.offen));
        teil('titel').textContent = u.titel;
        teil('einleitung').textContent = u.einleitung;
        teil('schritt').textContent = u.fortschritt;
        teil('bestaetigung').textContent = u.bestaetigung;
        teil('fehler').textContent = u.fehler;
        teil('anweisung').textContent = u.anweisung;
        teil('hinweis').textContent = u.hinweis;
        teil('hinweis').hidden = true;
        teil('ende').textContent = u.zusammenfassung;
        passe();
    }
    seite.nachUebung = zeige;

    function oeffne(offen, aufgabe, schritt) {
        halte();
        seite.zeichne(seite.rufe('rm_uebung', offen ? 1 : 0, aufgabe, schritt));
    }
    // Another exercise opens where it was left.
    const wechsle = (um) => oeffne(true, (stand.aufgabe + um + anzahl) % anzahl, -1);

    // The hint, or the check of what the machine shows: said, and shown in the hint's place.
    function frage(tipp) {
        const antwort = seite.rufe('rm_frage', tipp ? 1 : 0);
        seite.zeichne(antwort);
        teil('hinweis').textContent = antwort.ansage;
        teil('hinweis').hidden = false;
    }

    // The link to the open set, for the class: copied where the browser lets the page, and
    // shown as a link either way. Plus as %2B, as a hand-written link could not tell it from a
    // space; the fragment is ASCII already.
    function link() {
        const url = location.href.split('#')[0] +
            (stand.serie ? `#${stand.serie.replace(/\+/g, '%2B')}` : '');
        const a = teil('linkfeld');
        a.href = url;
        a.textContent = url;
        teil('linktext').hidden = false;
        navigator.clipboard?.writeText(url).then(
            () => seite.sage(seite.ansage, d.linkKopiert), () => {});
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
        vorfuehren.textContent = d.vorfuehren;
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
        vorfuehren.textContent = d.anhalten;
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
                spiel = setTimeout(schritt, Number(d.takt));
            } else {
                halte();
            }
        };
        spiel = setTimeout(schritt, 0);
    }

    // The teacher's or pupil's own tasks: Enter or "Öffnen" makes them the set, or says why
    // not; Enter and Escape give the focus back to the field it came from.
    const eingabe = teil('eingabe');
    const zurueck = () => seite.felder[seite.aktiv].focus();
    function eigene() {
        const text = eingabe.value.trim();
        if (!text) return;
        zeigeListe(false);
        seite.zeichne(seite.rufe('rm_serie', seite.schreibe(text), 0, 0, 0));
    }
    eingabe.addEventListener('keydown', (ev) => {
        if (ev.key === 'Enter' || ev.key === 'Escape') {
            ev.preventDefault();
            if (ev.key === 'Enter') eigene();
            zurueck();
        }
    });
    teil('oeffnen').addEventListener('click', eigene);

    knopf.addEventListener('click', () => oeffne(!stand.offen, -1, -1));
    wahl.addEventListener('click', () => zeigeListe(liste.hidden));
    teil('link').addEventListener('click', link);
    document.getElementById('tipp').addEventListener('click', () => frage(true));
    document.getElementById('pruefen').addEventListener('click', () => frage(false));
    vorfuehren.addEventListener('click', spiele);

    // A set from a link's fragment: "#aufgaben=347*26,84:12" or "#stufe=5&saat=1234&anzahl=5".
    // Read here, not by URLSearchParams: "+" is plus, as a teacher writes it by hand; a value
    // that is no valid escape is handed on as it stands, and the machine refuses it.
    function ausLink(fragment) {
        const werte = {};
        for (const stueck of fragment.replace(/^#/, '').split('&')) {
            const k = stueck.indexOf('=');
            if (k < 0) continue;
            let wert = stueck.slice(k + 1);
            try {
                wert = decodeURIComponent(wert);
            } catch (e) {
                // as it stands
            }
            werte[stueck.slice(0, k)] = wert;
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

    // From the keyboard, in a field: keys no field rule and no browser uses, which the machine
    // is not handed. Any other key of the student's own stops a demonstration.
    seite.eigeneTaste = (ev) => {
        if (ev.key === d.tastePanel && ev.shiftKey) {
            if (!stand.offen) oeffne(true, -1, -1);
            zeigeListe(true);
            eingabe.focus();
        } else if (ev.key === d.tastePanel) {
            oeffne(!stand.offen, -1, -1);
        } else if (stand.offen && ev.key === d.tasteAufgabe) {
            wechsle(ev.shiftKey ? -1 : 1);
        } else if (stand.offen && ev.key === d.tasteTipp && !ev.shiftKey) {
            frage(true);
        } else if (stand.offen && ev.key === d.tasteTipp) {
            spiele();
        } else if (stand.offen && ev.key === d.tastePruefen) {
            frage(false);
        } else {
            if (!ev.vorgefuehrt) halte();
            return false;
        }
        ev.preventDefault();
        return true;
    };
    // A move from field to field, which can show a mistake: a rod left wrong, a cell misplaced.
    seite.nachFokus = (von, nach) => {
        if (stand.offen) seite.zeichne(seite.rufe('rm_fokus', von, nach));
    };

    // The machine has run its start settings: a link's set opens at its first exercise and
    // replaces the one remembered; else the remembered set opens where it was, each exercise's
    // progress with it.
    seite.nachStart = () => {
        const gemerkt = {...stand};
        // A package's set, where the page is one, as a link's set.
        const eingebaut = plattform ? plattform.serie : eingebauteSerie()?.serie;
        const fragment =
            location.hash.length > 1 ? location.hash : eingebaut !== gemerkt.serie && eingebaut;
        const neu = fragment ? ausLink(fragment) : null;
        if (neu) {
            seite.zeichne(neu);
            return;
        }
        const serie = gemerkt.serie ? ausLink(gemerkt.serie) : null;
        if (serie && serie.uebung.fehler !== '') {
            seite.zeichne(serie);  // a newer version refuses it: why, in the panel
            return;
        }
        const wieder = gemerkt.merk &&
            seite.rufe('rm_merkstand', seite.schreibe(gemerkt.merk), gemerkt.offen ? 1 : 0);
        if (wieder?.ok) {
            seite.zeichne(wieder);
        } else if (gemerkt.offen) {
            oeffne(true, gemerkt.aufgabe, gemerkt.schritt);
        }
    };
}
