/*
 * Gathers the autumn manure notes of a plan's rotation history into one list, answers queries from
 * it, and checks a newly entered spreading. MuodostaSyyslantarivit has to run first; the list
 * lines and the parcel lookups then work on its stored rows without reading the database again.
 * The running number given to a note at reading ties the list lines back to it. The functions of
 * SyksynLanta keep no notes: Tallenna asks or tells the user and returns the text, leaving the
 * storing to its caller.
 */
#include "manure/Syyslannat.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Kierrot.h"
#include "plandb/Kiertohistoria.h"

#include <QDate>

namespace {

QString ilmanValilyonteja(const QString& tunnus)
{
    // Both sides of an id comparison go through here, so "12 A" and "12A" count as the same
    // parcel.
    return PERUS::PoistaMerkit(tunnus, {u' '});
}

// Gives up at the first failed read, when rivit may already hold the notes of earlier parcels; the
// caller must then discard it.
bool lueMerkinnat(const QString& polku, QList<clsSyyslantarivi>& rivit)
{
    QList<KiertolohkoRivi> lohkot;
    if (!basTIEDOSTOT::LueKiertolohkot(polku, "Lue syksyn lannat", lohkot))
        return false;
    for (const KiertolohkoRivi& lohko : lohkot) {
        QList<clsKiertoAlkio> tapahtumat;
        if (!Kiertohistoria::LuePeruslohkonKierrotDBsta(polku, tapahtumat, lohko.lAvain))
            return false;
        for (const clsKiertoAlkio& t : tapahtumat) {
            // A note of nothing but spaces counts as no note.
            if (t.sAlkionTyyppi != "T" || t.sSyksynLantamerkinta.trimmed().isEmpty())
                continue;
            // The size is taken before the row is appended, so the first note gets "1".
            rivit << clsSyyslantarivi{lohko.sPeruslohkonNimi.trimmed(),
                                      lohko.sPeruslohkonTunnus.trimmed(),
                                      t.sVuosi,
                                      t.sKasvulohkonTunnus,
                                      t.dKasvulohkonAla,
                                      t.sSyksynLantamerkinta,
                                      QString::number(rivit.size() + 1)};
        }
    }
    return true;
}

} // namespace

void SyyslannatMalli::MuodostaSyyslantarivit(const QString& polku, const QString& vuosi)
{
    // Reading into a local list keeps a half-read result out of rivit_ when a later parcel fails.
    QList<clsSyyslantarivi> luetut;
    rivit_.clear();
    if (lueMerkinnat(polku, luetut)) {
        rivit_ = luetut;
        msSuunnitelluVuosi = vuosi;
    }
    luettu_ = true;
}

QList<SyyslantaListanRivi> SyyslannatMalli::Listanrivit(bool kaikkiVuodet) const
{
    QList<SyyslantaListanRivi> listanrivit;
    for (const clsSyyslantarivi& r : rivit_) {
        // The years are texts compared as numbers: with planning year "2024" the notes of "2023"
        // pass.
        if (!kaikkiVuodet && common::Val(r.sVuosi) != common::Val(msSuunnitelluVuosi) - 1)
            continue;
        // Both lines carry the number of their note, so either one leads back to it.
        listanrivit << SyyslantaListanRivi{r.sPeruslohkonNimi, r.sAvainJoukossa};
        listanrivit << SyyslantaListanRivi{r.sPeruslohkonTunnus + ", " + r.sKasvulohkonTunnus + ", " +
                                               common::Format(r.dKasvulohkonAla, "0.00") + " ha" + "\t" +
                                               r.sSyksynLantamerkinta,
                                           r.sAvainJoukossa};
    }
    return listanrivit;
}

