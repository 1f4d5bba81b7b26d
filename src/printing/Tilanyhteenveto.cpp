#include "printing/Tilanyhteenveto.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "fertilisers/Varastoluvut.h"
#include "plandb/LantalajiTietue.h"
#include "printing/basTULOSTE.h"
#include "state/GLOBAL.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace basTULOSTE {

namespace {

// A name's running kg and area; the area summed as the plan window sums it.
struct Summa {
    QString nimi;
    double kg = 0;
    common::SumOfSingles alat;
    double ala() const { return alat.value(); }
};

// A fertiliser's kg in applications 1, 2 and 3.
struct KerranKaytto {
    qint16 lannoite = 0;
    std::array<float, 3> kg{};
};

// The sums one summary collects, in the order the names are first met.
struct Tyolistat {
    QList<Summa> viljelyalat; // kg unused
    QList<Summa> siemenet;
    QList<Summa> hivenlannoitteet;
    QList<KerranKaytto> kerroittain;

    // The entry of the name, both compared without their surrounding blanks.
    static Summa& nimella(QList<Summa>& lista, const QString& nimi)
    {
        const QString avain = nimi.trimmed();
        const auto loytyi =
            std::find_if(lista.begin(), lista.end(), [&](const Summa& s) { return s.nimi.trimmed() == avain; });
        if (loytyi != lista.end())
            return *loytyi;
        Summa uusi;
        uusi.nimi = avain;
        lista << uusi;
        return lista.last();
    }

    // The crop rows have room for 29 characters of the name.
    void LisaaViljelyalaan(const QString& kasvi, float ala)
    {
        nimella(viljelyalat, kasvi.trimmed().left(29)).alat.add(ala);
    }

    void LisaaSiemen(const QString& lajike, float kg, float ala)
    {
        Summa& s = nimella(siemenet, lajike);
        s.kg += kg;
        s.alat.add(ala);
    }

    // Each use as the crop printouts show it (the figures shown multiplied, to a
    // tenth of a kilogram), so that the total is the sum of what they print.
    void LisaaHivenlannoite(const QString& nimi, float kgHa, float ala)
    {
        Summa& s = nimella(hivenlannoitteet, nimi);
        s.kg += common::ShownValue(common::ProductOfSingles(ala, kgHa), 1);
        s.alat.add(ala);
    }

