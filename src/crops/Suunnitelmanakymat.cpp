/*
 * Builds the texts of a stored crop plan from its plain fields, without keeping any state. The
 * line builders rest on a few shared steps: a fertiliser's name comes from the catalogue or else
 * from the plan, and figures pass through one routine that puts in the decimal comma. The forms
 * with a leading blank and those without one are separate functions, because the lines place their
 * own blanks differently.
 */
#include "crops/Suunnitelmanakymat.h"

#include "common/NumberRules.h"

namespace Suunnitelmanakymat {

namespace {

// The stored manure text goes on in the notes after this character.
constexpr QChar LantaJatkuu = QChar(187);

QString ilmanLoppuvalia(const QString& teksti)
{
    // Blanks at the start are kept, which trimmed() would remove.
    qsizetype loppu = teksti.size();
    while (loppu > 0 && teksti[loppu - 1] == u' ')
        --loppu;
    return teksti.left(loppu);
}

// The user reads a decimal comma, and a zero before it.
QString pilkuin(QString teksti)
{
    // The zero goes in wherever no digit stands before the comma, so a sign or a leading blank
    // keeps its place: "-.5" becomes "-0,5" and " .5" becomes " 0,5".
    teksti.replace(u'.', u',');
    const qsizetype pilkku = teksti.indexOf(u',');
    if (pilkku >= 0 && (pilkku == 0 || !teksti[pilkku - 1].isDigit()))
        teksti.insert(pilkku, u'0');
    return teksti;
}

// An application's fertiliser as the grass and berry views write it: the name
// trimmed at both ends, the rate with a leading blank and a decimal point, as
// the grass form's own caption has it ("312.5 kg").
QString sovelluksenLannoite(qint16 indeksi, float kgHa, const QString& tallennettuNimi,
                            const LannoiteTaulukkoTyyppi& lannoitteet)
{
    return lannoitteenNimi(indeksi, tallennettuNimi, lannoitteet).trimmed() + common::Str(kgHa) + " kg/ha";
}

} // namespace

QString lohko(const LohkoTietue& lohko)
{
    return ilmanLoppuvalia(lohko.Lohko) + ";  " + common::Format(lohko.Pala, "0.0###") + " ha";
}

QString lanta(qint16 lannanKaytto, const QString& lantateksti, const QString& muistilappu)
{
    if (lannanKaytto == 0)
        return EiKayteta;
    return lantateksti + (muistilappu.contains(LantaJatkuu) ? " +muistilappu." : "");
}

QString lannoitteenNimi(qint16 indeksi, const QString& tallennettuNimi, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    // Position 0 means no fertiliser, and a position at or past the catalogue's size is one the
    // catalogue has lost; both fall through to the stored name.
    if (indeksi > 0 && indeksi < lannoitteet.size()) {
        const LannoiteTietue& l = lannoitteet.at(indeksi);
        return ilmanLoppuvalia(l.nimi) + " " + ilmanLoppuvalia(l.NPK);
    }
    return ilmanLoppuvalia(tallennettuNimi);
}

QString lannoiterivi(qint16 indeksi, float kgHa, const QString& tallennettuNimi,
                     const LannoiteTaulukkoTyyppi& lannoitteet, const QString& ilman)
{
    if (indeksi == 0)
        return ilman;
    return lannoitteenNimi(indeksi, tallennettuNimi, lannoitteet) + ", " + etuvalein(kgHa) + " kg/ha";
}

bool lannoitusValittu(qint16 indeksi, qint16 ruutu)
{
    // The box must hold exactly 1; another non-zero value counts as unticked.
    return ruutu == 1 && indeksi != 0;
}

QString lannoituskerta(qint16 indeksi, qint16 ruutu, float kgHa, const QString& tallennettuNimi,
                       const LannoiteTaulukkoTyyppi& lannoitteet)
{
    if (ruutu != 1)
        return "-";
    // The box is known to be ticked here, so this catches index 0 alone.
    if (!lannoitusValittu(indeksi, ruutu))
        return EiLannoitetta;
    return sovelluksenLannoite(indeksi, kgHa, tallennettuNimi, lannoitteet);
}

QString taydennyslannoite(qint16 indeksi, qint16 ruutu, qint16 kerralle, float kgHa, const QString& tallennettuNimi,
                          const LannoiteTaulukkoTyyppi& lannoitteet)
{
    if (!lannoitusValittu(indeksi, ruutu))
        return "-";
    return QString::number(kerralle) + ":lle " + sovelluksenLannoite(indeksi, kgHa, tallennettuNimi, lannoitteet);
}

QString hivenlannoitteet(const std::array<std::pair<QString, qint16>, 5>& bCuZnMnMg)
{
    QString teksti;
    for (std::size_t i = 0; i < bCuZnMnMg.size(); ++i) {
        const auto& [nimi, kg] = bCuZnMnMg[i];
        if (kg != 0)
            teksti += nimi + etuvalein(kg) + (i < 3 ? "kg. " : "kg.");
    }
    return teksti;
}

QString siemenrivi(const QString& lajike, float kgHa)
{
    const QString nimi = lajike.trimmed();
    return nimi.isEmpty() ? QString() : nimi + ", " + pelkka(kgHa) + "kg/ha";
}

std::pair<QString, QString> siemenrivit(qint16 siemenenKaytto, const SiemenTietue& siemen)
{
    // Any non-zero value counts as seed in use here, while siemenlause accepts 1 alone.
    if (siemenenKaytto == 0)
        return {EiValittu, EiValittu};
    return {siemenrivi(siemen.lajike0, siemen.kgHa0), siemenrivi(siemen.lajike1, siemen.kgHa1)};
}

QString siemenlause(qint16 siemenenKaytto, const SiemenTietue& siemen)
{
    if (siemenenKaytto != 1)
        return EiKayteta;
    QString teksti = siemenrivi(siemen.lajike0, siemen.kgHa0);
    if (!teksti.isEmpty())
        teksti += " ";
    return teksti + siemenrivi(siemen.lajike1, siemen.kgHa1);
}

QString etuvalein(float x)
{
    return pilkuin(common::Str(x));
}

QString etuvalein(qint16 x)
{
    return common::Str(int(x));
}

QString pelkka(double x)
{
    // Fifteen significant digits hide the binary tail of a double: 0.1 + 0.2 shows as "0,3".
    return pilkuin(QString::number(x, 'g', 15));
}

QString pelkka(float x)
{
    // Seven digits are what a single can carry. Widened to double, 312.1 has stray digits further
    // on, and with more digits they would show.
    return pilkuin(QString::number(double(x), 'g', 7));
}

QString luku(qint16 x)
{
    return pelkka(double(x));
}

QString siirtyva(qint16 tallennettu)
{
    // A stored -12 shows as "+12" and a stored 5 as "-5".
    return common::Format(-double(tallennettu), "+0;-0;0");
}

} // namespace Suunnitelmanakymat
