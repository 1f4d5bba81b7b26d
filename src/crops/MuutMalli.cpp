// The other-crops form's crop, previous crop, potato yield level and crop name,
// and the needs looked up for them.
#include "crops/MuutMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "crops/ViljaMalli.h"
#include "state/GLOBAL.h"

using namespace crops::muut;

namespace {

using crops::lomake::ilmoita;
using crops::lomake::kuvateksti;

// These texts are compared whole with the list's entries, so a different spelling in the list
// would switch off the special handling of that crop.
const QString Kesanto = "Kesanto";
const QString VapaaKasvi = "Vapaa...";
const QString MuutPeltokasvit = "Muut peltokasvit";
const QString Sokerijuurikas = "Sokerijuurikas";

// The program-error box of a need the tables do not give for every sample.
void eiRajaa(bool naytteita)
{
    // With no samples the mean would divide by zero, and the box reports that; otherwise some
    // sample had no table value.
    if (naytteita)
        PERUS::NaytaVirheilmoitus("Muut kasvit", "Taulukosta ei löydy arvoa", 0,
                                  QString("Ymp. tue rajaa ei voida hakea."));
    else
        PERUS::NaytaVirheilmoitus("Muut kasvit", "Jako nollalla", 11, QString("Ymp. tue rajaa ei voida hakea."));
}

} // namespace

// --- Crop ----------------------------------------------------------------------------------

QString MuutMalli::kasvi() const
{
    const QStringList& lista = GLOBAL::state().MuutKasvit;
    // Position 0 and the -1 held before the first reset both read as "-".
    return kasviList_ > 0 && kasviList_ < lista.size() ? lista[kasviList_] : QString("-");
}

void MuutMalli::ValitseKasvi(qint16 indeksi)
{
    // A position the list does not have, as a damaged plan may hold, is no crop.
    if (indeksi < 0 || indeksi >= GLOBAL::state().MuutKasvit.size())
        indeksi = 0;
    // Since kasviList_ starts at -1, choosing 0 for the first time still runs the handler.
    if (indeksi == kasviList_)
        return;
    kasviList_ = indeksi;
    lstKasvi_Click();
}

void MuutMalli::lstKasvi_Click()
{
    // While this is on, TyhjennaKasvinTiedot leaves the two chosen fertilisers in place.
    mbKasviVaihtuu_ = true;
    TyhjennaKasvinTiedot();
    // On failure HaeKasvinTarpeet has already chosen position 0, which ran this whole handler
    // again for "-". The form is then reset and summed, and the outer call must not fill anything
    // over it.
    if (HaeKasvinTarpeet()) {
        const QString nimi = kasvi();
        txtKasvilaji_ = nimi;
        // The reset above switched all three special fertilisers off, so only the one belonging to
        // the new crop is turned on.
        if (kasvinLaji() == Kasvilaji::Peruna)
            AsetaErikoislannoite(1, true);
        else if (nimi == Sokerijuurikas)
            AsetaErikoislannoite(2, true);
        if (nimi == VapaaKasvi || nimi == MuutPeltokasvit) {
            txtKasvilaji_.clear();
            txtKasvilajiKaytossa_ = true;
        }
        if (nimi == VapaaKasvi) {
            nimenKohde_ = true;
            vapaaKaytossa_ = true;
        }
        // Caraway's table differs from the other crops' only when reduced fertilisation is on, so
        // the notice is needed only then.
        if (onkoKumina(nimi) && mbKaytaVahennettyaLannoitusta)
            kumina();
        laskeSummat();
    }
    mbKasviVaihtuu_ = false;
}

void MuutMalli::kumina()
{
    // The question comes once per plan. After Yes later notices stop here; after No each new
    // choice of caraway still gives the notice, but not the question.
    if (kuminaEiToisteta_)
        return;
    ilmoita(KuminaIlmoitus);
    if (kuminaKysytty_)
        return;
    kuminaKysytty_ = true;
    kuminaEiToisteta_ = common::ask(KuminaKysymys, common::Icon::Question, common::Buttons::YesNo,
                                    common::Answer::No) == common::Answer::Yes;
}

void MuutMalli::SuunnitelmaSuljettu()
{
    kuminaEiToisteta_ = kuminaKysytty_ = false;
}

