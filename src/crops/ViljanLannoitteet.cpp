// The cereal form's fertiliser slots, the stocks while it is open, its limit
// lamps and the questions of "Hyväksy": where a winter crop's two doses and
// the cereal's own limits make it differ from the frame.
#include "crops/ViljaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "fertilisers/Varastolaskenta.h"
#include "state/GLOBAL.h"

#include <algorithm>

namespace {

using crops::lomake::arvo;
using crops::lomake::ilmoita;

using crops::lomake::kysy;

// Only trailing white space goes. Leading blanks stay, and a text of nothing but blanks becomes
// empty.
QString oikeaTyhjaPois(const QString& teksti)
{
    qsizetype n = teksti.size();
    while (n > 0 && teksti[n - 1].isSpace())
        --n;
    return teksti.left(n);
}

} // namespace

// Ticking the main fertiliser's box starts the choice, unticking clears it. A call that matches
// the present state returns at once, so the nested AsetaLannoite(false) calls below end after one
// pass.
void ViljaMalli::AsetaLannoite(bool valittu)
{
    if (chkLannoite() == valittu)
        return;
    // The box changes before the guards are tested, so while calculation is off or the code is
    // setting fields, only the tick moves and slots, captions and stocks stay as they were.
    asetaLannoiteruudut(valittu, chk2Lannoite());
    if (!lasketaan() || mbAsetetaanKoodista_)
        return;
    GLOBAL::State& tila = GLOBAL::state();

    if (!valittu) {
        // Slot 1 is cleared only for a winter crop, where it holds the spring dose of this same
        // choice. For a spring crop it belongs to the supplementary fertiliser, which has its own
        // box.
        asetaPaikka(0, 0, 0);
        if (syysvilja_)
            asetaPaikka(1, 0, 0);
        asetaLannoitetekstit("-", lblLannoite2());
        if (!esikasviLukko_)
            PaivitaLannoitteenKaytto();
        FRMLaskeSeurVuodelleSiirtyva();
        return;
    }
    if (!kasviValittu()) {
        common::show("Kasvia ei ole valittu.", common::Icon::Warning);
        EiLasketaVahti vahti(*this);
        asetaLannoiteruudut(false, chk2Lannoite());
        kohdista(Kohde::Kasvi);
        return;
    }

    // Nothing below 0 is asked for.
    for (int i = 0; i < 3; ++i) {
        // Written straight into the field: MuutaMaara would take the new amount as a reason to
        // drop the fertiliser and could untick the box that was just ticked.
        if (arvo(luvut_.txtSumma[i]) < 0)
            luvut_.txtSumma[i] = "0";
    }
    if (arvo(viljaluvut_.TotNsyys) < 0)
        viljaluvut_.TotNsyys = "0";
    const double N = arvo(Tot(0)), P = arvo(Tot(1)), K = arvo(Tot(2)), A = arvo(Tot(3));

    // No fertiliser is recorded as a ticked box with empty slots, which differs from an unticked
    // box, where nothing has been decided.
    const auto eiLannoitetta = [&] {
        asetaLannoitetekstit(EiVakilannoitetta, lblLannoite2());
        asetaPaikka(0, 0, 0);
        asetaPaikka(1, 0, 0);
        kohdista(Kohde::Hyvaksy);
    };
    // Backing out unticks the box through this same method, so the slots, caption and carry-over
    // are reset as if the user had done it.
    const auto peru = [&] {
        AsetaLannoite(false);
        kohdista(Kohde::Summa);
    };
    if (syysvilja_) {
        if (N == 0 && P == 0 && K == 0 && A == 0) {
            if (kysy("Onko kaikkien ravinteiden tarve 0 ?", common::Buttons::YesNo, common::Answer::No))
                eiLannoitetta();
            else
                peru();
            return;
        }
        // A winter crop's autumn dose carries A, P and K and its spring dose N alone. All four
        // being 0 was dealt with above, so exactly one side is empty here, which
        // ValitseVainToinenLannoite relies on. For example, N 80 with A, P and K 0 leaves only the
        // spring dose to choose.
        if ((A == 0 && P == 0 && K == 0) || N == 0) {
            if (!kysy("Kevät- tai syyslannoituksessa on ravinteiden tarve 0.\nValitaan vain toinen lannoite.",
                      common::Buttons::YesNo, common::Answer::No)) {
                peru();
                return;
            }
            ValitseVainToinenLannoite();
            kohdista(Kohde::Hyvaksy);
            return;
        }
    } else {
        if (N <= 0 && P <= 0 && K <= 0) {
            if (!kysy("Onko kaikkien ravinteiden tarve 0 ?", common::Buttons::YesNo, common::Answer::No)) {
                peru();
                return;
            }
            eiLannoitetta();
            FRMLaskeSeurVuodelleSiirtyva();
            return;
        }
        // No would open the choice: unanswered, the fertiliser is left unchosen.
        if (N <= 5 && K <= 5 && P <= 3 &&
            kysy("Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?", common::Buttons::YesNo,
                 common::Answer::Yes)) {
            eiLannoitetta();
            return;
        }
    }

    // This shared record is both question and answer. It goes out holding the needs and comes back
    // with the chosen index in tarveN and its kg/ha in tarveP, a winter crop's spring choice being
    // in kevatN and kevatKg. Emptying it first keeps an earlier request's values out.
    LannoitustarveTietue& pyynto = tila.LannoitustarveTietue;
    pyynto = {};
    pyynto.tarveP = float(P);
    pyynto.tarveK = float(K);
    qint32 euN = 0, euP = common::CLng(arvo(lblEu(1))), euSyysN = 0;
    if (syysvilja_) {
        pyynto.kasvityyppi = QString("syysvilja").leftJustified(12);
        // The main dose of a winter crop is the autumn one, so tarveN takes A and euN the autumn
        // limit from column 2. The spring limit from column 0 then travels in euSyysN, despite
        // that name.
        pyynto.tarveN = float(A);
        pyynto.kevatN = float(N);
        euN = common::CLng(arvo(lblEu(2)));
        euSyysN = common::CLng(arvo(lblEu(0)));
    } else {
        pyynto.kasvityyppi = QString("vilja").leftJustified(12);
        pyynto.tarveN = float(N);
        euN = common::CLng(arvo(lblEu(0)));
        euSyysN = common::CLng(arvo(lblEu(2)));
        const qint16 toinen = tila.ValitutLannoitteet[1];
        if (chk2Lannoite() && onkoLannoite(toinen)) {
            // The supplementary fertiliser chosen first takes its share of the limits.
            const LannoiteTietue& l = tila.LannoiteTaulukko[toinen];
            const double kg = tila.ValitutLannoitemaarat[1];
            // Rounded to the nearest whole kilo and held at 0. With a limit of 90 and 150 kg of a
            // 27.5 % N fertiliser, 90 - 41.25 + 0.5 = 49.25 gives 49.
            euN = std::max<qint32>(0, qint32(common::Int(arvo(lblEu(0)) - l.n / 100.0 * kg + 0.5)));
            euP = std::max<qint32>(0, qint32(common::Int(arvo(lblEu(1)) - l.p / 100.0 * kg + 0.5)));
        }
    }
    // A dialog that is not set counts as cancelled. Cancelling gives index 0, and an index that is
    // no fertiliser ends the same way, with the box unticked again.
    const bool hyvaksytty = dialogit.lannoitteenValinta && dialogit.lannoitteenValinta(euN, euP, euSyysN);
    const qint16 lannoite = hyvaksytty ? common::CInt(pyynto.tarveN) : 0;
    if (!onkoLannoite(lannoite)) {
        AsetaLannoite(false);
        return;
    }
    asetaPaikka(0, lannoite, pyynto.tarveP);
    const qint16 kevat = syysvilja_ ? common::CInt(pyynto.kevatN) : 0;
    // Without the test of the second box, choosing a spring crop's main fertiliser would wipe the
    // supplementary one already in slot 1.
    if (syysvilja_)
        asetaPaikka(1, kevat, pyynto.kevatKg);
    else if (!chk2Lannoite())
        asetaPaikka(1, 0, 0);
    asetaLannoitetekstit(crops::MuodostaLannoiteteksti(tila.LannoiteTaulukko, lannoite, pyynto.tarveP, syysvilja_,
                                                       kevat, pyynto.kevatKg),
                         lblLannoite2());
    // The booking reads the box and both slots, so it has to follow their setting.
    PaivitaLannoitteenKaytto();
    TarkistaPoikkeusLannan15kgP(true);
    kohdista(Kohde::Hyvaksy);
    FRMLaskeSeurVuodelleSiirtyva();
}

