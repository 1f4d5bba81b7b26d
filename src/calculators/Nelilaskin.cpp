/*
 * Runs a calculator as a small state machine that works strictly from left to right, without
 * precedence. Digits build up Readout; an operator key first carries out the operator waiting in
 * OpFlag and then takes its place. NumOps tells how many operands are in hand, and LastInput
 * decides whether a key continues a number, starts a new one or changes an operator. For 2 + 3 =,
 * the plus stores 2 in Op1, and the equals sign adds 3 and shows 5.
 */
#include "calculators/Nelilaskin.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"

#include <cmath>
#include <limits>

namespace calculators {

namespace {

// The number as the display writes it: a point as decimal sign, "0" before a
// leading point.
QString nayttoteksti(double x)
{
    QString teksti = common::Str(x).trimmed();
    if (teksti.startsWith(u'.'))
        teksti.prepend(u'0');
    return teksti;
}

// A result the display cannot hold: the largest number a text reads as, or none.
bool liianSuuri(double x)
{
    return !std::isfinite(x) || std::fabs(x) >= std::numeric_limits<double>::max();
}

} // namespace

void Nelilaskin::numero(int d)
{
    // A new number starts from a bare point because digits go in before it: 1 and then 2 give "1."
    // and "12.". This wipes a sign keyed earlier, which is put back below.
    if (LastInput != Syote::NUMS) {
        Readout = ".";
        DecimalFlag = false;
    }
    const QString numero = QString::number(d);
    if (DecimalFlag) {
        Readout += numero;
    } else {
        const qsizetype piste = Readout.indexOf(u'.');
        Readout = (piste >= 0 ? Readout.left(piste) : Readout) + numero + ".";
    }
    if (LastInput == Syote::NEG)
        Readout.prepend(u'-');
    LastInput = Syote::NUMS;
}

void Nelilaskin::desimaali()
{
    if (LastInput == Syote::NEG)
        Readout = "-0.";
    else if (LastInput != Syote::NUMS)
        Readout = "0.";
    // Within a number the display already ends in its point, so only the flag changes and later
    // digits are appended.
    DecimalFlag = true;
    LastInput = Syote::NUMS;
}

void Nelilaskin::operaattori(QChar c)
{
    TempReadout = Readout;
    // Only a freshly keyed number counts as an operand, so a second operator in a row just
    // replaces the first.
    if (LastInput == Syote::NUMS)
        ++NumOps;
    switch (NumOps) {
    case 0:
        if (c == u'-' && LastInput != Syote::NEG) {
            Readout.prepend(u'-');
            LastInput = Syote::NEG;
        }
        break;
    case 1:
        Op1 = common::Val(Readout);
        // A minus right after another operator is the sign of the next number: 2 X - 3 = gives -6.
        // After = it subtracts instead.
        if (c == u'-' && LastInput != Syote::NUMS && OpFlag != u'=') {
            Readout = "-";
            LastInput = Syote::NEG;
        }
        break;
    default: {
        Op2 = common::Val(TempReadout);
        double tulos = Op1;
        if (OpFlag == u'+') {
            tulos = Op1 + Op2;
        } else if (OpFlag == u'-') {
            tulos = Op1 - Op2;
        } else if (OpFlag == u'X' || OpFlag == u'%') {
            tulos = Op1 * Op2;
        } else if (OpFlag == u'/') {
            if (Op2 == 0)
                common::show(common::Message{JakoNollalla, common::Icon::Warning, common::Buttons::Ok,
                                             JakoNollallaOtsikko, false});
            else
                tulos = Op1 / Op2;
        } else if (OpFlag == u'=') {
            // A number keyed after = starts a new calculation and replaces the old result.
            tulos = Op2;
        }
        // A result beyond the range would show as nonsense: the first operand stays.
        if (liianSuuri(tulos))
            common::show(LiianSuuri, common::Icon::Warning);
        else
            Op1 = tulos;
        Readout = nayttoteksti(Op1);
        if (!Readout.contains(u'.'))
            Readout += u'.';
        // The result counts as the first operand of whatever follows.
        NumOps = 1;
        break;
    }
    }
    // When the minus was taken as a sign, the waiting operator must survive until the number is
    // complete.
    if (LastInput != Syote::NEG) {
        LastInput = Syote::OPS;
        OpFlag = c;
    }
}

void Nelilaskin::prosentti()
{
    Readout = nayttoteksti(common::Val(Readout) / 100);
    LastInput = Syote::OPS;
    // Replaces the waiting operator, and the next operator key multiplies: 200 X 10 % = gives 200
    // times 0.1, so 20.
    OpFlag = u'%';
    ++NumOps;
    DecimalFlag = true;
}

// Drops only the number being keyed; Op1 and the waiting operator stay, so 2 + 5, CE, 3 = gives 5.
void Nelilaskin::CancelEntry()
{
    Readout = "0.";
    DecimalFlag = false;
    LastInput = Syote::CE;
}

void Nelilaskin::Cancel()
{
    Readout = "0.";
    Op1 = 0;
    Op2 = 0;
    DecimalFlag = false;
    NumOps = 0;
    LastInput = Syote::NONE;
    OpFlag = u' ';
}

// An asterisk is passed on as X, the form operaattori compares with. Unknown keys change nothing
// and return false.
bool Nelilaskin::nappain(QChar merkki)
{
    const char16_t m = merkki.unicode();
    if (m >= u'0' && m <= u'9')
        numero(m - u'0');
    else if (m == u'.' || m == u',')
        desimaali();
    else if (m == u'*')
        operaattori(u'X');
    else if (m == u'+' || m == u'-' || m == u'/' || m == u'=')
        operaattori(merkki);
    else if (m == u'%')
        prosentti();
    else if (m == u'c' || m == u'C')
        Cancel();
    else if (m == u'e' || m == u'E')
        CancelEntry();
    else
        return false;
    return true;
}

} // namespace calculators
