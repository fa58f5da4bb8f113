// "Arbeitsblatt drucken": the open set on paper, from what the machine says of it. The tasks
// with room to write, a name and a date; on a page of its own the answers with each step's
// result; once the set is done, on a third, what the pupil did, to hand in where no learning
// platform takes it. Only the sheet is printed, while it is being printed.
'use strict';

function blattknopf(seite) {
    const d = document.getElementById('aufgaben').dataset;
    const blatt = document.getElementById('blatt');
    const neu = (tag, klasse, text) => {
        const e = document.createElement(tag);
        if (klasse) e.className = klasse;
        if (text !== undefined) e.textContent = text;
        return e;
    };
    const liste = (eintraege) => {
        const ol = neu('ol');
        ol.append(...eintraege);
        return ol;
    };
    const linien = () => {
        const p = neu('p', 'linien');
        p.append(
            neu('span', '', d.blattName), neu('span', 'linie'), neu('span', '', d.blattDatum),
            neu('span', 'linie'));
        return p;
    };

    function fuelle() {
        const b = seite.rufe('rm_blatt');
        const seiten = [
            [
                neu('h1', '', b.titel), linien(), neu('p', '', d.blattRechne),
                liste(b.aufgaben.map((a) => {
                    const li = neu('li', 'aufgabe', `${a.titel} =`);
                    li.append(neu('div', 'platz'));
                    return li;
                }))
            ],
            [
                neu('h2', '', `${d.blattLoesungen}: ${b.titel}`), liste(b.aufgaben.map((a) => {
                    const li = neu('li', '', a.ergebnis);
                    li.append(neu(
                        'div', 'schritte', d.blattSchritte.replace('{0}', a.schritte.join(' '))));
                    return li;
                }))
            ],
        ];
        if (b.zusammenfassung) {
            seiten.push([
                neu('h2', '', `${d.blattErgebnisse}: ${b.titel}`), linien(),
                liste(b.aufgaben.map(
                    (a) =>
                        neu('li', '', `${a.titel}: ${a.geloest ? d.blattGeloest : d.blattOffen}`))),
                neu('p', '', b.zusammenfassung)
            ]);
        }
        blatt.replaceChildren(...seiten.map((teile) => {
            const s = neu('section', 'blattseite');
            s.append(...teile);
            return s;
        }));
    }

    document.getElementById('a-drucken').addEventListener('click', () => {
        fuelle();
        document.documentElement.classList.add('blatt');
        window.print();
    });
    addEventListener('afterprint', () => document.documentElement.classList.remove('blatt'));
}
