// The main window's part in the exercises: their keys in a digit field, the exercises window
// it opens beside itself, and the focus moves the coach hears of.
#include "main_window.h"

#include "exercises/practice_keys.h"
#include "machine/key_codes.h"

namespace rechenmaschine {

// Pushes the focus move to the coach only when the field really changes. Its answer is spoken, and
// the exercises window is redrawn only if it exists and the coach reports a change.
void N1::wechsleFeld(Feld nach) {
    if (nach == fokusFeld_) {
        return;
    }
    // The coach must see the field being left, so fokusFeld_ is overwritten only after this call.
    const Rueckmeldung r = begleiter_.nachFokus(sitzung_.bild(), fokusFeld_, nach);
    fokusFeld_ = nach;
    sage(r.ansage);
    if (r.geaendert && aufgaben_) {
        aufgaben_->zeige();
    }
}

// Returns true when the key was used. F2 always works, and the other keys only while the window
// exists and the coach is open. With Shift, Tipp plays instead of hinting, and Aufgabe steps back
// one instead of forward.
bool N1::uebungstaste(std::int16_t tastencode, std::int16_t umschaltstatus) {
    const bool umschalt = (umschaltstatus & taste::Umschalt) != 0;
    const auto ist = [tastencode](int nummer) { return tastencode == uebungstaste::code(nummer); };
    if (ist(uebungstaste::Panel)) {
        oeffneAufgaben();
        if (umschalt) {
            // oeffneAufgaben has just created the window if it was missing, so aufgaben_ is set
            // here.
            aufgaben_->zurEingabe();
        }
    } else if (!aufgaben_ || !begleiter_.offen()) {
        return false;
    } else if (ist(uebungstaste::Tipp) && umschalt) {
        aufgaben_->spiele();
    } else if (ist(uebungstaste::Tipp)) {
        aufgaben_->tipp();
    } else if (ist(uebungstaste::Aufgabe)) {
        aufgaben_->wechsle(umschalt ? -1 : 1);
    } else if (ist(uebungstaste::Pruefen)) {
        aufgaben_->pruefe();
    } else {
        return false;
    }
    return true;
}

void N1::oeffneAufgaben() {
    if (!aufgaben_) {
        // The exercises window reaches the machine only through these four calls. A key it sends
        // moves the focus to that field first and carries no shift state.
        Maschinenzugang zugang{[this]() -> Sitzung& { return sitzung_; },
                               [this](const std::string& ansage) { zeigeAlles(ansage); },
                               [this](Feld f, std::int16_t taste) {
                                   feld(f)->setFocus(Qt::OtherFocusReason);
                                   KeyDown(f, taste, 0);
                               },
                               [this](const std::string& text) { sage(text); }};
        aufgaben_ = std::make_unique<Aufgabenfenster>(begleiter_, std::move(zugang), this);
        // Closing reopens the coach with false, marking the exercises as no longer open.
        connect(aufgaben_.get(), &Aufgabenfenster::geschlossen, this,
                [this] { begleiter_.oeffne(sitzung_, false); });
        connect(aufgaben_.get(), &Aufgabenfenster::zurueck, this, [this] {
            raise();
            activateWindow();
        });
    }
    // Every press reopens the coach, shows the window beside this one and speaks the introduction.
    const std::string vorstellung = begleiter_.oeffne(sitzung_, true);
    aufgaben_->zeige();
    aufgaben_->zeigeNeben();
    sage(vorstellung);
}

} // namespace rechenmaschine
