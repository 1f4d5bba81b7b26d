/*
 * Turns crop content rows into tab-joined list lines and into text fields, and reads edited fields
 * back into a row. A list line carries the row's lAvain, and HaePitoisuusrivi leads from that key
 * back to the row, so a filtered list needs no index into the full one. Nothing is remembered here
 * between calls: the caller owns the rows, the lines and the fields. A figure that is not numeric
 * ends the reading before the caller's row is touched.
 */
#include "records/Pitoisuuslista.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"

namespace basTaselaskenta {

namespace {

// A typed figure, with a comma or a point.
bool luvuksi(const QString& teksti, double& luku)
{
    // The check comes before the conversion, so a rejected text leaves luku as it was.
    if (!PERUS::OnkoNumeerinen(teksti))
        return false;
    luku = PERUS::Desimaaliluvuksi(teksti.trimmed());
    return true;
}

QString lukuna(double luku)
{
    return common::CStr(luku);
}

} // namespace

bool NaytaLukuvirhe(const QString& konteksti)
{
    // The box's result is passed straight on, which lets a reader tell the error and return in one
    // statement.
    return PERUS::NaytaVirheilmoitus(konteksti, "Tyyppiristiriita", 13);
}

const QList<Pitoisuussarake>& PitoisuuslistanSarakkeet()
{
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QList<Pitoisuussarake> sarakkeet{
        {"XXXXXXXXXXXXXXXX", 1.4}, {"ka. %", 1.3}, {"va. %", 1.3}, {"N %", 1.3}, {"P %", 1.4}, {"Lähde", 1.3},
        {"Muistiinpano", 1.3},
    };
    return sarakkeet;
}

QString PitoisuuslistanOtsikko()
{
    return QStringList{"Kasvi", "ka.pit.", "va. %", "N %", "P %", "Lähde", "Muistiinpano"}.join('\t');
}

QString PitoisuusrivinTeksti(const clsTaseSadonPitoisuusAlkio& rivi)
{
    // The order and number of these parts must match PitoisuuslistanOtsikko and
    // PitoisuuslistanSarakkeet, since only the tabs tie a value to its column.
    return QStringList{rivi.sKasvinNimi,
                       common::Format(rivi.dKuivaAinePros, "0.0"),
                       common::Format(rivi.dValkPros, "0.0"),
                       common::Format(rivi.dNPros, "0.00"),
                       common::Format(rivi.dPPros, "0.00"),
                       rivi.bKayttajanRivi ? "käyttäjä" : "taulukko",
                       rivi.sMuistiinpano}
        .join('\t');
}

QList<Pitoisuuslistarivi> TaytaPitoisuuslista(const QList<clsTaseSadonPitoisuusAlkio>& rivit, const QString& ryhma,
                                              bool taulukkorivit, bool kayttajanRivit)
{
    // This word is compared as given, before trimming; with surrounding spaces it would count as
    // an ordinary group name. An empty group picks the rows whose own group is blank.
    const bool kaikki = ryhma == KaikkiKasviryhmat;
    const QString haettava = ryhma.trimmed();
    QList<Pitoisuuslistarivi> lista;
    for (const auto& rivi : rivit) {
        const bool lajiNakyy = rivi.bKayttajanRivi ? kayttajanRivit : taulukkorivit;
        if (lajiNakyy && (kaikki || rivi.sKasviryhma.trimmed() == haettava))
            lista.append({PitoisuusrivinTeksti(rivi), rivi.lAvain});
    }
    return lista;
}

QStringList PitoisuusrivienRyhmat(const QList<clsTaseSadonPitoisuusAlkio>& rivit)
{
    QStringList ryhmat;
    for (const auto& rivi : rivit) {
        const QString ryhma = rivi.sKasviryhma.trimmed();
        // The comparison is case-sensitive, as in TaytaPitoisuuslista, so "Nurmi" and "nurmi"
        // become two groups that each find their own rows.
        if (!ryhma.isEmpty() && !ryhmat.contains(ryhma))
            ryhmat << ryhma;
    }
    return ryhmat;
}

const clsTaseSadonPitoisuusAlkio* HaePitoisuusrivi(const QList<clsTaseSadonPitoisuusAlkio>& rivit, qint32 avain)
{
    // The pointer goes into the caller's list and holds only while that list is neither changed
    // nor destroyed. Of rows with the same key the first one wins.
    for (const auto& rivi : rivit)
        if (rivi.lAvain == avain)
            return &rivi;
    return nullptr;
}

common::Syottosaanto PitoisuudenLukusaanto()
{
    return common::desimaali(10, 9999999);
}

void NaytaPitoisuusriviLomakkeella(Pitoisuuskentat& kentat, const clsTaseSadonPitoisuusAlkio& rivi)
{
    kentat.txtNimi = rivi.sKasvinNimi;
    kentat.txtKuivaAine = lukuna(rivi.dKuivaAinePros);
    kentat.txtValkAine = lukuna(rivi.dValkPros);
    kentat.txtNPros = lukuna(rivi.dNPros);
    kentat.txtPPros = lukuna(rivi.dPPros);
    kentat.txtMuistiinpano = rivi.sMuistiinpano;
    kentat.lblVara = rivi.sVara;
    kentat.lblAvain = QString::number(rivi.lAvain);
    kentat.lblKayttajanAnalyysi = rivi.bKayttajanRivi;
    kentat.cmbKasviryhma = rivi.sKasviryhma;
}

bool LuePitoisuusriviLomakkeelta(const Pitoisuuskentat& kentat, clsTaseSadonPitoisuusAlkio& rivi)
{
    // The reading goes into a copy, so a bad third figure does not leave the first two changed in
    // rivi. The copy also carries over what the fields do not set, such as the key.
    clsTaseSadonPitoisuusAlkio luettu = rivi;
    if (!luvuksi(kentat.txtKuivaAine, luettu.dKuivaAinePros) || !luvuksi(kentat.txtValkAine, luettu.dValkPros) ||
        !luvuksi(kentat.txtNPros, luettu.dNPros) || !luvuksi(kentat.txtPPros, luettu.dPPros))
        return NaytaLukuvirhe("Tietojen lukeminen lomakkeelta");
    luettu.sKasvinNimi = kentat.txtNimi;
    luettu.sMuistiinpano = kentat.txtMuistiinpano;
    luettu.sVara = kentat.lblVara;
    luettu.sKasviryhma = kentat.cmbKasviryhma;
    rivi = luettu;
    return true;
}

void TyhjennaPitoisuuskentat(Pitoisuuskentat& kentat)
{
    // The hidden fields are emptied too: the key text becomes empty and the user-row flag false.
    kentat = {};
}

} // namespace basTaselaskenta
