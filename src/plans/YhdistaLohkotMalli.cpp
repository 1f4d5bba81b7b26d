/*
 * Holds the data and rules for merging two parcels into one. avaa reads both parcels and proposes
 * the name, id and carried-over nutrients; the user then edits the boxes, picks samples and may
 * change the main sample. TarkistaYhdistaminen must accept the input before
 * MuodostaYhdistettyLohko builds the result, which it leaves in the pub fields and in the
 * program's global state. That global sample set also serves as the reading buffer while avaa
 * runs, so its earlier contents are lost.
 */
#include "plans/YhdistaLohkotMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "soil/Kortinkentat.h"
#include "soil/Paanayte.h"
#include "state/GLOBAL.h"

#include <memory>

namespace plans {

namespace {

const QString Lomake = QStringLiteral("frmYhdistaLohkot");
const QString Rivinvaihto = QStringLiteral("\r\n");

QString merkinta(const QString& vuosi)
{
    return vuosi.trimmed().isEmpty() ? QStringLiteral("Ei merkintää") : vuosi;
}

// A plus sign is written out: 12 gives "+12", -5 gives "-5" and 0 gives "0".
QString siirtyva(qint32 arvo)
{
    return common::Format(arvo, "+0;-0;0");
}

// The copies of the parcel's samples, read through the program's sample set as
// the plan window reads a parcel's, into the parcel's own set and the combined one.
bool lueNaytteet(const QString& polku, qint32 avain, qint32 lisa, clsColLohkonNaytteet& omat,
                 clsColLohkonNaytteet& yhdistetyt)
{
    clsColLohkonNaytteet& luetut = GLOBAL::state().colLohkonNaytteet;
    // The set is shared by the program, so it is emptied first; otherwise samples read earlier
    // could be taken for this parcel's.
    luetut.PoistaKaikkiNaytteet();
    if (!basTIEDOSTOT::LueLohkonNaytteet(polku, avain, luetut))
        return false;
    for (int i = 1; i <= luetut.naytteidenLkm(); ++i) {
        // The sample is copied before its number is raised, so the one in the shared set keeps its
        // own number.
        auto kopio = std::make_shared<clsViljavuusnayte>(*luetut.LueNayteIndeksilla(i));
        // Both parcels may number their samples from 1. The addition keeps the numbers apart in
        // the combined set, where samples are found and removed by number.
        kopio->naytNroLohkolla += lisa;
        omat.LisaaNayte(kopio);
        yhdistetyt.LisaaNayte(kopio);
    }
    return true;
}

} // namespace

// Loads everything afresh, dropping what an earlier opening left. Names, areas with balances, and
// samples are needed from both parcels, and a failure in any of them returns false with the model
// only partly filled.
bool YhdistaLohkotMalli::avaa(const QString& polku, qint32 avain1, qint32 avain2)
{
    polku_ = polku;
    lohkot_ = {};
    lohkot_[0].avain = avain1;
    lohkot_[1].avain = avain2;
    naytteet_ = {};
    yhdistetyt_ = {};
    bool luettu[2] = {};
    // Each read is made even when the other failed.
    for (int i = 0; i < 2; ++i) {
        Lohko& l = lohkot_[i];
        luettu[i] = basTIEDOSTOT::LueLohkonTunnukset(polku, l.avain, l.nimi, l.peruslohko, l.kasvulohko);
    }
    if (!luettu[0] || !luettu[1])
        return false;
    for (int i = 0; i < 2; ++i) {
        Lohko& l = lohkot_[i];
        luettu[i] = basTIEDOSTOT::LueEdellisenVuodenSiirtyvat(polku, l.avain, l.ala, l.n, l.p, l.k, l.ympN, l.ympP);
    }
    if (!luettu[0] || !luettu[1])
        return false;
    for (int i = 0; i < 2; ++i) {
        Lohko& l = lohkot_[i];
        luettu[i] = basTIEDOSTOT::LueKalkitusvuodet(polku, l.avain, l.kalkittu, l.hivenet, l.muistiinpano,
                                                    l.edVuodenMuistiinpano);
        // A blank year becomes the "no entry" text here, so historiatiedot can show it as it is.
        l.kalkittu = merkinta(l.kalkittu);
        l.hivenet = merkinta(l.hivenet);
    }
    // The history is only shown: one parcel's ledger is enough to go on.
    if (!luettu[0] && !luettu[1])
        return false;
    if (!lueNaytteet(polku, avain1, 0, naytteet_[0], yhdistetyt_) ||
        !lueNaytteet(polku, avain2, Lohkon2Lisa, naytteet_[1], yhdistetyt_))
        return false;
    // The averages need the areas and balances of both parcels, so they come after the reads.
    LaskeSiirtyvatRavinteet();
    txtUusiNimi = lohkot_[0].nimi.trimmed();
    txtTunnus = {lohkot_[0].peruslohko.trimmed(), QString()};
    valittuLohko = 0;
    return true;
}

QString YhdistaLohkotMalli::vaihtoehto(int i) const
{
    const Lohko& l = lohkot_[i];
    // A parcel of 2.35 ha reads "Kotipelto;2.350 ha".
    return l.nimi.trimmed() + ";" + common::Format(l.ala, "0.000") + " ha";
}

QString YhdistaLohkotMalli::historiatiedot(int i) const
{
    const Lohko& l = lohkot_[i];
    return "Lohkon kirjanpidossa on seuraavat historiamerkinnät:" + Rivinvaihto +
           "Kalkittu viimeksi: " + l.kalkittu.trimmed() + Rivinvaihto +
           "Hivenlannoitus viimeksi : " + l.hivenet.trimmed() + Rivinvaihto + Rivinvaihto +
           "VAIN valitun lohkon merkinnät jäävät voimaan. Kirjoita tarvittaessa toisen lohkon "
           "kirjanpitomerkinnät ylös.";
}

QList<NaytelistanRivi> YhdistaLohkotMalli::naytelista() const
{
    QList<NaytelistanRivi> rivit;
    for (int i = 1; i <= yhdistetyt_.naytteidenLkm(); ++i) {
        const auto nayte = yhdistetyt_.LueNayteIndeksilla(i);
        const qint32 nro = nayte->naytNroLohkolla;
        // The number alone tells the parcel: above 999999 it is a second-parcel sample, and the
        // addition is taken off again for display. The row keeps the raised number, by which the
        // sample is removed later.
        const bool toiselta = nro > 999999;
        rivit << NaytelistanRivi{(toiselta ? "Lohkolta 2: " : "Lohkolta 1: ") +
                                     NaytteenRivi(*nayte, toiselta ? nro - Lohkon2Lisa : nro),
                                 nro};
    }
    return rivit;
}

// Weights each balance by parcel area and rounds to a whole number. With 2 ha at 10 and 1 ha at 5,
// 25 / 3 is 8.33, adding 0.5 gives 8.83, and the result is 8.
void YhdistaLohkotMalli::LaskeSiirtyvatRavinteet()
{
    const double a1 = lohkot_[0].ala;
    const double a2 = lohkot_[1].ala;
    const double ala = a1 + a2;
    // With no area there is nothing to divide by: the boxes show "?" and the pubTase fields keep
    // their former values.
    if (ala == 0) {
        PERUS::NaytaVirheilmoitus(Lomake, "Jako nollalla", 11,
                                  QStringLiteral("Virhe laskettaessa ravinteiden taseita."));
        txtSiirtyvat = {"?", "?", "?"};
        return;
    }
    const auto keskiarvo = [&](qint32 Lohko::*arvo) {
        return qint32(common::Int((lohkot_[0].*arvo * a1 + lohkot_[1].*arvo * a2) / ala + 0.5));
    };
    pubTaseN = keskiarvo(&Lohko::n);
    pubTaseYmpN = keskiarvo(&Lohko::ympN);
    pubTaseP = keskiarvo(&Lohko::p);
    pubTaseYmpP = keskiarvo(&Lohko::ympP);
    pubTaseK = keskiarvo(&Lohko::k);
    // Only three of the five averages have a box. pubTaseN and pubTaseP are not shown, and go to
    // the merged row as calculated here.
    txtSiirtyvat = {siirtyva(pubTaseYmpN), siirtyva(pubTaseYmpP), siirtyva(pubTaseK)};
}

// Returns the key to accept, or 0 to swallow it.
int YhdistaLohkotMalli::siirtyvaNappain(int i, const QString& teksti, int nappain) const
{
    const int tulos = PERUS::SalliEtumerkkiNappain(teksti, nappain);
    if (tulos == 0) {
        common::beep();
        return 0;
    }
    // Nitrogen carried over is what is left of manure: never below zero. Backspace
    // only shortens the text, so it is never judged.
    if (i == 0 && tulos != PERUS::Askelpalautin && common::Val(teksti + QChar(char16_t(tulos))) < 0) {
        common::beep();
        common::show("Typellä siirtyvä voi olla vain 0 tai plus- merkkinen (=karjanlannan jäännöstyppi)",
                     common::Icon::Information);
        return 0;
    }
    return tulos;
}

void YhdistaLohkotMalli::poistuSiirtyvasta(int i)
{
    // Rewrites the box in the form the calculation uses, so a typed "12" becomes "+12".
    txtSiirtyvat[i] = common::Format(common::Val(txtSiirtyvat[i]), "+0;-0;0");
}

bool YhdistaLohkotMalli::teePaanayte(int rivi)
{
    if (rivi < 0 || rivi >= yhdistetyt_.naytteidenLkm()) {
        common::show("Jos lohkolla on useampia näytteitä, niin yksi niistä on valittava päänäytteksi, joka edustaa "
                     "parhaiten koko lohkoa." +
                         Rivinvaihto + Rivinvaihto +
                         "Valitse ensiksi listasta hiirellä se näyte joka halutaan päänäytteeksi.",
                     common::Icon::Information);
        return false;
    }
    // List rows count from 0 and the set from 1, hence the addition. The sample is then named by
    // its number, not by its place.
    return yhdistetyt_.TeePaanayteNayteestaNroX(yhdistetyt_.LueNayteIndeksilla(rivi + 1)->naytNroLohkolla);
}

common::Syottosaanto YhdistaLohkotMalli::siirtyvanSaanto()
{
    return common::etumerkillinen(4, 9999);
}

QString YhdistaLohkotMalli::yhdistettyAla() const
{
    // The sum is narrowed to float as the merged row's Pala is, so the check judges the figure
    // that will be stored.
    const float ala = float(lohkot_[0].ala + lohkot_[1].ala);
    return PERUS::MuotoileDesimaaliteksti(common::Format(double(ala), "0.###", u'.'));
}

// Checks in order the name, the id, the main sample, the area, the nutrient boxes and the chosen
// samples, stopping with a message at the first group that fails. The name and id are trimmed in
// place, and the merge uses them in that form.
bool YhdistaLohkotMalli::TarkistaYhdistaminen(const QList<int>& valitutRivit)
{
    QString lause;
    txtUusiNimi = txtUusiNimi.trimmed();
    if (txtUusiNimi.isEmpty())
        lause = "Anna lohkolle nimi.";
    txtTunnus[0] = txtTunnus[0].trimmed();
    // When the name is missing too, this message replaces that one, so the user hears of the id
    // first.
    if (txtTunnus[0].isEmpty())
        lause = "Anna peruslohkon tunnus.";
    // Exactly one main sample is required in the combined set. Two parcels that each bring their
    // own make two, and the user must then choose.
    if (lause.isEmpty() && yhdistetyt_.MontakoPaanaytetta() != 1)
        lause = "Päänäyte puuttuu. Valitse näytelistasta yksi lohkolle tulevista näytteistä ja käytä sitten "
                "painiketta \"Tee päänäyte\". Valitse päänäytteeksi näyte, jonka maalaji edustaa parhaiten koko "
                "lohkoa.";
    if (!lause.isEmpty()) {
        common::show(lause, common::Icon::Information);
        return false;
    }
    if (common::ilmoitaVika("Lohkon pinta-ala", yhdistettyAla(), Kortinkentat::Saanto(Kortinkentat::Kentta::Pala)))
        return false;
    static const char* const Ravinteet[] = {"N", "P", "K"};
    for (int i = 0; i < 3; ++i) {
        if (common::ilmoitaVika(QString("Siirtyvät ravinteet, kg/ha, ") + Ravinteet[i], txtSiirtyvat[i].trimmed(),
                                siirtyvanSaanto()))
            return false;
    }
    // The boxes are compared with the calculated averages, so a changed figure passes only when
    // the user confirms it.
    if (common::Val(txtSiirtyvat[0]) != pubTaseYmpN || common::Val(txtSiirtyvat[1]) != pubTaseYmpP ||
        common::Val(txtSiirtyvat[2]) != pubTaseK) {
        if (common::ask("Annettu ravinteiden tase on erilainen kuin ohjelman laskema (pinta-aloilla painotettu "
                        "keskiarvo). Onko oikein.",
                        common::Icon::Question, common::Buttons::YesNoDefaultNo,
                        common::Answer::No) != common::Answer::Yes)
            return false;
    }
    const QList<NaytelistanRivi> rivit = naytelista();
    QString valitut;
    for (const int rivi : valitutRivit) {
        // Row numbers outside the list are skipped.
        if (rivi >= 0 && rivi < rivit.size())
            valitut += rivit[rivi].teksti + Rivinvaihto;
    }
    // The main sample is recognised by the "#" in its list line, so this check depends on the text
    // NaytteenRivi gives.
    if (!valitut.contains('#')) {
        common::show("Päänäytteen (merkitty \"#\") on kuuluttava niihin näytteisiin, jotka muodostavan yhdistetyn "
                     "lohkon näytteet.",
                     common::Icon::Information);
        return false;
    }
    return common::ask("Olet valinnut yhdistettävälle lohkolle seuraavat näytteet: " + Rivinvaihto + valitut +
                           Rivinvaihto + "Onko oikein?",
                       common::Icon::Information, common::Buttons::YesNo, common::Answer::No) == common::Answer::Yes;
}

// Expects input that TarkistaYhdistaminen has accepted. It cuts down and renumbers the combined
// set, so row numbers chosen before the call no longer fit afterwards, even when it returns false.
bool YhdistaLohkotMalli::MuodostaYhdistettyLohko(const QList<int>& valitutRivit)
{
    // 0 keeps the first parcel and removes the second; any other value does the reverse.
    pubJaava = lohkot_[valittuLohko == 0 ? 0 : 1].avain;
    pubPoistettava = lohkot_[valittuLohko == 0 ? 1 : 0].avain;
    pubUusiNimi = txtUusiNimi;
    pubUusiPeruslohko = txtTunnus[0];
    pubUusiKasvulohko = txtTunnus[1];
    pubUusiAla = lohkot_[0].ala + lohkot_[1].ala;
    const std::array<double, 3> laatikot{common::Val(txtSiirtyvat[0]), common::Val(txtSiirtyvat[1]),
                                         common::Val(txtSiirtyvat[2])};
    // From here these three hold what the user accepted in the boxes, no longer the averages.
    pubTaseK = common::CLng(laatikot[2]);
    pubTaseYmpN = common::CLng(laatikot[0]);
    pubTaseYmpP = common::CLng(laatikot[1]);

    // The unchosen samples leave the combined set, the rest are numbered 1..n.
    QList<qint32> pois;
    // The numbers to remove are collected before anything is removed, while the row indexes still
    // match the list the user chose from.
    const QList<NaytelistanRivi> rivit = naytelista();
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (!valitutRivit.contains(int(i)))
            pois << rivit[i].jarjestysNro;
    }
    for (const qint32 nro : std::as_const(pois))
        yhdistetyt_.PoistaNayte(nro);
    // Renumbering also takes away the second parcel's addition, so a sample's origin can no longer
    // be told from its number.
    yhdistetyt_.NumeroiNaytteet();