// Chooses one fertiliser for a winter crop that needs only one of its two doses. It is asked for
// as a plain "vilja", with the needs of that dose in the main fields: N 0, A 30, P 20, K 40 asks
// for 30, 20 and 40, while N 80 with the rest 0 asks for 80 alone. If both sides or neither have a
// need, nothing is chosen.
void ViljaMalli::ValitseVainToinenLannoite()
{
    GLOBAL::State& tila = GLOBAL::state();
    const double N = arvo(Tot(0)), A = arvo(Tot(3)), P = arvo(Tot(1)), K = arvo(Tot(2));
    bool syksy = false;
    LannoitustarveTietue& pyynto = tila.LannoitustarveTietue;
    pyynto = {};
    pyynto.kasvityyppi = QString("vilja").leftJustified(12);
    if (N == 0 && A + P + K != 0) {
        syksy = true;
        pyynto.tarveN = float(A);
        pyynto.tarveP = float(P);
        pyynto.tarveK = float(K);
    } else if (N != 0 && A + P + K == 0) {
        pyynto.tarveN = float(N);
    } else {
        return;
    }
    const bool hyvaksytty = dialogit.lannoitteenValinta && dialogit.lannoitteenValinta(0, 0, 0);
    const qint16 lannoite = hyvaksytty ? common::CInt(pyynto.tarveN) : 0;
    if (!onkoLannoite(lannoite)) {
        AsetaLannoite(false);
        return;
    }
    const float kgHa = pyynto.tarveP;
    const QString teksti = oikeaTyhjaPois(tila.LannoiteTaulukko[lannoite].lyhenne) + common::Str(kgHa);
    // The autumn dose stands left of the slash and the spring dose right of it.
    asetaLannoitetekstit(syksy ? teksti + "/ Ei väkilan." : "Ei väkilan./ " + teksti, lblLannoite2());
    // Slot 0 is autumn and slot 1 spring. The other slot is emptied so that a dose from an earlier
    // choice is not booked along with this one.
    asetaPaikka(syksy ? 0 : 1, lannoite, kgHa);
    asetaPaikka(syksy ? 1 : 0, 0, 0);
    TarkistaPoikkeusLannan15kgP(true);
    kohdista(Kohde::Hyvaksy);
    PaivitaLannoitteenKaytto();
    FRMLaskeSeurVuodelleSiirtyva();
}