void MuutMalli::TyhjennaKasvinTiedot()
{
    mbTyhjennetaan_ = true;
    tarkennus_[0] = Tarkennuskentat{};
    // Goes first because its click recalculates the effect and the sums from the old needs; the
    // rows are zeroed after it.
    ValitseEsikasvi(0);
    // Manure lives in the shared state, not in the form, and is removed only when no crop is
    // chosen, so a change from one crop to another keeps it.
    if (lasketaan() && !kasviValittu()) {
        GLOBAL::state().colLohkonLannat.PoistaKaikkiLannat();
        lantateksti();
        NaytaLannanRavinteet();
    }
    ValitseSiemen(false, {});
    luvut_.lblKasvi = {"0", "0", "0"};
    // The aid effect goes with the others: a fallow's click leaves the previous crop as it is.
    luvut_.lblEsikasvi = {"0", "0", "0"};
    luvut_.lblEuEsikasvi = {"0", "0"};
    luvut_.lblEuKasvilaji = {"0", "0"};
    luvut_.txtVapaa = {"0", "0", "0"};
    luvut_.txtEuVapaa = {"0", "0"};
    vapaaKaytossa_ = false;
    luvut_.txtSumma = {"0", "0", "0"};
    luvut_.lblSeurVuodenEuN = luvut_.lblSeurVuodenEuP = "0";
    luvut_.lblEuSumma = {"0", "0"};
    for (int i = 1; i <= 3; ++i)
        AsetaErikoislannoite(i, false);
    txtSatotaso_ = "35";
    // Option 0 is the 35 t level, so it must agree with the text set above.
    optPerunanSatotaso_ = 0;
    txtKasvilaji_.clear();
    txtKasvilajiKaytossa_ = false;
    if (chkVaihdaYmp())
        AsetaVaihdaYmp(false);
    // Skipped during a crop change, so the main and supplementary fertilisers survive it; any
    // other reset clears them.
    if (!mbKasviVaihtuu_) {
        AsetaLannoite(false);
        Aseta2Lannoite(false);
    }
    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    mbTyhjennetaan_ = false;
}

// --- Name box ------------------------------------------------------------------------------

void MuutMalli::MuutaKasvilaji(const QString& teksti)
{
    txtKasvilaji_ = teksti.left(NimenPituus);
}

int MuutMalli::KasvilajinNappain(const QString& teksti, int nappain)
{
    // The text is the one before the key: at 49 characters one more goes in, at 50 only backspace
    // passes.
    if (teksti.size() < NimenPituus || nappain == 8)
        return nappain;
    common::beep();
    common::show(NimiLiianPitka, common::Icon::Warning);
    return 0;
}

// --- Previous crop -------------------------------------------------------------------------

void MuutMalli::ValitseEsikasvi(qint16 indeksi)
{
    if (indeksi < 0 || indeksi >= GLOBAL::state().Esikasvit.size())
        indeksi = 0;
    esikasvi_ = indeksi;
    lstEsikasvi_Click();
}

void MuutMalli::lstEsikasvi_Click()
{
    if (kasvi() == Kesanto) {
        // A fallow follows no crop; the list only goes back, its click does not run again.
        esikasvi_ = 0;
        return;
    }
    // The old value is put back instead of false because TyhjennaKasvinTiedot gets here in the
    // middle of a crop change; clearing the flag would make it drop the fertilisers afterwards.
    const bool vaihtuu = std::exchange(mbKasviVaihtuu_, true);
    asetaEsikasvinVaikutus();
    mbKasviVaihtuu_ = vaihtuu;
    laskeSummat();
}

void MuutMalli::asetaEsikasvinVaikutus()
{
    Esikasviperusteet p;
    p.kasvi = kasvi();
    p.nVaikutus = GLOBAL::state().EsikasvinNVaikutus;
    // The needs are read back from the shown texts, so the crop's rows must be filled before this
    // runs.
    p.pTarve = kuvateksti(luvut_.lblKasvi[1]);
    p.euPTarve = kuvateksti(luvut_.lblEuKasvilaji[1]);
    p.kTarve = kuvateksti(luvut_.lblKasvi[2]);
    p.maalajiryhma = LANNOITA::Maalajiryhma(miMaalajiryhma());
    p.versio5 = versio5();
    p.chkYmpP = chkYmpP_;
    const Esikasvivaikutus v = LaskeEsikasvinVaikutus(esikasvi_, p);
    luvut_.lblEsikasvi = v.lblEsikasvi;
    luvut_.lblEuEsikasvi = v.lblEuEsikasvi;
}

// --- Potato yield level and the basic level --------------------------------------------------

void MuutMalli::ValitsePerunanSatotaso(qint16 optio)
{
    optPerunanSatotaso_ = optio == 0 ? 0 : 1;
    // For other crops the option is only remembered, as their needs are not looked up again.
    if (kasvinLaji() != Kasvilaji::Peruna)
        return;
    txtSatotaso_ = QString::number(PerunanSatotaso(optPerunanSatotaso_));
    // The lower-case method is meant: it also renews the beet tops' effect after the new needs.
    haeKasvinTarpeet();
    laskeSummat();
}

bool MuutMalli::versio5() const
{
    // Compared as a number, since as text "10" would sort before "5".
    return common::Val(msSuunnitelmanVersio) >= 5;
}

QString MuutMalli::chkYmpPOtsikko() const
{
    return versio5() ? "Käytä N, P perustasoa" : "Käytä P:n perustasoa";
}

