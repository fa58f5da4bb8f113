// The window's fields as the page guards them: only the machine writes a digit, a click beside
// a field leaves the focus in it, and whatever takes the focus from a field within the page gives
// it back, but the exercises' task field. A move of the focus from one field to another is told
// to the exercises.
'use strict';

function felderSchuetzen(seite, fenster, position) {
    // Only the machine writes a digit: every other way of changing the text is refused,
    // and whatever still gets through (an input method's composition) is put back.
    for (const art
             of ['beforeinput', 'paste', 'cut', 'drop', 'dragstart', 'dragover', 'contextmenu']) {
        fenster.addEventListener(art, (ev) => {
            if (position(ev) >= 0) ev.preventDefault();
        });
    }
    for (const art of ['input', 'compositionend']) {
        fenster.addEventListener(art, (ev) => {
            const k = position(ev);
            if (k >= 0) ev.target.value = seite.texte[k];
        });
    }
    // A click or tap anywhere but on a field leaves the focus where it is: beside the
    // window, on a label or a panel, on a key on the screen.
    const eingabe = (el) => el?.classList?.contains('eingabe');
    document.addEventListener('mousedown', (ev) => {
        if (!seite.felder.includes(ev.target) && !eingabe(ev.target)) ev.preventDefault();
    });
    // Whatever still takes the focus from a field within the page gives it back; the
    // browser's own bar or another window keep it.
    seite.aktiv = 0;
    fenster.addEventListener('focusin', (ev) => {
        const k = position(ev);
        if (k < 0 || k === seite.aktiv) return;
        const von = seite.aktiv;
        seite.aktiv = k;
        seite.nachFokus?.(von, k);
    });
    document.addEventListener('focusout', (ev) => {
        if (!seite.felder.includes(ev.target) || seite.felder.includes(ev.relatedTarget)) return;
        setTimeout(() => {
            const wo = document.activeElement;
            if (document.hasFocus() && !seite.felder.includes(wo) && !eingabe(wo)) {
                seite.felder[seite.aktiv].focus();
            }
        });
    });
}
