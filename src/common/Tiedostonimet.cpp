#include "common/Tiedostonimet.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"

#include <algorithm>

namespace {

constexpr int alkuosaEnintaan = 30;

// The number of no file failure: the file-error question answers it with its
// sentence for an unrecognised failure.
constexpr qint32 eiTiedostovirhe = 5;

bool varoita(const QString& teksti)
{
    common::show(teksti, common::Icon::Warning);
    return false;
}

// Among the allowed characters only a-z, ä and ö have capitals, so only they are
// raised: no other letter may become allowed through its capital (the dotless
// ı is no I, nor the long ſ an S).
char32_t isoksi(char32_t merkki)
{
    if (merkki >= U'a' && merkki <= U'z')
        return merkki - U'a' + U'A';
    if (merkki == U'ä')
        return U'Ä';
    if (merkki == U'ö')
        return U'Ö';
    return merkki;
}

bool numeroTaiKirjain(char32_t merkki)
{
    merkki = isoksi(merkki);
    return (merkki >= U'0' && merkki <= U'9') || (merkki >= U'A' && merkki <= U'Z');
}

bool alkuosanMerkki(char32_t merkki)
{
    const char32_t iso = isoksi(merkki);
    return numeroTaiKirjain(iso) || iso == U'Ä' || iso == U'Ö' || iso == U'_' || iso == U'~' || iso == U' ';
}

QString liitaKansioon(const QString& kansio, const QString& nimi)
{
    return kansio.endsWith('/') ? kansio + nimi : kansio + '/' + nimi;
}

} // namespace

namespace basTIEDOSTOT {

void JaaPolkuJaNimi(const QString& syotetty, const QString& oletuskansio, QString& kansio, QString& tiedostonimi)
{
    const qsizetype viiva = syotetty.lastIndexOf('/');
    if (viiva < 0) {
        kansio = oletuskansio;
        tiedostonimi = syotetty;
        return;
    }
    kansio = viiva == 0 ? QStringLiteral("/") : syotetty.left(viiva);
    tiedostonimi = syotetty.mid(viiva + 1);
}

bool TarkistaTarkennin(const QString& tiedostonimi, const QString& tarkennin)
{
    if (tiedostonimi.isEmpty())
        return varoita("Tarkennin puuttuu");
    const qsizetype piste = tiedostonimi.indexOf('.');
    const QString oma = piste < 0 ? QString() : tiedostonimi.mid(piste);
    if (oma.toUpper() == tarkennin.toUpper())
        return true;
    return varoita("Väärä tarkennin");
}

bool TarkistaNimenMerkit(const QString& tiedostonimi)
{
    // An "ä" may come as an "a" and a combining diaeresis (pasted from elsewhere);
    // the user sees an ä, so it is checked as one.
    const QString nimi = tiedostonimi.normalized(QString::NormalizationForm_C);
    const qsizetype piste = nimi.indexOf('.');
    const QList<uint> alkuosa = (piste < 0 ? nimi : nimi.left(piste)).toUcs4();
    const QList<uint> tarkennin = piste < 0 ? QList<uint>() : nimi.mid(piste + 1).toUcs4();

    if (alkuosa.size() > alkuosaEnintaan) {
        return varoita("Tiedostonimen alkuosassa saa olla enintään " + QString::number(alkuosaEnintaan) +
                       " kirjainta. ");
    }
    if (alkuosa.isEmpty())
        return varoita("Tiedostonimen alkuosa puuttuu. ");
    if (!std::all_of(alkuosa.begin(), alkuosa.end(), [](uint m) { return alkuosanMerkki(m); }))
        return varoita("Tiedostonimessä sallitaan vain aakkosmerkkejä, numeroita ja välilyönti.");
    if (!std::all_of(tarkennin.begin(), tarkennin.end(), [](uint m) { return numeroTaiKirjain(m); }))
        return varoita("Tiedostonimessä sallitaan vain aakkosmerkkejä ja numeroita.");
    return true;
}

QString TarkistaTiedostonimi(const QString& syotetty, const QString& kansio, const QString& tarkennin)
{
    QString polku;
    QString tiedosto;
    JaaPolkuJaNimi(syotetty, kansio, polku, tiedosto);
    // A typed folder without the root is taken in the dialog's folder, the one the
    // user is looking at, rather than in wherever the program was started from.
    if (syotetty.contains('/') && !polku.startsWith('/') && !kansio.isEmpty())
        polku = liitaKansioon(kansio, polku);

    for (;;) {
        const qint32 virhe = common::kansionVirheenNumero(polku);
        if (virhe == 0)
            break;
        if (KysyLevyvirheesta(virhe) != Uudelleen)
            return {};
    }
    if (!tiedosto.isEmpty() && !tiedosto.contains('.')) {
        // There is no extension to compare; the user gets the file-error
        // question's sentence for a failure it does not recognise.
        KysyLevyvirheesta(eiTiedostovirhe);
        return {};
    }
    if (!TarkistaTarkennin(tiedosto, tarkennin) || !TarkistaNimenMerkit(tiedosto))
        return {};
    return liitaKansioon(polku, tiedosto);
}

} // namespace basTIEDOSTOT