    GLOBAL::State& tila = GLOBAL::state();
    tila.colLohkonNaytteet.PoistaKaikkiNaytteet();
    yhdistetyt_.KopioJoukostaJoukkoon(tila.colLohkonNaytteet);
    if (tila.colLohkonNaytteet.naytteidenLkm() == 0)
        return false;

    // The merged parcel starts from the kept parcel's own row, so that it keeps
    // its own listing number whichever parcel was current before.
    LohkoTietue lohko;
    if (!basTIEDOSTOT::LueLohko(polku_, pubJaava, lohko))
        return false;
    lohko.keyLohko = pubJaava;
    // These values came with the kept parcel's row and are reset, so the merged parcel does not
    // carry them on.
    lohko.fKeyTamaVuosi = lohko.fKeyVilja = lohko.fKeyNurmi = lohko.fKeyMuut = lohko.fKeyMarja = 0;
    lohko.fKeyKalSu = 0;
    lohko.tauluTamaVuosi = "UUSI ";
    // The row holds the balances with the opposite sign: a box showing +12 is stored as -12. N and
    // P come from the averages, the other three from the boxes.
    lohko.edVuodenN = common::CInt(-double(pubTaseN));
    lohko.edVuodenP = common::CInt(-double(pubTaseP));
    lohko.edVuodenK = common::CInt(-laatikot[2]);
    lohko.edVuodenYmpN = common::CInt(-laatikot[0]);
    lohko.edVuodenYmpP = common::CInt(-laatikot[1]);
    // The name is padded or cut to exactly 20 characters; pubUusiNimi keeps it whole.
    lohko.Lohko = txtUusiNimi.leftJustified(20, u' ', true);
    lohko.perLohTunnus = txtTunnus[0].trimmed();
    lohko.kasvuLohTunnus = txtTunnus[1].trimmed();
    lohko.Pala = float(pubUusiAla);
    clsViljavuusnayte paanayte;
    if (!tila.colLohkonNaytteet.LueNayteArvoina(tila.colLohkonNaytteet.MikaOnPaanayte(), paanayte))
        return false;
    // The main sample's values are copied into the row after the other fields are set, and the row
    // becomes the program's current one only when every step has succeeded.
    soil::KopioiPaanayteLohkolle(paanayte, lohko);
    tila.LohkoTietue = lohko;
    return true;
}

} // namespace plans