// --- Needs ---------------------------------------------------------------------------------

QList<crops::Naytetiedot> MuutMalli::naytteet() const
{
    return crops::LohkonNaytetiedot(GLOBAL::state().colLohkonNaytteet);
}

bool MuutMalli::HaeKasvinTarpeet()
{
    const QString nimi = kasvi();
    // No crop is a valid choice with zero needs, not a failed lookup, so no message is given.
    if (nimi.trimmed() == "-") {
        luvut_.lblKasvi = {"0", "0", "0"};
        luvut_.lblEuKasvilaji = {"0", "0"};
        return true;
    }
    const auto n =
        LaskeNtarve(naytteet(), miAlue(), nimi, PerunanSatotaso(optPerunanSatotaso_), mbKaytaVahennettyaLannoitusta);
    // P and K are looked up even when N has failed, and each shows its own error box before the
    // common message below.
    const auto p = laskePtarve();
    const auto k = laskeKtarve();
    if (!n || !p || !k) {
        common::show(EiSuositusta, common::Icon::Warning);
        // Runs lstKasvi_Click for "-", which resets the crop's rows; callers must not write the
        // old crop's figures after a false.
        ValitseKasvi(0);
        return false;
    }
    luvut_.lblKasvi = {QString::number(n->N), QString::number(*p), QString::number(*k)};
    // The aid P limit is the same figure as the P need; only N has two separate values.
    luvut_.lblEuKasvilaji = {QString::number(n->euN), QString::number(*p)};
    return true;
}

std::optional<qint16> MuutMalli::laskePtarve()
{
    const QList<Naytetiedot> kaikki = naytteet();
    const QList<qint16> rajat = NaytteidenPRajat(kaikki, kasvi(), mbKaytaVahennettyaLannoitusta);
    const auto p = LaskePtarve(rajat);
    if (!p) {
        eiRajaa(!kaikki.isEmpty());
        return std::nullopt;
    }
    // Besides returning the need, this passes it to the manure-P exception, so each new lookup
    // updates that as well.
    AsetaLannanPPoikkeus(*p);
    // The split advice is given once: the flag is cleared after it and later lookups stay silent.
    if (mbUudenLohkonPvaroitus != 0 && PVaroitetaan(rajat)) {
        ilmoita(ViljaMalli::PVaroitus);
        mbUudenLohkonPvaroitus = 0;
    }
    return p;
}

std::optional<qint16> MuutMalli::laskeKtarve()
{
    // Returning 0 keeps the crop chosen; the empty list this kind gives would count as missing and
    // send the crop back to "-".
    if (kasvinLaji() == Kasvilaji::Muu) {
        ilmoita(EiKaliumtarvetta);
        return qint16(0);
    }
    const QList<Naytetiedot> kaikki = naytteet();
    const auto k = LaskeKtarve(NaytteidenKTarpeet(kaikki, kasvi(), LANNOITA::Maalajiryhma(miMaalajiryhma())));
    if (!k)
        eiRajaa(!kaikki.isEmpty());
    return k;
}

QString MuutMalli::tarpeenSelitys(int i) const
{
    const QList<Naytetiedot> kaikki = naytteet();
    QList<qint16> maarat;
    if (i == 0) {
        maarat = NaytteidenPRajat(kaikki, kasvi(), mbKaytaVahennettyaLannoitusta);
    } else {
        if (kasvinLaji() == Kasvilaji::Muu) {
            ilmoita(EiKaliumtarvetta);
            return {};
        }
        maarat = NaytteidenKTarpeet(kaikki, kasvi(), LANNOITA::Maalajiryhma(miMaalajiryhma()));
    }
    // The same test as in the explanation functions, so the error box comes together with the "?"
    // they return.
    if (maarat.isEmpty() || maarat.contains(qint16(-1)))
        eiRajaa(!kaikki.isEmpty());
    return i == 0 ? PtarpeenSelitys(kaikki, maarat, kasvi(), mbKaytaVahennettyaLannoitusta)
                  : KtarpeenSelitys(kaikki, maarat);
}

bool MuutMalli::haeKasvinTarpeet()
{
    // Only the beet tops' effect depends on the needs: it follows them.
    const bool loytyi = HaeKasvinTarpeet();
    // A failed lookup has already set the previous crop to 0 and cleared its effect.
    if (loytyi && esikasvi_ == JuurikkaanNaatit)
        asetaEsikasvinVaikutus();
    return loytyi;
}

std::optional<QString> MuutMalli::tarkennusEstetty() const
{
    // No value means the choice is allowed; a text is the reason it is refused.
    if (!onkoKumina(kasvi()))
        return std::nullopt;
    return "Lisätoimenpidettä \"Typpilannoituksen tarkentaminen\" ei voi valita kuminalle, joka on maustekasvi";
}
