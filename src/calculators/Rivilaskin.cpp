/*
 * Keeps a column of signed numbers as text rows and totals them. A row is a blank, the signed
 * number padded with blanks and an optional text in brackets; the number is read back out of that
 * string whenever it is needed, so the row layout is the stored data. Adding, changing, removing
 * and clearing all pass through valitseRivi, which refreshes the sum and the input boxes.
 */
#include "calculators/Rivilaskin.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"

#include <cmath>
#include <limits>

namespace calculators {

QString SiirronTeksti(const QString& nimi, const QString& kasvi, bool siirraNimi, bool siirraKasvi)
{
    const QString n = siirraNimi ? nimi : QString();
    const QString k = siirraKasvi ? kasvi : QString();
    if (!n.isEmpty() && !k.isEmpty())
        return n + ",  " + k;
    return n.isEmpty() ? k : n;
}

namespace {

QString ensimmainenPistePilkuksi(QString luku)
{
    const qsizetype piste = luku.indexOf(u'.');
    if (piste >= 0)
        luku[piste] = u',';
    return luku;
}

double arvo(const QString& luku)
{
    return PERUS::Desimaaliluvuksi(luku);
}

} // namespace

// sarakkeenLeveys_ is measured with leveys_, so leveys_ has to stay declared before it in the
// class. Without a measure the column is 12 wide.
Rivilaskin::Rivilaskin(Tekstinleveys leveys)
    : leveys_(leveys ? std::move(leveys) : Tekstinleveys([](const QString& t) { return double(t.size()); })),
      sarakkeenLeveys_(leveys_(QString(LuvunPituus, u'0')))
{
}

bool Rivilaskin::LisaaLukuLaskimeen(QString luku, bool tutkiLuku, const QString& teksti,
                                    std::optional<int> mihinPaikkaan)
{
    if (tutkiLuku) {
        luku = ensimmainenPistePilkuksi(luku);
        if (!PERUS::OnkoNumeerinen(luku)) {
            common::show(common::Message{EiLuku, common::Icon::Warning, common::Buttons::Ok, QString(), true});
            return false;
        }
    }
    const int paikka =
        mihinPaikkaan && *mihinPaikkaan >= 0 && *mihinPaikkaan <= lstAlat.size() ? *mihinPaikkaan : int(lstAlat.size());

    // The rest of the text may hold the blanks the number box lets through.
    luku = luku.trimmed();
    if (!luku.startsWith(u'+') && !luku.startsWith(u'-'))
        luku.prepend(u'+');
    // With the default measure "+12,5" is 5 wide and gets 7 blanks to reach 12. The cap of 50 ends
    // the loop when a blank has no width.
    for (int tyhjia = 0; tyhjia < 50 && leveys_(luku) < sarakkeenLeveys_; ++tyhjia)
        luku += u' ';

    // lisaa hands in txtLisattavaTeksti itself by reference and valitseRivi rewrites that member,
    // so the row must be built before that call.
    QString rivi = " " + luku;
    if (!teksti.trimmed().isEmpty())
        rivi += "[" + teksti + "]";
    lstAlat.insert(paikka, rivi);
    valitseRivi(paikka);
    naytaRivimaara();
    return true;
}

void Rivilaskin::LaskeSumma()
{
    double summa = 0;
    // The sum shows as many decimals as the row with the most: "+1,25" and "-3" give 2, hence the
    // pattern "+0.00;-0.00".
    qsizetype desimaaleja = 0;
    for (const QString& rivi : lstAlat) {
        const QString osa = luku(rivi);
        summa += arvo(osa);
        const qsizetype pilkku = osa.indexOf(u',');
        if (pilkku >= 0)
            desimaaleja = std::max(desimaaleja, osa.size() - pilkku - 1);
    }
    // A number beyond the range reads as the largest one: no sum to show then.
    if (!std::isfinite(summa) || std::fabs(summa) >= std::numeric_limits<double>::max()) {
        lblSumma = " ? ";
        return;
    }
    const QString f = desimaaleja == 0 ? QString("0") : "0." + QString(desimaaleja, u'0');
    lblSumma = common::Format(summa, "+" + f + ";-" + f);
}

bool Rivilaskin::lisaa()
{
    return LisaaLukuLaskimeen(txtLisattavaAla, true, txtLisattavaTeksti);
}

bool Rivilaskin::vahenna()
{
    QString luku = ensimmainenPistePilkuksi(txtLisattavaAla);
    // A text that is no number goes on unchanged, so that LisaaLukuLaskimeen refuses it with its
    // message.
    if (PERUS::OnkoNumeerinen(luku)) {
        const double vastaluku = -arvo(luku);
        luku = common::CStr(vastaluku);
    }
    return LisaaLukuLaskimeen(luku, true, txtLisattavaTeksti);
}

void Rivilaskin::muuta()
{
    if (nykyinen < 0 || nykyinen >= lstAlat.size())
        return;
    const int k = nykyinen;
    // The new row goes in at k and pushes the old one to k + 1; a refused number leaves the old
    // row alone. The sum taken on insertion counted both rows, so it is taken again after the
    // removal.
    if (!LisaaLukuLaskimeen(txtLisattavaAla, true, txtLisattavaTeksti, k))
        return;
    lstAlat.removeAt(k + 1);
    LaskeSumma();
    naytaRivimaara();
}

void Rivilaskin::poista()
{
    if (nykyinen < 0 || nykyinen >= lstAlat.size())
        return;
    lstAlat.removeAt(nykyinen);
    valitseRivi(-1);
    naytaRivimaara();
}

void Rivilaskin::tyhjenna()
{
    lstAlat.clear();
    valitseRivi(-1);
    naytaRivimaara();
}

void Rivilaskin::valitseRivi(int rivi)
{
    nykyinen = rivi >= 0 && rivi < lstAlat.size() ? rivi : -1;
    LaskeSumma();
    if (nykyinen < 0) {
        txtLisattavaAla.clear();
        txtLisattavaTeksti.clear();
        return;
    }
    txtLisattavaAla = luku(lstAlat[nykyinen]);
    txtLisattavaTeksti = teksti(lstAlat[nykyinen]).trimmed();
}

QString Rivilaskin::luku(const QString& rivi)
{
    const qsizetype sulku = rivi.indexOf(u'[');
    return (sulku >= 0 ? rivi.left(sulku) : rivi).trimmed();
}

QString Rivilaskin::teksti(const QString& rivi)
{
    const qsizetype alku = rivi.indexOf(u'[');
    if (alku < 0)
        return {};
    // The last closing bracket ends the text, so "[a]b]" gives "a]b"; with none after the opening
    // bracket the rest of the row counts as text.
    qsizetype loppu = rivi.lastIndexOf(u']');
    if (loppu < alku)
        loppu = rivi.size();
    return rivi.mid(alku + 1, loppu - alku - 1);
}

void Rivilaskin::naytaRivimaara()
{
    lblLaskimessaRiveja = QString::number(lstAlat.size()) + " kpl";
}

} // namespace calculators
