#pragma once

#include <QString>
#include <functional>

// The two small calculators of the own-analysis editor: N % from protein %
// ("N %") and dry matter % from moisture % ("Kuiva-aine"). The result follows
// each key typed into the input box; the box's text with the key appended at
// its end is what counts, wherever the caret stands.
class Pitoisuuslaskin {
public:
    // N % = protein % / 6,25 with one decimal; a protein % above 0 is put in
    // the box and computed at once.
    static Pitoisuuslaskin NProsentti(double vdValkuaisProsentti);
    // Dry matter % = 100 - moisture %.
    static Pitoisuuslaskin KuivaAine();

    // A key typed into the input box: the decimal key filter's answer (0 drops
    // the key); a digit or a comma that leaves a number computes the result,
    // any other key empties it.
    int nappain(int merkki);
    // "Hyväksy": a result above 100 is refused with a message, a result that is
    // no number with the program-error box; else accepted.
    bool hyvaksy();
    void hylkaa() { hyvaksytty_ = false; }
    // The accepted result; 0 when not accepted.
    double tulos() const;

    QString syote; // the input box
    QString txtTulos;

private:
    Pitoisuuslaskin(std::function<QString(double)> kaava, QString liianSuuri, QString virhekonteksti);
    void laske(const QString& teksti);

    std::function<QString(double)> kaava_;
    QString liianSuuri_;
    QString virhekonteksti_;
    bool hyvaksytty_ = false;
};
