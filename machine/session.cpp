/*
 * Runs a `Maschine` against recorders instead of real controls, so each rule call turns into
 * changes to the `Bild` and an `Ereignisse` record. The field recorders write straight into the
 * picture's digit texts and flag the positions they change. The panel recorders buffer lines and
 * hand them to the picture only when they differ. The timer recorder keeps only its interval and
 * on/off state. Every public call goes through `antworte`: it attaches the event record, runs the
 * rule, detaches it, and then refreshes the panel names, the row and the timer interval. `KeyDown`
 * also builds the announcement.
 */
#include "session.h"

#include <utility>

namespace rechenmaschine {

namespace {

// A unit's six fields as the machine reads and writes them, kept in the picture. A changed
// digit and a focus request are noted in the events of the step under way.
class AufgezeichneteFelder : public DigitFieldArray {
public:
    // Holds a reference into one of the picture's digit rows, so the picture must outlive the
    // recorder.
    AufgezeichneteFelder(Einheit einheit, std::array<std::string, Stellen>& texte)
        : einheit_(einheit), texte_(texte) {}
    std::string text(int index) const override { return texte_.at(stelle(index)); }
    void setText(int index, std::string_view text) override {
        std::string& alt = texte_.at(stelle(index));
        // Rewriting the same digit leaves its bit clear, so nothing is redrawn and `KeyDown`
        // treats the field as unchanged.
        if (alt != text) {
            alt = std::string(text);
            ereignisse->ziffern.set(Feld{einheit_, index}.position());
        }
    }
    // If a rule asks for the focus more than once, the last request wins.
    void setFocus(int index) override { ereignisse->fokus = Feld{einheit_, index}; }

    // Non-null only while `antworte` runs a rule.
    Ereignisse* ereignisse = nullptr;

private:
    static std::size_t stelle(int index) { return static_cast<std::size_t>(index - 1); }
    Einheit einheit_;
    std::array<std::string, Stellen>& texte_;
};

// A panel's lines as the machine prints them during a step; the picture takes them after it,
// where they differ from what it shows.
class AufgezeichneteTafel : public TextPanel {
public:
    // Starting from a copy of the shown lines lets printing without a clear append below them.
    explicit AufgezeichneteTafel(std::vector<Druckzeile>& gezeigt) : gezeigt_(&gezeigt) {
        neu_ = gezeigt;
    }
    void clear() override {
        neu_.clear();
        gedruckt_ = true;
    }
    void setTextColor(Farbe f) override { farbe_ = f; }
    // Printed on without a clear, a line goes below what the panel shows: what the recorder
    // holds between steps is always that.
    void printLine(std::string_view line) override {
        neu_.push_back({farbe_, std::string(line)});
        gedruckt_ = true;
    }
    // Whether the step left other lines on the panel than the picture showed.
    bool uebernimm() {
        // The exchange resets the flag for the next step. A step that printed nothing, or
        // reprinted identical lines, reports no change: redrawing the rods with an unchanged row
        // is an example.
        if (!std::exchange(gedruckt_, false) || neu_ == *gezeigt_) {
            return false;
        }
        *gezeigt_ = neu_;
        return true;
    }

private:
    std::vector<Druckzeile>* gezeigt_;
    std::vector<Druckzeile> neu_;
    Farbe farbe_{};
    bool gedruckt_ = false;
};

class AufgezeichneterZeitgeber : public Zeitgeber {
public:
    void setInterval(int ms) override { intervall_ = ms; }
    void setEnabled(bool an) override { eingeschaltet_ = an; }
    // An interval of 0 stops it as well.
    int laeuft() const { return eingeschaltet_ ? intervall_ : 0; }

private:
    // It starts running with `Startintervall`, so the first `Tick` runs the start settings.
    int intervall_ = Startintervall;
    bool eingeschaltet_ = true;
};

// Builds an array of types that lack default constructors by expanding the index pack: indices 0,
// 1, 2 yield {erzeuge(0), erzeuge(1), erzeuge(2)}.
template <class T, class Erzeuge, std::size_t... k>
std::array<T, sizeof...(k)> erzeugeJe(Erzeuge erzeuge, std::index_sequence<k...> /*unused*/) {
    return {erzeuge(k)...};
}

} // namespace

struct Sitzung::Teile {
    // `maschine` is the last member, so the fields, panels and timer it refers to are built before
    // it. Panels 0 to 5 become the rods and the last one the multiplier column.
    explicit Teile(Bild& b)
        : felder(erzeugeJe<AufgezeichneteFelder>(
              [&b](std::size_t u) { return AufgezeichneteFelder(AlleEinheiten[u], b.ziffern[u]); },
              std::make_index_sequence<AlleEinheiten.size()>())),
          tafeln(erzeugeJe<AufgezeichneteTafel>(
              [&b](std::size_t p) { return AufgezeichneteTafel(b.tafeln[p]); },
              std::make_index_sequence<Tafelanzahl>())),
          maschine(Bedienelemente{
              felder[nummer(Einheit::N)],
              felder[nummer(Einheit::A)],
              felder[nummer(Einheit::S)],
              {&tafeln[0], &tafeln[1], &tafeln[2], &tafeln[3], &tafeln[4], &tafeln[5]},
              tafeln[Tafelanzahl - 1],
              Timer1}) {}

