// The page in a school's learning platform, and the package that puts it there. A teacher saves
// the open set as a SCORM 1.2 package: the machine zips its manifest and this page with the set
// built in, from the page's own source. Inside a platform the page finds the platform's API,
// resumes from it and reports what the machine says the set has reached; outside one it does
// none of this. A platform's failing call costs the pupil nothing: it is tried again later.
'use strict';

// The one file's source as it arrived: from disk the page cannot fetch itself. Its head no
// script changes; its body and the html element's own tag are kept as they were before any
// script changed them: a copy of the body, written out only when a package is made (writing
// it out at the start would cost the first picture). The hosted page fetches the one file
// beside it instead.
let eigeneQuelle = null;
function merkeQuelle() {
    if (!document.querySelector('link[rel="manifest"]')) {
        const html = document.documentElement.cloneNode(false).outerHTML;
        eigeneQuelle = [html.slice(0, html.lastIndexOf('</html>')), document.body.cloneNode(true)];
    }
}
const quelle = () => eigeneQuelle && [
    '<!DOCTYPE html>', eigeneQuelle[0], document.head.outerHTML, eigeneQuelle[1].outerHTML,
    '</html>'
].join('\n');

// A package's set and mastery score, as the machine wrote them into the page.
function eingebauteSerie() {
    const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content;
    const serie = meta(Fakten.serieMeta);
    const meister = Number.parseInt(meta(Fakten.meisterMeta), 10);
    return serie === undefined ? null : {serie, meister: Number.isFinite(meister) ? meister : -1};
}

// The platform's API in this window or a parent, then in the opener or its parents, as SCORM
// 1.2 asks a page to look; a window of another origin ends the search there.
function findeApi() {
    const suche = (w) => {
        for (let k = 0; w && k < 10; ++k) {
            try {
                if (w.API) return w.API;
                if (w.parent === w) return null;
                w = w.parent;
            } catch (e) {
                return null;
            }
        }
        return null;
    };
    return suche(window) ?? suche(window.opener);
}

function lernplattform(seite) {
    const api = findeApi();
    const ruf = (name, ...args) => {
        try {
            return String(api[name](...args));
        } catch (e) {
            return 'false';
        }
    };
    if (!api || ruf('LMSInitialize', '') !== 'true') return null;
    const lies = (name) => ruf('LMSGetValue', name);
    // Values not yet taken, by name: set again with the next report, and on leaving.
    const ausstehend = new Map();
    const sende = () => {
        for (const [name, wert] of ausstehend) {
            if (ruf('LMSSetValue', name, wert) === 'true') ausstehend.delete(name);
        }
        ruf('LMSCommit', '');
    };
    const eigen = eingebauteSerie();
    const vorgabe = Number.parseFloat(lies('cmi.student_data.mastery_score'));
    const meister = Number.isFinite(vorgabe) ? Math.round(vorgabe) : (eigen?.meister ?? -1);
    let n = Number.parseInt(lies('cmi.interactions._count'), 10) || 0;
    const beginn = performance.now();
    let seitAufgabe = beginn;
    let offen = -1;
    let geloest = null;
    let begonnen = false;
    let beendet = false;

    // A set's page, its own frame: the window as large as the frame allows, and none of the
    // controls that would change the set or send it elsewhere.
    document.getElementById('fuellen').click();
    for (const id of ['a-eingabe', 'a-meister'])
        document.getElementById(id).parentElement.hidden = true;
    document.getElementById('a-link').hidden = true;

    seite.beiTaste = () => {
        if (begonnen) return;
        begonnen = true;
        if (!/^(completed|passed|failed)$/.test(lies('cmi.core.lesson_status'))) {
            ausstehend.set('cmi.core.lesson_status', 'incomplete');
            sende();
        }
    };
    const stand = (jetzt) => seite.rufe('rm_lernstand', meister, Math.round(jetzt));

    addEventListener('pagehide', () => {
        if (beendet) return;
        beendet = true;
        const l = stand(performance.now() - beginn);
        ausstehend.set('cmi.core.session_time', l.zeit);
        ausstehend.set('cmi.core.exit', l.austritt);
        sende();
        ruf('LMSFinish', '');
    });

    return {
        serie: eigen?.serie ?? '',
        gemerkt: lies('cmi.core.entry') === 'resume' ? lies('cmi.suspend_data') : '',
        // What the panel shows, reported: the progress, a task just solved, the set's end.
        melde(u) {
            if (u.fragment !== (eigen?.serie ?? '') || beendet) return;
            const jetzt = performance.now();
            if (u.aufgabe !== offen) {
                offen = u.aufgabe;
                seitAufgabe = jetzt;
            }
            const neu = geloest !== null && u.geloest[u.aufgabe] && !geloest[u.aufgabe];
            geloest = u.geloest;
            ausstehend.set('cmi.suspend_data', u.stand);
            if (!neu) return;
            const l = stand(jetzt - seitAufgabe);
            const i = {...l.interaktion, latency: l.zeit};
            for (const name of ['id', 'type', 'student_response', 'result', 'latency']) {
                ausstehend.set(`cmi.interactions.${n}.${name}`, i[name]);
            }
            ++n;
            if (l.punkte !== '') {
                ausstehend.set('cmi.core.score.min', '0');
                ausstehend.set('cmi.core.score.max', '100');
                ausstehend.set('cmi.core.score.raw', l.punkte);
                ausstehend.set('cmi.core.lesson_status', l.status);
            }
            ausstehend.set('cmi.core.exit', l.austritt);
            sende();
        },
    };
}

// "Paket für die Lernplattform": the open set, with the mastery score the teacher gave.
function paketknopf(seite) {
    const feld = document.getElementById('aufgaben').dataset;
    const meister = document.getElementById('a-meister');
    document.getElementById('a-paket').addEventListener('click', async () => {
        let text = quelle();
        try {
            text ??= await (await fetch(Fakten.seitenname)).text();
        } catch (e) {
            text = '';
        }
        const bytes = new TextEncoder().encode(text);
        const m = seite.maschine;
        // Asked for first: the machine's memory may grow for it.
        const adresse = m.rm_quelle(bytes.length);
        new Uint8Array(m.memory.buffer, adresse, bytes.length).set(bytes);
        const wert = meister.value === '' ? -1 : Math.round(Number(meister.value));
        const p = seite.rufe('rm_paket', Number.isFinite(wert) ? Math.min(100, wert) : -1);
        if (!p.laenge) {
            seite.sage(seite.ansage, feld.paketFehler);
            return;
        }
        const zip = new Uint8Array(m.memory.buffer, p.adresse, p.laenge).slice();
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([zip], {type: 'application/zip'}));
        a.download = p.name;
        document.body.append(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 60000);
        seite.sage(seite.ansage, feld.paketGespeichert.replace('{0}', p.name));
    });
}
