#pragma once

#include <QChar>
#include <QString>

namespace calculators {

// The four-function calculator: its display, operands and what was keyed last.
// One method per button; `nappain` takes a typed key.
class Nelilaskin {
public:
    // What was keyed last.
    enum class Syote { NONE, NUMS, OPS, NEG, CE };

    static inline const QString JakoNollalla = "Nollalla ei voi jakaa.";
    static inline const QString JakoNollallaOtsikko = "Laskin";
    static inline const QString LiianSuuri = "Luku on liian suuri.";

    void numero(int d);
    void desimaali();
    // The operators by their captions: "/", "+", "X", "-" and "=".
    void operaattori(QChar c);
    void prosentti();
    void CancelEntry();
    void Cancel();

    // A typed key as the buttons take it: true when a button took it.
    bool nappain(QChar merkki);

    QString Readout = "0.";
    double Op1 = 0;
    double Op2 = 0;
    bool DecimalFlag = false;
    int NumOps = 0;
    Syote LastInput = Syote::NONE;
    QChar OpFlag = u' ';

private:
    QString TempReadout;
};

} // namespace calculators
