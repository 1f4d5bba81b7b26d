/*
 * Works out a parcel's nutrient balance for the year from its ledger page and writes it back to
 * the same page. The fertiliser and manure rows go through one shared checking and summing
 * routine, fertilisers first, and the manure is looked at only when they have no errors. The two
 * sums are added and stored, the allowed amounts are subtracted, and the differences become both
 * the balance and the carry-over. The result boxes are emptied first, so a stop on the way leaves
 * no balance from an earlier calculation.
 */
#include "records/Vuodentase.h"

#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/SallitutRavinnemaarat.h"

namespace records {

namespace {

// The error texts of one kind of row, each after its row number.
struct Rivitekstit {
    const char* alku;
    const char* nimiPuuttuu;
    const char* ravinnePuuttuu;
    // Goes to ohjelmavirheella as the context of a program failure; it is not part of an error
    // line.
    const char* konteksti;
};

const Rivitekstit Lannoitteet{
    "Lannoitus nro ", ". Lannoitteella on N, P tai K-määrä, mutta nimi tai kilomäärä puuttuu.",
    ". Lannoitteella on nimi ja kilomäärä, mutta N, P tai K-määrä puuttuu.", "Laske lannoitteiden ravinteet."};
const Rivitekstit Lannat{"Lannanlevitys nro ", ". Levityskerrallan N, P tai K-määrä, mutta nimi tai kilomäärä puuttuu.",
                         ". Lannalla on nimi ja kilomäärä, mutta N, P tai K-määrä puuttuu.", "Laske lannan ravinteet."};

// A row counts as given by the leading number of its amount (a comma ends it),
// and its nutrients are read whole, with a comma or a point.
bool laskeSumma(const QList<Ravinnerivi>& rivit, const Rivitekstit& tekstit, QStringList& virheet, Ravinnesumma& summa)
{
    virheet.clear();
    Ravinnesumma s;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const Ravinnerivi& r = rivit[i];
        const QString alku = tekstit.alku + QString::number(i + 1);
        const bool nimeton = r.nimi.trimmed().isEmpty();
        // Only whether the amount is zero matters here, so it is enough that "12,5" reads as 12.
        const bool maaraton = common::Val(r.maara) == 0;
        // A row with nutrients but no name or amount is an error; one with neither nutrients nor a
        // complete name and amount is passed over silently.
        if ((common::Val(r.n) != 0 || common::Val(r.p) != 0 || common::Val(r.k) != 0) && (maaraton || nimeton))
            virheet << alku + tekstit.nimiPuuttuu;
        if (maaraton || nimeton)
            continue;
        const auto n = Kirjanpitoluku(r.n);
        const auto p = Kirjanpitoluku(r.p);
        const auto k = Kirjanpitoluku(r.k);
        if (!n || !p || !k) {
            virheet << alku + tekstit.ravinnePuuttuu;
            continue;
        }
        // The nutrients are added as they stand. The amount only decides whether the row counts
        // and is not multiplied in.
        s.n += *n;
        s.p += *p;
        s.k += *k;
    }
    if (!virheet.isEmpty())
        return false;
    summa = s;
    return true;
}

// Collects page rows 1..lkm in order, so index i of the list is page row i + 1, the number that
// laskeSumma puts in its error texts.
template <class Rivi>
bool summaSivulta(const Rivitekstit& tekstit, int lkm, Rivi&& rivi, QStringList& virheet, Ravinnesumma& summa)
{
    return plandb::ohjelmavirheella(tekstit.konteksti, [&] {
        QList<Ravinnerivi> rivit;
        for (int i = 1; i <= lkm; ++i)
            rivit << rivi(i);
        return laskeSumma(rivit, tekstit, virheet, summa);
    });
}

QString virheviesti(const QString& otsikko, const QStringList& virheet)
{
    QString viesti = otsikko + "\r\n";
    for (const QString& virhe : virheet)
        viesti += virhe + "\r\n";
    return viesti + "\r\n" + "Ravinteiden määrää ei lasketa. Korjaa virheet.";
}

// Halves go up: 12.5 becomes Int(13.0) = 13, while 12.4 becomes Int(12.9) = 12.
QString pyoristettyKokonaisluku(double x)
{
    return QString::number(qint64(common::Int(x + 0.5)));
}

} // namespace