void ViljaMalli::EiLannoitetta(int i)
{
    {
        // The guard lasts only for this block, so it is gone before the carry-over is worked out.
        EiLasketaVahti vahti(*this);
        if (i == 1) {
            asetaLannoitetekstit(lblLannoite(), EiVakilannoitetta);
            asetaPaikka(1, 0, 0);
            asetaLannoiteruudut(chkLannoite(), true);
        } else {
            asetaLannoitetekstit(EiVakilannoitetta, lblLannoite2());
            asetaPaikka(0, 0, 0);
            if (syysvilja_)
                asetaPaikka(1, 0, 0);
            asetaLannoiteruudut(true, chk2Lannoite());
        }
    }
    FRMLaskeSeurVuodelleSiirtyva();
}

void ViljaMalli::PaivitaLannoitteenKaytto()
{
    const GLOBAL::State& tila = GLOBAL::state();
    // The main fertiliser and a winter crop's spring one are booked; the supplementary one is not.
    QList<Lannoitemaara> varattavat;
    if (chkLannoite()) {
        for (int paikka = 0; paikka < (syysvilja_ ? 2 : 1); ++paikka) {
            // A winter crop may have only one of its doses, so an empty slot is passed over
            // without ending the search.
            if (tila.ValitutLannoitteet[paikka] != 0)
                varattavat << std::pair{tila.ValitutLannoitteet[paikka], tila.ValitutLannoitemaarat[paikka]};
        }
    }
    // The list is handed on even when empty, so that a cleared choice reaches the booking too.
    varaaLomakkeenLannoitteet(varattavat);
}