    // Only the fields get the event pointer; `antworte` reads the panels and the timer after the
    // rule has run.
    void zeichneAuf(Ereignisse* e) {
        for (AufgezeichneteFelder& f : felder) {
            f.ereignisse = e;
        }
    }

    std::array<AufgezeichneteFelder, AlleEinheiten.size()> felder;
    std::array<AufgezeichneteTafel, Tafelanzahl> tafeln;
    AufgezeichneterZeitgeber Timer1;
    Maschine maschine;
};

Sitzung::Sitzung(bool ziffernWiederholen)
    : t_(std::make_unique<Teile>(bild_)), ziffernWiederholen_(ziffernWiederholen) {
    for (auto& feldreihe : bild_.ziffern) {
        // The picture starts with all 18 fields reading "0".
        feldreihe.fill("0");
    }
    // An empty step fills `bild_.namen` with the panels' names before the first key arrives; its
    // events are dropped.
    antworte([] {});
}

Sitzung::~Sitzung() = default;

const Maschinenzustand& Sitzung::zustand() const {
    return t_->maschine.zustand();
}

// Events are recorded only during `regel`. Afterwards each panel counts as changed if its lines or
// its screen-reader name changed.
template <class Regel> Ereignisse Sitzung::antworte(Regel regel) {
    Ereignisse e;
    t_->zeichneAuf(&e);
    regel();
    t_->zeichneAuf(nullptr);
    const Maschinenzustand& z = zustand();
    for (std::size_t p = 0; p < Tafelanzahl; ++p) {
        std::string name =
            p + 1 < Tafelanzahl ? stabname(z, static_cast<int>(p + 1)) : spaltenname(z);
        const bool umbenannt = name != bild_.namen[p];
        e.tafeln.set(p, t_->tafeln[p].uebernimm() | umbenannt);
        if (umbenannt) {
            bild_.namen[p] = std::move(name);
        }
    }
    // The comparison must happen before `bild_.reihe` is overwritten.
    e.reihe = bild_.reihe != z.Zeile;
    bild_.reihe = z.Zeile;
    // Becomes 0 once the timer is disabled, and the picture keeps that value.
    bild_.intervall = t_->Timer1.laeuft();
    return e;
}

Ereignisse Sitzung::Tick() {
    return antworte([this] {
        // Disabling the timer makes `laeuft` return 0, so a second, late tick does nothing.
        if (t_->Timer1.laeuft() > 0) {
            t_->maschine.Starteinstellugen();
            t_->Timer1.setEnabled(false);
        }
    });
}

Ereignisse Sitzung::KeyDown(Einheit einheit, int index, std::int16_t tastencode,
                            std::int16_t umschaltstatus) {
    using Regel = void (Maschine::*)(int, std::int16_t, std::int16_t);
    // The array is indexed by `nummer(einheit)`, and `at` throws for a number above 2.
    constexpr std::array<Regel, 3> Regeln{&Maschine::N_KeyDown, &Maschine::A_KeyDown,
                                          &Maschine::S_KeyDown};
    Ereignisse e = antworte(
        [&] { (t_->maschine.*Regeln.at(nummer(einheit)))(index, tastencode, umschaltstatus); });
    // For an index `gibtEs` rejects, the rule still runs, but there is no announcement and the
    // last digit is not remembered.
    if (!gibtEs(index)) {
        return e;
    }
    const Feld feld{einheit, index};
    bool andere = false;
    // A carry from A field 6 into field 5 flags field 5, which makes `andere` true.
    for (int i = 1; i <= Stellen; ++i) {
        andere = andere || (i != index && e.ziffern.test(Feld{einheit, i}.position()));
    }
    e.ansage = nachTaste(feld, tastencode, andere, bild_.ziffern, zustand());
    if (e.ziffern.test(feld.position())) {
        const std::string& ziffer = bild_.ziffer(feld);
        // The repeat applies only when nothing else is announced. If field 3 takes "4" right after
        // the previously changed field took "4", the announcement is "4".
        if (ziffernWiederholen_ && e.ansage.empty() && ziffer == letzteZiffer_) {
            e.ansage = ziffer;
        }
        // This is updated only when the focused field's own digit changed.
        letzteZiffer_ = ziffer;
    }
    return e;
}

Ereignisse Sitzung::Starteinstellugen() {
    return antworte([this] { t_->maschine.Starteinstellugen(); });
}

Ereignisse Sitzung::Zeichne_Neper_neu() {
    return antworte([this] { t_->maschine.Zeichne_Neper_neu(); });
}

Ereignisse Sitzung::Setzealleszurueck(std::string_view einheit) {
    return antworte([this, einheit] { t_->maschine.Setzealleszurueck(einheit); });
}

} // namespace rechenmaschine