    // An application other than 1 to 3 adds nothing, but the fertiliser still gets its row.
    void LisaaKerranKaytto(qint16 kerta, qint16 lannoite, float kg)
    {
        auto loytyi = std::find_if(kerroittain.begin(), kerroittain.end(),
                                   [&](const KerranKaytto& k) { return k.lannoite == lannoite; });
        if (loytyi == kerroittain.end()) {
            kerroittain << KerranKaytto{lannoite};
            loytyi = kerroittain.end() - 1;
        }
        if (kerta >= 1 && kerta <= 3)
            loytyi->kg[kerta - 1] += kg;
    }
};

// A number as plain text with the decimal comma.
QString luku(double x)
{
    return common::CStrSingle(float(x));
}

QString ala(double hehtaarit)
{
    return common::Format(hehtaarit, "0.00");
}

QString osuus(double hehtaarit, double peltoala)
{
    if (peltoala == 0)
        return "0,0";
    return common::Format(hehtaarit / peltoala * 100, "0.0");
}

QString nurmenNimi(qint16 tuotantomuoto)
{
    switch (tuotantomuoto) {
    case 0:
        return "Säilörehu";
    case 1:
        return "Laidun";
    case 2:
        return "Kuivaheinä";
    default:
        return QString();
    }
}

QString kasvinNimi(const ViljaYhteenvetoRivi& r)
{
    return r.txtKasvilaji;
}
QString kasvinNimi(const NurmiYhteenvetoRivi& r)
{
    return nurmenNimi(r.optTuotantomuoto);
}
QString kasvinNimi(const MuutYhteenvetoRivi& r)
{
    return r.txtKasvilaji;
}
QString kasvinNimi(const MarjaYhteenvetoRivi& r)
{
    return r.txtKasvinNimi;
}

// What every group's row adds: seed and trace fertilisers.
void lisaaSiemenetJaHivenet(const YhteenvetoRivi& r, Tyolistat& t)
{
    if (r.siemenenKaytto == 1) {
        if (!r.lajike0.trimmed().isEmpty())
            t.LisaaSiemen(r.lajike0, r.yhteensa0, r.Pala);
        if (!r.lajike1.trimmed().isEmpty())
            t.LisaaSiemen(r.lajike1, r.yhteensa1, r.Pala);
    }
    const std::array<std::pair<const QString&, qint16>, 5> hivenet{{{r.BLanNimi, r.BLanKg},
                                                                    {r.CuLanNimi, r.CuLanKg},
                                                                    {r.ZnLanNimi, r.ZnLanKg},
                                                                    {r.MnLanNimi, r.MnLanKg},
                                                                    {r.MgLanNimi, r.MgLanKg}}};
    for (const auto& [nimi, kgHa] : hivenet) {
        if (kgHa > 0)
            t.LisaaHivenlannoite(nimi, kgHa, r.Pala);
    }
}

// Grass and berries are fertilised by application. A slot without a fertiliser
// adds nothing, the fourth included.
template <class Rivi> void lisaaKerroittain(const Rivi& r, Tyolistat& t)
{
    const std::array<std::pair<qint16, float>, 3> paikat{
        {{r.lan1Ind, r.lan1Kg}, {r.lan2Ind, r.lan2Kg}, {r.lan3Ind, r.lan3Kg}}};
    for (qint16 kerta = 1; kerta <= 3; ++kerta) {
        const auto& [lannoite, kgHa] = paikat[kerta - 1];
        if (lannoite != 0)
            t.LisaaKerranKaytto(kerta, lannoite, float(common::WholeUse(r.Pala, kgHa)));
    }
    if (r.lan4Ind != 0)
        t.LisaaKerranKaytto(r.lan4Kerralle, r.lan4Ind, float(common::WholeUse(r.Pala, r.lan4Kg)));
}

// One group's crop rows and, when it has planned parcels, its total; answers the group's area.
template <class Rivi>
void lisaaRyhma(const QList<Rivi>& lista, const QString& yhteensa, double peltoala, Tyolistat& t,
                common::SumOfSingles& kaikki, QList<Tulosterivi4>& rivit)
{
    for (qsizetype i = 1; i < lista.size(); ++i) {
        const Rivi& r = lista[i];
        const QString nimi = kasvinNimi(r);
        // A grass parcel of another production mode adds to no crop.
        if (!std::is_same_v<Rivi, NurmiYhteenvetoRivi> || !nimi.isEmpty())
            t.LisaaViljelyalaan(nimi, r.Pala);
        lisaaSiemenetJaHivenet(r, t);
        if constexpr (std::is_same_v<Rivi, NurmiYhteenvetoRivi> || std::is_same_v<Rivi, MarjaYhteenvetoRivi>)
            lisaaKerroittain(r, t);
    }
    for (const Summa& kasvi : std::as_const(t.viljelyalat))
        LisaaTulosterivi(rivit, "    " + kasvi.nimi.leftJustified(29), ala(kasvi.ala()), osuus(kasvi.ala(), peltoala),
                         " ");
    t.viljelyalat.clear();
    // The group's and the plan's totals sum the parcels' own areas, as the
    // plan window does, not the crops' rounded sums.
    common::SumOfSingles ryhma;
    for (qsizetype i = 1; i < lista.size(); ++i) {
        if (!std::is_same_v<Rivi, NurmiYhteenvetoRivi> || !kasvinNimi(lista[i]).isEmpty()) {
            ryhma.add(lista[i].Pala);
            kaikki.add(lista[i].Pala);
        }
    }
    if (lista.size() > 1) {
        LisaaTulosterivi(rivit, yhteensa, "*" + ala(ryhma.value()), "*" + osuus(ryhma.value(), peltoala), " ");
        LisaaTulosterivi(rivit, " ", " ", " ", " ");
    }
}

QString nimike(const LannoiteTaulukkoTyyppi& lannoitteet, qint16 lannoite)
{
    const LannoiteTietue l = lannoitteet.value(lannoite);
    return "    " + l.nimi.trimmed() + "  " + l.NPK.trimmed();
}

// What to order: the need beyond the start stock as the stock window shows it,
// in whole kilograms rounded up, and with an order unit in whole units of it,
// rounded up. Nothing while stock is left. The need is whole and the start need
// not be: 3761 kg over a start of 3000,5 orders 761 kg, or 800 in units of 40.
QString tilattava(const LANNOITA::Varastoluvut& varasto, int yksikko)
{
    // The start's fraction covers a kilogram of the need only in part: that
    // kilogram is ordered whole.
    const qint64 tarve = qint64(varasto.kaytettyKg);
    const qint64 maara = varasto.jaljellaKg > 0 ? 0 : tarve - qint64(common::Int(varasto.alussaKg));
    if (maara <= 0)
        return "0";
    if (yksikko <= 0)
        return QString::number(maara);
    return QString::number((maara + yksikko - 1) / yksikko * yksikko);
}

void TeeLannoitteidenKaytto(QList<Tulosterivi4>& rivit, const LannoiteTaulukkoTyyppi& lannoitteet,
                            const QList<KerranKaytto>& kerroittain, int yksikko)
{
    LisaaTulosterivi(rivit, "", "", "", "");
    LisaaTulosterivi(rivit, "LANNOITTEIDEN KÄYTTÖ", "tarve kg", "varastosta kg", "tilattava kg");
    bool varastoja = false;
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        const LannoiteTietue& l = lannoitteet[j];
        if (l.kaytetty == 0)
            continue;
        // The stock window's figures: the need is what the plan uses, and what
        // the stock gives is start − left, never more than the need (a start's
        // decimals stay in the stock) nor more than the start.
        const LANNOITA::Varastoluvut luvut = LANNOITA::LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty);
        varastoja = varastoja || l.aloitusvarasto != 0;
        LisaaTulosterivi(rivit, nimike(lannoitteet, qint16(j)), luvut.kaytetty, luvut.varastosta,
                         tilattava(luvut, yksikko));
    }
    if (varastoja) {
        LisaaTulosterivi(rivit, "", "", "", "");
        LisaaTulosterivi(rivit, "LANNOITEVARASTOT", "alussa kg", "käytetty kg", "jäljellä kg");
        for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
            const LannoiteTietue& l = lannoitteet[j];
            if (l.aloitusvarasto == 0)
                continue;
            // Start, used and left as the stock window shows them: the plan's
            // whole use, also where it overdraws the start.
            const LANNOITA::Varastoluvut luvut = LANNOITA::LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty);
            LisaaTulosterivi(rivit, nimike(lannoitteet, qint16(j)), luvut.alussa, luvut.kaytetty, luvut.jaljella);
        }
    }
    if (!kerroittain.isEmpty()) {
        LisaaTulosterivi(rivit, "", "", "", "");
        LisaaTulosterivi(rivit, "NURMET, MARJAT, VIHANNEKSET LEV.KERROITTAIN", "1.kerta kg", "2.kerta kg",
                         "3.kerta kg");
        for (const KerranKaytto& k : kerroittain)
            LisaaTulosterivi(rivit, nimike(lannoitteet, k.lannoite), luku(common::Int(k.kg[0])),
                             luku(common::Int(k.kg[1])), luku(common::Int(k.kg[2])));
    }
}