// --- Lamps and "Hyväksy" -------------------------------------------------------------------

crops::ViljanLamppuluvut ViljaMalli::lamppuluvut() const
{
    // The lamps, their explanations and the check before saving all take their figures from here,
    // so they judge the same values. The order is positional: spring and autumn N of the limits,
    // the supply and the manure, then next year's aid P.
    return {lblEu(0), lblEu(2), lblEusaanti(0), lblEusaanti(2), lblEuLanta(0), lblEuLanta(2), luvut_.lblSeurVuodenEuP};
}

void ViljaMalli::TarkistaKaikkiVaroituslamput()
{
    // The previous lamps go in as well, and the result replaces them.
    lamput_ = crops::ViljanLamput(lamppuluvut(), kasviValittu(), lamput_);
}

void ViljaMalli::kuvaa(crops::Tilannekuva& kuva) const
{
    // The frame's values come first, then the cereal's own. A field added to this class is part of
    // the picture only if it is added here.
    KasvilomakeMalli::kuvaa(kuva);
    kuva.lisaa(viljaluvut_);
    kuva.lisaa(lamput_);
    kuva.lisaa(eiLannoitetta_);
    kuva.lisaa(tarveNsvKevat_);
    kuva.lisaa(tarveEuNsvKevat_);
    kuva.lisaa(chkLajikeN_);
    kuva.lisaa(lblLajikeN_);
}

void ViljaMalli::SelitaViljalamppu(crops::Viljalamppu lamppu) const
{
    // A lamp without an explanation for the present figures shows no message.
    const int lantoja = GLOBAL::state().colLohkonLannat.LevityskertojenLkm();
    if (const auto teksti = crops::ViljalampunSelitys(lamppu, lamppuluvut(), lantoja, hivenet.mdHiventenN))
        common::show(*teksti, common::Icon::Warning);
}

void ViljaMalli::SelitaLamppu(Lamppu lamppu) const
{
    switch (lamppu) {
    case Lamppu::N:
        SelitaViljalamppu(crops::Viljalamppu::N);
        return;
    case Lamppu::NSaanti:
        SelitaViljalamppu(crops::Viljalamppu::NSaanti);
        return;
    case Lamppu::SeurVuodenP:
        SelitaViljalamppu(crops::Viljalamppu::SeurVuodenP);
        return;
    }
}

bool ViljaMalli::tarkistaHyvaksyttavyys()
{
    const GLOBAL::State& tila = GLOBAL::state();
    crops::ViljanTallennuspohja pohja{tila.LannoiteTaulukko};
    pohja.syysvilja = syysvilja_;
    for (int i = 0; i < 2; ++i)
        pohja.paikat[i] = {tila.ValitutLannoitteet[i], tila.ValitutLannoitemaarat[i]};
    // The limits before manure the sums kept: a spring crop's only dose, or a
    // winter crop's autumn and spring doses.
    pohja.syysRaja = tarpeet_.EuN;
    pohja.kevatRaja = syysvilja_ ? tarveEuNsvKevat_ : tarpeet_.EuN;
    return crops::TarkistaEnnenTallennusta(lamppuluvut(), pohja);
}

