/*
 * Works out the bars and label texts of one soil sample without drawing them. SuureenPalkki
 * classes a value through basLUOKAT, turns the class name into a number and finds the value's
 * share of its class, then leaves the geometry to PalkinPaikka. AsetaNaytteenTiedot fills the
 * labels, and the last two functions serve browsing.
 */
#include "soil/Naytekaavio.h"

#include "common/NumberRules.h"
#include "common/Viljavuusluokat.h"
#include "soil/basLUOKAT.h"

#include <algorithm>

namespace Naytekaavio {

Palkki PalkinPaikka(int k, float f, int W, int x0)
{
    if (k < 1 || k > 7)
        return {};
    // With W 1000, class 5 at share 0.5 gives 1 * 1000 + 500 = 1500 to the right of x0; class 2 at
    // share 0.25 gives 1 * 1000 + 750 = 1750 to the left.
    const int m = int(common::Int(double(f) * W));
    Palkki palkki;
    palkki.nakyva = true;
    if (k > 3) {
        palkki.leveys = std::max(W * (k - 4) + m, KapeinPalkki);
        palkki.alku = x0;
        palkki.vari = Vari::Vihrea;
    } else {
        // The narrowest red bar still ends at the zero line.
        palkki.leveys = std::max((3 - k) * W + (W - m), KapeinPalkki);
        palkki.alku = x0 - palkki.leveys;
        palkki.vari = Vari::Punainen;
    }
    return palkki;
}

Palkki SuureenPalkki(int suure, float arvo, const QString& maalaji, const QString& multavuus, float pH, int W, int x0)
{
    // Written as a negation so that a NaN is turned away along with zero and negative values.
    if (!(arvo > 0))
        return {};
    float ala = 0;
    float yla = 0;
    const QString luokka = basLUOKAT::PaatteleSuureenLeima(suure, arvo, maalaji, multavuus, pH, ala, yla);
    const int k = PERUS::ViljavuusluokanNumero(luokka);
    return PalkinPaikka(k, basLUOKAT::LaskeOsuusLuokkavalilla(arvo, ala, yla), W, x0);
}

std::optional<QDate> Paivamaara(const QString& teksti)
{
    const QString t = teksti.trimmed();
    for (const char* muoto : {"d.M.yyyy", "d.M.yy", "yyyy-M-d", "d/M/yyyy", "d-M-yyyy"}) {
        const QDate pvm = QDate::fromString(t, QLatin1String(muoto));
        if (pvm.isValid())
            return pvm;
    }
    return std::nullopt;
}

Tekstit AsetaNaytteenTiedot(const QString& nimi, const QString& numero, const QString& maalaji,
                            const QString& multavuus, const std::array<float, SuureidenLkm>& arvot, const QString& pvm,
                            std::optional<bool> paanayte, const QDate& tanaan)
{
    Tekstit t;
    t.lblLohkonNimi = nimi;
    t.lblNaytteenNro = "Nro.kartalla: " + numero;
    // Without a readable date both date labels stay empty; with one, the text is shown as given,
    // not as parsed.
    if (const std::optional<QDate> paiva = Paivamaara(pvm)) {
        t.lblPaivamaara = "Pvm: " + pvm;
        t.lblNaytteenIka = "Ikä nyt " + common::Format(double(paiva->daysTo(tanaan)) / 365.0, "0.0") + " vuotta";
    }
    t.lblPaanayte = paanayte.value_or(false);
    // The part before the comma is shown; a text without a comma leaves the label empty.
    const qsizetype pilkku = multavuus.indexOf(u',');
    t.lblMultavuus = pilkku < 0 ? QString() : multavuus.left(pilkku);
    t.lblMaalaji = maalaji.trimmed();
    for (int i = 0; i < SuureidenLkm; ++i)
        t.lblPitoisuus[i] = common::Str(arvot[i]);
    return t;
}

int SeuraavaPaikka(int paikka, int n)
{
    return paikka + 1 > n ? 1 : paikka + 1;
}

QString MoneskoNayte(int paikka, int n)
{
    return "näyte" + common::Str(paikka) + "/" + QString::number(n);
}

} // namespace Naytekaavio