void TeeLannanKaytto(QList<Tulosterivi4>& rivit, const LantalajiTaulukkoTyyppi& lantalajit,
                     const clsColKaytetytLannat& kaytetyt)
{
    bool otsikko = false;
    for (const LantalajiTietue& l : lantalajit) {
        if (plandb::onPaikanpitaja(l))
            continue;
        // Tonnes without a volume weight cannot go into m3: they get a row of
        // their own in tonnes, never left out as if nothing were spread.
        const bool tonneja = LANNOITA::LaskeLannanTonnitIlmanTilavuuspainoa(l.keyLantalaji, kaytetyt) > 0;
        if (l.kaytettyM3 <= 0 && !tonneja)
            continue;
        if (!otsikko) {
            LisaaTulosterivi(rivit, "", "", "", "");
            LisaaTulosterivi(rivit, "LANNAN KÄYTTÖ", "kevät/kesä", "syksy", "yht. m3");
            otsikko = true;
        }
        // Whole m3 as the manure list and the stocks show them.
        const auto m3 = [&](std::optional<qint16> ajankohta) {
            return common::Str(
                LANNOITA::KokonaisetKuutiot(LANNOITA::LaskeLannanKaytto(l.keyLantalaji, kaytetyt, ajankohta)));
        };
        if (l.kaytettyM3 > 0)
            LisaaTulosterivi(rivit, "    " + l.nimi, m3(0) + "/" + m3(1), m3(2), m3(std::nullopt));
        if (tonneja) {
            const auto t = [&](std::optional<qint16> ajankohta) {
                return common::Str(LANNOITA::KokonaisetKuutiot(
                    LANNOITA::LaskeLannanTonnitIlmanTilavuuspainoa(l.keyLantalaji, kaytetyt, ajankohta)));
            };
            LisaaTulosterivi(rivit, "    " + l.nimi, t(0) + "/" + t(1) + " t", t(2) + " t", t(std::nullopt) + " t");
        }
    }
}