bool ViljaMalli::kysyLannoite()
{
    // No would take the plan without a fertiliser: unanswered, the plan is not taken.
    if (kysy("Valitsetko väkilannoitteen?", common::Buttons::YesNo, common::Answer::Yes)) {
        // The choice starts; the user accepts again once it is made.
        naytaValilehti(1);
        // This opens the choice only if the box is unticked, since AsetaLannoite ignores a call
        // that changes nothing.
        AsetaLannoite(true);
        return false;
    }
    {
        EiLasketaVahti vahti(*this);
        asetaLannoiteruudut(true, chk2Lannoite());
    }
    asetaLannoitetekstit(EiVakilannoitetta, lblLannoite2());
    asetaPaikka(0, 0, 0);
    if (syysvilja_)
        asetaPaikka(1, 0, 0);
    FRMLaskeSeurVuodelleSiirtyva();
    return true;
}

void ViljaMalli::Aseta2Lannoite(bool valittu)
{
    if (chk2Lannoite() == valittu)
        return;
    asetaLannoiteruudut(chkLannoite(), valittu);
    if (!lasketaan() || mbAsetetaanKoodista_)
        return;
    GLOBAL::State& tila = GLOBAL::state();
    if (!valittu) {
        asetaPaikka(1, 0, 0);
        asetaLannoitetekstit(lblLannoite(), QString());
        // Without a main fertiliser the supplementary one had lowered the sums, so they are
        // calculated anew to bring the full need back.
        if (!chkLannoite())
            laskeSummat();
    } else if (syysvilja_) {
        ilmoita("Täydennyslannoite voidaan valita vain kevätviljoille.");
        asetaLannoiteruudut(chkLannoite(), false);
    } else if (!kasviValittu()) {
        common::show("Kasvia ei ole valittu.", common::Icon::Warning);
        EiLasketaVahti vahti(*this);
        asetaLannoiteruudut(chkLannoite(), false);
        asetaPaikka(1, 0, 0);
        kohdista(Kohde::Kasvi);
        return;
    } else {
        const auto valinta = dialogit.maaraaLannoite ? dialogit.maaraaLannoite() : std::nullopt;
        if (!valinta || !onkoLannoite(valinta->lannoite)) {
            Aseta2Lannoite(false);
            return;
        }
        // The rate is cut to whole kilos once, so slot, caption and subtraction agree: 150.7
        // becomes 150.
        const float kgHa = float(common::Int(valinta->kgHa));
        const LannoiteTietue& l = tila.LannoiteTaulukko[valinta->lannoite];
        asetaPaikka(1, valinta->lannoite, kgHa);
        asetaLannoitetekstit(lblLannoite(),
                             l.nimi.trimmed() + " " + l.NPK.trimmed() + "," + common::Str(kgHa) + " kg/ha");
        TarkistaPoikkeusLannan15kgP(true);
        if (!chkLannoite()) {
            // Given first, it lowers what the main fertiliser is still sought for.
            const std::array<double, 3> pitoisuus{l.n, l.p, l.k};
            for (int i = 0; i < 3; ++i) {
                // A need of 100 less 150 kg at 25 % is 62.5, which rounds up to 63. A fertiliser
                // that brings more than the need leaves 0.
                const double jaljella = common::Int(arvo(luvut_.txtSumma[i]) - pitoisuus[i] / 100 * kgHa + 0.5);
                luvut_.txtSumma[i] = QString::number(qint64(std::max(0.0, jaljella)));
            }
        }
    }
    FRMLaskeSeurVuodelleSiirtyva();
}
