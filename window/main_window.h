#pragma once

#include "announcer.h"
#include "digit_field.h"
#include "exercise_window.h"
#include "exercises/coach.h"
#include "machine/session.h"
#include "text_panel.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rechenmaschine {

// The program's one window: it owns every control and the machine's session, hands the
// session the KeyDown of its 18 fields and the tick of Timer1, draws what the session's
// picture changed and does what the step asks once. It reads nothing back from its controls.
class N1 : public QWidget {
    Q_OBJECT
public:
    N1();
    ~N1() override;

    void Zeichne_Neper_neu();
    void Starteinstellugen();
    void Setzealleszurueck(std::string_view einheit);

    Ziffernfeld* N(int index) const { return feld({Einheit::N, index}); }
    Ziffernfeld* A(int index) const { return feld({Einheit::A, index}); }
    Ziffernfeld* S(int index) const { return feld({Einheit::S, index}); }
    Tafel* Nep(int index) const { return tafeln_.at(static_cast<std::size_t>(index - 1)); }
    Tafel* Mult() const { return tafeln_.back(); }
    QLabel* label(std::string_view name) const;
    const QTimer& Timer1() const { return Timer1_; }
    const Sitzung& sitzung() const { return sitzung_; }
    const Ansager& ansager() const { return *ansager_; }
    // The exercises beside the window, once F2 opened them.
    Aufgabenfenster* aufgaben() const { return aufgaben_.get(); }
    const Begleiter& begleiter() const { return begleiter_; }

private:
    void KeyDown(Feld feld, std::int16_t tastencode, std::int16_t umschaltstatus);
    // The parts of the picture the step changed, and what it asks once.
    void zeige(const Ereignisse& ereignisse);
    Ziffernfeld* feld(Feld f) const { return felder_.at(f.position()); }
    std::optional<Feld> feldVon(const QWidget* w) const;
    // The exercises' keys in a field: F2 opens them, the others work them while they are open.
    bool uebungstaste(std::int16_t tastencode, std::int16_t umschaltstatus);
    void oeffneAufgaben();
    void zeigeAlles(const std::string& ansage);
    // The focus went from one field to another: the coach is told, once a move.
    void wechsleFeld(Feld nach);
    // Said by the window the pupil is in: a screen reader speaks for the active one.
    void sage(const std::string& text);

    std::array<QLabel*, 5> labels_{};
    std::array<Ziffernfeld*, Feldanzahl> felder_{}; // in tab order
    std::array<Tafel*, Tafelanzahl> tafeln_{};      // the six rods, then Mult
    QTimer Timer1_;
    Ansager* ansager_ = nullptr;
    Sitzung sitzung_;
    Begleiter begleiter_;
    Feld fokusFeld_{Einheit::N, 1}; // where the focus was last seen among the fields
    QMetaObject::Connection fokusVerbindung_;
    std::unique_ptr<Aufgabenfenster> aufgaben_;
};

} // namespace rechenmaschine