QList<int> SyyslannatMalli::PeruslohkonRivit(const QList<SyyslantaListanRivi>& listanrivit,
                                             const QString& peruslohko) const
{
    // First the numbers of the parcel's notes, then the lines bearing them. The lines must come
    // from the same reading, as the numbering starts again from "1" at the next.
    const QString haettu = ilmanValilyonteja(peruslohko);
    QStringList avaimet;
    for (const clsSyyslantarivi& r : rivit_) {
        if (ilmanValilyonteja(r.sPeruslohkonTunnus) == haettu)
            avaimet << r.sAvainJoukossa;
    }
    QList<int> paikat;
    for (int i = 0; i < listanrivit.size(); ++i) {
        if (avaimet.contains(listanrivit[i].avain))
            paikat << i;
    }
    return paikat;
}

bool SyyslannatMalli::OnkoPeruslohkollaLantamerkinta(const QString& peruslohko, const QString& vuosi,
                                                     QString* merkinta) const
{
    const QString haettu = ilmanValilyonteja(peruslohko);
    const double edellinen = common::Val(vuosi) - 1;
    for (const clsSyyslantarivi& r : rivit_) {
        if (common::Val(r.sVuosi) != edellinen || ilmanValilyonteja(r.sPeruslohkonTunnus) != haettu)
            continue;
        // Without a match merkinta keeps what it held before.
        if (merkinta)
            *merkinta = r.sSyksynLantamerkinta;
        return true;
    }
    return false;
}

namespace SyksynLanta {

const QStringList& Yksikot()
{
    static const QStringList yksikot{"m3/ha", "m3/lohko"};
    return yksikot;
}

QStringList Lantanimet(const LantalajiTaulukkoTyyppi& lantalajit)
{
    QStringList nimet{"Ei mitään"};
    // Skipping row 0 while "Ei mitään" takes its place keeps positions equal to table indexes:
    // position 3 is lantalajit[3].
    for (qsizetype i = 1; i < lantalajit.size(); ++i)
        nimet << lantalajit[i].nimi;
    return nimet;
}

bool OnkoPaivamaara(const QString& teksti)
{
    const QString t = teksti.trimmed();
    // "5.9.2023" fits the first form and "5.9.23" the second, while "31.2.2023" fails both.
    for (const char* muoto : {"d.M.yyyy", "d.M.yy"}) {
        if (QDate::fromString(t, muoto).isValid())
            return true;
    }
    return false;
}

Tulos Tallenna(const Syote& syote)
{
    using common::Icon;
    if (syote.lantalaji < 0) {
        const auto vastaus = common::ask("Tallennetaanko tieto: \"syksyllä ei ole levitetty lantaa\"?", Icon::Question,
                                         common::Buttons::YesNoDefaultNo, common::Answer::No);
        return Tulos{vastaus == common::Answer::Yes, QString(), Kentta::Ei, syote.pvm};
    }
    if (syote.lantalaji == 0)
        return Tulos{true, QString(), Kentta::Ei, syote.pvm};

    // Done before the checks, so a refusal also hands back the changed date: "5,9,2023" returns as
    // "5.9.2023".
    const QString pvm = PERUS::VaihdaPilkutPisteiksi(syote.pvm);
    const auto kieltaa = [&](const QString& teksti, Kentta kentta) {
        common::show(teksti, Icon::Information);
        return Tulos{false, QString(), kentta, pvm};
    };
    if (syote.maara.trimmed().isEmpty())
        return kieltaa("Anna levitysmäärä", Kentta::Maara);
    // This range check must stay ahead of the indexing of Yksikot() below.
    if (syote.yksikko < 0 || syote.yksikko >= Yksikot().size())
        return kieltaa("Valitse yksikkö levitymäärälle.", Kentta::Yksikko);
    if (pvm.trimmed().isEmpty())
        return kieltaa("Anna levityspäivämäärä.", Kentta::Pvm);
    if (!OnkoPaivamaara(pvm))
        return kieltaa("Anna todellinen levityspäivämäärä.", Kentta::Pvm);
    // Name "Liete", amount "30", unit 0 and date "5.9.2023" give "Liete, 30 m3/ha, 5.9.2023".
    return Tulos{true, syote.nimi + ", " + syote.maara + " " + Yksikot()[syote.yksikko] + ", " + pvm, Kentta::Ei, pvm};
}

} // namespace SyksynLanta