bool LaskeRavinteidenSummaLannoitteista(const KirjanpitosivutMalli& sivut, QStringList& virheet, Ravinnesumma& summa)
{
    // The values must come in the field order of Ravinnerivi: name, amount, N, P, K. The manure
    // version below differs in its amount column, MaaraHa instead of KgHa.
    const auto rivi = [&](int i) {
        const auto kentta = [&](const char* k) { return sivut.teksti(KirjanpitosivutMalli::lannoitesarake(i, k)); };
        return Ravinnerivi{kentta("Nimi"), kentta("KgHa"), kentta("KgHaN"), kentta("KgHaP"), kentta("KgHaK")};
    };
    return summaSivulta(Lannoitteet, KirjanpitosivutMalli::Lannoiterivit, rivi, virheet, summa);
}

bool LaskeRavinteidenSummaLannasta(const KirjanpitosivutMalli& sivut, QStringList& virheet, Ravinnesumma& summa)
{
    const auto rivi = [&](int i) {
        const auto kentta = [&](const char* k) { return sivut.teksti(KirjanpitosivutMalli::lantasarake(i, k)); };
        return Ravinnerivi{kentta("Nimi"), kentta("MaaraHa"), kentta("KgHaN"), kentta("KgHaP"), kentta("KgHaK")};
    };
    return summaSivulta(Lannat, KirjanpitosivutMalli::Lantarivit, rivi, virheet, summa);
}

bool LaskeVuodenTase(KirjanpitosivutMalli& sivut, QString& viesti, const basSUUNNITELMA::SallitutRavinnemaarat* annetut)
{
    viesti.clear();
    for (const char* kentta :
         {"yhtN", "yhtP", "yhtK", "siirtyvaYmpP", "siirtyvaK", "txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK"})
        sivut.aseta(kentta, QString());
    // No nitrogen is carried over: the box holds 0 whether the calculation succeeds or stops.
    sivut.aseta("siirtyvaYmpN", "0");

    QStringList virheet;
    Ravinnesumma lannoitteet;
    if (!LaskeRavinteidenSummaLannoitteista(sivut, virheet, lannoitteet)) {
        viesti = virheviesti("Lannoitteiden ravinnelaskennassa oli virheitä.", virheet);
        return false;
    }
    Ravinnesumma lannat;
    if (!LaskeRavinteidenSummaLannasta(sivut, virheet, lannat)) {
        viesti = virheviesti("Lannan ravinnelaskennassa oli virheitä.", virheet);
        return false;
    }
    // A figure past its box's rule is told and its box stays empty: cut on
    // the page, it would go on as another figure into next year and the history.
    const Ravinnesumma yht{lannoitteet.n + lannat.n, lannoitteet.p + lannat.p, lannoitteet.k + lannat.k};
    sivut.asetaLuku("yhtN", pyoristettyKokonaisluku(yht.n));
    sivut.asetaLuku("yhtP", pyoristettyKokonaisluku(yht.p));
    sivut.asetaLuku("yhtK", pyoristettyKokonaisluku(yht.k));

    basSUUNNITELMA::SallitutRavinnemaarat sallitut;
    // By now the totals are on the page, and they stay there if no allowed amounts are found; only
    // the balances and the P and K carried over are left empty.
    if (annetut)
        sallitut = *annetut;
    else if (!basSUUNNITELMA::HaeSallitutRavinnemaarat(sivut.polku(), sivut.keyLohko(), sallitut)) {
        viesti = "Suurimpia sallittuja ravinnemääriä ei löydy suunnitelmasta. Taseita ei voida laskea.";
        return false;
    }
    // The three parts are for positive, negative and zero. The balances start from the unrounded
    // totals: 12.4 brought against 10.6 allowed is 1.8, shown as +2, whereas the rounded total 12
    // would have given +1.
    const QString muoto = "+0;-0;0";
    const QString taseP = common::Format(yht.p - sallitut.p, muoto);
    const QString taseK = common::Format(yht.k - sallitut.k, muoto);
    sivut.asetaLuku("txtVuodenTaseN", common::Format(yht.n - sallitut.n, muoto));
    sivut.asetaLuku("txtVuodenTaseP", taseP);
    sivut.asetaLuku("txtVuodenTaseK", taseK);
    sivut.aseta("siirtyvaYmpN", "0");
    // The balance text itself is carried over, sign included, so a shortfall goes on as a negative
    // figure.
    sivut.asetaLuku("siirtyvaYmpP", taseP);
    sivut.asetaLuku("siirtyvaK", taseK);
    return true;
}

} // namespace records