void TeeHivenlannoitteet(QList<Tulosterivi4>& rivit, const QList<Summa>& hivenlannoitteet)
{
    if (hivenlannoitteet.isEmpty())
        return;
    LisaaTulosterivi(rivit, "", "", "", "");
    LisaaTulosterivi(rivit, "HIVENLANNOITTEET", "yht. kg", "levitysala ha", "keskim. kg/ha");
    for (const Summa& h : hivenlannoitteet) {
        if (h.ala() == 0)
            continue;
        LisaaTulosterivi(rivit, "    " + h.nimi, common::Format(h.kg, "0"), ala(h.ala()),
                         common::Format(double(h.kg) / h.ala(), "0"));
    }
}

void TeeSiemenenTarve(QList<Tulosterivi4>& rivit, const QList<Summa>& siemenet)
{
    if (siemenet.isEmpty())
        return;
    LisaaTulosterivi(rivit, "", "", "", "");
    LisaaTulosterivi(rivit, "SIEMENEN TARVE", "yht. kg", "viljelyala ha", "keskim. kg/ha");
    for (const Summa& s : siemenet) {
        // Seed of parcels without area has no average.
        QString keskimaarin;
        if (s.ala() != 0) {
            const double kgHa = double(s.kg) / s.ala();
            keskimaarin = common::Format(kgHa, kgHa > 10 ? "0" : "0.0");
        }
        LisaaTulosterivi(rivit, "    " + s.nimi, luku(s.kg), ala(s.ala()), keskimaarin);
    }
}

} // namespace

std::optional<QList<Tulosterivi4>> TeeViljelyalaYhteenveto(const LANNOITA::Suunnitelmanyhteenvedot& yhteenvedot,
                                                           const LannoiteTaulukkoTyyppi& lannoitteet,
                                                           const LantalajiTaulukkoTyyppi& lantalajit,
                                                           const clsColKaytetytLannat& kaytetytLannat, double peltoala,
                                                           int tilausyksikko)
{
    QList<Tulosterivi4> rivit = UudetTulosterivit4();
    Tyolistat t;
    const double pelto = peltoala;

    LisaaTulosterivi(rivit, "ERI KASVIEN VILJELYALA", "ha.", "% p-alasta", " ");
    common::SumOfSingles kaikki;
    lisaaRyhma(yhteenvedot.vilja, "    ** Viljat ja rypsi yhteensä:", pelto, t, kaikki, rivit);
    lisaaRyhma(yhteenvedot.nurmi, "    ** Nurmet yhteensä:", pelto, t, kaikki, rivit);
    lisaaRyhma(yhteenvedot.muut, "    ** Muut kasvit yhteensä:", pelto, t, kaikki, rivit);
    lisaaRyhma(yhteenvedot.marja, "    ** Marjat & vihannekset yhteensä:", pelto, t, kaikki, rivit);
    LisaaTulosterivi(rivit, "    Kaikki suunnitellut lohkot", ala(kaikki.value()), osuus(kaikki.value(), pelto), " ");
    LisaaTulosterivi(rivit, "", "", "", "");

    if (yhteenvedot.vilja.size() <= 1 && yhteenvedot.nurmi.size() <= 1 && yhteenvedot.muut.size() <= 1 &&
        yhteenvedot.marja.size() <= 1)
        return std::nullopt;
    TeeLannoitteidenKaytto(rivit, lannoitteet, t.kerroittain, tilausyksikko);
    TeeLannanKaytto(rivit, lantalajit, kaytetytLannat);
    TeeHivenlannoitteet(rivit, t.hivenlannoitteet);
    TeeSiemenenTarve(rivit, t.siemenet);
    return rivit;
}

QList<platform::report::RowMark> TilanYhteenvedonRivilajit(const QList<QStringList>& rivit)
{
    QList<platform::report::RowMark> lajit;
    for (const QStringList& rivi : rivit) {
        const QString nimi = rivi.value(0);
        const bool otsikko = !nimi.isEmpty() && !nimi.front().isSpace();
        lajit << platform::report::RowMark{otsikko ? platform::report::RowKind::SectionHeading
                                                   : platform::report::RowKind::Detail};
    }
    return lajit;
}

bool TeeTilanYhteenveto(const QString& polku, const GLOBAL::AvoinSuunnitelma& s, double peltoala, int tilausyksikko)
{
    LANNOITA::KerroTilavuuspainottomatLantalajit(s.LantalajiTaulukko, s.colKaytetytLannat);
    const auto rivit =
        TeeViljelyalaYhteenveto({s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto},
                                s.LannoiteTaulukko, s.LantalajiTaulukko, s.colKaytetytLannat, peltoala, tilausyksikko);
    if (!rivit) {
        common::show("Tulostettavia lohkoja ei ole.");
        return false;
    }
    return basTIEDOSTOT::TallennaYhteenveto4(polku, *rivit);
}

} // namespace basTULOSTE
